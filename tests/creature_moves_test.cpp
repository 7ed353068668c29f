// The creatures' steps: the start of a step, the greedy path with its bias
// away from where the creature came from, doors, walkers and flyers, the
// step straight on, the flight and its margin, the random step and the step
// out of the fire.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "creature_fixture.h"
#include "rules/effects.h"

namespace {

// Fixture naming the start tile used by every test below; all map, player and entity state comes
// from the Creatures fixture.
class CreatureMoves : public Creatures {
protected:
    // Tiles are numbered row * 100 + column, so five more than the player's tile is five columns
    // east on the same row, and kHere + 1 is the eastern neighbour.
    static constexpr int kHere = kPlayerTile + 5;  // column 55, row 100
};

// Clear_To_Walk(3) turns a creature east at once: it walks, faces and travels in direction 3,
// records 7, the opposite of 3 among the eight directions, as its way back, and aims at column 55
// + 1 = 56 on row 100.
TEST_F(CreatureMoves, AStepReservesItsTileAndSounds) {
    struct Case {
        const char* what;
        int base;
        int flying;
        bool sound, splash;
    };
    // Base 130 makes a walker splash, adding an effect instead of the step sound; a flyer over the
    // same base sounds its step and adds no effect.
    const Case cases[] = {
        {"a walker on ground", 20, 0, true, false},
        {"a walker in water", 130, 0, false, true},
        {"a flyer over water", 130, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty the sound cache, the effect list and the entities so that Sounded and FX_List
        // report only this case's step.
        Sound_Cache.clear();
        FX_List.clear();
        Entity_List.clear();
        Cell(kHere).Base = c.base;
        // Free the eastern tile again, since the previous case's step reserved it; otherwise the
        // reservation check would pass without this step.
        Cell(kHere + 1).Flag = 0;
        const auto rat = Walker(kHere);
        rat->IsFlying = c.flying;
        rat->Clear_To_Walk(3);
        EXPECT_EQ(rat->Action, ACTION_WALK);
        EXPECT_EQ(rat->Travel_Dir, 3);
        EXPECT_EQ(rat->Facing, 3);
        EXPECT_EQ(rat->RevDir, 7);
        EXPECT_EQ(rat->ToX, 56);
        EXPECT_EQ(rat->ToY, 100);
        EXPECT_EQ(Cell(kHere + 1).Flag, kReserved);
        EXPECT_EQ(Sounded("cr_step"), c.sound);
        EXPECT_EQ(!FX_List.empty(), c.splash);
    }
}

// Each move operation runs on four walkers in turn: a dying one, one with frame count 14, a held
// one and a free one.
TEST_F(CreatureMoves, OnlyWalkingFiguresStepAndTheHeldOnesStandInPlace) {
    // A goal ten rows north, 260 pixels away, well inside the distance limits tested further down.
    const int target = Offset(kHere, 0, -10);
    struct Operation {
        const char* name;
        std::function<void(TEntity&)> run;
        bool held_steps;  // the greedy path ignores the hold
    };
    const Operation operations[] = {
        {"FindPath", [&](TEntity& e) { e.FindPath(target); }, true},
        {"MoveTowards", [&](TEntity& e) { e.MoveTowards(target); }, false},
        {"MoveAway", [&](TEntity& e) { e.MoveAway(target); }, false},
        {"MoveRandom", [](TEntity& e) { e.MoveRandom(); }, false},
        {"Move_From_Fire", [](TEntity& e) { e.Move_From_Fire(); }, false},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        // Clear every reservation left by the previous operation's walkers so that none of them
        // blocks this one.
        for (auto& cell : Map_Tile) cell->Flag = 0;
        Entity_List.clear();
        const auto dying = Walker(kHere);
        dying->Action = ACTION_DYING;
        op.run(*dying);
        EXPECT_EQ(dying->Action, ACTION_DYING);
        // A dying walker keeps its action and is given no direction.
        EXPECT_EQ(dying->Travel_Dir, 0);

        const auto fixed = Walker(kHere);
        // With this frame count the walker stays idle under every operation.
        fixed->FrameCount = 14;
        op.run(*fixed);
        EXPECT_EQ(fixed->Action, ACTION_IDLE);

        const auto held = Walker(kHere);
        held->Effect[EFFECT_HELD] = 2;
        op.run(*held);
        // The hold stops every operation except FindPath, which still starts a step.
        EXPECT_EQ(held->Action, op.held_steps ? ACTION_WALK : ACTION_HELD);

        const auto free = Walker(kHere);
        op.run(*free);
        EXPECT_EQ(free->Action, ACTION_WALK);
    }
}

TEST_F(CreatureMoves, ThePathLeansAwayFromWhereItCameFrom) {
    // The goal lies far north; the northern neighbour is a wall. Without a
    // step behind it, north-east and north-west tie and the first wins; a
    // creature that came from one side prefers the far side, even across.
    struct Case {
        int rev_dir;
        int direction;
    };
    // RevDir 3 puts the way back to the east, so the walker heads due west rather than to either
    // tied diagonal; RevDir 7 sends it due east, and RevDir 0 leaves the tie to north-east, the
    // first in order.
    const Case cases[] = {{0, 2}, {3, 7}, {7, 3}};
    // The northern wall is set once, outside the loop, and holds for every case.
    Cell(Neighbor_Tile(kHere, 1)).Barrier = 1;
    for (const Case& c : cases) {
        Entity_List.clear();
        // Free the neighbour this case expects, so that a reservation left by an earlier walker
        // cannot turn it away.
        Cell(Neighbor_Tile(kHere, c.direction)).Flag = 0;
        const auto rat = Walker(kHere);
        rat->RevDir = c.rev_dir;
        rat->FindPath(Offset(kHere, 0, -20));
        EXPECT_TRUE(Walking_To(*rat, c.direction)) << "came from " << c.rev_dir << ": " << rat->Travel_Dir;
    }
}

// A row counts 26 pixels: 60 rows south make the 1560 pixels that refuse the path, while 30 rows,
// 780 pixels, still give a step south.
TEST_F(CreatureMoves, APathOfAThousandPixelsOrMoreIsNoPath) {
    const auto rat = Walker(kHere);
    rat->FindPath(Offset(kHere, 0, 60));  // 1560 pixels south
    EXPECT_EQ(rat->Action, ACTION_IDLE);
    rat->FindPath(Offset(kHere, 0, 30));
    EXPECT_TRUE(Walking_To(*rat, 5));
}

TEST_F(CreatureMoves, FlyersCrossWaterWalkersDoNot) {
    struct Case {
        int barrier, flying;
        bool steps;
    };
    // Barriers 5 and 6 stop a walker on the greedy path but not a flyer; barriers 4 and 1 stop
    // both.
    const Case cases[] = {{5, 0, false}, {5, 1, true}, {6, 0, false}, {6, 1, true}, {4, 1, false}, {1, 1, false}};
    for (const Case& c : cases) {
        Entity_List.clear();
        // Wall every neighbour, then give only the northern one the case's barrier, so the
        // northern step is the only one possible.
        Wall_Around(kHere, {});
        Cell(Neighbor_Tile(kHere, 1)).Barrier = c.barrier;
        Cell(Neighbor_Tile(kHere, 1)).Flag = 0;
        const auto bat = Walker(kHere);
        bat->IsFlying = c.flying;
        bat->FindPath(Offset(kHere, 0, -10));
        EXPECT_EQ(Walking_To(*bat, 1), c.steps) << "barrier " << c.barrier << " flying " << c.flying;
    }
}

// Doors are opened before the step is chosen: both objects with tile code 5 beside the goblin
// open, and the path then goes through one of them.
TEST_F(CreatureMoves, ADoorOpenerOpensEveryClosedDoorAround) {
    Wall_Around(kHere, {});
    const int north = Neighbor_Tile(kHere, 1), south = Neighbor_Tile(kHere, 5), west = Neighbor_Tile(kHere, 7);
    const auto north_door = Object(north, 5);
    const auto south_door = Object(south, 5);
    // This lock must be cleared to 0 before the door opens.
    south_door->Lock = 20;
    Cell(west).Tile_Code = 5;  // a door with no object behind it stays shut
    const auto goblin = Walker(kHere, 4, 4);
    goblin->OpenDoors = 1;
    // The goal lies ten columns west, behind the door that has no object, so the goblin can only
    // step north or south.
    goblin->FindPath(Offset(kHere, -10, 0));
    // Both doors open, the locked one unlocked first; the one without an
    // object stays a wall.
    EXPECT_EQ(north_door->State, 2);
    EXPECT_EQ(south_door->State, 2);
    EXPECT_EQ(south_door->Lock, 0);
    EXPECT_EQ(Cell(north).Barrier, 0);
    EXPECT_EQ(Cell(south).Barrier, 0);
    EXPECT_EQ(Cell(west).Barrier, 1);
    // Through one of the doors it opened, not the one it could not.
    EXPECT_EQ(goblin->Action, ACTION_WALK);
    EXPECT_TRUE(goblin->Travel_Dir == 1 || goblin->Travel_Dir == 5) << goblin->Travel_Dir;

    // A creature that does not open doors leaves shut ones shut.
    Entity_List.clear();
    // Free the tile the goblin reserved, so that the rat's idleness below comes from the shut
    // doors alone.
    Cell(Neighbor_Tile(kHere, goblin->Travel_Dir)).Flag = 0;
    // Close both doors again and restore their barriers.
    for (const auto& door : {north_door, south_door}) {
        door->State = 1;
        Cell(door->Tile).Barrier = 1;
    }
    const auto rat = Walker(kHere);
    rat->FindPath(Offset(kHere, -10, 0));
    EXPECT_EQ(north_door->State, 1);
    EXPECT_EQ(south_door->State, 1);
    // Every neighbour is a wall or a shut door, so the rat has no step.
    EXPECT_EQ(rat->Action, ACTION_IDLE);
}

// MoveTowards steps straight toward the goal when it can, and otherwise picks the neighbour
// nearest the goal that is not its way back.
TEST_F(CreatureMoves, StraightOnElseTheNearestNeighbourNotBehind) {
    const int goal = Offset(kHere, 4, 0);
    struct Case {
        const char* what;
        int east_barrier, flying, rev_dir;
        int direction;
    };
    // The goal is four columns, 208 pixels, east; RevDir 2 puts north-east behind the walker, so
    // the tie goes to south-east.
    const Case cases[] = {
        {"straight on", 0, 0, 0, 3},
        {"a wall: north-east and south-east tie, the first wins", 1, 0, 0, 2},
        {"the tie's first is behind it", 1, 0, 2, 4},
        {"water straight on: a walker goes round", 5, 0, 0, 2},
        {"water straight on: a flyer crosses it", 5, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clear all reservations so that each case starts from the same free map.
        for (auto& cell : Map_Tile) cell->Flag = 0;
        Entity_List.clear();
        Cell(kHere + 1).Barrier = c.east_barrier;
        const auto rat = Walker(kHere);
        rat->IsFlying = c.flying;
        rat->RevDir = c.rev_dir;
        rat->MoveTowards(goal);
        EXPECT_TRUE(Walking_To(*rat, c.direction)) << rat->Travel_Dir;
    }
    // Going round only toward a goal nearer than 600 pixels.
    Entity_List.clear();
    for (auto& cell : Map_Tile) cell->Flag = 0;
    const auto rat = Walker(kHere);
    // The east tile still carries the last case's water, and a goal 20 columns away is 1040
    // pixels, past 600, so the walker does not go round and stays idle.
    rat->MoveTowards(Offset(kHere, 20, 0));
    EXPECT_EQ(rat->Action, ACTION_IDLE);
}

// A flight never lands nearer the edge than column 5 or 95 or row 5 or 195: from column 6 the step
// to 5 is allowed, but from 5 the step to 4 is not. A northern step moves two rows, so row 7
// reaches 5 while row 6 would reach 4; southward, row 193 reaches 195 while 194 would reach 196.
TEST_F(CreatureMoves, FleeingStopsFiveTilesFromTheEdge) {
    struct Case {
        int column, row;
        int threat_columns, threat_rows;
        bool steps;
    };
    const Case cases[] = {
        {5, 100, 3, 0, false}, {6, 100, 3, 0, true},    // west edge
        {94, 100, -3, 0, true}, {95, 100, -3, 0, false}, // east edge
        {50, 6, 0, 4, false},  {50, 7, 0, 4, true},      // north edge: two rows a step
        {50, 194, 0, -4, false}, {50, 193, 0, -4, true}, // south edge
    };
    for (const Case& c : cases) {
        for (auto& cell : Map_Tile) cell->Flag = 0;
        Entity_List.clear();
        // Tile number from row and column, as for kHere.
        const int tile = c.row * 100 + c.column;
        const auto rat = Walker(tile);
        // The threat sits on the side away from the edge, so the flight heads straight for the
        // edge.
        rat->MoveAway(Offset(tile, c.threat_columns, c.threat_rows));
        EXPECT_EQ(rat->Action == ACTION_WALK, c.steps) << c.column << ", " << c.row;
    }
}

// With the tile straight away from the threat walled, the flight falls back to the neighbours
// farthest from the threat; of the tied south-west and north-west, south-west is expected.
TEST_F(CreatureMoves, FleeingBlockedTakesTheFarthestNeighbour) {
    Cell(kHere - 1).Barrier = 1;  // west, straight away from the threat
    const auto rat = Walker(kHere);
    rat->MoveAway(Offset(kHere, 3, 0));
    EXPECT_TRUE(Walking_To(*rat, 6)) << rat->Travel_Dir;  // south-west and north-west tie
}

// A door opener fleeing into a closed door opens it and goes through; a creature that does not
// open doors leaves it shut and goes round.
TEST_F(CreatureMoves, FleeingIntoAClosedDoorOpensIt) {
    const int west = kHere - 1;
    const auto door = Object(west, 5);
    for (int opens : {0, 1}) {
        Entity_List.clear();
        for (auto& cell : Map_Tile) cell->Flag = 0;
        // Reset the door each round so that both rounds start from a shut door.
        door->State = 1;
        Cell(west).Barrier = 1;
        const auto goblin = Walker(kHere, 4, 4);
        goblin->OpenDoors = opens;
        goblin->MoveAway(Offset(kHere, 3, 0));
        EXPECT_EQ(door->State, opens == 1 ? 2 : 1);
        // Through the door it opened, else round it.
        EXPECT_TRUE(Walking_To(*goblin, opens == 1 ? 7 : 6)) << goblin->Travel_Dir;
    }
}

// MoveRandom draws a direction from 1 to 8 up to ten times and takes the first open one; only east
// is open, so nine misses and an east draw on the tenth still give a step east.
TEST_F(CreatureMoves, RandomStepsTryTenDirections) {
    Wall_Around(kHere, {3});
    std::vector<TDraw> draws;
    for (int d : {1, 2, 4, 5, 6, 7, 8, 1, 2}) draws.push_back({1, 8, d});
    draws.push_back({1, 8, 3});
    Plan(draws);
    const auto rat = Walker(kHere);
    rat->MoveRandom();
    EXPECT_TRUE(Walking_To(*rat, 3));

    // With the tenth draw also walled the walker stays idle, and all ten planned draws are used
    // with no eleventh.
    draws.back() = {1, 8, 4};
    Plan(draws);
    // Free the tile the first walker reserved.
    Cell(kHere + 1).Flag = 0;
    Entity_List.clear();
    const auto stuck = Walker(kHere);
    stuck->MoveRandom();
    EXPECT_EQ(stuck->Action, ACTION_IDLE);
    EXPECT_EQ(Planned_Left(), 0u);
}

// Each blocker is tried against both MoveRandom and Move_From_Fire: a burning tile turns away only
// a wanderer; creatures, reservations, walls and the player's barrier 4 turn away both; water
// stops only walkers.
TEST_F(CreatureMoves, WhatBlocksAWanderingStepAndAStepOutOfTheFire) {
    struct Case {
        const char* what;
        int barrier, flag, flying;
        bool wanders, leaves_fire;
    };
    const Case cases[] = {
        {"free ground", 0, 0, 0, true, true},
        {"walkable", 6, 0, 0, true, true},
        {"burning", 0, kBurning, 0, false, true},
        {"a creature", 0, kCreature, 0, false, false},
        {"reserved", 0, kReserved, 0, false, false},
        {"the player", 4, 0, 1, false, false},
        {"a wall", 1, 0, 1, false, false},
        {"water, walking", 5, 0, 0, false, false},
        {"water, flying", 5, 0, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool fire : {false, true}) {
            Entity_List.clear();
            Wall_Around(kHere, {});
            TTile& east = Cell(kHere + 1);
            east.Barrier = c.barrier;
            east.Flag = c.flag;
            // Ten draws, all east, so a refused eastern tile leaves no other choice for either
            // operation.
            Plan(std::vector<TDraw>(10, TDraw{1, 8, 3}));
            const auto rat = Walker(kHere);
            rat->IsFlying = c.flying;
            // Facing east makes east the first try of Move_From_Fire as well.
            rat->Facing = 3;
            if (fire)
                rat->Move_From_Fire();
            else
                rat->MoveRandom();
            EXPECT_EQ(Walking_To(*rat, 3), fire ? c.leaves_fire : c.wanders) << (fire ? "out of the fire" : "wandering");
        }
    }
}

// Move_From_Fire tries the tile ahead first, without a draw; only when that tile is walled does it
// draw, here 6, which is walled, and then 2.
TEST_F(CreatureMoves, OutOfTheFireAheadFirstThenAtRandom) {
    Plan({});
    const auto rat = Walker(kHere);
    rat->Facing = 6;
    rat->Move_From_Fire();
    EXPECT_TRUE(Walking_To(*rat, 6));
    EXPECT_EQ(Planned_Left(), 0u);

    Entity_List.clear();
    for (auto& cell : Map_Tile) cell->Flag = 0;
    Cell(Neighbor_Tile(kHere, 6)).Barrier = 1;
    Plan({{1, 8, 6}, {1, 8, 2}});
    const auto other = Walker(kHere);
    other->Facing = 6;
    other->Move_From_Fire();
    EXPECT_TRUE(Walking_To(*other, 2));
    EXPECT_EQ(Planned_Left(), 0u);
}

}  // namespace
