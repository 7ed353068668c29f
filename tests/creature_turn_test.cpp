// The world phase: which creatures act (the gate around the player), the
// timed effects they count down, hearing, crimes seen and heard, a chase
// kept, lost and given up, the step out of the fire, and the attacks it
// starts as they play out in Update_Actors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/creature_sheet.h"
#include "creature_fixture.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "rules/creature_turn.h"
#include "rules/effects.h"
#include "timeline_fixture.h"

namespace {

class CreatureTurn : public Creatures {
protected:
    void SetUp() override {
        Creatures::SetUp();
        player_->RoundsPerTurn = 1;
        player_->Mobility = 1;  // as a loaded character has it
        player_->NoiseRange = 0;
        Sys->TGTurns = 1;
    }
    static void Phase() {
        Sys->STAGE = 2;
        Update_NPCs_Turn();
    }
    // Puts a creature back where it stood, idle, its step undone.
    static void Stand_Still(TEntity& who) {
        who.Action = ACTION_IDLE;
        who.Travel_Dir = 0;
        for (auto& cell : Map_Tile) cell->Flag &= ~kReserved;
    }
    // Reserved cells on the map: one per step begun.
    static int Reserved_Cells() {
        int n = 0;
        for (const auto& cell : Map_Tile) n += (cell->Flag & kReserved) != 0 ? 1 : 0;
        return n;
    }
};

TEST_F(CreatureTurn, OnlyCreaturesNearThePlayerAct) {
    struct Case {
        int columns, rows;
        bool near;
    };
    const Case cases[] = {{9, 0, true},   {10, 0, false}, {-9, 0, true},   {-10, 0, false},
                          {0, 26, true},  {0, 27, false}, {0, -26, true},  {0, -27, false},
                          {9, 26, true},  {10, 26, false}};
    player_->NoiseRange = 2000;
    for (const Case& c : cases) {
        Entity_List.clear();
        const auto rat = Walker(Offset(kPlayerTile, c.columns, c.rows));
        rat->Action = ACTION_HURT;  // busy: it only listens
        Phase();
        EXPECT_EQ(Sys->NearbyEnt, c.near ? 1 : 0) << c.columns << ", " << c.rows;
        EXPECT_EQ(rat->CanHearPlayer, c.near ? 1 : 0);
        EXPECT_EQ(player_->FLAG_SILENT, c.near ? 0 : 1);
        EXPECT_EQ(Sys->STAGE, 1);  // the phase ended
    }
}

TEST_F(CreatureTurn, AWallCutsTheNoiseRadiusToThreeQuarters) {
    struct Case {
        int noise, wall, id;
        bool hears;
    };
    // The creature stands 208 pixels east.
    const Case cases[] = {
        {209, 0, 1, true}, {208, 0, 1, false},
        {279, 1, 1, true},   // 209.25: heard
        {278, 1, 1, false},  // 208.5 truncated to 208: not below
        {0, 1, 15, true},    // the floating eye always hears
    };
    for (const Case& c : cases) {
        Entity_List.clear();
        Cell(Offset(kPlayerTile, 2, 0)).Barrier = c.wall;
        player_->NoiseRange = c.noise;
        const auto who = Walker(Offset(kPlayerTile, 4, 0), c.id);
        who->Action = ACTION_HURT;
        Phase();
        EXPECT_EQ(who->CanHearPlayer, c.hears ? 1 : 0) << c.noise << " wall " << c.wall << " id " << c.id;
        EXPECT_EQ(player_->FLAG_SILENT, c.hears ? 0 : 1);
    }
}

TEST_F(CreatureTurn, PoisonBitesOnEveryThirdTurn) {
    const auto rat = Walker(Offset(kPlayerTile, 30, 0));  // far away: counting goes on
    rat->Effect[EFFECT_POISON] = 5;
    std::vector<int> hp, poison;
    for (int turn = 1; turn <= 6; ++turn) {
        ASSERT_EQ(Sys->TGTurns, turn);
        Phase();
        hp.push_back(rat->Current_HP);
        poison.push_back(rat->Effect[EFFECT_POISON]);
    }
    EXPECT_EQ(hp, (std::vector<int>{20, 20, 19, 19, 19, 18}));
    EXPECT_EQ(poison, (std::vector<int>{5, 5, 4, 4, 4, 3}));
}

TEST_F(CreatureTurn, TimedEffectsEndInTheWorldPhase) {
    const auto held = Walker(Offset(kPlayerTile, 30, 0));
    held->Action = ACTION_HELD;
    held->Effect[EFFECT_HELD] = 2;
    const auto stunned = Walker(Offset(kPlayerTile, 30, 4));
    stunned->Action = ACTION_STUNNED;
    stunned->Frame = 14;
    stunned->Effect[EFFECT_STUNNED] = 1;
    stunned->Effect[EFFECT_OFF_BALANCE] = 1;
    Phase();
    EXPECT_EQ(held->Action, ACTION_HELD);
    EXPECT_EQ(held->Effect[EFFECT_HELD], 1);
    EXPECT_EQ(stunned->Action, ACTION_IDLE);
    EXPECT_EQ(stunned->Frame, 0);
    EXPECT_EQ(stunned->Effect[EFFECT_OFF_BALANCE], 0);
    Phase();
    EXPECT_EQ(held->Action, ACTION_IDLE);
    EXPECT_EQ(stunned->Effect[EFFECT_OFF_BALANCE], 0);
}

TEST_F(CreatureTurn, TheCharmEndsBackOnItsSide) {
    struct Case {
        int id;
        int alignment;
    };
    for (const Case& c : {Case{3, 0}, Case{60, 1}}) {
        Entity_List.clear();
        Message_List.clear();
        const auto charmed = Walker(Offset(kPlayerTile, 30, 0), c.id);
        charmed->Name = "Ysolde";
        charmed->Alignment = 1;
        charmed->Effect[EFFECT_CHARMED] = 1;
        const auto foe = Walker(Offset(kPlayerTile, 30, 4));
        charmed->Attk_Entity = foe;
        foe->Attk_Entity = charmed;
        Phase();
        EXPECT_EQ(charmed->Alignment, c.alignment);
        EXPECT_FALSE(charmed->Attk_Entity);
        EXPECT_FALSE(foe->Attk_Entity);
        EXPECT_EQ(Log_Style("Ysolde n'est plus charmé.   "), LOG_YELLOW);
    }
}

TEST_F(CreatureTurn, AFriendWhoSeesACrimeTurnsOneWhoHearsItSaysSo) {
    struct Case {
        const char* what;
        int wall, invisible, noise;
        int alignment, mobility;
        const char* line;
    };
    const Case cases[] = {
        {"seen", 0, 0, 0, 2, 1, "Garde a été vu commettre un crime !    "},
        {"heard through a wall", 1, 0, 1000, 1, 2, "Garde a reconnu votre mauvaise action !"},
        {"heard, invisible", 0, 10, 1000, 1, 2, "Garde a reconnu votre mauvaise action !"},
        {"neither", 1, 0, 0, 1, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity_List.clear();
        Message_List.clear();
        Cell(Offset(kPlayerTile, 0, -4)).Barrier = c.wall;
        player_->Effect[EFFECT_INVISIBLE] = c.invisible;
        player_->NoiseRange = c.noise;
        player_->CommitedCrime = 1;
        const auto guard = Walker(Offset(kPlayerTile, 0, -6), 60, 20);
        guard->Name = "Garde";
        guard->Alignment = 1;
        guard->Mobility = 2;
        guard->Facing = 5;
        Phase();
        EXPECT_EQ(guard->Alignment, c.alignment);
        EXPECT_EQ(guard->Mobility, c.mobility);
        if (c.line) {
            EXPECT_EQ(Log_Style(c.line), LOG_RED);
        } else {
            EXPECT_TRUE(Log().empty());
        }
        // Turned, it goes for the player at once.
        EXPECT_EQ(guard->Attk_Entity == Player, c.alignment == 2);
    }
}

TEST_F(CreatureTurn, AnUnseenSilentTargetIsGivenUpAfterSevenPhases) {
    for (int column = 45; column <= 55; ++column) Cell(Offset(kPlayerTile, column - 50, -4)).Barrier = 1;
    const auto wolf = Walker(Offset(kPlayerTile, 0, -8), 2, 2);
    wolf->Attk_Entity = Player;
    std::vector<int> counts;
    for (int phase = 1; phase <= 6; ++phase) {
        Phase();
        counts.push_back(wolf->LoseInterest);
        EXPECT_EQ(wolf->Action, ACTION_WALK) << "still after it in phase " << phase;
        Stand_Still(*wolf);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Heard, the chase goes on and the count holds.
    player_->NoiseRange = 1000;
    Phase();
    EXPECT_EQ(wolf->Attk_Entity, Player);
    EXPECT_EQ(wolf->LoseInterest, 6);
    Stand_Still(*wolf);

    // Silent for one more phase: it gives up and wanders.
    player_->NoiseRange = 0;
    Phase();
    EXPECT_FALSE(wolf->Attk_Entity);
    EXPECT_EQ(wolf->LoseInterest, 7);
    EXPECT_EQ(wolf->Action, ACTION_WALK);
}

TEST_F(CreatureTurn, SeenAgainTheCountRestarts) {
    const auto wolf = Walker(Offset(kPlayerTile, 0, -8), 2, 2);
    wolf->Attk_Entity = Player;
    wolf->LoseInterest = 5;
    wolf->RevDir = 4;  // it came from the south-east: the path would bear west
    Phase();
    EXPECT_EQ(wolf->LoseInterest, 0);
    EXPECT_TRUE(Walking_To(*wolf, 5));  // straight on toward him
}

TEST_F(CreatureTurn, HiddenOrInvisibleTargetsAreLostButToTheEyeAndTheSpectre) {
    struct Case {
        int id, hidden, invisible;
        bool keeps;
    };
    const Case cases[] = {{2, 1, 0, false}, {2, 0, 5, false}, {15, 1, 5, true}, {20, 1, 5, true}, {2, 0, 0, true}};
    for (const Case& c : cases) {
        Entity_List.clear();
        player_->FLAG_HIDDEN = c.hidden;
        player_->Effect[EFFECT_INVISIBLE] = c.invisible;
        const auto who = Walker(Offset(kPlayerTile, 0, -8), c.id, 2);
        who->Attk_Entity = Player;
        who->LoseInterest = 3;
        Phase();
        EXPECT_EQ(who->LoseInterest, c.keeps ? 0 : 4) << "kind " << c.id;
    }
}

TEST_F(CreatureTurn, InReachItStrikesOutOfReachItComes) {
    const auto wolf = Walker(Neighbor_Tile(kPlayerTile, 3), 2, 2);
    wolf->Attk_Entity = Player;
    wolf->AttackMethod = ACTION_MELEE;
    wolf->Facing = 1;
    Sys->TGTicks = 340;
    Phase();
    EXPECT_EQ(wolf->Action, ACTION_MELEE);
    EXPECT_EQ(wolf->Facing, 7);
    EXPECT_EQ(wolf->Attk_Tile, kPlayerTile);
    EXPECT_EQ(wolf->Event_Point, 340);
    EXPECT_EQ(Sys->LastEntTick, 340);

    // Round a wall that leaves the line of sight open (water): the path.
    Entity_List.clear();
    for (auto& cell : Map_Tile) cell->Flag = 0;
    Cell(Offset(kPlayerTile, 4, 0)).Barrier = 5;
    const auto far_wolf = Walker(Offset(kPlayerTile, 5, 0), 2, 2);
    far_wolf->Attk_Entity = Player;
    far_wolf->RevDir = 4;
    Phase();
    // Straight on is water. The path bears away from where it came (the
    // south-east): north-west; the nearest free side would be the south-west.
    EXPECT_TRUE(Walking_To(*far_wolf, 8));
}

TEST_F(CreatureTurn, BurningAndAfraidItTakesOneStep) {
    const int tile = Offset(kPlayerTile, 4, 0);
    Cell(tile).Flag = kBurning;
    const auto rat = Walker(tile);
    rat->Effect[EFFECT_FEAR] = 3;
    rat->Facing = 3;
    Phase();
    EXPECT_LT(rat->Current_HP, 20 - 5);
    EXPECT_GE(rat->Current_HP, 20 - 10);
    EXPECT_EQ(rat->Effect[EFFECT_FEAR], 2);
    EXPECT_EQ(Reserved_Cells(), 1);
    EXPECT_TRUE(Walking_To(*rat, 3));  // out of the fire ahead, not the flight
}

TEST_F(CreatureTurn, AfraidItFlees) {
    const auto rat = Walker(Offset(kPlayerTile, 4, 0));
    rat->Effect[EFFECT_FEAR] = 1;
    Phase();
    EXPECT_TRUE(Walking_To(*rat, 3));
    EXPECT_EQ(rat->Effect[EFFECT_FEAR], 0);
}

TEST_F(CreatureTurn, WithoutATargetItWandersHomeOrAfterTheNoise) {
    // Far from home: back on the path home.
    const auto stray = Walker(Offset(kPlayerTile, 4, -10));
    stray->HomeTile = Offset(kPlayerTile, 4, -40);
    stray->Facing = 1;
    player_->Effect[EFFECT_INVISIBLE] = 5;
    Phase();
    EXPECT_EQ(stray->IsTrackingHome, 1);
    EXPECT_TRUE(Walking_To(*stray, 1));
    // Home again: the path home is taken once more (on, away from where it
    // came), and tracking ends.
    Stand_Still(*stray);
    stray->HomeTile = stray->Tile;
    Phase();
    EXPECT_EQ(stray->IsTrackingHome, 0);
    EXPECT_TRUE(Walking_To(*stray, 1));
    // Tracking no more, it stays near home.
    Stand_Still(*stray);
    Phase();
    EXPECT_EQ(stray->Action, ACTION_IDLE);

    // Heard but unseen: after the noise.
    Entity_List.clear();
    const auto rat = Walker(Offset(kPlayerTile, 0, -8));
    rat->HomeTile = rat->Tile;
    player_->NoiseRange = 1000;
    Phase();
    EXPECT_FALSE(rat->Attk_Entity);
    EXPECT_TRUE(Walking_To(*rat, 5));
}

TEST_F(CreatureTurn, CreaturesActInListOrderAndTheDeadDoNothing) {
    const auto dead = Walker(Offset(kPlayerTile, 2, 0));
    dead->Action = ACTION_NONE;
    dead->Effect[EFFECT_POISON] = 3;
    Sys->TGTurns = 3;
    const auto target = Walker(Offset(kPlayerTile, 0, 4));
    target->Action = ACTION_DYING;
    const auto wolf = Walker(Offset(kPlayerTile, 0, 8), 2, 2);
    wolf->Attk_Entity = target;
    Phase();
    EXPECT_EQ(dead->Effect[EFFECT_POISON], 3);
    EXPECT_NE(wolf->Attk_Entity, target);  // a dying target is dropped

    // Two rats after the player's noise, walled in but for one cell they
    // share: the first of the list takes it, the second finds it reserved.
    const int shared = Offset(kPlayerTile, 0, -6);
    const int east = Neighbor_Tile(shared, 2), west = Neighbor_Tile(shared, 8);
    player_->NoiseRange = 1000;
    for (const bool east_first : {true, false}) {
        SCOPED_TRACE(east_first ? "east rat first" : "west rat first");
        Entity_List.clear();
        for (auto& cell : Map_Tile) *cell = TTile{};
        Wall_Around(east, {6});
        Wall_Around(west, {4});
        Combat_Spy_Ptr first = Walker(east_first ? east : west);
        Combat_Spy_Ptr second = Walker(east_first ? west : east);
        for (const auto& rat : {first, second}) rat->HomeTile = rat->Tile;
        Phase();
        EXPECT_EQ(first->Action, ACTION_WALK);
        EXPECT_EQ(Tile_At(first->ToX, first->ToY), shared);
        EXPECT_EQ(second->Action, ACTION_IDLE);
    }
}

// No target: a hostile creature that heard the player goes after the noise;
// any other, friendly or unheard, wanders one time in three while it may
// roam (Mobility 1) and never while it keeps its post (2).
TEST_F(CreatureTurn, WithoutATargetOnlyAHostileThatHeardChasesTheRestMayWander) {
    struct Case {
        const char* what;
        int alignment;
        bool heard;
        int mobility;
        std::vector<TDraw> draws;  // the draws the turn makes
        int step;                  // the direction it walks, 0 none
    };
    const TDraw wander{1, 3, 1}, stay{1, 3, 2}, east{1, 8, 3};
    const Case cases[] = {
        {"friendly, unheard, roams: wanders", 1, false, 1, {wander, east}, 3},
        {"friendly, unheard, roams: stays", 1, false, 1, {stay}, 0},
        {"friendly, heard, roams: wanders, no chase", 1, true, 1, {wander, east}, 3},
        {"friendly, heard, roams: stays, no chase", 1, true, 1, {stay}, 0},
        {"friendly, heard, keeps its post", 1, true, 2, {}, 0},
        {"friendly, unheard, keeps its post", 1, false, 2, {}, 0},
        {"hostile, unheard, roams: wanders", 0, false, 1, {wander, east}, 3},
        {"hostile, unheard, roams: stays", 0, false, 1, {stay}, 0},
        {"hostile, unheard, keeps its post", 0, false, 2, {}, 0},
        {"hostile, heard, roams: chases", 0, true, 1, {}, 5},
        {"hostile, heard, keeps its post: chases", 0, true, 2, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player_->Effect[EFFECT_INVISIBLE] = 5;  // never seen: no target
        Entity_List.clear();
        for (auto& cell : Map_Tile) cell->Flag = 0;
        player_->NoiseRange = c.heard ? 1000 : 0;
        const auto who = Walker(Offset(kPlayerTile, 0, -8));
        who->HomeTile = who->Tile;
        who->Alignment = c.alignment;
        who->Mobility = c.mobility;
        // Planned beyond what the turn should draw: a draw too many takes one.
        std::vector<TDraw> planned = c.draws;
        planned.push_back(wander);
        planned.push_back(east);
        Plan(planned);
        Phase();
        EXPECT_EQ(Planned_Left(), 2u);
        EXPECT_FALSE(who->Attk_Entity);
        if (c.step != 0) {
            EXPECT_TRUE(Walking_To(*who, c.step)) << "action " << who->Action << ", direction " << who->Travel_Dir;
        } else {
            EXPECT_EQ(who->Action, ACTION_IDLE);
        }
    }
}

// ---- The phase's attacks as the frames play them out -----------------------

class CreatureTurnFrames : public Timeline_World {
protected:
    void SetUp() override {
        Timeline_World::SetUp();
        plat::Register_Embedded_Files();
        plat::Rules_Random().Seed(3);
        player_->NoiseRange = 1000;
        player_->Mobility = 1;
        player_->Current_HP = player_->MAX_HP = 100;
    }
    // A creature of the sheet's kind standing idle on a tile.
    static std::shared_ptr<Spy_Actor> Kind(int id, int tile) {
        plat::StreamPtr sheet = plat::Read_Stream(Creature_Sheet_Url);
        const auto row = Find_Creature_Row(*sheet, id);
        const TEntityPtr made = Entity_From_Row(*row);
        auto who = Add_Creature(tile, id);
        const int facing = who->Facing;
        static_cast<TEntity&>(*who) = *made;
        who->Tile = tile;
        who->X = tile % 100;
        who->Y = tile / 100;
        who->Facing = facing;
        who->Action = ACTION_IDLE;
        who->Current_HP = who->MAX_HP;
        who->UpdateZones();
        return who;
    }
    void World_Phase() {
        Sys->STAGE = 2;
        Update_NPCs_Turn();
    }
};

TEST_F(CreatureTurnFrames, ThreeWolvesInReachStrikeOneAfterAnother) {
    for (int d : {3, 5, 7}) Kind(2, Neighbor_Tile(kTile, d));
    const int start = Sys->TGTicks;
    World_Phase();
    for (const TEntityPtr& wolf : Entity_List) ASSERT_EQ(wolf->Action, ACTION_MELEE);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Call_Ticks("Resolve_Attack"), (std::vector<int>{start + 12, start + 22, start + 32}));
    for (const TEntityPtr& wolf : Entity_List) EXPECT_EQ(wolf->Action, ACTION_IDLE);
}

TEST_F(CreatureTurnFrames, EveryShooterHitsWithinItsActionFromItsFullRange) {
    // Each missile-throwing kind of the sheet, as far east as its range
    // allows: its missile lands before the action ends.
    for (int id : {5, 10, 13, 15}) {
        SCOPED_TRACE(id);
        Entity_List.clear();
        calls_.clear();
        player_->trauma.clear();
        for (auto& cell : Map_Tile) cell->Flag = 0;
        auto shooter = Kind(id, kTile + 1);
        const int range = shooter->Range;
        Entity_List.clear();
        int columns = 1;
        while (52 * (columns + 1) < range) ++columns;
        shooter = Kind(id, kTile + columns);
        World_Phase();
        ASSERT_EQ(shooter->Action, shooter->AttackMethod) << "range " << range << ", " << columns << " columns";
        int frames = 0;
        while (shooter->Action != ACTION_IDLE && frames < 200) {
            Frame();
            ++frames;
        }
        EXPECT_TRUE(LinePlot_List.empty());
        const bool landed = Calls("Resolve_Attack") == 1 || !player_->trauma.empty();
        EXPECT_TRUE(landed) << "the missile from " << 52 * columns << " pixels fell after the action";
    }
}

}  // namespace
