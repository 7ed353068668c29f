// The head-up display's buttons, clicked on their focus: the torch, the
// windows, the weapon swap, the level-up and camp buttons, the options, the
// side panel and the quick-travel rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "game/hud_button_clicks.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "rules/globals.h"
#include "rules/script_support.h"
#include "rules/travel_destinations.h"
#include "window_fixture.h"

namespace {

// Counts the torch and Update_Stats calls the buttons make, and answers Level from `level`, so a
// test decides whether the level-up button finds enough experience.
class Hud_Spy : public TEntity {
public:
    int torch_on = 0, torch_off = 0, stats = 0, level = 1;
    int TorchOn() override { return ++torch_on; }
    int TorchOff() override { return ++torch_off; }
    int Update_Stats() override {
        ++stats;
        return 0;
    }
    int Level() override { return level; }
};

class HudButtons : public WindowScreen {
protected:
    void SetUp() override {
        WindowScreen::SetUp();
        // The spy takes the old player's position, tile and idle action before it replaces Player,
        // so the buttons act on the same spot of the map.
        spy_ = std::make_shared<Hud_Spy>();
        spy_->X = Player->X;
        spy_->Y = Player->Y;
        spy_->Tile = Player->Tile;
        spy_->Action = ACTION_IDLE;
        spy_->Current_Level = 1;
        spy_->RoundsPerTurn = 3;  // a round ended counts up RoundCount
        Player = spy_;
        // Wide enough that no log line wraps.
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()); });
    }
    void TearDown() override {
        // A test may leave a flip hook set, as the level-up test does; it is cleared before the
        // window fixture closes the screen.
        plat::Set_Flip_Hook({});
        WindowScreen::TearDown();
    }

    // One left click of this frame on a focus; the rounds it spent.
    int Click(int focus, int button_state = 1) {
        // Only an M1 of 1 is a click begun this frame; the test below shows that 0, 2 and 3 change
        // nothing.
        Pointer->M1 = button_state;
        Pointer->Focus = focus;
        // The rounds spent are the change in Sys->RoundCount over this one Do_Hud_Button call.
        const int before = Sys->RoundCount;
        Do_Hud_Button();
        return Sys->RoundCount - before;
    }
    static std::string Last_Line() { return Message_List.empty() ? "" : Message_List.front().TextLine; }
    // The skill requirement is what the swap table varies: its rows with 20 are the ones refused
    // beside a shield.
    static TItemPtr Weapon(const std::string& name, int skill) {
        auto item = Item(1, name);
        item->Skill_Req = skill;
        return item;
    }

    std::shared_ptr<Hud_Spy> spy_;
};

// Focus 12 is the torch. A lamp or a shield in the off hand refuses, spending no round and logging
// a line. Otherwise a round is spent, with TorchOn when the torch is out and TorchOff when it is
// lit, and with no torches neither is called.
TEST_F(HudButtons, TorchButtonSpendsTheRoundUnlessTheOffHandRefuses) {
    const struct {
        const char* name;
        int torches;
        bool lit;
        const char* off_hand;
        int rounds, on, off;
        const char* line;
    } cases[] = {
        {"no torches", 0, false, "", 1, 0, 0, ""},
        {"a lamp", 3, false, "Lampe", 0, 0, 0, "Impossible d'équiper une torche avec une lampe   "},
        {"a shield", 3, false, "Bouclier", 0, 0, 0, "Impossible d'équiper une torche avec un bouclier"},
        {"lit", 3, false, "", 1, 1, 0, ""},
        {"put out", 3, true, "", 1, 0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spy_->torch_on = spy_->torch_off = 0;
        spy_->Torches = c.torches;
        spy_->Light = c.lit ? 1 << LIGHT_TORCH : 0;
        // An empty name leaves a default, empty item in the off hand.
        Inventory[SLOT_OFF_HAND] = *c.off_hand != 0 ? Item(5, c.off_hand) : std::make_shared<TItem>();
        Message_List.clear();
        EXPECT_EQ(Click(12), c.rounds);
        EXPECT_EQ(spy_->torch_on, c.on);
        EXPECT_EQ(spy_->torch_off, c.off);
        EXPECT_EQ(Last_Line(), c.line);
    }
}

// Focus 24 toggles Sys->QTMenu, so two clicks of this frame open the list and then close it again.
TEST_F(HudButtons, OnlyAClickOfThisFrameActs) {
    for (int state : {0, 2, 3}) {
        Sys->QTMenu = 0;
        Click(24, state);
        EXPECT_EQ(Sys->QTMenu, 0) << state;
    }
    Click(24);
    EXPECT_EQ(Sys->QTMenu, 1);
    Click(24);
    EXPECT_EQ(Sys->QTMenu, 0);
}

// The windows' buttons open and close them; those that test the options
// do nothing while the options are shown.
TEST_F(HudButtons, WindowButtonsToggleTheirWindowsAndSomeWaitForTheOptions) {
    const struct {
        int focus;
        std::function<bool()> open;
        bool blocked_by_options;
    } cases[] = {
        {13, [] { return Open_Inventory != nullptr; }, true},
        {14, [] { return Open_Paperdoll != nullptr; }, false},
        {15, [] { return Open_Stats != nullptr; }, true},
    };
    for (const auto& c : cases) {
        for (int options : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.focus) + " options " + std::to_string(options));
            Sys->WINDOW_OPTIONS = options;
            const bool acts = options == 0 || !c.blocked_by_options;
            Click(c.focus);
            EXPECT_EQ(c.open(), acts);
            Click(c.focus);
            EXPECT_FALSE(c.open());
        }
    }
    EXPECT_EQ(Open_Paperdoll, nullptr);
}

TEST_F(HudButtons, ParalysedPlayerCannotOpenTheBackpack) {
    // With Effect[18] set, the backpack button logs the refusal and clears M1 instead of opening.
    spy_->Effect[18] = 4;
    Click(13);
    EXPECT_EQ(Open_Inventory, nullptr);
    EXPECT_EQ(Last_Line(), "Paralysé, vous ne pouvez pas voir votre inventaire.  ");
    EXPECT_EQ(Pointer->M1, 0);
}

// Focus 18 exchanges the weapon and second-weapon slots and never spends a round. On a swap,
// Update_Stats runs once and the line names the new main weapon, or bare hands when that slot is
// empty.
TEST_F(HudButtons, WeaponSwapMovesTheItemsOrRefusesABowWithTheOffHandFull) {
    const struct {
        const char* name;
        const char* weapon;
        const char* second;
        int second_skill;
        const char* off_hand;
        bool swapped;
        const char* line;
    } cases[] = {
        {"both empty", "", "", 0, "", true, "Vous vous battez à mains nues.    "},
        {"to bare hands", "Épée", "", 0, "", true, "Vous vous battez à mains nues.    "},
        {"a sword in", "", "Épée", 3, "Bouclier", true, "Arme principale changée en Épée."},
        {"a bow, hand free", "Épée", "Arc court", 20, "", true, "Arme principale changée en Arc court."},
        {"a bow, a shield", "Épée", "Arc court", 20, "Bouclier", false,
         "Vous essayez d'utiliser une arme à deux mains alors que vous tenez un bouclier. Vous devez le déséquiper."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Inventory[SLOT_WEAPON] = *c.weapon != 0 ? Weapon(c.weapon, 3) : std::make_shared<TItem>();
        Inventory[SLOT_SECOND_WEAPON] = *c.second != 0 ? Weapon(c.second, c.second_skill) : std::make_shared<TItem>();
        Inventory[SLOT_OFF_HAND] = *c.off_hand != 0 ? Item(5, c.off_hand) : std::make_shared<TItem>();
        // The pointers are kept so the check compares the items themselves, not copies.
        const TItemPtr weapon = Inventory[SLOT_WEAPON], second = Inventory[SLOT_SECOND_WEAPON];
        spy_->stats = 0;
        Message_List.clear();
        EXPECT_EQ(Click(18), 0);
        EXPECT_EQ(Inventory[SLOT_WEAPON], c.swapped ? second : weapon);
        EXPECT_EQ(Inventory[SLOT_SECOND_WEAPON], c.swapped ? weapon : second);
        EXPECT_EQ(spy_->stats, c.swapped ? 1 : 0);
        EXPECT_EQ(Last_Line(), c.line);
    }
    // At least one swap in the table must have put the SFX_Stash sound into the cache.
    bool stash = false;
    for (const auto& e : Sound_Cache) stash = stash || e->file == "SFX_Stash";
    EXPECT_TRUE(stash);
}

TEST_F(HudButtons, LevelUpOpensTheEditorOnlyWithEnoughExperience) {
    int editor_frames = 0;
    // The hook adds Sys->WINDOW_CHARED at every flip, so editor_frames counts the frames the
    // editor was up.
    plat::Set_Flip_Hook([&] { editor_frames += Sys->WINDOW_CHARED; });
    spy_->level = 1;
    Click(19);
    EXPECT_EQ(editor_frames, 0);
    EXPECT_EQ(Sys->WINDOW_CHARED, 0);
    EXPECT_EQ(Last_Line(), "Cette icône clignotera quand vous aurez suffisamment d'expérience pour monter de niveau. ");
    EXPECT_EQ(Pointer->M1, 0);
    // Enough for a level: the level-up editor opens over the game; Esc
    // asks to leave it and "Oui" ends it, the level reached.
    spy_->level = 2;
    // These frames answer the editor's questions once it opens: Escape on the second frame, then
    // "o" typed two frames later.
    plat::Set_Input_Script({{}, {.keys = {plat::Key::Escape}}, {}, {.text = u8"o"}, {}, {}});
    Click(19);
    plat::Set_Flip_Hook({});
    EXPECT_GT(editor_frames, 0);
    EXPECT_EQ(Sys->WINDOW_CHARED, 0);
    EXPECT_EQ(spy_->Current_Level, 2);
    EXPECT_EQ(spy_->Available_Attribute_Points, 3);  // kept for the next level
}

TEST_F(HudButtons, OptionsToggleAndCampWaitsForThem) {
    // Focus 21 toggles the options, and focus 20 is camp.
    Click(21);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 1);
    // Camp while the options are shown: the refusal sound alone, no rest.
    Click(20);
    EXPECT_EQ(Camping, 0);
    EXPECT_TRUE(Message_List.empty());
    Click(21);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
}

TEST_F(HudButtons, TravelRowsTravelToTheirDestination) {
    // Rows 25..32 are destinations 1..8; a locked one closes the list.
    Sys->QTMenu = 1;
    // With no destination unlocked, row 27 only closes the list.
    Sys->QuickTravel = 0;
    Click(27);
    EXPECT_EQ(Sys->QTMenu, 0);

    // Row k with only destination k unlocked, standing on that destination's
    // map: the player arrives on its tile (another destination's map would
    // not load, a locked one would close the list).
    Sys->Map_Outdoors = 1;
    for (int k = 1; k <= 8; ++k) {
        const TTravel_Destination& to = Travel_Destination(k);
        SCOPED_TRACE(to.Name);
        Move_Player_To(kPlayerTile);
        Map_File = to.Map;
        // Destination k is bit k of QuickTravel, so 1 << k unlocks only that one; k = 3 gives 8.
        Sys->QuickTravel = 1 << k;
        Sys->QTMenu = 1;
        Click(FOCUS_TRAVEL_FIRST + k - 1);
        EXPECT_EQ(Player->Tile, to.Tile);
        EXPECT_EQ(Last_Line(), "Voyage rapide vers " + std::string(to.Name) + "...");
        // A trip that succeeds leaves the list open.
        EXPECT_EQ(Sys->QTMenu, 1);
    }
    // The map name is cleared so that no later test starts with the last destination's map.
    Map_File.clear();
}

}  // namespace
