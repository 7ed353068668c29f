// Player_Step: what keeps the player from stepping, and which way a step
// goes when the pointed direction is blocked by walls, water, creatures,
// rock corners or the map's side.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/grid.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "interface/spell_selector.h"
#include "rules/player_step.h"
#include "timeline_fixture.h"

namespace {

// Side reads the player's AreaTile entry for a direction, so each case writes its walls, flags and
// objects into the very neighbour cells the step rules look up.
class Player_Step_Rules : public Timeline_World {
protected:
    // The neighbour cell of the player in a direction.
    TTile& Side(int direction) { return Cell(player_->AreaTile[static_cast<std::size_t>(direction)]); }
};

struct Step_Case {
    const char* what;
    // Directions run from 1 north, clockwise, to 8 north-west, as the case names show: a wall
    // north with both sides free turns the step to 2, and with north-east walled too it turns to
    // 8.
    int pointed;
    std::map<int, int> barriers;  // direction -> Barrier
    std::map<int, int> flags;     // direction -> Flag
    std::map<int, int> objects;   // direction -> Obj
    int step;                     // the step's direction, 0 none
    int facing;                   // when no step: the facing (0: unchanged)
};

TEST_F(Player_Step_Rules, TheStepTakesThePointedWayOrTurnsAside) {
    // Flag bits for a creature and a reservation. On a side cell either one blocks it like a wall,
    // but on the pointed cell either one stops the step with no turn, so Facing stays 0.
    constexpr int Creature = 1 << 4, Reserved = 1 << 7;
    const Step_Case cases[] = {
        {"free", 1, {}, {}, {}, 1, 0},
        {"every way free, diagonal", 6, {}, {}, {}, 6, 0},
        {"wall north, both sides free: the clockwise side", 1, {{1, 1}}, {}, {}, 2, 0},
        {"wall north, north-west free", 1, {{1, 1}, {2, 1}}, {}, {}, 8, 0},
        {"wall north-west, north and west free: west", 8, {{8, 1}}, {}, {}, 7, 0},
        {"wall north-west, only north free", 8, {{8, 1}, {7, 1}}, {}, {}, 1, 0},
        {"wall east, both sides free", 3, {{3, 1}}, {}, {}, 4, 0},
        {"walls all round", 1, {{1, 1}, {2, 1}, {8, 1}}, {}, {}, 0, 1},
        {"water ahead", 5, {{5, 5}, {4, 1}, {6, 1}}, {}, {}, 0, 5},
        {"footbridge, side free: slides", 1, {{1, 6}}, {}, {}, 2, 0},
        {"footbridge, sides blocked: onto it", 1, {{1, 6}, {2, 1}, {8, 1}}, {}, {}, 1, 0},
        {"creature beside counts as blocked", 1, {{1, 1}}, {{2, Creature}}, {}, 8, 0},
        {"side reserved", 1, {{1, 1}}, {{2, Reserved}}, {}, 8, 0},
        {"creature ahead: nothing", 1, {}, {{1, Creature}}, {}, 0, 0},
        {"tile ahead reserved: nothing", 3, {}, {{3, Reserved}}, {}, 0, 0},
        {"rock corner north-east: north turns aside", 1, {{2, 1}}, {}, {{2, 212}}, 8, 0},
        {"rock corner north-west: north turns aside", 1, {{8, 1}}, {}, {{8, 219}}, 2, 0},
        {"rock corner, both sides blocked: north all the same", 1, {{2, 1}, {8, 1}}, {}, {{2, 212}}, 1, 0},
        {"rock corner south-east: south turns aside", 5, {{4, 1}}, {}, {{4, 220}}, 6, 0},
        {"rock corner beside a diagonal step: no effect", 2, {}, {}, {{8, 211}}, 2, 0},
        {"other object on the diagonal: no corner", 1, {{2, 1}}, {}, {{2, 210}}, 1, 0},
    };
    // Every case starts from fresh neighbour cells and a re-placed player, so nothing set by an
    // earlier case leaks in; Facing 0 and Frame 11 are baselines that show whether a blocked step
    // turned him.
    for (const Step_Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int d = 1; d <= 8; ++d) Cell(Neighbor_Tile(kTile, d)) = TTile();
        Place_Player(kColumn, kRow);
        player_->Action = ACTION_IDLE;
        player_->Travel_Dir = 0;
        player_->Facing = 0;
        player_->Frame = 11;
        for (const auto& [d, b] : c.barriers) Side(d).Barrier = b;
        for (const auto& [d, f] : c.flags) Side(d).Flag = f;
        for (const auto& [d, o] : c.objects) Side(d).Obj = o;
        Pointer->Angle = c.pointed;

        Player_Step();
        EXPECT_EQ(player_->Travel_Dir, c.step);
        EXPECT_EQ(player_->Action, c.step != 0 ? ACTION_WALK : ACTION_IDLE);
        EXPECT_EQ(player_->Facing, c.facing);
        // A step refused because every way is blocked still turns him: in walls all round, pointed
        // 1, Travel_Dir stays 0, Facing becomes 1 and Frame 12, while a creature ahead leaves
        // Facing 0 and Frame 11.
        EXPECT_EQ(player_->Frame, c.facing != 0 ? 12 : 11);
    }
}

// Cells beyond the map's side count as blocked: pointed west from column 0, both diagonals also
// lie off the map, so no step is taken, yet he still turns to face west.
TEST_F(Player_Step_Rules, NothingLiesAcrossTheMapsSide) {
    Place_Player(0, kRow);  // an even row at the west side
    Pointer->Angle = 7;
    Player_Step();
    EXPECT_EQ(player_->Travel_Dir, 0);  // north-west and south-west lie beyond too
    EXPECT_EQ(player_->Facing, 7);
    // Column 99 on an odd row is the east side; the second call starts from the same place because
    // the refused step leaves him there.
    Place_Player(99, kRow + 1);  // an odd row at the east side
    Pointer->Angle = 3;
    Player_Step();
    EXPECT_EQ(player_->Travel_Dir, 0);
    EXPECT_EQ(player_->Facing, 3);
    Pointer->Angle = 2;  // north-east lies past the side too: turns to north
    Player_Step();
    EXPECT_EQ(player_->Travel_Dir, 1);
}

// Each case sets one condition on a freshly placed idle player. A refusal must leave Travel_Dir 0,
// the action as it was and QTMenu at 1, while an accepted step walks east and clears QTMenu.
TEST_F(Player_Step_Rules, RefusalsLeaveThePlayerAsHeIs) {
    const struct {
        const char* what;
        std::function<void(TEntity&)> set;
        bool refused;
    } cases[] = {
        {"nothing in the way", [](TEntity&) {}, false},
        {"force-attack key", [](TEntity&) { Sys->ForceAttack = 1; }, true},
        {"busy", [](TEntity& p) { p.Action = ACTION_MELEE; }, true},
        {"pointing at a table",
         [](TEntity&) {
             // Pointing at tile 5000 while it holds object 3 counts as pointing at a table, as the
             // case name says.
             Hover_Tile = 5000;
             Cell(5000).Obj = 3;
         },
         true},
        {"pointing at nothing: the corner tile's table does not count",
         [](TEntity&) {
             // Hover_Tile 0 reads as pointing at nothing, so object 3 on tile 0 is not taken as a
             // table and the step goes ahead.
             Hover_Tile = 0;
             Cell(0).Obj = 3;
         },
         false},
        {"backpack open", [](TEntity&) { Open_Inventory = std::make_shared<TInventory>(); }, true},
        {"alchemy open", [](TEntity&) { Open_Mixer = std::make_shared<TMixer>(); }, true},
        {"spell book open", [](TEntity&) { Open_Spell_Selector = std::make_shared<TSpell_Selector>(); }, false},
        {"spell book dragged",
         [](TEntity&) {
             // An open spell book alone does not refuse the step; only with Bite set, the dragged
             // state, does it.
             Open_Spell_Selector = std::make_shared<TSpell_Selector>();
             Open_Spell_Selector->Bite = 1;
         },
         true},
        {"creature under the pointer", [](TEntity&) { Hover_Entity = std::make_shared<TEntity>(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place_Player(kColumn, kRow);
        player_->Action = ACTION_IDLE;
        player_->Travel_Dir = 0;
        Sys->QTMenu = 1;
        c.set(*player_);
        Pointer->Angle = 3;
        // Read after the setter, so the busy case expects ACTION_MELEE to survive the refusal.
        const int action = player_->Action;
        Player_Step();
        EXPECT_EQ(player_->Travel_Dir, c.refused ? 0 : 3);
        EXPECT_EQ(player_->Action, c.refused ? action : ACTION_WALK);
        EXPECT_EQ(Sys->QTMenu, c.refused ? 1 : 0);  // a step hides the quick-travel list
        // Undo every global the setters may have touched, so each later case starts from a state
        // that allows the step.
        Sys->ForceAttack = 0;
        Hover_Tile = 0;
        Cell(5000).Obj = 0;
        Cell(0).Obj = 0;
        Open_Inventory.reset();
        Open_Mixer.reset();
        Open_Spell_Selector.reset();
        Hover_Entity.reset();
    }
}

// M1 2 with ConstWalk set is a held button in continuous walk. Both calls are refused and each
// adds the yellow message; the refusal also clears ConstWalk and M1 and sets Frame 2.
TEST_F(Player_Step_Rules, AnOverburdenedPlayerIsRefusedAndStopsWalking) {
    player_->FLAG_OVERBURD = 1;
    Sys->ConstWalk = 1;
    Pointer->Angle = 3;
    Pointer->M1 = 2;
    for (int i = 0; i < 2; ++i) Player_Step();  // held for two frames: refused twice
    EXPECT_EQ(player_->Travel_Dir, 0);
    EXPECT_EQ(player_->Action, ACTION_IDLE);
    EXPECT_EQ(player_->Frame, 2);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Pointer->M1, 0);
    int lines = 0;
    for (const TTextLine& line : Message_List)
        if (line.TextLine == "Le sac est trop lourd... impossible de bouger.") {
            ++lines;
            EXPECT_EQ(line.style, LOG_YELLOW);
        }
    EXPECT_EQ(lines, 2);
}

TEST_F(Player_Step_Rules, AStepFromTheWaterSplashes) {
    // Base 130 on the player's own cell is the water he steps out of. Only then does Player_Step
    // add an effect to FX_List; kHard leaves it empty.
    for (int base : {kHard, 130}) {
        FX_List.clear();
        Place_Player(kColumn, kRow);
        player_->Action = ACTION_IDLE;
        Cell(kTile).Base = base;
        Pointer->Angle = 3;
        Player_Step();
        EXPECT_EQ(player_->Action, ACTION_WALK);
        EXPECT_EQ(!FX_List.empty(), base == 130);
    }
}

}  // namespace
