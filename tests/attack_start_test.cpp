// Starting attacks: Attack_INIT on a creature and Bash_INIT on what lies
// under the pointer, with their refusals in order; turning toward a tile;
// the lore test that tells whether the player knows an item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.h"
#include "core/tinfo.h"
#include "interface/container_window.h"
#include "interface/inventory_window.h"
#include "rules/directions.h"

namespace {

class AttackStart : public Combat {
protected:
    static constexpr int kEast = kPlayerTile + 1;  // 52 pixels away
    void SetUp() override {
        Combat::SetUp();
        // Attack_INIT and Bash_INIT stamp this tick into Event_Point, which the tests expect to
        // read 250.
        Sys->TGTicks = 250;
    }
};

TEST_F(AttackStart, FacingFollowsTheAngleSectors) {
    // From an even row: the eight neighbours, then far points near the
    // sector bounds.
    struct Case {
        int column, row;
        int direction;
    };
    // The eight neighbours give 1 to 8 in the order listed, with 3 to the east. The player's own
    // tile yields 7.
    const Case cases[] = {
        {0, -2, 1}, {0, -1, 2}, {1, 0, 3}, {0, 1, 4}, {0, 2, 5}, {-1, 1, 6}, {-1, 0, 7}, {-1, -1, 8},
        {10, -1, 3},  // 13 pixels up over 546: within the east sector
        {10, -9, 2},  // 117 up over 546: just past 12 degrees
        {0, 0, 7},    // facing its own tile
    };
    for (const Case& c : cases) {
        // Tiles are numbered row x 100 + column.
        const int to = (kRow + c.row) * 100 + kColumn + c.column;
        EXPECT_EQ(Direction_Toward(kPlayerTile, to), c.direction) << c.column << ", " << c.row;
        // Face must agree with Direction_Toward in every case.
        player_->Face(to);
        EXPECT_EQ(player_->Facing, c.direction);
    }
}

// The backpack slides the view 140 pixels to the right: every tile moves
// alike, so no facing changes.
TEST_F(AttackStart, AViewShiftOf140LeavesTheFacingUnchanged) {
    // Sweeps 9 rows by 7 columns around the player and compares each direction with and without
    // the 140-pixel offset.
    for (int row = -4; row <= 4; ++row)
        for (int column = -3; column <= 3; ++column) {
            const int to = (kRow + row) * 100 + kColumn + column;
            // Set before each call, so the two results differ only by the offset.
            Sys->RendXOffset = 0;
            const int unshifted = Direction_Toward(kPlayerTile, to);
            Sys->RendXOffset = 140;
            EXPECT_EQ(Direction_Toward(kPlayerTile, to), unshifted) << column << ", " << row;
            player_->Face(to);
            EXPECT_EQ(player_->Facing, unshifted) << column << ", " << row;
        }
}

TEST_F(AttackStart, LoreIdentifiesByLevel) {
    struct Case {
        int lore, intelligence, wisdom, level;
        int passes;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1},    // unknown levels need nothing
        {0, 0, 0, 6, 1},
        {0, 0, 0, 1, 1},    // 25 - 19
        {0, 0, 0, 2, 0},    // 25 - 25 is not above 0
        {0, 5, 9, 2, 1},    // +1
        {5, 10, 20, 3, 1},  // 5 + 2 + 2 + 25 - 30 = 4
        {5, 10, 19, 5, 0},  // 5 + 2 + 1 + 25 - 45 < 0
        {20, 0, 0, 5, 0},   // exactly 0
    };
    for (const Case& c : cases) {
        player_->NET_SKILL[10] = c.lore;
        player_->NET_ATT[ATT_INT] = c.intelligence;
        player_->NET_ATT[ATT_WIS] = c.wisdom;
        // Ability_ID returns 1 only when the score is above 0. Levels 0 and 6 pass with no lore at
        // all, while level 5 with lore 20 lands exactly on 0 and fails.
        EXPECT_EQ(player_->Ability_ID(c.level), c.passes) << c.lore << " " << c.level;
    }
}

TEST_F(AttackStart, ABlowOnAnIdleCreatureInReach) {
    struct Case {
        const char* weapon;
        int skill;
        int action;
    };
    for (const Case& c : {Case{"", 0, ACTION_MELEE}, Case{"Épée courte", 23, ACTION_MELEE},
                          Case{"Lance", 24, ACTION_THROW}, Case{"Arc court en if", 20, ACTION_BOW}}) {
        SCOPED_TRACE(c.weapon);
        Entity_List.clear();
        player_->Action = ACTION_IDLE;
        // The bow needs range 600. The others have range 60, which reaches the rat 52 pixels away.
        player_->Range = c.skill == 20 ? 600 : 60;
        Wield(SLOT_WEAPON, c.weapon, c.skill, c.skill == 24 ? 8 : 1);
        Wield(SLOT_QUIVER, "Flèch", 20, 30, IC_QUIVER);
        // A pending click, which Attack_INIT clears once the attack starts.
        Pointer->M1 = 1;
        auto rat = Creature(kEast);
        // Each weapon sets its own action: bare hands and the sword strike in melee, the spear is
        // thrown and the bow shoots from a full quiver. None of them logs a line.
        player_->Attack_INIT(rat);
        EXPECT_EQ(player_->Action, c.action);
        EXPECT_EQ(player_->Event_Point, 250);
        EXPECT_EQ(player_->Attk_Entity, rat);
        EXPECT_EQ(player_->Attk_Tile, kEast);
        EXPECT_EQ(player_->Attk_Range, 52);
        EXPECT_EQ(player_->Facing, 3);
        EXPECT_EQ(Pointer->M1, 0);
        EXPECT_TRUE(Log().empty());
    }
}

TEST_F(AttackStart, RefusalsInOrder) {
    struct Case {
        const char* what;
        std::function<void(Combat_Spy& rat)> set;
        std::vector<std::string> log;
        bool turned;
        bool notice;  // the refusal sound; a target not open to attack is refused silently
    };
    // The open backpack is refused before the player turns, so the facing stays 5; every later
    // refusal turns him to 3 first. A target that is attacking, dying or casting, or a busy player
    // facing a walking target, is refused with no message and no sound. Every other refusal logs
    // one line and sounds once.
    const Case cases[] = {
        {"backpack open", [](Combat_Spy&) { Open_Inventory = std::make_shared<TInventory>(); },
         {"Vous devez fermer votre inventaire du sac avant d'attaquer ou interagir avec quelqu'un. "}, false, true},
        {"target attacking", [](Combat_Spy& rat) { rat.Action = ACTION_MELEE; }, {}, true, false},
        {"target dying", [](Combat_Spy& rat) { rat.Action = ACTION_DYING; }, {}, true, false},
        {"target casting", [](Combat_Spy& rat) { rat.Action = ACTION_CAST; }, {}, true, false},
        {"player busy, target walking", [](Combat_Spy& rat) {
             rat.Action = ACTION_WALK;
             Player->Action = ACTION_HURT;
         }, {}, true, false},
        {"wall between", [](Combat_Spy&) { Cell(kPlayerTile + 2).Barrier = 1; }, {"La cible est masquée !  "}, true, true},
        {"no arrows", [](Combat_Spy&) {
             Wield(SLOT_WEAPON, "Arc court en if", 20);
             Player->Range = 600;
         }, {"Plus de flèches dans le carquois !"}, true, true},
        {"noticed out of reach", [](Combat_Spy& rat) { rat.Attk_Entity = Player; },
         {"Tu vois : Rat vous a repéré, mais cependant hors de votre portée d'attaque.  "}, true, true},
        {"unnoticed out of reach", [](Combat_Spy&) {},
         {"Tu vois : Rat n'a pas remarqué votre présence et se trouve hors de votre portée d'attaque."}, true, true},
        {"person out of reach", [](Combat_Spy& rat) { rat.ID = 55; },
         {"Ce personnage est hors de votre portée d'attaque. "}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity_List.clear();
        Message_List.clear();
        Sound_Cache.clear();
        notices_ = 0;
        Open_Inventory.reset();
        // Removes walls left by an earlier case.
        for (auto& cell : Map_Tile) cell->Barrier = 0;
        Wield(SLOT_WEAPON, "", 0);
        player_->Action = ACTION_IDLE;
        player_->Range = 60;
        player_->Facing = 5;
        // 156 pixels east, beyond the reach of 60, so each case ends at the refusal it sets up.
        auto rat = Creature(kPlayerTile + 3);  // 156 pixels east
        c.set(*rat);
        player_->Attk_Entity.reset();
        player_->Attack_INIT(rat);
        // No refusal may start a melee blow or a shot.
        EXPECT_NE(player_->Action, ACTION_MELEE);
        EXPECT_NE(player_->Action, ACTION_BOW);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(player_->Facing, c.turned ? 3 : 5);
        EXPECT_EQ(notices_, c.notice ? 1 : 0);
        // The rat may hold Player as its target from this case, so that is cleared before the
        // next.
        rat->Attk_Entity.reset();
    }
}

TEST_F(AttackStart, MessageStylesOfTheRefusals) {
    struct Case {
        std::function<void(Combat_Spy& rat)> set;
        std::string line;
        int style;
    };
    // The backpack refusal is green, the hidden target red, a rat that noticed the player yellow
    // and one that did not white.
    const Case cases[] = {
        {[](Combat_Spy&) { Open_Inventory = std::make_shared<TInventory>(); },
         "Vous devez fermer votre inventaire du sac avant d'attaquer ou interagir avec quelqu'un. ", LOG_GREEN},
        {[](Combat_Spy&) { Cell(kPlayerTile + 2).Barrier = 1; }, "La cible est masquée !  ", LOG_RED},
        {[](Combat_Spy& rat) { rat.Attk_Entity = Player; },
         "Tu vois : Rat vous a repéré, mais cependant hors de votre portée d'attaque.  ", LOG_YELLOW},
        {[](Combat_Spy&) {}, "Tu vois : Rat n'a pas remarqué votre présence et se trouve hors de votre portée d'attaque.",
         LOG_WHITE},
    };
    for (const Case& c : cases) {
        Entity_List.clear();
        Message_List.clear();
        Open_Inventory.reset();
        for (auto& cell : Map_Tile) cell->Barrier = 0;
        auto rat = Creature(kPlayerTile + 3);
        c.set(*rat);
        player_->Attack_INIT(rat);
        EXPECT_EQ(Log_Style(c.line), c.style) << c.line;
        rat->Attk_Entity.reset();
    }
}

TEST_F(AttackStart, ALitTorchGoesOutForTheBowAndTheShotGoesOn) {
    Wield(SLOT_WEAPON, "Arc court en if", 20);
    Wield(SLOT_QUIVER, "Flèch", 20, 3, IC_QUIVER);
    player_->Range = 600;
    // A lit torch: the bow attack puts it out with a red message and still starts the shot at the
    // rat 156 pixels away.
    player_->Light = 1 << LIGHT_TORCH;
    auto rat = Creature(kPlayerTile + 3);
    player_->Attack_INIT(rat);
    EXPECT_EQ(player_->torch_off, 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"Impossible avec une torche et un arc !"});
    EXPECT_EQ(Log_Style("Impossible avec une torche et un arc !"), LOG_RED);
    EXPECT_EQ(player_->Action, ACTION_BOW);
}

TEST_F(AttackStart, BashingTheObjectUnderThePointer) {
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = kEast;
    TInfo_List.push_back(chest);
    Open_Container = std::make_shared<TContainer>();
    Hover_Tile = kEast;
    // The chest under the pointer becomes the bash target. The open container window closes, the
    // attack tile, bash mode and melee action are set, and the player turns toward it.
    player_->Bash_INIT();
    EXPECT_FALSE(Open_Container);  // the open container window closes
    EXPECT_EQ(Target_Info, chest);
    EXPECT_EQ(player_->Attk_Tile, kEast);
    EXPECT_EQ(player_->Bash_Mode, 1);
    EXPECT_EQ(player_->Action, ACTION_MELEE);
    EXPECT_EQ(player_->Event_Point, 250);
    EXPECT_EQ(player_->Facing, 3);
}

TEST_F(AttackStart, BashRefusals) {
    struct Case {
        const char* what;
        int hover;          // Hover_Tile
        int pointer_tile;   // Pointer->Tile
        const char* weapon;
        int skill;
        int barrier_at;     // a wall on this tile, 0 none
        std::vector<std::string> log;
        int action;
        int attack_tile;
        bool notice;        // the refusal sound
    };
    const int far = kPlayerTile + 2;  // 104 pixels
    // With nothing hovered, only the oil item is thrown at the pointer's floor tile. Hovering the
    // player's own tile is refused. A tile 156 pixels away behind a wall at 104 is obstructed.
    // Bare hands cannot reach 104, but a spear is thrown there. A bow with no arrows is refused,
    // and a neighbouring tile is struck. Only refusals with a message sound.
    const Case cases[] = {
        {"nothing under the pointer", 0, far, "", 0, 0, {}, ACTION_IDLE, 0, false},
        {"oil at the floor", 0, far, "Démon Oil I", 24, 0, {}, ACTION_THROW, far, false},
        {"own tile", kPlayerTile, far, "", 0, 0, {"Impossible de le frapper depuis votre position."}, ACTION_IDLE, 0, true},
        {"obstructed", far + 1, far, "", 0, far, {"Cible obstruée !   "}, ACTION_IDLE, 0, true},
        {"out of reach", far, far, "", 0, 0, {"Cible hors de portée ! "}, ACTION_IDLE, 0, true},
        {"thrown from afar", far, far, "Lance", 24, 0, {}, ACTION_THROW, far, false},
        {"no arrows", far, far, "Arc court en if", 20, 0, {"Plus de flèches dans le carquois !"}, ACTION_IDLE, 0, true},
        {"next to it", kEast, far, "", 0, 0, {}, ACTION_MELEE, kEast, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        notices_ = 0;
        for (auto& cell : Map_Tile) cell->Barrier = 0;
        // A barrier stands only on the case's tile; 0 means no wall.
        if (c.barrier_at != 0) Cell(c.barrier_at).Barrier = 1;
        // Five of each weapon, so a throw always has something to spend.
        Wield(SLOT_WEAPON, c.weapon, c.skill, 5);
        player_->Action = ACTION_IDLE;
        player_->Attk_Tile = 0;
        player_->Bash_Mode = 0;
        Hover_Tile = c.hover;
        Pointer->Tile = c.pointer_tile;
        player_->Bash_INIT();
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(player_->Action, c.action);
        EXPECT_EQ(player_->Attk_Tile, c.attack_tile);
        // Bash mode is set exactly when an attack tile was taken.
        EXPECT_EQ(player_->Bash_Mode, c.attack_tile != 0 ? 1 : 0);
        EXPECT_EQ(notices_, c.notice ? 1 : 0);
    }
}

}  // namespace
