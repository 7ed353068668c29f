/*
 * Tests Add_Message: text wraps after blanks wherever a line would reach 546 pixels, lines are
 * stored newest first in Message_List with the message's style, at most 30 are kept, and each
 * stored line adds 14 to Log_Scroll while Log_Scroll_Target goes back to 0. The fixture installs a
 * six-pixel-per-character measure so widths follow character counts, and removes it afterwards.
 * The last test checks that Log_Text_Width uses the built-in font until Font is loaded and the
 * loaded font after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/message_log.h"
#include "core/resources.h"
#include "platform/font.h"

namespace {

// Every character 6 pixels wide: 90 characters fit (540), 91 reach 546.
int Six_Per_Character(std::string_view text) { return static_cast<int>(text.size()) * 6; }

class Message_Log : public ::testing::Test {
protected:
    // Set_Log_Text_Measure swaps the width function used by Add_Message and Log_Text_Width. The
    // log and both scroll values are reset so each case starts empty and unscrolled.
    void SetUp() override {
        Set_Log_Text_Measure(Six_Per_Character);
        Message_List.clear();
        Log_Scroll = 0;
        Log_Scroll_Target = 0;
    }
    // Removes the stub so later tests, such as the font test, measure with a real font again.
    void TearDown() override { Set_Log_Text_Measure(nullptr); }

    // The log's lines, oldest first (the order in which they read).
    static std::vector<std::string> Reading_Order() {
        std::vector<std::string> lines;
        // The front of Message_List is the newest line, so walking it backwards gives reading
        // order.
        for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) lines.push_back(it->TextLine);
        return lines;
    }
};

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

}  // namespace

// A 44-character word with its blank plus a 44-character word makes 89 characters (534 pixels),
// which fits. When the line and the next word reach 91 characters (546 pixels), the word moves to
// a new line. Breaks fall only after blanks, trailing blanks stay with their word, and a first
// word that alone reaches 546 leaves an empty line before it.
TEST_F(Message_Log, WrapsAfterBlanksWhereTheLineWouldReach546Pixels) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;  // reading order
    };
    const std::string a44 = Repeat('a', 44) + " ";  // 45 characters with its blank
    const Case cases[] = {
        {"fits, trailing blanks kept", "Vous avez trouvé 3 pièces d'or.   ", {"Vous avez trouvé 3 pièces d'or.   "}},
        {"empty text", "", {""}},
        {"line and word make 90 characters", a44 + Repeat('b', 44) + " ", {a44 + Repeat('b', 44) + " "}},
        {"line and word make 91 characters at a blank", a44 + Repeat('b', 45) + " x",
         {a44, Repeat('b', 45) + " x"}},
        {"the last word makes 91 characters", a44 + Repeat('b', 44) + " x", {a44 + Repeat('b', 44) + " ", "x"}},
        {"the last word reaches 546 without a blank", a44 + Repeat('b', 46), {a44, Repeat('b', 46)}},
        {"the break falls before the word, never inside it", a44 + "cc " + Repeat('d', 60) + " e",
         {a44 + "cc ", Repeat('d', 60) + " e"}},
        {"a first word of 546 pixels follows an empty line", Repeat('w', 91), {"", Repeat('w', 91)}},
        {"three lines", a44 + a44 + a44 + "z", {a44 + a44, a44 + "z"}},
    };
    for (const Case& c : cases) {
        // SetUp is called by hand to clear the log and scroll between cases, because gtest runs it
        // once per test.
        SetUp();
        Add_Message(c.text, LOG_GREEN);
        EXPECT_EQ(Reading_Order(), c.lines) << c.what;
        // Each stored line adds 14, so a two-line message scrolls 28.
        EXPECT_EQ(Log_Scroll, 14 * static_cast<int>(c.lines.size())) << c.what;
        for (const TTextLine& line : Message_List) EXPECT_EQ(line.style, LOG_GREEN) << c.what;
    }
}

// A 101-character message splits into two lines, and its last line lies nearer the front than its
// first. Each line keeps its own message's style.
TEST_F(Message_Log, NewestLineFirstWithEachMessagesStyle) {
    const std::string first = Repeat('a', 50) + " " + Repeat('b', 50);
    Add_Message(first, LOG_RED);
    Add_Message("Salut", LOG_WHITE);
    ASSERT_EQ(Message_List.size(), 3u);
    auto it = Message_List.begin();
    EXPECT_EQ(it->TextLine, "Salut");
    EXPECT_EQ(it->style, LOG_WHITE);
    ++it;
    EXPECT_EQ(it->TextLine, Repeat('b', 50));  // a message's last line lies before its first
    EXPECT_EQ(it->style, LOG_RED);
    ++it;
    EXPECT_EQ(it->TextLine, Repeat('a', 50) + " ");
    EXPECT_EQ(it->style, LOG_RED);
}

// The target is set to 200 before each add to show the add resets it. After 40 one-line messages
// only m11 to m40 remain, yet Log_Scroll counts all 40 lines, 560.
TEST_F(Message_Log, KeepsTheNewest30LinesAndScrollsBackToThem) {
    for (int k = 1; k <= 40; ++k) {
        Log_Scroll_Target = 200;
        Add_Message("m" + std::to_string(k), LOG_YELLOW);
        EXPECT_EQ(Log_Scroll_Target, 0);
        EXPECT_LE(Message_List.size(), 30u);
    }
    ASSERT_EQ(Message_List.size(), 30u);
    EXPECT_EQ(Message_List.front().TextLine, "m40");
    EXPECT_EQ(Message_List.back().TextLine, "m11");
    // Dropped lines were stored all the same: every one scrolled the log.
    EXPECT_EQ(Log_Scroll, 40 * 14);

    // A two-line message drops the two oldest.
    Add_Message(Repeat('a', 50) + " " + Repeat('b', 50), LOG_YELLOW);
    // The two-line message pushes out m11 and m12, leaving m13 the oldest, and adds 28 to the
    // scroll.
    ASSERT_EQ(Message_List.size(), 30u);
    EXPECT_EQ(Message_List.back().TextLine, "m13");
    EXPECT_EQ(Log_Scroll, 42 * 14);
}

TEST_F(Message_Log, MeasuresWithTheInstalledFunction) {
    // A font in which "W" is 200 pixels wide and a blank 1: three of them
    // with their blanks reach 546 pixels.
    Set_Log_Text_Measure([](std::string_view text) {
        int w = 0;
        for (char c : text) w += c == 'W' ? 200 : 1;
        return w;
    });
    Add_Message("W W W W", LOG_BLUE);
    EXPECT_EQ(Reading_Order(), (std::vector<std::string>{"W W ", "W W"}));
    EXPECT_EQ(Log_Text_Width("W W"), 401);
}

// Uses no fixture, so no stub measure is installed. Before Font is loaded the width must equal the
// default font's; after the bundled font loads at 24 it must follow that font and measure wider.
TEST(Message_Log_Font, MeasuresWithTheLogsFontOnceLoaded) {
    const std::string text = "Vous décidez de rester passif un moment...   ";
    // Before the start-up loads Font: the built-in font, the same face and size.
    ASSERT_FALSE(Font);
    ASSERT_TRUE(plat::Default_Font());
    EXPECT_EQ(Log_Text_Width(text), plat::Default_Font()->Text_Width(text));
    EXPECT_GT(Log_Text_Width(text), 0);

    Font = plat::Load_Font("incbin::incbin/f1.ttf", 24, true);
    ASSERT_TRUE(Font);
    EXPECT_EQ(Log_Text_Width(text), Font->Text_Width(text));
    EXPECT_GT(Log_Text_Width(text), plat::Default_Font()->Text_Width(text));
    // Font is global, so it is reset for later tests.
    Font.reset();
}
