// The main loop's passes run headless with scripted input: waiting with
// Space, the phases and the clock, keys that act once per press, Escape,
// the letter and digit keys, the clicks kept to the player phase, a left
// press keeping the button left Control made it, the torch, Enter, the
// keyboard help, the hovered slot, the pointer's kinds and the developer
// mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cache_files.h"
#include "game/developer_mode.h"
#include "core/game_state.h"
#include "core/grid.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "game/main_loop.h"
#include "game/main_loop_draw.h"
#include "game/main_loop_keys.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/savename.h"
#include "core/tile.h"
#include "game_files_fixture.h"
#include "harness.h"
#include "temp_folder.h"
#include "interface/gear_overlays.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/pointer.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "rules/globals.h"

namespace {

using plat::InputFrame;
using plat::Key;

const std::string Wait_Line = "Vous décidez de rester passif un moment...   ";

// The player, counting the operations of other topics that the keys call.
class Spy_Player : public TEntity {
public:
    int torch_on = 0, torch_off = 0, area_checks = 0, trauma = 0, experience = 0;
    int TorchOn() override {
        ++torch_on;
        return 0;
    }
    int TorchOff() override {
        ++torch_off;
        return 0;
    }
    int AreaCheck() override {
        ++area_checks;
        return 0;
    }
    int Trauma(int damage, int type, int by_player) override {
        if (damage == 1 && type == 0 && by_player == 0) ++trauma;
        return 0;
    }
    int Gain_Experience(int xp) override {
        experience += xp;
        return 0;
    }
};

class MainLoop : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Sys = std::make_unique<TSystem>();
        Sys->RefreshHz = 60;
        Sys->STAGE = 1;
        player_ = std::make_shared<Spy_Player>();
        player_->Current_HP = 10;
        player_->MAX_HP = 10;
        player_->GROSS_HP = 10;  // a recomputation keeps him alive
        player_->Action = ACTION_IDLE;
        player_->Tile = 5050;
        Player = player_;
        Pointer = std::make_unique<TPointer>();
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Message_List.clear();
        Set_Log_Text_Measure([](std::string_view text) { return static_cast<int>(text.size()) * 6; });
        plat::Flush_Keys();
        plat::Flush_Mouse();
    }
    void TearDown() override {
        plat::Clear_Input_Script();
        plat::Set_Input_Script_End_Hook({});
        plat::Flush_Keys();
        plat::Flush_Mouse();
        Held_Item.reset();
        Hover_Entity.reset();
        Hover_Tile = 0;
        Open_Inventory.reset();
        Entity_List.clear();
        Message_List.clear();
        Set_Log_Text_Measure({});
        for (auto& slot : Inventory) slot.reset();
        Pointer.reset();
        Player.reset();
        Sys.reset();
        ScreenFixture::TearDown();
    }

    // Runs `passes` passes of the real loop. Input frame k is taken at the
    // end of pass k + 1 (when it presents), so pass k + 2 acts on it.
    // `after_pass` runs at the end of each pass with its number from 1.
    void Run_Passes(int passes, std::vector<InputFrame> frames,
                    const std::function<void(int)>& after_pass = {}) {
        plat::Set_Input_Script(std::move(frames));
        EXPECT_EQ(Run_Frames(passes, [] { Main_Loop(); }, after_pass), passes);
    }

    static InputFrame Typed(const char8_t* text) { return InputFrame{.text = text}; }
    static InputFrame Holding(std::vector<Key> keys, std::vector<Key> repeats = {}) {
        return InputFrame{.keys = std::move(keys), .repeats = std::move(repeats)};
    }

    // Log lines that hold the text.
    static int Log_Count(const std::string& text) {
        return static_cast<int>(std::count_if(Message_List.begin(), Message_List.end(), [&](const TTextLine& l) {
            return l.TextLine.find(text) != std::string::npos;
        }));
    }

    std::shared_ptr<Spy_Player> player_;
};

// ---- Waiting with Space: rounds, phases and the clock ----------------------------

TEST_F(MainLoop, HeldSpaceWaitsEveryElevenTicksAndTheWorldPhaseAdvancesTheClock) {
    Sys->TGTurns = 1439;  // the next turn starts a day
    Sys->Cycle = 1439;
    struct State {
        int stage, rounds, turns, cycle, days;
    };
    std::vector<State> after;
    // Space held all along, with no auto-repeat from the system.
    Run_Passes(35, std::vector<InputFrame>(40, Holding({Key::Space})), [&](int) {
        after.push_back({Sys->STAGE, Sys->RoundCount, Sys->TGTurns, Sys->Cycle, Sys->TGDays});
    });
    // Pass n starts at tick n - 1: the first wait comes at tick 11 (pass 12),
    // the world phase ends in the next pass, the next wait at tick 22.
    const struct {
        int pass;
        State state;
    } expected[] = {
        {11, {1, 0, 1439, 1439, 0}}, {12, {2, 1, 1439, 1439, 0}}, {13, {1, 0, 1440, 0, 1}},
        {22, {1, 0, 1440, 0, 1}},    {23, {2, 1, 1440, 0, 1}},    {24, {1, 0, 1441, 1, 1}},
        {34, {2, 1, 1441, 1, 1}},    {35, {1, 0, 1442, 2, 1}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.pass);
        const State& s = after[static_cast<std::size_t>(e.pass - 1)];
        EXPECT_EQ(s.stage, e.state.stage);
        EXPECT_EQ(s.rounds, e.state.rounds);
        EXPECT_EQ(s.turns, e.state.turns);
        EXPECT_EQ(s.cycle, e.state.cycle);
        EXPECT_EQ(s.days, e.state.days);
    }
    EXPECT_EQ(Log_Count(Wait_Line), 3);
    EXPECT_EQ(player_->area_checks, 3);
    EXPECT_EQ(player_->ActionLastTurn, ACTION_IDLE);
    EXPECT_EQ(Sys->SkipTurn, 33);
}

TEST_F(MainLoop, SpaceEndsRoundsByTheRoundsPerTurnAndOnlyForAnIdlePlayer) {
    const struct {
        int rounds_per_turn, action, paralysed;
        int turns_after, wait_lines;
    } cases[] = {
        {1, ACTION_IDLE, 0, 3, 3},  // each wait a turn
        {2, ACTION_IDLE, 0, 1, 3},  // every second wait a turn (the third is the next turn's first round)
        {1, ACTION_WALK, 0, 0, 0},  // busy: the wait passes no round
        {1, ACTION_IDLE, 5, 3, 0},  // paralysed: rounds pass, silently
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounds_per_turn * 100 + c.action * 10 + c.paralysed);
        Sys->TGTicks = 0;
        Sys->SkipTurn = 0;
        Sys->TGTurns = 0;
        Sys->STAGE = 1;
        Sys->RoundCount = 0;
        Sys->ConstWalk = 1;
        Message_List.clear();
        player_->RoundsPerTurn = c.rounds_per_turn;
        player_->Action = c.action;
        player_->Effect[18] = c.paralysed;
        plat::Flush_Keys();
        Run_Passes(35, std::vector<InputFrame>(40, Holding({Key::Space})));
        EXPECT_EQ(Sys->TGTurns, c.turns_after);
        EXPECT_EQ(Log_Count(Wait_Line), c.wait_lines);
        EXPECT_EQ(Sys->ConstWalk, 0);  // any wait stops continuous walking
        EXPECT_EQ(Sys->SkipTurn, 33);
        plat::Clear_Input_Script();
    }
}

// ---- Keys that act once per press ------------------------------------------------

TEST_F(MainLoop, DeveloperChordSwitchesOncePerPressHoweverLongItIsHeld) {
    const std::vector<Key> chord{Key::LControl, Key::LShift, Key::D};
    std::vector<InputFrame> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(Holding(chord, {Key::D}));  // held, D repeating
    frames.push_back({});
    for (int i = 0; i < 4; ++i) frames.push_back(Holding(chord));  // pressed again
    std::vector<int> devhelp;
    Run_Passes(static_cast<int>(frames.size()) + 1, frames, [&](int) { devhelp.push_back(Sys->DEVHELP); });
    EXPECT_EQ(devhelp[1], 1);  // on at the first pass that sees the chord
    EXPECT_EQ(devhelp[6], 1);  // and it stays on while the chord is held
    EXPECT_EQ(devhelp[7], 1);  // released
    EXPECT_EQ(devhelp[8], 0);  // pressed again: off
    EXPECT_EQ(devhelp.back(), 0);
}

TEST_F(MainLoop, EscapeStopsWalkingFirstThenOpensTheOptions) {
    Sys->ConstWalk = 1;
    Sys->LastEntTick = Sys->TGTicks;  // a creature has just acted: the menu waits to show
    std::vector<InputFrame> frames;
    for (int press = 0; press < 3; ++press) {
        frames.push_back(Holding({Key::Escape}));
        frames.push_back({});
    }
    std::vector<std::pair<int, int>> after;  // continuous walking, options
    Run_Passes(7, frames, [&](int) { after.emplace_back(Sys->ConstWalk, Sys->WINDOW_OPTIONS); });
    EXPECT_EQ(after[1], std::make_pair(0, 0));  // only the walking stops
    EXPECT_EQ(after[3], std::make_pair(0, 1));  // nothing to stop: the options are asked for
    EXPECT_EQ(after[4], std::make_pair(0, 1));  // and wait for the world to be still
    EXPECT_EQ(after[5], std::make_pair(0, 0));  // the third press takes them back
}

TEST_F(MainLoop, EscapeClosesTheOptionsShown) {
    Sys->WINDOW_OPTIONS = 1;
    Sys->KeyPress = 27;
    Do_Escape_Key();
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
}

// ---- Typed keys ----------------------------------------------------------------------

TEST_F(MainLoop, DigitsChooseTheQuickSpellSlot) {
    const struct {
        const char8_t* typed;
        int slot;
    } cases[] = {{u8"1", 0}, {u8"3", 2}, {u8"9", 8}, {u8"0", 9}};
    for (const auto& c : cases) {
        Sys->SelectQuickSpell = -1;
        Run_Passes(2, {Typed(c.typed)});
        EXPECT_EQ(Sys->SelectQuickSpell, c.slot) << reinterpret_cast<const char*>(c.typed);
    }
}

TEST_F(MainLoop, LetterKeysActInLowerCaseAndNotWhileParalysed) {
    for (int paralysed : {0, 3}) {
        SCOPED_TRACE(paralysed);
        Sys->ConstWalk = 0;
        player_->Effect[18] = paralysed;
        // Upper case does nothing.
        Run_Passes(3, {Typed(u8"w"), Typed(u8"W")});
        EXPECT_EQ(Sys->ConstWalk, paralysed != 0 ? 0 : 1);
    }
}

// A pointer that finds the world phase begun when it reads the mouse, as a
// round ended earlier in the same pass leaves it (an item taken from a
// chest ends the round before the clicks are read).
class World_Phase_Pointer : public TPointer {
public:
    bool world_phase = false;
    void UpdatePointer() override {
        TPointer::UpdatePointer();
        if (world_phase) Sys->STAGE = 2;
    }
};

TEST_F(MainLoop, ClicksOnTheMapAndTheSlotsActOnlyInThePlayerPhaseAndNotWhileParalysed) {
    const struct {
        const char* what;
        bool world_phase;
        int paralysed;
        bool clicks, letters;
    } cases[] = {
        {"player phase", false, 0, true, true},
        {"world phase: the letter keys still act", true, 0, false, true},
        {"paralysed", false, 4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto pointer = std::make_unique<World_Phase_Pointer>();
        pointer->world_phase = c.world_phase;
        Pointer = std::move(pointer);
        Sys->STAGE = 1;
        Sys->ConstWalk = 0;
        player_->Effect[18] = c.paralysed;
        Held_Item.reset();
        auto apple = std::make_shared<TItem>();
        apple->Description = "Pomme";
        apple->Item_Category = IC_FOOD;
        apple->Quantity = 1;
        Inventory[85] = apple;
        plat::Flush_Keys();
        plat::Flush_Mouse();
        // The middle button on the map (continuous walking), then the left
        // one on the first belt slot (which also stops the walking) with
        // "w" typed in the same frame.
        int walking_after_map_click = -1;
        Run_Passes(4,
                   {InputFrame{.x = 200, .y = 200, .middle = true}, InputFrame{.x = 200, .y = 200},
                    InputFrame{.x = 600, .y = 500, .left = true, .text = u8"w"}},
                   [&](int pass) {
                       if (pass == 2) walking_after_map_click = Sys->ConstWalk;
                   });
        EXPECT_EQ(walking_after_map_click, c.clicks ? 1 : 0);
        EXPECT_EQ(Held_Item == apple, c.clicks);
        EXPECT_EQ(Inventory[85] == apple, !c.clicks);
        EXPECT_EQ(Sys->ConstWalk, c.letters ? 1 : 0);
        plat::Clear_Input_Script();
    }
    player_->Effect[18] = 0;
}

TEST_F(MainLoop, ALeftPressKeepsTheRoleControlGaveItAtItsPress) {
    // The belt's healing potions under the pointer, the player unhurt: a
    // right click says so and keeps them, a left click takes the stack.
    const InputFrame control{.x = 600, .y = 500, .keys = {Key::LControl}};
    const InputFrame left{.x = 600, .y = 500, .left = true};
    const InputFrame both{.x = 600, .y = 500, .left = true, .keys = {Key::LControl}};
    const InputFrame none{.x = 600, .y = 500};
    const struct {
        const char* what;
        std::vector<InputFrame> frames;
        bool right;  // the press acts as the right button
    } cases[] = {
        {"Control first, let go first", {control, both, both, left, left, none}, true},
        {"Control first, let go last", {control, both, both, control, none}, true},
        {"the button first, Control let go first", {left, both, both, left, none}, false},
        {"the button first, Control let go last", {left, both, control, none}, false},
    };
    const std::string full = "Vos points de vie sont au maximum.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pointer = std::make_unique<TPointer>();
        Sys->STAGE = 1;
        player_->Action = ACTION_IDLE;
        Held_Item.reset();
        Message_List.clear();
        auto potions = std::make_shared<TItem>();
        potions->Description = "Potion de Soin I";
        potions->Item_Category = IC_POTION;
        potions->Quantity = 3;
        potions->Script = "cond_health ; heal 15 0 ; to_flask";
        Inventory[85] = potions;
        plat::Flush_Keys();
        plat::Flush_Mouse();
        int lefts = 0, rights = 0;  // passes that read a press of each button
        Run_Passes(static_cast<int>(c.frames.size()) + 2, c.frames, [&](int) {
            lefts += Pointer->M1 == 1 ? 1 : 0;
            rights += Pointer->M2 == 1 ? 1 : 0;
        });
        EXPECT_EQ(lefts, c.right ? 0 : 1);
        EXPECT_EQ(rights, c.right ? 1 : 0);
        EXPECT_EQ(Log_Count(full), c.right ? 1 : 0);
        EXPECT_EQ(Held_Item == potions, !c.right);
        EXPECT_EQ(Inventory[85] == potions, c.right);
        plat::Clear_Input_Script();
    }
}

TEST_F(MainLoop, EnterIsAClickOnTheWeaponSwapButton) {
    Run_Passes(2, {Holding({Key::Enter})});
    EXPECT_EQ(Pointer->M1, 1);
    EXPECT_EQ(Pointer->Focus, 18);
}

TEST_F(MainLoop, TorchKeyLightsPutsOutOrRefuses) {
    const struct {
        int torches;
        const char* off_hand;
        int lit;
        int on, off;
        const char* line;  // "" none
    } cases[] = {
        {0, "", 0, 0, 0, ""},
        {2, "Lampe", 0, 0, 0, "Impossible d'équiper une torche avec une lampe   "},
        {2, "Bouclier rond", 0, 0, 0, "Impossible d'équiper une torche avec un bouclier"},
        {2, "", 0, 1, 0, ""},
        {2, "", 1, 0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.off_hand) + " " + std::to_string(c.torches) + std::to_string(c.lit));
        player_->torch_on = player_->torch_off = 0;
        player_->Torches = c.torches;
        player_->Light = c.lit != 0 ? 1 << LIGHT_TORCH : 0;
        Inventory[SLOT_OFF_HAND]->Description = c.off_hand;
        Message_List.clear();
        Run_Passes(2, {Typed(u8"t")});
        EXPECT_EQ(player_->torch_on, c.on);
        EXPECT_EQ(player_->torch_off, c.off);
        if (*c.line != 0) {
            ASSERT_FALSE(Message_List.empty());
            EXPECT_EQ(Message_List.front().TextLine, c.line);
            EXPECT_EQ(Message_List.front().style, LOG_YELLOW);
        } else {
            EXPECT_TRUE(Message_List.empty());
        }
    }
}

// The real torch: the light, the torch count's spark and the torch in hand,
// then put out again.
TEST_F(MainLoop, TorchKeyLightsTheTorchInHandAndPutsItOut) {
    auto player = std::make_shared<TEntity>();
    player->Current_HP = player->MAX_HP = 10;
    player->Action = ACTION_IDLE;
    player->Tile = 5050;
    player->X = player->Y = 50;
    player->Torches = 2;
    player->Adjust_Light();
    Player = player;
    ScreenFX_List.clear();
    const auto sparks = [] {
        return std::count_if(ScreenFX_List.begin(), ScreenFX_List.end(), [](const TScreenFX& p) {
            return p.Bitmap == 6 && p.cR == 255 && p.cG == 255 && p.cB == 100;
        });
    };
    Run_Passes(3, {Typed(u8"t")});
    EXPECT_EQ(Bit_Test(player->Light, LIGHT_TORCH), 1);
    EXPECT_EQ(player->LightR, 160);
    EXPECT_EQ(player->LightG, 150);
    EXPECT_EQ(player->LightB, 125);
    EXPECT_FLOAT_EQ(player->Light_Falloff, 0.8f);
    EXPECT_EQ(sparks(), 1);
    EXPECT_EQ(Gear_Offhand_Kind, Gear_Offhand_Torch);

    Run_Passes(3, {Typed(u8"t")});
    EXPECT_EQ(Bit_Test(player->Light, LIGHT_TORCH), 0);
    EXPECT_EQ(player->LightR, 8);
    EXPECT_FLOAT_EQ(player->Light_Falloff, 0.75f);
    EXPECT_EQ(Gear_Offhand_Kind, 0);
    EXPECT_EQ(player->Torches, 2);
    Player = player_;
}

// The keyboard shortcuts' sheet, a green picture over the middle of the
// screen, in a folder that GFX_Path names while it lives.
class Shortcuts_Sheet {
public:
    Shortcuts_Sheet() : saved_path_(GFX_Path) {
        const plat::Pixmap sheet(100, 60, std::vector<std::uint32_t>(100 * 60, plat::Argb(10, 200, 30)));
        EXPECT_TRUE(plat::Save_Pixmap(sheet, folder_ / "keyboard_shortcuts.png"));
        GFX_Path = folder_.Path() + "/";
    }
    ~Shortcuts_Sheet() { GFX_Path = saved_path_; }
    Shortcuts_Sheet(const Shortcuts_Sheet&) = delete;
    Shortcuts_Sheet& operator=(const Shortcuts_Sheet&) = delete;

private:
    TempFolder folder_;
    std::string saved_path_;
};

TEST_F(MainLoop, KeyboardShortcutsStayUntilAKeyIsTypedAndDoNotReopenWhileF3IsHeld) {
    const Shortcuts_Sheet sheet;
    // F3 held all along, the system repeating it; "a" typed in the fourth frame.
    const std::vector<InputFrame> frames{
        Holding({Key::F3}),         Holding({Key::F3}, {Key::F3}), Holding({Key::F3}, {Key::F3}),
        InputFrame{.keys = {Key::F3}, .repeats = {Key::F3}, .text = u8"a"},
        Holding({Key::F3}, {Key::F3}), Holding({Key::F3}, {Key::F3}), {}};
    std::vector<bool> shown;  // per presented frame: the sheet on screen
    Run_Passes(9, frames, [&](int) { shown.push_back(Rgb_At(400, 300).g == 200); });

    // The first frame sees F3 go down; the sheet's own loop then presents
    // frames 2 to 4 and ends on the frame that typed "a"; F3 still held
    // (and repeated) does not bring it back.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true, false, false, false, false, false}));
    EXPECT_EQ(Log_Count("Raccourcis... Appuyez sur une touche pour continuer.   "), 1);
}

TEST_F(MainLoop, KeyboardShortcutsOpenedWithAButtonHeldStayUntilItIsPressedAgain) {
    const Shortcuts_Sheet sheet;
    const struct {
        const char* what;
        InputFrame down;  // the button held, beside the sheet
    } cases[] = {
        {"the left button", {.x = 700, .y = 300, .left = true}},
        {"the right button", {.x = 700, .y = 300, .right = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        plat::Flush_Keys();
        plat::Flush_Mouse();
        InputFrame opening = c.down;
        opening.keys = {Key::F3};
        const InputFrame up{.x = 700, .y = 300};
        // F3 pressed with the button held, the button held on and let go,
        // then pressed again in the seventh frame.
        const std::vector<InputFrame> frames{opening, c.down, c.down, c.down, up, up, c.down, up, up};
        std::vector<bool> shown;
        int presses_after = 0;  // passes of the main loop reading a press once it is closed
        Run_Passes(11, frames, [&](int pass) {
            shown.push_back(Rgb_At(400, 300).g == 200);
            if (pass > 8 && (Pointer->M1 == 1 || Pointer->M2 == 1)) ++presses_after;
        });
        // Frames 2 to 8 show it: the loop reads the new press as it starts
        // the frame after the one that took it, and ends there.
        EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true, true, true, true, true, false, false, false}));
        EXPECT_EQ(presses_after, 0);
        EXPECT_EQ(Log_Count("Raccourcis... Appuyez sur une touche pour continuer.   "), 1);
        plat::Clear_Input_Script();
    }
}

// ---- The quick save ------------------------------------------------------------------

TEST_F(MainLoop, F2SavesIntoSlotOneOncePerPressUnlessAnItemIsHeld) {
    TempFolder root;
    root.Enter();
    root.Set_Home();
    plat::Create_Folder(root / "data");
    Save_Dir = root / "saves/";
    plat::Create_Folder(Save_Dir);
    plat::Create_Folder(Save_Dir + "tmp");
    for (int n = 1; n <= Save_Slot_Count; ++n) plat::Create_Folder(Slot_Dir(n));
    GameFolders::Write_Map(GameFolders::New_Map("q1"), true);
    ASSERT_TRUE(Load_Map("q1", 0));

    // With an item on the pointer the save is refused.
    Held_Item = std::make_shared<TItem>();
    Run_Passes(3, std::vector<InputFrame>(2, Holding({Key::F2})));
    EXPECT_EQ(plat::File_Type(Slot_Dir(1) + "savename"), plat::FileType::None);
    EXPECT_EQ(Log_Count("Cet objet sera perdu à jamais"), 1);  // once: the refusal clears the held key too

    // Held for five frames: one save.
    Held_Item.reset();
    plat::Clear_Input_Script();
    Run_Passes(7, std::vector<InputFrame>(5, Holding({Key::F2}, {Key::F2})));  // and repeating
    ASSERT_EQ(plat::File_Type(Slot_Dir(1) + "savename"), plat::FileType::File);
    std::vector<std::uint8_t> bytes;
    plat::Load_Bytes(Slot_Dir(1) + "savename", bytes);
    plat::MemoryStream in(bytes);
    EXPECT_EQ(Read_Save_Record(in).Name, "QuickSave");
    EXPECT_EQ(Log_Count("Jeu [QuickSave] a été sauvegardé."), 1);

    for (auto& cell : Map_Tile) cell.reset();
    TInfo_List.clear();
    Map_File.clear();
}

// ---- The hovered slot and the pointer --------------------------------------------------

TEST_F(MainLoop, HoveredSlotComesFromTheFocusOrTheBackpackCell) {
    Open_Inventory = std::make_shared<TInventory>();
    Open_Inventory->x = 15;
    Open_Inventory->y = 30;
    const struct {
        int focus, x, y, slot;
    } cases[] = {
        {75, 0, 0, 75},  {92, 0, 0, 92},            // worn and belt slots are their focus
        {7, 16, 31, 1},  {7, 15 + 41, 31, 1},       // the first cell
        {7, 15 + 42, 31, 2},                        // the next column
        {7, 16, 30 + 42, 8},                        // the next row
        {7, 15 + 5 * 42, 30 + 9 * 42, 69},          // the last target cell
        {7, 15 + 6 * 42, 30 + 9 * 42, 0},           // cell 70 is never a target
        {1, 16, 31, 0},  {8, 16, 31, 0},  {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Pointer->Focus = c.focus;
        Pointer->X = c.x;
        Pointer->Y = c.y;
        EXPECT_EQ(Hovered_Item_Slot(*Pointer), c.slot) << c.focus << " " << c.x << "," << c.y;
    }
    Open_Inventory.reset();
    Pointer->Focus = 7;
    EXPECT_EQ(Hovered_Item_Slot(*Pointer), 0);
}

TEST_F(MainLoop, PointerKindFollowsWhatLiesUnderIt) {
    auto creature = std::make_shared<TEntity>();
    const struct {
        const char* what;
        int focus, hover_tile;
        bool creature;
        int alignment, charmed, force, cntl, weapon_skill;
        bool held;
        int kind;
    } cases[] = {
        {"walking arrow", 1, 0, false, 0, 0, 0, 0, 0, false, POINTER_ARROW},
        {"object", 1, 4321, false, 0, 0, 0, 0, 0, false, POINTER_PLAIN},
        {"object, force attack, bow", 1, 4321, false, 0, 0, 1, 0, 20, false, POINTER_RANGED},
        {"off the map view", 24, 0, false, 0, 0, 0, 0, 0, false, POINTER_PLAIN},
        {"friend", 1, 0, true, 1, 0, 0, 0, 0, false, POINTER_TALK},
        {"charmed friend", 1, 0, true, 1, 3, 0, 0, 0, false, POINTER_PLAIN},
        {"friend, force attack", 1, 0, true, 1, 0, 1, 0, 0, false, POINTER_MELEE},
        {"hostile", 1, 0, true, 0, 0, 0, 0, 0, false, POINTER_MELEE},
        {"turned hostile, bow", 1, 0, true, 2, 0, 0, 0, 20, false, POINTER_RANGED},
        {"hostile, Tab held", 1, 0, true, 0, 0, 0, 9, 0, false, POINTER_PLAIN},
        {"hostile, item held", 1, 0, true, 0, 0, 0, 9, 0, true, POINTER_ITEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pointer->Focus = c.focus;
        Hover_Tile = c.hover_tile;
        creature->Alignment = c.alignment;
        creature->Effect[14] = c.charmed;
        Hover_Entity = c.creature ? creature : nullptr;
        Sys->ForceAttack = c.force;
        Sys->CntlKey = c.cntl;
        Inventory[SLOT_WEAPON]->Skill_Req = c.weapon_skill;
        Held_Item = c.held ? std::make_shared<TItem>() : nullptr;
        EXPECT_EQ(Choose_Pointer_Kind(), c.kind);
    }
}

TEST_F(MainLoop, AmmunitionCountsTheQuiverForABowAndTheWeaponForAThrowingOne) {
    Inventory[SLOT_QUIVER]->Quantity = 0;
    Inventory[SLOT_WEAPON]->Quantity = 1;
    Inventory[SLOT_WEAPON]->Skill_Req = 20;
    EXPECT_EQ(Ammunition_Text(), "0");  // a bow with an empty quiver shows 0
    Inventory[SLOT_QUIVER]->Quantity = 40;
    EXPECT_EQ(Ammunition_Text(), "40");
    Inventory[SLOT_WEAPON]->Skill_Req = 24;
    Inventory[SLOT_WEAPON]->Quantity = 7;
    EXPECT_EQ(Ammunition_Text(), "7");
    Inventory[SLOT_WEAPON]->Skill_Req = 2;
    EXPECT_EQ(Ammunition_Text(), "");
}

TEST_F(MainLoop, TargetBarShowsTheHoveredCreaturesHitPointsUnlessItIsTalkedTo) {
    auto creature = std::make_shared<TEntity>();
    creature->Alignment = 1;
    creature->Current_HP = 5;
    creature->MAX_HP = 10;
    Pointer->X = 200;
    Pointer->Y = 200;
    Pointer->Focus = 1;
    Hover_Entity = creature;  // as if the game screen had just picked it
    for (int force : {0, 1}) {
        SCOPED_TRACE(force);
        Sys->ForceAttack = force;
        plat::Cls();
        Draw_Over_Game_Screen(0);
        if (force == 0) {  // a friend: the talk pointer, no bar
            EXPECT_EQ(Rgb_At(200, 224).r, 0);
            continue;
        }
        // Red for 5 / 10 of 20 pixels from x 201, the dark frame around it.
        EXPECT_EQ(Rgb_At(201, 224).r, 255);
        EXPECT_EQ(Rgb_At(210, 224).r, 255);
        EXPECT_EQ(Rgb_At(211, 224).r, 20);
        EXPECT_EQ(Rgb_At(200, 223).r, 20);
    }
}

TEST_F(MainLoop, TabOverlayDrawsOverTheCreaturesAndCountsFeetAndInches) {
    const struct {
        int distance;
        const char* text;
    } cases[] = {
        {0, "Distance: 0ft  0in"},     {36, "Distance: 5ft  0in"},     // 60.12 inches
        {52, "Distance: 7ft  2in"},    {104, "Distance: 14ft  5in"},   // 86.84, 173.68
        {1000, "Distance: 139ft  2in"},                                // 1670
    };
    for (const auto& c : cases) EXPECT_EQ(Tab_Distance_Text(c.distance), c.text) << c.distance;

    // Passes with Tab held from the second on and a creature on the map: the
    // plain pointer over the map view, and the frame each pass presents
    // shows the creature's picture at half alpha over the game screen only
    // while Tab is held.
    Entity_Image[5] = Filled_Image(52, 52, 0xFFC80000);
    auto creature = std::make_shared<TEntity>();
    creature->GFX = 5;
    creature->XoFF = 40;
    creature->Facing = 1;
    creature->Pixel_X = 100;
    creature->Pixel_Y = 100;
    Entity_List.push_back(creature);
    int kind = -1;
    std::vector<int> red;  // at the picture's middle, in each presented frame
    Run_Passes(2, {InputFrame{.x = 10, .y = 10, .keys = {Key::Tab}}}, [&](int) {
        kind = Choose_Pointer_Kind();
        red.push_back(Rgb_At(80 + 26, 74 + 26).r);
    });
    EXPECT_EQ(Sys->CntlKey, 9);
    EXPECT_EQ(kind, POINTER_PLAIN);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0], 0) << "no Tab yet";
    EXPECT_NEAR(red[1], 200 / 2, 2);
    Entity_Image[5].reset();
}

TEST_F(MainLoop, TabOverlayWritesWhereThePointerIsMarksItsTileAndShowsTheCreaturesAtHalfAlpha) {
    // Two creatures: one inside the map view, one whose picture would start
    // left of it. Their sheet is red, the tile marker blue.
    Entity_Image[5] = Filled_Image(52, 52, 0xFFC80000);
    for (int pixel_x : {100, 10}) {
        auto creature = std::make_shared<TEntity>();
        creature->GFX = 5;
        creature->XoFF = 40;
        creature->Facing = 1;
        creature->Pixel_X = pixel_x;
        creature->Pixel_Y = 120;
        Entity_List.push_back(creature);
    }
    Pointer->GFX[14] = Filled_Image(20, 10, 0xFF000064);
    Pointer->Tile = 3421;
    Pointer->PixX = 300;
    Pointer->PixY = 200;
    Pointer->X = 700;  // the pointer itself away from all of it
    Pointer->Y = 500;
    Pointer->Focus = 24;
    player_->Tile = 3424;
    Map_Name = "Bois de Varn";
    Sys->CntlKey = 9;
    plat::Set_Cls_Color(40, 40, 40);
    plat::Cls();
    Draw_Over_Game_Screen(0);

    // The creature inside: drawn at (Pixel_X - XoFF / 2, Pixel_Y - 26) at half alpha.
    EXPECT_NEAR(Rgb_At(81, 95).r, (200 + 40) / 2, 2);
    EXPECT_NEAR(Rgb_At(131, 145).r, (200 + 40) / 2, 2);
    EXPECT_EQ(Rgb_At(79, 95).r, 40);
    // The one that would start at x -10 is left out.
    EXPECT_EQ(Rgb_At(5, 100).r, 40);
    // The tile marker adds its light at the pointer's tile.
    const plat::Rgb marker = Rgb_At(305, 205);
    EXPECT_EQ(marker.r, 40);
    EXPECT_EQ(marker.b, 40 + 100);
    EXPECT_EQ(Rgb_At(321, 205).b, 40);

    // The three lines, each in black one pixel right, then in white.
    const auto text_band = [] { return plat::Grab_Pixmap(0, 425, 570, 40); };
    const auto drawn = text_band();
    plat::Cls();
    plat::Set_Font(Font);
    const auto shadowed = [](const std::string& text, int x, int y) {
        plat::Set_Color(0, 0, 0);
        plat::Draw_Text(text, static_cast<float>(x + 1), static_cast<float>(y));
        plat::Set_Color(255, 255, 255);
        plat::Draw_Text(text, static_cast<float>(x), static_cast<float>(y));
    };
    shadowed("Coordonnée Zone: X=21  Y=34", 4, 429);
    shadowed(Tab_Distance_Text(Tile_Distance(3421, 3424)), 4, 443);
    const std::string place = "Vous êtes à Bois de Varn";
    shadowed(place, 564 - plat::Text_Width(place), 443);
    const auto expected = text_band();
    ASSERT_TRUE(drawn && expected);
    int lit = 0;
    for (std::uint32_t p : expected->Pixels()) lit += plat::Argb_Red(p) > 128;
    EXPECT_GT(lit, 300) << "the expected lines are there to compare with";
    EXPECT_TRUE(std::equal(drawn->Pixels().begin(), drawn->Pixels().end(), expected->Pixels().begin()));

    Entity_Image[5].reset();
    Pointer->GFX[14].reset();
    Map_Name.clear();
}

TEST_F(MainLoop, HighlightTakesThePickedLayersOwnPicture) {
    GFX_Tileset_Base_Decals = Filled_Image(52, 26, 0xFFFFFFFF);
    GFX_Tileset_Obj_A = Filled_Image(52, 52, 0xFFFFFFFF);
    GFX_Tileset_Obj_B = Filled_Image(52, 78, 0xFFFFFFFF);
    GFX_Tileset_Obj_C = Filled_Image(52, 78, 0xFFFFFFFF);
    GFX_Tileset_Obj_Decals = Filled_Image(52, 78, 0xFFFFFFFF);
    const struct {
        int layer, obj, base_decal, obj_decal;
        const plat::Image* image;
        int frame, shift;
    } cases[] = {
        {2, 0, 7, 0, GFX_Tileset_Base_Decals.get(), 6, 0},
        {3, 1, 0, 0, GFX_Tileset_Obj_A.get(), 0, -26},
        {3, 100, 0, 0, GFX_Tileset_Obj_A.get(), 99, -26},
        {3, 101, 0, 0, GFX_Tileset_Obj_B.get(), 0, -52},
        {3, 160, 0, 0, GFX_Tileset_Obj_B.get(), 59, -52},  // the last frame of the B sheet
        {3, 161, 0, 0, GFX_Tileset_Obj_C.get(), 0, -52},
        {3, 250, 0, 0, GFX_Tileset_Obj_C.get(), 89, -52},
        {3, 251, 0, 0, nullptr, 0, 0},  // trees are not highlighted
        {4, 0, 0, 12, GFX_Tileset_Obj_Decals.get(), 11, -52},
        {1, 5, 5, 5, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer * 1000 + c.obj);
        TTile cell;
        cell.Obj = c.obj;
        cell.Base_Decal = c.base_decal;
        cell.Obj_Decal = c.obj_decal;
        const THover_Highlight h = Hover_Highlight(c.layer, cell);
        EXPECT_EQ(h.Image, c.image);
        if (!c.image) continue;
        EXPECT_EQ(h.Frame, c.frame);
        EXPECT_EQ(h.Shift, c.shift);
    }
    for (auto* image : {&GFX_Tileset_Base_Decals, &GFX_Tileset_Obj_A, &GFX_Tileset_Obj_B, &GFX_Tileset_Obj_C,
                        &GFX_Tileset_Obj_Decals})
        image->reset();
}

// ---- The developer mode ---------------------------------------------------------------

TEST_F(MainLoop, DeveloperKeysActInEveryPassWhileHeldAndOnlyInTheMode) {
    Map_Tile[static_cast<std::size_t>(player_->Tile)] = std::make_shared<TTile>();
    Map_Tile[static_cast<std::size_t>(player_->Tile)]->Barrier = 1;
    View_X = 42;
    View_Y = 32;
    player_->Current_MP = 1;
    player_->MAX_MP = 9;
    player_->Current_HP = 2;
    // Three frames with F4, F5, F6, F11 and Right held; the mode off.
    const std::vector<InputFrame> held(3, Holding({Key::F4, Key::F5, Key::F6, Key::F11, Key::Right}));
    Run_Passes(4, held);
    EXPECT_EQ(player_->Gold, 0);
    EXPECT_EQ(View_X, 42);

    Sys->DEVHELP = 1;
    Run_Passes(4, held);
    EXPECT_EQ(player_->trauma, 3);
    EXPECT_EQ(player_->experience, 150);
    EXPECT_EQ(player_->Gold, 60);
    EXPECT_EQ(player_->Current_HP, 10);
    EXPECT_EQ(player_->Current_MP, 9);
    EXPECT_EQ(View_X, 45);
    EXPECT_EQ(Map_Tile[static_cast<std::size_t>(player_->Tile)]->Barrier, 0);

    Run_Passes(2, {Holding({Key::Up, Key::Left})});
    EXPECT_EQ(View_X, 44);
    EXPECT_EQ(View_Y, 30);
    Map_Tile[static_cast<std::size_t>(player_->Tile)].reset();
}

TEST_F(MainLoop, DeveloperMasteryTeachesTheTablesSpellsAndEverySkill) {
    Sys->DEVHELP = 1;
    Spell_Count = 3;
    player_->SKILL[7] = 2;
    // Held for three frames: the flush makes it act once.
    Run_Passes(4, std::vector<InputFrame>(3, Holding({Key::F10})));
    EXPECT_EQ(player_->Spell[1], 1);
    EXPECT_EQ(player_->Spell[3], 1);
    EXPECT_EQ(player_->Spell[4], 0);
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(player_->SKILL[static_cast<std::size_t>(n)], 20) << n;
    EXPECT_EQ(Log_Count("Les sorts sont appris vous êtes maître de toutes les compétences !"), 1);
    Spell_Count = 0;
}

TEST_F(MainLoop, ScriptConsoleTakesOneTypedCharacterAFrame) {
    plat::Set_Input_Script_End_Hook([] { throw std::runtime_error("the console did not end"); });
    const struct {
        std::vector<InputFrame> frames;
        std::string ran;
    } cases[] = {
        {{Typed(u8"a"), Typed(u8"b"), Typed(u8"c"), Holding({Key::Backspace}), {}, Typed(u8"{"),
          Holding({Key::Enter})},
         "ab"},
        {{Typed(u8"z"), Typed(u8" "), Typed(u8"1"), Holding({Key::Escape})}, ""},  // left without running
        {{Holding({Key::Backspace}), {}, Holding({Key::Enter})}, ""},               // nothing to run
        {{Typed(u8"xy"), {}, Holding({Key::Enter})}, "xy"},  // two in one frame: none is lost
    };
    for (const auto& c : cases) {
        plat::Set_Input_Script(c.frames);
        EXPECT_EQ(Script_Console(), c.ran);
        plat::Clear_Input_Script();
    }
}

}  // namespace
