// A key held down acts once, on its press, wherever it commands; its
// auto-repeats type again only into a text being typed. Played through the
// real main loop on the hamlet's map, the key held as a keyboard holds it
// (tests/held_key.h): each game-screen shortcut and Enter, the journal's
// pages, the camp's question, and the save name and the developer console
// taking a held letter and a held Backspace.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/save_slots.h"
#include "held_key.h"
#include "interface/inventory_window.h"
#include "interface/paperdoll_window.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"
#include "rules/entity.h"
#include "rules/script_support.h"
#include "world_play_fixture.h"

namespace {

using plat::InputFrame;
using plat::Key;

// The village square, and a place where the player may pitch his tent.
constexpr int Square = 4771, Camp_Site = 17649;
// Where the player stands on the screen: the pointer rests on him.
constexpr int Player_X = 286, Player_Y = 247;
// The options menu's save button and the save screen's third slot.
constexpr int Menu_X = 410, Save_Y = 281, Slot_3_Y = 244;

struct Input_Ran_Out {};

class Held_Keys : public World_Play {
protected:
    void SetUp() override {
        World_Play::SetUp();
        Entry_Point = Square;
        ASSERT_TRUE(Load_Map("35", 0));
        Sys->LastEntTick = -1000;  // the options menu opens at once
        quest_text_ = Quest_Text;
    }
    void TearDown() override {
        Quest_Text = quest_text_;
        Open_Inventory.reset();
        Open_Stats.reset();
        Open_Paperdoll.reset();
        Open_Spell_Selector.reset();
        World_Play::TearDown();
    }

    static void Stand_At(int tile) {
        Move_Player_To(tile);
        Player->Action = ACTION_IDLE;
        Pass({});
    }

    // Plays the frames through the main loop and whatever screens it opens,
    // until they run out; notes at each frame presented how many frames had
    // been taken and what `note` says.
    static std::vector<std::pair<std::size_t, int>> Play(std::vector<InputFrame> frames,
                                                         const std::function<int()>& note = [] { return 0; }) {
        const std::size_t total = frames.size();
        std::vector<std::pair<std::size_t, int>> noted;
        plat::Set_Input_Script(std::move(frames));
        plat::Set_Input_Script_End_Hook([] { throw Input_Ran_Out{}; });
        plat::Set_Flip_Hook([&] { noted.emplace_back(total - plat::Input_Script_Left(), note()); });
        try {
            plat::Poll_Input();
            for (;;) Main_Loop_Pass();
        } catch (const Input_Ran_Out&) {
        }
        plat::Set_Flip_Hook({});
        plat::Set_Input_Script_End_Hook({});
        return noted;
    }

private:
    std::array<std::string, 101> quest_text_;
};

// ---- The game screen's shortcuts --------------------------------------------------

TItemPtr Weapon_At_Start;

struct Shortcut {
    const char* name;
    Key key;
    const char8_t* text;  // what its press types
    std::function<void()> set_up;
    std::function<int()> state;        // what the key changes
    std::vector<InputFrame> ending{};  // what ends the screen it opens
};

InputFrame Click() { return {.left = true}; }

const Shortcut Shortcuts[] = {
    {"I_Backpack", Key::I, u8"i", [] {}, [] { return Open_Inventory != nullptr; }},
    {"S_CharacterSheet", Key::S, u8"s", [] {}, [] { return Open_Stats != nullptr; }},
    {"E_Equipment", Key::E, u8"e", [] {}, [] { return Open_Paperdoll != nullptr; }},
    {"M_SpellBook", Key::M, u8"m", [] {}, [] { return Open_Spell_Selector != nullptr; }},
    {"X_TheThreeWindows", Key::X, u8"x", [] {},
     [] { return Open_Inventory && Open_Stats && Open_Paperdoll; }},
    {"W_ContinuousWalking", Key::W, u8"w", [] {}, [] { return Sys->ConstWalk; }},
    {"T_Torch",
     Key::T,
     u8"t",
     [] {
         Player->Torches = 2;
         Inventory[SLOT_OFF_HAND] = std::make_shared<TItem>();
     },
     [] { return Bit_Test(Player->Light, LIGHT_TORCH); }},
    {"J_Journal", Key::J, u8"j", [] {}, [] { return Journal_Open; }, {{}, Click(), {}}},
    // The camp's question stays up, unanswered: the repeat's "c" is not its
    // "Camp".
    {"C_CampQuestion",
     Key::C,
     u8"c",
     [] { Move_Player_To(Camp_Site); },
     [] { return Camping == 1 && !World_Play::Logged("Tu décides de te reposer"); },
     {{.keys = {Key::Escape}}, {}}},
    {"Enter_WeaponSwap",
     Key::Enter,
     u8"",
     [] { Weapon_At_Start = Inventory[SLOT_WEAPON]; },
     [] { return Inventory[SLOT_WEAPON] == Weapon_At_Start; }},
};

void PrintTo(const Shortcut& row, std::ostream* out) { *out << row.name; }

class Held_Shortcut : public Held_Keys, public ::testing::WithParamInterface<Shortcut> {};

TEST_P(Held_Shortcut, ActsOnceHoweverLongItIsHeld) {
    const Shortcut& row = GetParam();
    Stand_At(Square);
    row.set_up();
    Pass({.x = Player_X, .y = Player_Y});
    const int before = row.state();

    std::vector<InputFrame> frames = Held_Key(row.key, row.text, 8);
    const std::size_t let_go = frames.size() - 1;
    frames.insert(frames.end(), row.ending.begin(), row.ending.end());
    frames.push_back({});
    int changes = 0, last = before;
    std::string seen;
    for (const auto& [taken, state] : Play(frames, row.state)) {
        if (taken > let_go) break;
        seen += std::to_string(state);
        if (state != last) ++changes;
        last = state;
    }
    EXPECT_EQ(changes, 1) << "while it was held, frame by frame: " << seen;
    Weapon_At_Start.reset();
}

std::string Shortcut_Name(const ::testing::TestParamInfo<Shortcut>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Keys, Held_Shortcut, ::testing::ValuesIn(Shortcuts), Shortcut_Name);

// ---- The journal's pages --------------------------------------------------------------

// Sixty quests under way fill pages enough: Enter held in the journal
// turns one, as a click would (it then takes one click fewer to close), and
// leaves it open however long the key stays down.
TEST_F(Held_Keys, EnterHeldInTheJournalTurnsOnePage) {
    Stand_At(Square);
    for (int quest = 1; quest <= 60; ++quest) {
        Quest_Text[static_cast<std::size_t>(quest)] = "Une quête";
        Set_Quest_State(quest, 1);
    }
    Pass({.x = 700, .y = 300});  // the pointer over the side panel
    // The clicks the journal reads, opened by a typed "j", after these
    // frames and until it closes.
    const auto clicks_to_close = [](const std::vector<InputFrame>& meanwhile) {
        std::vector<InputFrame> frames = {{.text = u8"j"}, {}};
        frames.insert(frames.end(), meanwhile.begin(), meanwhile.end());
        for (int i = 0; i < 12; ++i) frames.insert(frames.end(), {Click(), {}});
        const auto open_and_clicked = [] { return Journal_Open * 2 + (Pointer->M1 == 1 ? 1 : 0); };
        const auto noted = Play(frames, open_and_clicked);
        EXPECT_EQ(Journal_Open, 0) << "the clicks closed it";
        return std::count_if(noted.begin(), noted.end(), [](const auto& n) { return n.second == 3; });
    };
    const auto clicked = clicks_to_close({});
    ASSERT_GE(clicked, 3) << "the pages";
    EXPECT_EQ(clicks_to_close(Held_Key(Key::Enter, u8"", 8)), clicked - 1);
}

// ---- Text entries ----------------------------------------------------------------------

int Gold_Before = 0;

struct Text_Entry {
    const char* name;
    std::vector<InputFrame> opening;  // from the game screen to the entry's first frame
    std::u8string typed;              // typed one character a frame, then the letter held
    Key letter;
    const char8_t* letter_text;
    std::function<void()> check;      // the entry took `typed` and the letter once
};

// The developer chord, then Backquote held: the console opens on its press,
// and its repeats type nothing there.
std::vector<InputFrame> Console_Opened_By_A_Held_Backquote() {
    std::vector<InputFrame> frames = {{.keys = {Key::LControl, Key::LShift, Key::D}}, {}};
    const std::vector<InputFrame> held = Held_Key(Key::Backquote, u8"`", 3);
    frames.insert(frames.end(), held.begin(), held.end());
    return frames;
}

const Text_Entry Text_Entries[] = {
    // The options menu, its save button, the third slot clicked.
    {"SaveName",
     {{.keys = {Key::Escape}}, {.x = Menu_X, .y = Save_Y}, {.x = Menu_X, .y = Save_Y},
      {.x = Menu_X, .y = Save_Y, .left = true}, {.x = 400, .y = Slot_3_Y}, {.x = 400, .y = Slot_3_Y, .left = true}},
     u8"B",
     Key::R,
     u8"r",
     [] {
         const TSlot_Entry slot = Read_Slot_Entries()[3];
         EXPECT_TRUE(slot.Used);
         EXPECT_EQ(slot.Name, "Br");
     }},
    // The line run on Enter.
    {"DeveloperConsole", Console_Opened_By_A_Held_Backquote(), u8"add_gold 2", Key::D5, u8"5",
     [] { EXPECT_EQ(Player->Gold, Gold_Before + 25); }},
};

void PrintTo(const Text_Entry& row, std::ostream* out) { *out << row.name; }

class Held_In_Text : public Held_Keys, public ::testing::WithParamInterface<Text_Entry> {};

TEST_P(Held_In_Text, AHeldLetterAndBackspaceRepeatAndEnterEndsOnce) {
    const Text_Entry& row = GetParam();
    Stand_At(Square);
    Gold_Before = Player->Gold;
    std::vector<InputFrame> frames = row.opening;
    const std::vector<InputFrame> typing = Typing_With_Held_Keys(row.typed, row.letter, row.letter_text);
    frames.insert(frames.end(), typing.begin(), typing.end());
    Play(frames);
    row.check();
}

std::string Text_Entry_Name(const ::testing::TestParamInfo<Text_Entry>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Entries, Held_In_Text, ::testing::ValuesIn(Text_Entries), Text_Entry_Name);

}  // namespace
