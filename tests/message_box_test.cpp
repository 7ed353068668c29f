// The message box: its text laid out in coloured word runs, and the box's
// answers to clicks, hot keys, Enter and Esc over scripted frames; the tips
// shown in it one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "modal_fixture.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/pointer.h"
#include "interface/tips.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/input_script.h"

// gtest calls a PrintTo overload for the argument's type to show failed comparisons. This one
// prints a run as its text, x, line and colour.
void PrintTo(const TMessageRun& r, std::ostream* os) {
    *os << "{\"" << r.Text << "\" x " << r.X << " line " << r.Line << " rgb " << r.Color.r << ',' << r.Color.g << ','
        << r.Color.b << '}';
}

namespace {

using plat::InputFrame;
using plat::Key;

// The colours the layout gives words: white where no marker applies, and per the cases ^ gives
// gold, & green and * pale blue.
constexpr plat::Rgb kWhite{255, 255, 255};
constexpr plat::Rgb kGold{255, 200, 10};
constexpr plat::Rgb kGreen{60, 255, 100};
constexpr plat::Rgb kPaleBlue{200, 200, 255};

// Ten pixels a character: 26 characters fit on a line, 27 do not.
int Ten_Per_Char(std::string_view s) { return static_cast<int>(s.size()) * 10; }

TEST(Message_Text, WordsAreColouredPlacedAndWrapped) {
    const std::string forty(30, 'x');
    const struct {
        const char* name;
        std::string text;
        std::vector<TMessageRun> runs;
    } cases[] = {
        {"a marker colours its word and blank, the next word is white",
         "^Force et", {{"Force ", 265, 0, kGold}, {"et", 325, 0, kWhite}}},
        {"each marker has its colour; the last word keeps the current one",
         "&Tab ou *Silence", {{"Tab ", 265, 0, kGreen}, {"ou ", 305, 0, kWhite}, {"Silence", 335, 0, kPaleBlue}}},
        {"a marker inside a word colours the whole word",
         "la Cache^d'ombre est", {{"la ", 265, 0, kWhite}, {"Cached'ombre ", 295, 0, kGold}, {"est", 425, 0, kWhite}}},
        {"a word right against a bar opens the next line; the text after the bar follows it",
         "un|deux trois", {{"un", 265, 1, kWhite}, {"deux ", 285, 1, kWhite}, {"trois", 335, 1, kWhite}}},
        {"a word against a bar goes down even when the line had room; a second bar leaves it alone",
         "Oui ok||c", {{"Oui ", 265, 0, kWhite}, {"ok", 265, 1, kWhite}, {"c", 265, 2, kWhite}}},
        {"the words before the blank stay on their line",
         std::string(20, 'a') + " bb|c", {{std::string(20, 'a') + " ", 265, 0, kWhite}, {"bb", 265, 1, kWhite},
                                           {"c", 285, 1, kWhite}}},
        {"a marked word against a bar keeps its colour until the next blank",
         "^Porte||Vos yeux", {{"Porte", 265, 1, kGold}, {"Vos ", 265, 2, kGold}, {"yeux", 305, 2, kWhite}}},
        {"a blank before the bar: the bar only breaks, and the colour is plain",
         "^Porte ||Vos", {{"Porte ", 265, 0, kGold}, {"Vos", 265, 2, kWhite}}},
        {"two bars leave an empty line",
         "Astuce : ||Tip", {{"Astuce ", 265, 0, kWhite}, {": ", 335, 0, kWhite}, {"Tip", 265, 2, kWhite}}},
        {"a word that does not fit in the room left goes to the next line",
         std::string(20, 'a') + " bbbbbb cc",
         {{std::string(20, 'a') + " ", 265, 0, kWhite}, {"bbbbbb ", 265, 1, kWhite}, {"cc", 335, 1, kWhite}}},
        {"a line of exactly 26 characters still fits",
         std::string(19, 'a') + " bbbbbb", {{std::string(19, 'a') + " ", 265, 0, kWhite}, {"bbbbbb", 465, 0, kWhite}}},
        {"a word wider than a line stands alone on the next line, even the first, and overflows",
         forty + " y", {{forty + " ", 265, 1, kWhite}, {"y", 265, 2, kWhite}}},
        {"an empty text gives nothing", "", {}},
    };
    // SCOPED_TRACE names the case, so a failure inside the shared loop says which text broke.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layout_Message_Text(c.text, Ten_Per_Char), c.runs);
    }
}

// The buttons' middles: one button at (341, 355), two at (277, 355) and (405, 355).
constexpr int kOneX = 400, kFirstX = 336, kSecondX = 464, kButtonY = 370;

// Runs the modal Message_Box against scripted input frames. The script's end hook throws
// StillOpen, so a box that never answers ends that case instead of waiting for input that will not
// come.
class MessageBox : public ModalFixture {
protected:
    // The box's answer to the frames, or nothing when it is still open once
    // they have run out.
    static std::optional<int> Answer(const std::string& first, const std::string& second,
                                     std::vector<InputFrame> frames) {
        plat::Set_Input_Script(std::move(frames));
        // When the frames run out the hook throws out of Message_Box, and that is what turns a box
        // still open into nullopt.
        plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
        try {
            // The question text is the same in every case, so only the labels and frames decide
            // the answer.
            return Message_Box("Voulez-vous ^vraiment partir ?", first, second);
        } catch (const StillOpen&) {
            return std::nullopt;
        }
    }

    // A frame with the pointer at (x, y) and the left button up unless left is set.
    static InputFrame At(int x, int y, bool left = false) { return {.x = x, .y = y, .left = left}; }
    static std::vector<InputFrame> Click(int x, int y) {
        // Moves there, holds the button for two frames, releases and ends on a blank frame. The
        // answer comes from where the release lands, as the press-on-first, release-on-second case
        // shows.
        return {At(x, y), At(x, y, true), At(x, y, true), At(x, y), {}};
    }
    // Hot keys are read from typed UTF-8 text, not key codes, so a letter arrives as text between
    // two blank frames.
    static std::vector<InputFrame> Typed(std::u8string text) { return {{}, {.text = std::move(text)}, {}}; }
    // A key press, such as Esc or Enter, framed by blank frames.
    static std::vector<InputFrame> Pressed(Key key) { return {{}, {.keys = {key}}, {}}; }
};

// The answer is 1 or 2 for the buttons, 0 for Esc, and nullopt when nothing closed the box. A
// single button sits in the middle, so the spots of two buttons hit nothing. The button counts
// from one pixel inside its corner: (278, 356) hits but (277, 370) on the edge does not. Enter
// answers only with one button. A hot key is a label's first letter in lower case, refused when
// both labels share it and absent for the second label of a one-button box.
TEST_F(MessageBox, AnswersClicksKeysAndEsc) {
    const struct {
        const char* name;
        const char* first;
        const char* second;
        std::vector<InputFrame> frames;
        std::optional<int> answer;
    } cases[] = {
        {"a click on the only button", "OK", "XXX", Click(kOneX, kButtonY), 1},
        {"a click on the first of two", "Oui", "Non", Click(kFirstX, kButtonY), 1},
        {"a click on the second of two", "Oui", "Non", Click(kSecondX, kButtonY), 2},
        {"a click where the two buttons would stand, with one", "OK", "XXX", Click(kFirstX, kButtonY), {}},
        {"a click on the other side, with one", "OK", "XXX", Click(kSecondX, kButtonY), {}},
        {"a click just inside the button's border", "Oui", "Non", Click(278, 356), 1},
        {"a click on the button's border", "Oui", "Non", Click(277, 370), {}},
        {"pressed on the first, released on the second",
         "Oui", "Non",
         {At(kFirstX, kButtonY), At(kFirstX, kButtonY, true), At(kSecondX, kButtonY, true), At(kSecondX, kButtonY), {}},
         2},
        {"pressed on a button, moved off before the release",
         "Oui", "Non",
         {At(kFirstX, kButtonY), At(kFirstX, kButtonY, true), At(400, 300, true), At(400, 300), {}},
         {}},
        {"Esc with two buttons", "Oui", "Non", Pressed(Key::Escape), 0},
        {"Esc with one button", "OK", "XXX", Pressed(Key::Escape), 0},
        {"Enter with one button", "OK", "XXX", Pressed(Key::Enter), 1},
        {"Enter with two buttons", "Oui", "Non", Pressed(Key::Enter), {}},
        {"the first hot key", "Oui", "Non", Typed(u8"o"), 1},
        {"the second hot key", "Oui", "Non", Typed(u8"n"), 2},
        {"a hot key of a label starting lower-case", "Suivant ", "ok", Typed(u8"o"), 2},
        {"an upper-case letter", "Oui", "Non", Typed(u8"N"), {}},
        {"two labels with the same first letter have no hot key", "OK", "Oui", Typed(u8"o"), {}},
        {"no second hot key with one button", "OK", "XXX", Typed(u8"x"), {}},
        {"another letter", "Oui", "Non", Typed(u8"q"), {}},
    };
    // The script is cleared and keys and mouse are flushed after each case, so leftover state
    // cannot answer the next box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Answer(c.first, c.second, c.frames), c.answer);
        plat::Clear_Input_Script();
        plat::Flush_Keys();
        plat::Flush_Mouse();
    }
}

// Every tip stays inside the box in the game's own 12-pixel font ("f1.ttf",
// the default font): its words end left of the window's right edge, and
// its last line ends above the buttons.
TEST(Message_Text, EveryTipFitsItsBox) {
    const plat::FontPtr& font = plat::Default_Font();
    ASSERT_TRUE(font);
    // Measures with the default font the box draws with, so these widths match what a player sees.
    const auto width = [&font](std::string_view t) { return font->Text_Width(t); };
    // 240 + 320 gives 560, the x that no word of a tip may pass.
    constexpr int Window_Right = 240 + 320;
    constexpr int Buttons_Top = 355;
    // Tips are numbered 1 to 19; 0 and 20 give empty text, as checked after the loop.
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE(n);
        const std::vector<TMessageRun> runs = Layout_Message_Text(Tip_Text(n), width);
        ASSERT_FALSE(runs.empty());
        int last_line = 0;
        for (const TMessageRun& r : runs) {
            EXPECT_LE(r.X + width(r.Text), Window_Right) << r.Text;
            last_line = std::max(last_line, r.Line);
        }
        // The test takes line n to start at y 212 + 15 n, so the last line's bottom is that plus
        // the font's line height, which must stay at or above the buttons' top at 355.
        EXPECT_LE(212 + 15 * last_line + font->Line_Height(), Buttons_Top) << "last line " << last_line;
    }
    EXPECT_TRUE(Tip_Text(0).empty());
    EXPECT_TRUE(Tip_Text(20).empty());
}

// Esc and "Suivant " show the next tip, only OK closes them, and tip 19 is
// followed by tip 1.
TEST_F(MessageBox, TipsGoOnUntilOkAndCycleAfterTheLast) {
    // start is TipCount before Show_Tips and shown_last the value after. From 0 tip 1 shows and OK
    // closes it. From 4, Esc moves from tip 5 to 6. From 18, two Suivants go from 19 to 1 to 2.
    // From 19, tip 1 shows and a click on Suivant gives 2.
    const struct {
        const char* name;
        int start;
        std::vector<InputFrame> frames;
        int shown_last;
    } cases[] = {
        {"OK on the first tip", 0, Click(kSecondX, kButtonY), 1},
        {"Esc, then OK", 4, {{}, {.keys = {Key::Escape}}, {}, {}, {.text = u8"o"}, {}}, 6},
        {"Suivant by its hot key after the last tip, then OK", 18,
         {{}, {}, {.text = u8"s"}, {}, {}, {.text = u8"s"}, {}, {}, {.text = u8"o"}, {}}, 2},
        {"Suivant by a click, then OK", 19,
         [] {
             // The first click lands on Suivant, the left button, and the second on OK, the right
             // one, which closes the tips.
             std::vector<InputFrame> f = Click(kFirstX, kButtonY);
             for (const InputFrame& g : Click(kSecondX, kButtonY)) f.push_back(g);
             return f;
         }(),
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Show_Tips starts after the tip TipCount names and leaves it at the last tip shown.
        Sys->TipCount = c.start;
        plat::Set_Input_Script(c.frames);
        plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
        // Only the StillOpen throw clears it, so a script that runs out before OK fails the case.
        bool closed = true;
        try {
            Show_Tips();
        } catch (const StillOpen&) {
            closed = false;
        }
        EXPECT_TRUE(closed);
        EXPECT_EQ(Sys->TipCount, c.shown_last);
        plat::Clear_Input_Script();
        plat::Flush_Keys();
        plat::Flush_Mouse();
    }
}

}  // namespace
