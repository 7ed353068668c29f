// Narrative and book texts: the file format, "$" and scripts taken out,
// the window's lines and pages, short narratives to the log, texts shown
// once, the page button and its keys, and the journal's pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state_access.h"
#include "core/resources.h"
#include "interface/journal.h"
#include "interface/open_windows.h"
#include "interface/text_entry.h"
#include "platform/image.h"
#include "platform/input_script.h"
#include "script_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using plat::InputFrame;

int Ten_Per_Char(std::string_view s) { return static_cast<int>(s.size()) * 10; }

TEST(TextFile, TheLastPairWithTheNumberCounts) {
    const std::string file = "1\r\nun\r\n 2\r\ndeux\r\n+3\r\ntrois\r\n1\r\nun bis\r\n-4\r\nmoins\r\nx\r\nsans nombre\r\n9";
    const struct {
        int n;
        const char* text;
    } cases[] = {{1, "un bis"}, {2, "deux"}, {3, "trois"}, {-4, "moins"}, {5, ""}, {0, ""}, {9, ""}};
    for (const auto& c : cases) EXPECT_EQ(Find_Text_Entry(file, c.n), c.text) << c.n;
    EXPECT_EQ(Find_Text_Entry("7\nsans CR\n", 7), "sans CR");
}

TEST(TextFile, NamesAndScriptsAreTakenOut) {
    const TText_Parts parts = Split_Text_Entry("|quest 1 1|$ lit $.|add_gold 2| Fin", "Aymeric");
    EXPECT_EQ(parts.Display, "Aymeric lit Aymeric. Fin");
    EXPECT_EQ(parts.Script, "quest 1 1;add_gold 2");
    // A name that holds "$" is put in once, never read again for its own "$".
    EXPECT_EQ(Split_Text_Entry("$ lit.", "$a$").Display, "$a$ lit.");
}

TEST(TextFile, WindowLinesWrapAndParagraphsSkipALine) {
    const std::string fits(32, 'a');  // 32 letters and a blank: 330 pixels, narrower than 335
    const struct {
        const char* name;
        std::string text;
        Lines lines;
    } cases[] = {
        {"a word that fits stays", fits + " b", {"", fits + " ", "b"}},
        {"a paragraph drops its word and skips a line", "un deux *trois", {"", "un deux ", "", "trois"}},
        {"an empty text is one empty line", "", {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Book_Lines(c.text, Ten_Per_Char), c.lines);
    }
    // "a" is 10 pixels wide, "i" 1: a line of 330 pixels takes a last word
    // of 5 (335, below 336) but no other word of 5 with its blank (335).
    const auto measured = [](std::string_view s) {
        int w = 0;
        for (const char c : s) w += c == 'i' ? 1 : c == ' ' ? 0 : 10;
        return w;
    };
    const std::string line(33, 'a');
    EXPECT_EQ(Book_Lines(line + " iiiii", measured), (Lines{"", line + " iiiii"}));
    EXPECT_EQ(Book_Lines(line + " iiiii b", measured), (Lines{"", line + " ", "iiiii b"}));
    const struct {
        int last, pages;
    } pages[] = {{1, 1}, {21, 1}, {22, 2}, {42, 2}, {43, 3}};
    for (const auto& p : pages) EXPECT_EQ(Book_Pages(p.last), p.pages) << p.last;
}

TEST(JournalLines, QuestsAreWrappedWithAnEmptyLineBetween) {
    const std::string line(30, 'a');  // 31 with its blank: 310 pixels
    const struct {
        const char* name;
        std::vector<std::string> texts;
        Lines lines;
    } cases[] = {
        {"no quest: one empty line", {}, {""}},
        {"three lines and two",
         {line + " " + line + " " + line, line + " " + line},
         {line + " ", line + " ", line, "", line + " ", line}},
        {"a last word joins below 331 pixels", {line + " cc"}, {line + " cc"}},
        {"other words join only below 325", {line + " c d"}, {line + " ", "c d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Journal_Lines(c.texts, Ten_Per_Char), c.lines);
    }
}

class TextScreens : public ScriptWorld {
protected:
    void SetUp() override {
        ScriptWorld::SetUp();
        Use_World_Art();
    }
    // Frames that press Enter `presses` times, a few frames apart.
    static std::vector<InputFrame> Enter_Presses(int presses) {
        std::vector<InputFrame> frames(25);  // the fade-in
        for (int i = 0; i < presses; ++i) {
            frames.push_back({.keys = {plat::Key::Enter}});
            frames.push_back({});
            frames.push_back({});
        }
        return frames;
    }
    // Whether a shown text is closed by the frames.
    static bool Closes(const std::string& text, int style, std::vector<InputFrame> frames, int n = 0,
                       int source = Book_Source) {
        plat::Set_Input_Script(std::move(frames));
        try {
            Show_Entry_Text(text, n, source, style);
        } catch (const StillOpen&) {
            return false;
        }
        return true;
    }
    // A text of exactly `last` window lines: a word on every other line
    // (a word too wide for any line starts on line 2 for an even count).
    static std::string Text_Of_Lines(int last) {
        std::string text = last % 2 == 0 ? std::string(80, 'x') + " *" : "";
        for (int line = last % 2 == 0 ? 4 : 1; line < last; line += 2) text += "x *";
        return text + "x";
    }
};

TEST_F(TextScreens, ShortNarrativesGoToTheLogAndLongOnesToTheWindow) {
    const std::string short_text(600, 'a');
    ASSERT_TRUE(Closes(short_text, Text_Automatic, {}, 10, Narrative_Source));
    EXPECT_EQ(Message_List.size(), 1u);
    EXPECT_EQ(Sys->Narrative_Exp[10], 1);
    Message_List.clear();
    const std::string long_text = std::string(300, 'a') + " " + std::string(300, 'b');
    EXPECT_FALSE(Closes(long_text, Text_Automatic, {}, 11, Narrative_Source)) << "601 characters open the window";
    EXPECT_TRUE(Closes(long_text, Text_Automatic, Enter_Presses(1), 11, Narrative_Source));
    EXPECT_TRUE(Message_List.empty());
}

TEST_F(TextScreens, ANarrativeIsShownOnceEvenWhenItsScriptStops) {
    Set_Quest_State(1, 0);
    ASSERT_TRUE(Closes("Un souffle froid.|cond_gold 99 ; add_gold 5|", Text_Automatic, {}, 12, Narrative_Source));
    EXPECT_EQ(Sys->Narrative_Exp[12], 1);
    EXPECT_EQ(player_->Gold, 0);
    ASSERT_TRUE(Closes("Un souffle froid.|quest 1 1|", Text_Automatic, {}, 13, Narrative_Source));
    EXPECT_EQ(Get_Quest_State(1), 1);
    Message_List.clear();
    Show_Text_Entry(4, Narrative_Source, Text_Automatic);
    Show_Text_Entry(4, Narrative_Source, Text_Automatic);
    EXPECT_EQ(Message_List.size(), 1u) << "the game's narrative 4 shows once";
    Show_Text_Entry(300, Narrative_Source, Text_Automatic);
    EXPECT_EQ(Message_List.size(), 1u) << "no such narrative";
}

TEST_F(TextScreens, TheNarrativeMarkIsSetBeforeItsScriptRuns) {
    // The text's own script asks for the same narrative again: shown already.
    ASSERT_TRUE(Closes("Texte.|narrative 14|", Text_Automatic, {}, 14, Narrative_Source));
    EXPECT_EQ(Log(), Lines{"Texte."});
}

TEST_F(TextScreens, EveryLineIsShownOnItsPage) {
    const struct {
        int last_line;
        int presses;
    } cases[] = {{21, 1}, {22, 2}, {42, 2}, {43, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last_line);
        const std::string text = Text_Of_Lines(c.last_line);
        plat::Set_Font(Font);
        ASSERT_EQ(Book_Lines(text, [](std::string_view s) { return plat::Text_Width(s); }).size(),
                  static_cast<std::size_t>(c.last_line) + 1);
        EXPECT_FALSE(Closes(text, Text_Note_Sheet, Enter_Presses(c.presses - 1)));
        EXPECT_TRUE(Closes(text, Text_Note_Sheet, Enter_Presses(c.presses)));
    }
}

TEST_F(TextScreens, TheButtonAndItsKeys) {
    const std::string text = Text_Of_Lines(43);
    for (const std::u8string key : {u8"o", u8"p"}) {
        std::vector<InputFrame> frames(25);
        for (int i = 0; i < 3; ++i) {
            frames.push_back({.text = key});
            frames.push_back({});
        }
        EXPECT_TRUE(Closes(text, Text_Large_Window, frames));
    }
    // A click on the button: pressed over it, released over it. Its pointer
    // area reaches 5 pixels above the picture.
    std::vector<InputFrame> frames(25);
    for (int i = 0; i < 3; ++i) {
        frames.push_back({.x = 400, .y = 417});
        frames.push_back({.x = 400, .y = 417, .left = true});
        frames.push_back({.x = 400, .y = 417});
    }
    frames.push_back({});  // the last frame drawn
    EXPECT_TRUE(Closes(text, Text_Note_Sheet, frames));
    frames.assign(25, {});
    frames.push_back({.x = 400, .y = 447});
    frames.push_back({.x = 400, .y = 447, .left = true});
    frames.push_back({.x = 400, .y = 447});
    EXPECT_FALSE(Closes(Text_Of_Lines(3), Text_Note_Sheet, frames)) << "below its pointer area";
}

TEST_F(TextScreens, AButtonHeldAsTheWindowOpensPressesNothingInIt) {
    // The player walks onto the text, the left button held over the place
    // of the window's button: the main loop has read it as held.
    const InputFrame held{.x = 400, .y = 417, .left = true};
    const InputFrame up{.x = 400, .y = 417};
    const struct {
        const char* what;
        std::vector<InputFrame> after;  // the window's frames after the fade-in
        bool closes;
    } cases[] = {
        {"let go over the button", {up, up, up}, false},
        {"let go, then pressed and let go over it", {up, held, up, up}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Set_Input_Script({held, held});
        for (int update = 0; update < 2; ++update) {
            plat::Poll_Input();
            Pointer->UpdatePointer();
        }
        ASSERT_EQ(Pointer->M1, 2);
        std::vector<InputFrame> frames(25, held);  // held on through the fade-in
        frames.insert(frames.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(Closes(Text_Of_Lines(3), Text_Note_Sheet, frames), c.closes);
    }
}

TEST_F(TextScreens, ABooksScriptRunsOnceItIsClosed) {
    Set_Quest_State(7, 0);
    int state_while_open = -2;
    Run_Frames(200, [&] { Closes("|quest 7 1|Chronique.", Text_Note_Sheet, Enter_Presses(1), 2); },
               [&](int frame) {
                   if (frame == 10) state_while_open = Get_Quest_State(7);
               });
    EXPECT_EQ(state_while_open, 0);
    EXPECT_EQ(Get_Quest_State(7), 1);
}

TEST_F(TextScreens, TheSheetFadesInWithItsPageCounter) {
    const plat::ImagePtr sheet = plat::Load_Image(GFX_Path + "Note_Sheet.png");
    ASSERT_TRUE(sheet);
    const auto counter_ink = [] {
        int dark = 0;
        for (int y = 427; y < 441; ++y)
            for (int x = 230; x < 275; ++x)
                if (plat::Argb_Red(Pixel_At(x, y)) < 60) ++dark;
        return dark;
    };
    for (const int last : {3, 43}) {
        SCOPED_TRACE(last);
        std::uint32_t early = 0, late = 0;
        int ink = 0;
        Run_Frames(
            40, [&] { Closes(Text_Of_Lines(last), Text_Note_Sheet, std::vector<InputFrame>(60)); },
            [&](int frame) {
                if (frame == 2) early = Pixel_At(212 + 300, 50 + 200);
                if (frame == 30) {
                    late = Pixel_At(212 + 300, 50 + 200);
                    ink = counter_ink();
                }
            });
        EXPECT_EQ(late, sheet->Frame_Pixels(0)[200 * sheet->Width() + 300] | 0xFF000000u);
        EXPECT_NE(early, late) << "still fading in";
        if (last > 21) {
            EXPECT_GT(ink, 0) << "1 of 3";
        } else {
            EXPECT_EQ(ink, 0) << "one page: no counter";
        }
    }
}

class JournalScreen : public TextScreens {
protected:
    // Quests 1 to count active with a short text each (one line, then an
    // empty one), the others without text.
    static void Active_Quests(int count) {
        for (int q = 1; q <= Quest_Count; ++q) {
            Quest_Text[static_cast<std::size_t>(q)] = q <= count ? "Quête " + std::to_string(q) : "";
            Set_Quest_State(q, q <= count ? 1 : 0);
        }
    }
    static bool Closes_After(int presses) {
        std::vector<InputFrame> frames(3);
        for (int i = 0; i < presses; ++i) {
            frames.push_back({.text = u8" "});
            frames.push_back({});
        }
        plat::Set_Input_Script(std::move(frames));
        try {
            Show_Journal();
        } catch (const StillOpen&) {
            return false;
        }
        return true;
    }
};

TEST_F(JournalScreen, TwentyTwoLinesAPage) {
    // Quest 1's text wraps to two lines when `long_first` is set.
    const std::string two_lines = std::string(40, 'x') + " " + std::string(40, 'x');
    const struct {
        int quests;
        bool long_first;
        int lines;
        int pages;
    } cases[] = {{0, false, 1, 1}, {11, false, 21, 1}, {11, true, 22, 1}, {12, true, 24, 2}, {12, false, 23, 2},
                 {15, false, 29, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quests << (c.long_first ? " with a long first" : ""));
        Active_Quests(c.quests);
        if (c.long_first) Quest_Text[1] = two_lines;
        plat::Set_Font(Font);
        std::vector<std::string> texts;
        for (int q = 1; q <= c.quests; ++q) texts.push_back(Quest_Text[static_cast<std::size_t>(q)]);
        ASSERT_EQ(Journal_Lines(texts, [](std::string_view s) { return plat::Text_Width(s); }).size(),
                  static_cast<std::size_t>(c.lines));
        EXPECT_FALSE(Closes_After(c.pages - 1));
        EXPECT_TRUE(Closes_After(c.pages));
        EXPECT_EQ(Journal_Open, 0);
    }
}

TEST_F(JournalScreen, OnlyActiveQuestsAreListed) {
    // Eleven active quests fill the first page to its 21st line; a quest in
    // any other state, with its text, would take the list to a second page.
    for (const int state : {-1, 0, 2, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(state);
        Active_Quests(11);
        Quest_Text[20] = "Quête 20";
        Set_Quest_State(20, state);
        EXPECT_TRUE(Closes_After(1));
    }
    Set_Quest_State(20, 1);
    EXPECT_FALSE(Closes_After(1)) << "active, it takes the list to a second page";
}

TEST_F(JournalScreen, MarkersStandBeforeEachQuest) {
    Active_Quests(2);
    const plat::ImagePtr marker = plat::Load_Image(GFX_Path + "response_marker.png");
    ASSERT_TRUE(marker);
    const std::uint32_t mark = marker->Frame_Pixels(0)[4 * marker->Width() + 4] | 0xFF000000u;
    std::vector<std::uint32_t> rows;
    int open = 0;
    Run_Frames(10, [] { Closes_After(1); },
               [&](int frame) {
                   if (frame != 2) return;
                   open = Journal_Open;
                   for (const int line : {0, 1, 2}) rows.push_back(Pixel_At(234, 111 + 15 * line + 4));
               });
    EXPECT_EQ(open, 1);
    EXPECT_EQ(rows, (std::vector<std::uint32_t>{mark, rows[1], mark}));
    EXPECT_NE(rows[1], mark) << "no marker on the empty line between";
}

}  // namespace
