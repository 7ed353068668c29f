// The character editor's screen: its regions, status line and help text,
// and whole sessions over scripted frames (a character made by clicks and
// typing through the leaving questions, a preset, a missing preset, the
// cancel).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/resources.h"
#include "core/tables.h"
#include "held_key.h"
#include "interface/character_editor.h"
#include "interface/character_editor_text.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/pointer.h"
#include "modal_fixture.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "temp_folder.h"

namespace {

using plat::InputFrame;
using plat::Key;

// Each point maps to a region code or 0; the pairs sit on edges, so 22/23, 93/94 between codes 1
// and 2, 105/106, 102/103 and 526/527 pin each border to one pixel, and x 640 or more gives 0.
TEST(Editor_Screen, HoverCodesOfThePanel) {
    const struct {
        int px, py, code;
    } cases[] = {
        {23, 77, 1},    {22, 80, 0},    {60, 93, 1},    {60, 94, 2},    {60, 150, 5},   {105, 160, 5},
        {106, 150, 0},  {122, 80, 6},   {200, 145, 10}, {230, 100, 12}, {300, 130, 14}, {510, 80, 16},
        {510, 102, 16}, {510, 103, 17}, {569, 270, 23}, {600, 100, 31}, {530, 20, 24},  {527, 20, 24},
        {526, 20, 30},  {500, 60, 25},  {450, 300, 26}, {50, 60, 27},   {150, 60, 28},  {250, 60, 29},
        {400, 30, 30},  {350, 100, 32}, {200, 190, 33}, {200, 205, 0},  {640, 20, 0},   {700, 300, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Editor_Hover_Code(c.px, c.py), c.code) << c.px << ", " << c.py;
}

TEST(Editor_Screen, ListRowsAndAttributeControls) {
    // The full list's first row starts at y 206 and the next at 219, 13 pixels on; y 205 and x 232
    // fall outside.
    EXPECT_EQ(Full_List_Row(300, 205), -1);
    EXPECT_EQ(Full_List_Row(300, 206), 0);
    EXPECT_EQ(Full_List_Row(300, 218), 0);
    EXPECT_EQ(Full_List_Row(300, 219), 1);
    EXPECT_EQ(Full_List_Row(300, 344), 9);
    EXPECT_EQ(Full_List_Row(232, 250), -1);
    EXPECT_EQ(Known_List_Row(26, 250), 3);
    EXPECT_EQ(Known_List_Row(192, 250), -1);
    const struct {
        int px, py, attribute;
        bool raise;
    } controls[] = {{430, 78, 1, false},  {446, 78, 1, false},  {447, 101, 1, true},  {463, 102, 2, true},
                    {440, 268, 8, false}, {429, 100, 0, false}, {464, 100, 0, false}, {440, 269, 0, false}};
    // A lower control spans x 430 to 446 and a raise control 447 to 463; attribute 1 reaches y
    // 101, attribute 2 starts at 102 and attribute 8 ends at 268.
    for (const auto& c : controls) {
        const TAttribute_Control got = Attribute_Control_At(c.px, c.py);
        EXPECT_EQ(got.Attribute, c.attribute) << c.px << ", " << c.py;
        // Raise is compared only when a control was hit.
        if (c.attribute != 0) {
            EXPECT_EQ(got.Raise, c.raise) << c.px << ", " << c.py;
        }
    }
}

// Over the dice or a class the level-up answers in red while creation gives the hint or a green
// preset; an unknown skill needs 3 points, the rules' learning price; a known skill at 2 with one
// level added costs 1 to reach 3, in blue; five added levels or an empty pool give amber warnings.
TEST(Editor_Screen, StatusLineByWhatIsHovered) {
    struct Case {
        const char* what;
        int mode, hover, full, known, pool, skill5, c5;
        std::string text;
        bool colored;
        plat::Rgb color;
    };
    const std::string hint = editor_text::Status_Help;
    const Case cases[] = {
        {"nothing", 1, 0, 0, 0, 20, 0, 0, hint, false, {}},
        {"dice in the level-up", 2, 31, 0, 0, 20, 0, 0, editor_text::Status_Established, true, {255, 80, 80}},
        {"dice in creation", 1, 31, 0, 0, 20, 0, 0, hint, false, {}},
        {"a class offers its preset", 1, 13, 0, 0, 20, 0, 0, editor_text::Status_Preset[3], true, {85, 230, 85}},
        {"traits are fixed in the level-up",
         2,
         13,
         0,
         0,
         20,
         0,
         0,
         editor_text::Status_Traits_Fixed,
         true,
         {255, 80, 80}},
        {"an unknown skill, too few points",
         1,
         33,
         5,
         0,
         2,
         0,
         0,
         editor_text::Status_Too_Few_Points,
         true,
         {220, 160, 0}},
        {"an unknown skill to buy", 1, 33, 5, 0, 3, 0, 0, editor_text::Status_Buy, true, {85, 230, 85}},
        {"a known skill to improve",
         1,
         0,
         0,
         5,
         4,
         2,
         1,
         "Améliore ce trait au niveau 3 pour 1 pt. ",
         true,
         {85, 110, 240}},
        {"a known skill at five this call", 1, 0, 5, 0, 4, 6, 5, editor_text::Status_Five_A_Level, true, {220, 160, 0}},
        {"no points left", 1, 0, 0, 5, 0, 2, 1, editor_text::Status_No_Points, true, {220, 160, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEntity who;
        who.Available_Skill_Points = c.pool;
        who.SKILL[5] = c.skill5;
        TEditor_Rules rules(who, c.mode, 0);
        // C[5] is set after construction and stands for levels already added to skill 5.
        rules.C[5] = c.c5;
        const TEditor_Status status = Editor_Status(rules, c.hover, c.full, c.known);
        EXPECT_EQ(status.Text, c.text);
        EXPECT_EQ(status.Has_Color, c.colored);
        if (c.colored) {
            EXPECT_EQ(status.Color.r, c.color.r);
            EXPECT_EQ(status.Color.g, c.color.g);
            EXPECT_EQ(status.Color.b, c.color.b);
        }
    }
}

TEST(Editor_Screen, HelpTextChoiceAndItsColouredRuns) {
    // Hover 0 has no help; other codes pick an entry of Editor_Help_Text, and for hover 33 the
    // second and third arguments choose between entries 37 and 35.
    EXPECT_STREQ(Editor_Help_For(0, 0, 0), "");
    EXPECT_STREQ(Editor_Help_For(31, 0, 0), Editor_Help_Text[31]);
    EXPECT_STREQ(Editor_Help_For(33, 4, 0), Editor_Help_Text[37]);
    EXPECT_STREQ(Editor_Help_For(33, 4, 2), Editor_Help_Text[35]);
    // Ten pixels a character: a line takes 58 characters.
    const auto width = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
    // A $, #, &, * or ^ before a word colours that word alone and is not drawn; runs start at x
    // 110 and each advances by its own width with the trailing space, so "Cliquez " at 110 takes
    // 80 and "ici " starts at 190.
    const std::vector<TText_Run> runs = Layout_Help_Text("$Cliquez ici #Remarque : &Force *Lore ^Classe fin", width);
    const std::vector<TText_Run> expected = {
        {"Cliquez ", 110, 0, {255, 180, 255}},  {"ici ", 190, 0, {255, 255, 255}},
        {"Remarque ", 230, 0, {255, 100, 100}}, {": ", 320, 0, {255, 255, 255}},
        {"Force ", 340, 0, {10, 255, 80}},      {"Lore ", 400, 0, {140, 180, 255}},
        {"Classe ", 450, 0, {255, 200, 10}},    {"fin", 520, 0, {255, 255, 255}},
    };
    EXPECT_EQ(runs, expected);
    const std::vector<TText_Run> wrapped = Layout_Help_Text(std::string(50, 'a') + " bbbbbbbb c", width);
    ASSERT_EQ(wrapped.size(), 3u);
    EXPECT_EQ(wrapped[1].Line, 1);
    EXPECT_EQ(wrapped[1].X, 110);
}

TEST(Editor_Screen, EveryHelpEntryIsThereAndTheRulesTextsAsWritten) {
    // Entry 0 is not checked; each other entry must be longer than 20 bytes.
    for (std::size_t k = 1; k < Editor_Help_Text.size(); ++k)
        EXPECT_GT(std::string(Editor_Help_Text[k]).size(), 20u) << k;
    // These texts are compared byte for byte, exactly as written.
    EXPECT_EQ(std::string(Editor_Help_Text[28]).substr(0, 13), "Le ^Caratère ");
    EXPECT_EQ(std::string(editor_text::Check_No_Class).substr(0, 13), "YChoisissez l");
}

// The editor over scripted frames, with the world's pictures, the embedded
// fonts and the skill names.
class Editor_Session : public ModalFixture {
protected:
    // Each session runs in its own temporary folder with the embedded files, the start tables and
    // the rules dice seeded at 11, so every run rolls alike; once a script's frames run out, the
    // hook throws StillOpen.
    void SetUp() override {
        ModalFixture::SetUp();
        folder_.Enter();
        plat::Register_Embedded_Files();
        Fill_Start_Tables();
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        plat::Rules_Random().Seed(11);
        plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
    }
    // The globals a session fills are reset and GFX_Path set to "pak::" before the base fixture
    // tears down.
    void TearDown() override {
        Player.reset();
        for (auto& slot : Inventory) slot.reset();
        GFX_Path = "pak::";
        ModalFixture::TearDown();
    }

    // Frames at a screen point, the left button held on the middle one.
    static void Click(std::vector<InputFrame>& f, int x, int y) {
        f.push_back({.x = x, .y = y});
        f.push_back({.x = x, .y = y, .left = true});
        f.push_back({.x = x, .y = y});
    }
    static void Wait(std::vector<InputFrame>& f, int frames) {
        for (int i = 0; i < frames; ++i) f.push_back({});
    }
    // A key pressed and let go, `times` times.
    static void Press(std::vector<InputFrame>& f, Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            f.push_back({.keys = {key}});
            f.push_back({});
        }
    }
    // Each of the `times` frames types the text once more.
    static void Type(std::vector<InputFrame>& f, const char8_t* text, int times = 1) {
        for (int i = 0; i < times; ++i) f.push_back({.text = text});
    }
    // Copies the game's data folder into the temporary one, for sessions that load a preset.
    void Copy_Presets() {
        std::filesystem::copy(std::string(QV_GAME_DIR) + "/data", folder_ / "data",
                              std::filesystem::copy_options::recursive);
    }

    TempFolder folder_;
};

TEST_F(Editor_Session, ACharacterMadeByClicksAndTypingLeavesThroughItsQuestions) {
    std::vector<InputFrame> f;
    Wait(f, 80);                       // the roll ends within about a second
    Click(f, 140, 160);                // origin 2, Val-Brumeux (+2 speed, +1 strength)
    Click(f, 240, 178);                // faith 3, Vertueux
    Click(f, 340, 195);                // class 4, Prêtre: divine magic
    // The panel starts at 80, 60 on screen: panel x 455 lies in a raise control (447 to 463) and y
    // 90 in attribute 1's rows (up to 101).
    Click(f, 80 + 455, 60 + 78 + 12);  // strength up
    Type(f, u8"Ena");
    Click(f, 80 + 580, 60 + 320);  // the green arrow
    Type(f, u8"s", 4);             // "Sauver" for the skills, then the attributes left
    Type(f, u8"o");                // "Oui": leave
    Wait(f, 3);
    plat::Set_Input_Script(std::move(f));
    Character_Editor(1);

    // After one point on strength 14 attribute points are left, skill 2 holds a point that cost
    // nothing from the pool, and hit points follow the creation rule of twice endurance plus
    // strength.
    ASSERT_TRUE(Player);
    EXPECT_EQ(Sys->Game_Prepared, 1);
    EXPECT_EQ(Sys->WINDOW_CHARED, 0);
    EXPECT_EQ(Player->Name, "Ena");
    EXPECT_EQ(Player->Origin, "Val-Brumeux");
    EXPECT_EQ(Player->Axiom, "Vertueux");
    EXPECT_EQ(Player->Class, "Prêtre");
    EXPECT_EQ(Player->SKILL[2], 1);
    EXPECT_EQ(Player->Available_Skill_Points, 20);  // kept for the next level
    EXPECT_EQ(Player->Available_Attribute_Points, 14);
    for (int k = 1; k <= 8; ++k) {
        // Each roll lies in 7 to 14, so the bounds move up by speed's +2 and by strength's origin
        // point plus the bought one.
        const int rolled_min = 7 + (k == 4 ? 2 : 0) + (k == 1 ? 2 : 0);  // speed +2; strength +1 and a point
        EXPECT_GE(Player->ATTRIBUTE[k], rolled_min) << k;
        EXPECT_LE(Player->ATTRIBUTE[k], rolled_min + 7) << k;
    }
    EXPECT_EQ(Player->GROSS_HP, 2 * Player->ATTRIBUTE[3] + Player->ATTRIBUTE[1]);
    EXPECT_EQ(Player->Alignment, 1);
}

// The message box's text area as the last frame drew it: the window and
// the words on it (the pointer and the buttons lie outside).
std::vector<std::uint32_t> Box_Text_Area() {
    constexpr int x = 262, y = 208, w = 276, h = 76;
    std::vector<std::uint32_t> area;
    const plat::PixmapPtr grab = plat::Grab_Pixmap(x, y, w, h);
    if (!grab) return area;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) area.push_back(grab->Read_Pixel(i, j));
    return area;
}

// The text area of a box with this text and an "Ok", drawn over the editor.
std::vector<std::uint32_t> Box_Showing(const char* text) {
    std::vector<std::uint32_t> area;
    // With WINDOW_CHARED at 1 the box is drawn as over the editor; the script's Enter answers the
    // Ok, and the hook keeps only the first non-empty grab.
    Sys->WINDOW_CHARED = 1;
    plat::Set_Input_Script({{}, {.keys = {Key::Enter}}, {}});
    plat::Set_Flip_Hook([&area] {
        if (area.empty()) area = Box_Text_Area();
    });
    Message_Box(text, "Ok", "XXX");
    plat::Set_Flip_Hook({});
    Sys->WINDOW_CHARED = 0;
    return area;
}

TEST_F(Editor_Session, ANameStopsAtThirteenAndTheChecksRefuseAnEmptyOne) {
    Font = plat::Load_Font("incbin::incbin/f1.ttf", 12, true);  // the box's words
    // Both boxes are drawn with the real font before the session and must differ, or the flip hook
    // could not tell which one was shown.
    const std::vector<std::uint32_t> name_box = Box_Showing(editor_text::Check_No_Name);
    const std::vector<std::uint32_t> origin_box = Box_Showing(editor_text::Check_No_Origin);
    ASSERT_NE(name_box, origin_box) << "the two boxes must look apart";

    std::vector<InputFrame> f;
    Wait(f, 80);
    Click(f, 140, 160);            // origin 2
    Click(f, 240, 178);            // faith 3
    Click(f, 340, 195);            // class 4
    // Leaving with origin, faith and class set but no name must show the name box and never the
    // origin box.
    Click(f, 80 + 580, 60 + 320);  // leaving without a name: the name is asked for
    Press(f, Key::Enter, 2);       // its "Ok"
    // Sixteen letters are typed; the name keeps the first 13.
    Type(f, u8"abcdefghijklmnop");
    f.push_back({.keys = {Key::F2}, .repeats = {Key::F2}});  // then a preset ends the editor
    f.push_back({.keys = {Key::F2}, .repeats = {Key::F2}});
    plat::Set_Input_Script(std::move(f));
    std::string name;
    bool asked_name = false, asked_other = false;
    // Every flip records the name so far and whether a known box covers the text area.
    plat::Set_Flip_Hook([&] {
        if (Player) name = Player->Name;
        const std::vector<std::uint32_t> area = Box_Text_Area();
        if (area == name_box) asked_name = true;
        if (area == origin_box) asked_other = true;
    });
    // The presets must be in the temporary folder before F2 can load one.
    Copy_Presets();
    Character_Editor(1);
    plat::Set_Flip_Hook({});
    Font.reset();
    EXPECT_TRUE(asked_name) << "the box of the empty name";
    EXPECT_FALSE(asked_other);
    EXPECT_EQ(name, "abcdefghijklm");
    EXPECT_EQ(Player->Class, "Paria");  // the preset replaced the character
    EXPECT_EQ(Sys->Game_Prepared, 1);
}

TEST_F(Editor_Session, AMissingPresetIsNamedAndTheEditorGoesOnUntilCancelled) {
    std::vector<InputFrame> f;
    Wait(f, 5);
    f.push_back({.keys = {Key::F3}});  // no "data/magick" in this folder
    Wait(f, 3);
    Press(f, Key::Enter, 2);  // the box's "OK"
    Type(f, u8"Bo");
    f.push_back({.keys = {Key::Escape}});  // cancel...
    Type(f, u8"o", 3);                     // ..."Oui"
    plat::Set_Input_Script(std::move(f));
    Character_Editor(1);
    // After the failed preset the editor goes on: the typed name is kept, no class is set and the
    // game is not prepared.
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Bo");
    EXPECT_TRUE(Player->Class.empty());
    EXPECT_EQ(Sys->Game_Prepared, 0);
    EXPECT_EQ(Sys->WINDOW_CHARED, 0);
}

// The name takes a held letter's and a held Backspace's auto-repeats, each
// typing again, as any text entry does.
TEST_F(Editor_Session, AHeldLetterAndBackspaceRepeatInTheName) {
    std::vector<InputFrame> f;
    Wait(f, 5);
    // The held-key frames go between the first wait and the cancel; the name they leave must be
    // "Br".
    const std::vector<InputFrame> typing = Typing_With_Held_Keys(u8"B", Key::R, u8"r");
    f.insert(f.end(), typing.begin(), typing.end());
    f.push_back({.keys = {Key::Escape}});  // cancel...
    Type(f, u8"o", 3);                     // ..."Oui"
    plat::Set_Input_Script(std::move(f));
    Character_Editor(1);
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Br");
}

}  // namespace
