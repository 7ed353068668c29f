// The save and load screens over scripted frames, in a temporary saved-games
// folder: the rows the pointer picks, slots listed one by one (damaged ones
// too), loads refused with a box while the game or the menu goes on, names
// typed (never a path), deletion (never slot 1), the quick save; and the
// boxes over the main menu drawn on black.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inventory.h"
#include "core/save_slots.h"
#include "core/saved_games.h"
#include "core/savename.h"
#include "game_files_fixture.h"
#include "game_screen_fixture.h"
#include "slot_screens_fixture.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/pointer.h"
#include "interface/save_load_screens.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/input_script.h"

namespace {

using plat::InputFrame;
using plat::Key;

// The middle of a slot's row on the screen.
constexpr int Row_X = 400;
int Row_Y(int slot) { return slot * 18 + 190; }

class Slot_Screens : public SlotScreensFixture {
protected:
    void SetUp() override {
        SlotScreensFixture::SetUp();
        Write_Map(New_Map("s1"), true);
        Player->Name = "Bran";
        Player->Gold = 10;
        ASSERT_TRUE(Load_Map("s1", 0));
    }

    static void Click(std::vector<InputFrame>& f, int slot, bool right = false) {
        f.push_back({.x = Row_X, .y = Row_Y(slot)});
        f.push_back({.x = Row_X, .y = Row_Y(slot), .left = !right, .right = right});
        f.push_back({.x = Row_X, .y = Row_Y(slot)});
    }
    // A key pressed and let go, after a few frames: a screen reads one
    // typed character a frame, and a box clears what came before it.
    static void Press(std::vector<InputFrame>& f, Key key) {
        for (int i = 0; i < 4; ++i) f.push_back({});
        f.push_back({.keys = {key}});
        f.push_back({});
    }
    static std::string Slot_Name(int slot) { return Read_Slot_Entries()[static_cast<std::size_t>(slot)].Name; }
    static bool Slot_Used(int slot) { return Read_Slot_Entries()[static_cast<std::size_t>(slot)].Used; }
};

TEST_F(Slot_Screens, RowsUnderThePointer) {
    const struct {
        int x, y, slot;
    } cases[] = {{400, 198, 0}, {400, 199, 1}, {400, 215, 1}, {400, 216, 2}, {400, 373, 10},
                 {400, 374, 0}, {305, 250, 0}, {306, 250, 3}, {627, 250, 3}, {628, 250, 0}};
    for (const auto& c : cases) EXPECT_EQ(Slot_At(c.x, c.y), c.slot) << c.x << ", " << c.y;
}

// Damage done by hand or by a crash to the slots 2 to 8; slot 9 is whole.
void Damage_Slots() {
    auto put = [](int slot, const std::string& text) {
        GameFolders::Put_File(Slot_Dir(slot) + "savename", std::vector<std::uint8_t>(text.begin(), text.end()));
    };
    plat::Delete_Path(Slot_Dir(2));                               // no folder
    put(4, "Coupée\r\n");                                           // cut after the name
    put(5, "Sans fin de ligne");                                    // no CR LF at all
    put(6, std::string(300, 'L') + "\r\n01 jan 2024\r\n10:00\r\n");  // an endless name
    ASSERT_TRUE(Save_Game_To_Slot(7, "Sans personnage"));
    plat::Delete_Path(Slot_Dir(7) + "char");
    ASSERT_TRUE(Save_Game_To_Slot(8, "Sans carte"));
    plat::Delete_Path(Slot_Dir(8) + "s1.map");
    ASSERT_TRUE(Save_Game_To_Slot(9, "Entière"));
}

TEST_F(Slot_Screens, EachSlotIsReadOnItsOwn) {
    Damage_Slots();
    const TSlot_Entries slots = Read_Slot_Entries();
    const struct {
        int slot;
        bool used;
        std::string name, date;
    } expected[] = {
        {1, false, "", ""},          {2, false, "", ""},
        {3, false, "", ""},          {4, true, "Coupée", ""},
        {5, true, "Sans fin de ligne", ""}, {6, true, std::string(255, 'L'), "01 jan 2024"},
        {7, true, "Sans personnage", Save_Date_Text()}, {8, true, "Sans carte", Save_Date_Text()},
        {9, true, "Entière", Save_Date_Text()},         {10, false, "", ""},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.slot);
        const TSlot_Entry& got = slots[static_cast<std::size_t>(e.slot)];
        EXPECT_EQ(got.Used, e.used);
        EXPECT_EQ(got.Name, e.name);
        EXPECT_EQ(got.Date, e.date);
    }
    EXPECT_FALSE(Logged("Failed to read save slot"));
}

TEST_F(Slot_Screens, ADamagedSlotIsRefusedWithABoxAndTheGameGoesOn) {
    Damage_Slots();
    for (const int slot : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE(slot);
        Player->Gold = 77;
        std::vector<InputFrame> f;
        Click(f, slot);
        Press(f, Key::Enter);  // the box's "OK"
        plat::Set_Input_Script(std::move(f));
        EXPECT_EQ(Load_Game(), 0);
        EXPECT_EQ(Player->Gold, 77);
        EXPECT_EQ(Map_File, "s1");
        EXPECT_TRUE(Logged("ERROR LOADING GAME! Slot " + std::to_string(slot)));
    }
    // An empty slot only sounds the refusal; Esc leaves; the whole one loads.
    std::vector<InputFrame> f;
    Click(f, 3);
    Press(f, Key::Escape);
    plat::Set_Input_Script(std::move(f));
    EXPECT_EQ(Load_Game(), 0);
    std::vector<InputFrame> g;
    Click(g, 9);
    g.push_back({});  // the frame of the loading plaque
    plat::Set_Input_Script(std::move(g));
    EXPECT_EQ(Load_Game(), 1);
    EXPECT_EQ(Player->Gold, 10);
}

TEST_F(Slot_Screens, TypedNamesStayNamesAndGrowWhileNarrowEnough) {
    const struct {
        int slot;
        const char8_t* typed;
        std::string saved;
    } cases[] = {{3, u8"../x", "../x"}, {4, u8"$a$", "$a$"}, {5, u8"C:\\t.", "C:\\t."}};
    for (const auto& c : cases) {
        std::vector<InputFrame> f;
        Click(f, c.slot);
        f.push_back({.text = c.typed});
        Press(f, Key::Enter);
        plat::Set_Input_Script(std::move(f));
        Save_Game(0);
        EXPECT_EQ(Slot_Name(c.slot), c.saved);
    }
    // Nothing was written outside the saved-games folder.
    EXPECT_EQ(plat::File_Type(Save_Dir + "x"), plat::FileType::None);
    EXPECT_EQ(plat::File_Type("x"), plat::FileType::None);

    // A named slot offers its name again; Backspace takes letters off.
    std::vector<InputFrame> f;
    Click(f, 3);
    for (int i = 0; i < 3; ++i) Press(f, Key::Backspace);
    f.push_back({.text = u8"W"});
    for (int i = 0; i < 60; ++i) f.push_back({.text = u8"W"});  // far more than fits
    Press(f, Key::Enter);
    plat::Set_Input_Script(std::move(f));
    Save_Game(0);
    const std::string name = Slot_Name(3);
    ASSERT_GE(name.size(), 2u);
    EXPECT_EQ(name.substr(0, 2), ".W");
    plat::Set_Font(Font);
    EXPECT_LE(plat::Text_Width(name.substr(0, name.size() - 1)), 179);
    EXPECT_GT(plat::Text_Width(name), 179);
}

TEST_F(Slot_Screens, EscAndEmptyNamesSaveNothing) {
    ASSERT_TRUE(Save_Game_To_Slot(6, "Ancienne"));
    Sys->WINDOW_OPTIONS = 1;
    std::vector<InputFrame> f;
    Click(f, 6);
    f.push_back({.text = u8"Nouvelle"});
    Press(f, Key::Escape);  // leaves the name
    Click(f, 7);
    Press(f, Key::Enter);   // an empty name goes back to the list
    Press(f, Key::Escape);  // leaves the screen
    plat::Set_Input_Script(std::move(f));
    Save_Game(0);
    EXPECT_EQ(Slot_Name(6), "Ancienne");
    EXPECT_FALSE(Slot_Used(7));
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 1);  // the options menu opens again
}

TEST_F(Slot_Screens, SlotOneIsNeverDeletedOthersAreOnTheirOui) {
    ASSERT_TRUE(Save_Game_To_Slot(1, "QuickSave"));
    ASSERT_TRUE(Save_Game_To_Slot(5, "Vieille"));
    std::vector<InputFrame> f;
    Click(f, 1, true);
    Press(f, Key::Enter);  // "OK" to the reminder
    Click(f, 5, true);
    f.push_back({.text = u8"o"});  // "Oui"
    f.push_back({});
    Press(f, Key::Escape);
    plat::Set_Input_Script(std::move(f));
    Save_Game(0);
    EXPECT_TRUE(Slot_Used(1));
    EXPECT_FALSE(Slot_Used(5));
    EXPECT_EQ(plat::File_Type(Slot_Dir(5)), plat::FileType::Folder);
    EXPECT_TRUE(plat::List_Folder(Slot_Dir(5)).empty());

    // An empty slot 1 (its "savename" gone, the rest of its files there) is
    // offered as the quick save all the same: the reminder with its one
    // button "OK", clicked where that button stands (the row of slot 10 in
    // the list behind, the gap between "Oui" and "No" in a question); then
    // "o" (which would answer "Oui" to a question still open), Esc.
    // Nothing of the folder is deleted.
    plat::Delete_Path(Slot_Dir(1) + "savename");
    const std::vector<std::string> files = plat::List_Folder(Slot_Dir(1));
    ASSERT_FALSE(files.empty());
    std::vector<InputFrame> g;
    Click(g, 1, true);
    g.push_back({.x = 400, .y = 370});
    g.push_back({.x = 400, .y = 370, .left = true});
    g.push_back({.x = 400, .y = 370});
    g.push_back({.text = u8"o"});
    g.push_back({});
    Press(g, Key::Escape);
    plat::Set_Input_Script(std::move(g));
    EXPECT_NO_THROW(Save_Game(0)) << "the screen was still open when its input ended";
    EXPECT_FALSE(Slot_Used(1));
    EXPECT_EQ(plat::List_Folder(Slot_Dir(1)), files);
}

TEST_F(Slot_Screens, SlotOneSavesAtOnceAndAHeldItemRefusesEverySave) {
    std::vector<InputFrame> f;
    Click(f, 1);
    plat::Set_Input_Script(std::move(f));
    Save_Game(0);
    EXPECT_EQ(Slot_Name(1), "QuickSave");

    plat::Delete_Path(Slot_Dir(1));
    Held_Item = std::make_shared<TItem>();
    Save_Game(1);
    Save_Game(0);
    EXPECT_FALSE(Slot_Used(1));
    EXPECT_TRUE(Logged("Cet objet sera perdu à jamais"));
    Held_Item.reset();
    Save_Game(1);
    EXPECT_EQ(Slot_Name(1), "QuickSave");
}

TEST_F(Slot_Screens, OverTheMenuAFailedLoadLeavesNoGame) {
    Damage_Slots();
    Reset_Session();
    Sys->AtMainMenu = 1;
    std::vector<InputFrame> f;
    Click(f, 7);
    Press(f, Key::Enter);
    plat::Set_Input_Script(std::move(f));
    EXPECT_EQ(Load_Game(), 0);
    EXPECT_FALSE(Player);
    EXPECT_TRUE(Map_File.empty());
}

// A box over the main menu stands on black; over a game, on the game.
class Box_Background : public GameScreen {};

TEST_F(Box_Background, BlackOverTheMenuTheGameOtherwise) {
    for (const int at_menu : {0, 1}) {
        SCOPED_TRACE(at_menu);
        Sys->AtMainMenu = at_menu;
        plat::Set_Input_Script({{}, {.keys = {Key::Escape}}});
        plat::Rgb seen{};
        plat::Set_Flip_Hook([&seen] { seen = Rgb_At(260, 234); });  // the player's cell, on the ground
        Message_Box("Une boîte.", "OK", "XXX");
        plat::Set_Flip_Hook({});
        const bool black = seen.r == 0 && seen.g == 0 && seen.b == 0;
        EXPECT_EQ(black, at_menu == 1);
    }
    plat::Clear_Input_Script();
}

}  // namespace
