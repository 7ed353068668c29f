// The world's turns around a quick save, a load and a map change, played
// with the real rules on the sample world's creatures, headless: a creature
// wandering beside the player never steps onto his cell, whether he has just
// entered the map, saved or loaded; a creature saved in its dying action
// comes back dead and its death happens once; a death that takes the player
// to another map ends the creatures' walk over the map he left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/creature_sheet.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/saved_games.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/save_load_screens.h"
#include "rules/creature_turn.h"
#include "rules/effects.h"
#include "rules/script.h"
#include "rules/timelines.h"
#include "world_play_fixture.h"

namespace {

class World_Turns : public World_Play {
protected:
    static TTile& Cell(int tile) { return *Map_Tile[static_cast<std::size_t>(tile)]; }
    static TEntityPtr Kind(int id) {
        for (const TEntityPtr& e : Entity_List)
            if (e->ID == id) return e;
        return nullptr;
    }
};

// ---- The player's cell ---------------------------------------------------------

// A friendly giant rat that roams, walled in beside the player on every side
// but his: each time it wanders it tries his cell.
TEST_F(World_Turns, AWandererBesideThePlayerNeverStepsOntoHim) {
    constexpr int kPlayer = 100 * 100 + 40;  // where the map places him
    constexpr int kRat = kPlayer + 1;
    auto m = New_Map("w1");
    for (int d = 1; d <= 8; ++d)
        if (d != 7) m.Cells[static_cast<std::size_t>(Neighbor_Tile(kRat, d))].Barrier = 1;
    m.Creatures.push_back({1, 41, 100, 7, "", 1, 1, 10, 0, kRat});
    Write_Map(m, false);

    for (const char* when : {"entered", "quick-saved", "loaded"}) {
        SCOPED_TRACE(when);
        Write_Map(m, false);
        ASSERT_TRUE(Load_Map("w1", 0));
        ASSERT_EQ(Player->Tile, kPlayer);
        if (std::string(when) != "entered") Save_Game(1);
        if (std::string(when) == "loaded") {
            ASSERT_TRUE(Load_Game_From_Slot(1));
        }
        EXPECT_EQ(Cell(kPlayer).Barrier, 4);
        const TEntityPtr rat = Kind(1);
        ASSERT_TRUE(rat);
        EXPECT_EQ(rat->Alignment, 1);
        const int turns = Sys->TGTurns;
        // Space held: the rounds pass.
        int onto_him = -1;  // the first pass that finds the rat on its way onto him
        for (int pass = 0; pass < 700 && onto_him < 0; ++pass) {
            Pass({.keys = {plat::Key::Space}});
            const bool stepping_onto = rat->Action == ACTION_WALK && Tile_At(rat->ToX, rat->ToY) == Player->Tile;
            if (rat->Tile == Player->Tile || stepping_onto) onto_him = pass;
        }
        EXPECT_EQ(onto_him, -1) << "on turn " << Sys->TGTurns - turns;
        EXPECT_GE(Sys->TGTurns - turns, 60);
        EXPECT_EQ(Player->Tile, kPlayer);
    }
}

// ---- A creature saved while it dies -----------------------------------------------

// The creature of the crypt's east hall, whose death script drops the crypt
// key, is killed by the player and quick-saved at a tick of its dying
// action (or after it), and the save is loaded: it is dead, the key lies
// there once, and the experience was paid once.
TEST_F(World_Turns, ACreatureSavedWhileDyingComesBackDeadAndDiesOnce) {
    constexpr int kBoss = 112 * 100 + 68;
    struct Case {
        int beyond;  // hit points below 0 the blow leaves it at
        int passes;  // frames played between the blow and the save
    };
    const Case cases[] = {{0, 0}, {0, 12}, {4, 1}, {4, 23}, {4, 40}};
    const auto keys = [] {
        int n = 0;
        for (const auto& o : TInfo_List)
            for (const auto& item : o->Item)
                if (item && item->Description == "Clé de la crypte") ++n;
        for (const auto& item : Inventory)
            if (item && item->Description == "Clé de la crypte") ++n;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beyond << " below 0, saved after " << c.passes << " frames");
        Reset_Session();  // the crypt from its pristine files again
        Player = std::make_shared<TEntity>();
        Player->Load("data/fighter");
        Player->Action = ACTION_IDLE;
        Entry_Point = 112 * 100 + 64;
        ASSERT_TRUE(Load_Map("35_cave", 0));
        const TEntityPtr boss = Creature_On(kBoss);
        ASSERT_TRUE(boss);
        ASSERT_EQ(boss->Script, "drop_item (Clé de la crypte)");
        const int experience = Player->Current_XP;
        const int award = boss->Award_XP;

        boss->Trauma(boss->Current_HP + c.beyond, 0, 1);
        ASSERT_EQ(boss->Action, ACTION_DYING);
        for (int i = 0; i < c.passes; ++i) Pass({});
        Save_Game(1);
        ASSERT_TRUE(Load_Game_From_Slot(1));
        for (int i = 0; i < 60; ++i) Pass({});

        const TEntityPtr back = Kind(12);
        EXPECT_FALSE(back) << "it stands again, action " << back->Action << ", " << back->Current_HP << " hit points";
        EXPECT_EQ(Bit_Test(Cell(kBoss).Flag, 4), 0);
        EXPECT_EQ(keys(), 1);
        EXPECT_EQ(Player->Current_XP, experience + award);
    }
}

// ---- A map change in the creatures' walk ------------------------------------------

// A creature that kills outright: the blow that takes its last hit point
// carries its death out at once.
class Slain_At_Once : public TEntity {
public:
    int Trauma(int damage, int type, int by_player) override {
        TEntity::Trauma(damage, type, by_player);
        if (Current_HP < 1) Death();
        return 0;
    }
};

// The rat whose death script takes the player to map "d2" dies first of the
// list: in the frames (its dying action ends) or in the world phase (its
// poison's bite). The rat after it, about to end its step or to set off
// after the player, does nothing on the map he now stands on.
TEST_F(World_Turns, ADeathThatTakesThePlayerAwayEndsTheCreaturesWalk) {
    auto m = New_Map("d1");
    m.Creatures.push_back({1, 44, 100, 7, "map_port (d2)", 0, 1, 10, 0, 10044});
    m.Creatures.push_back({1, 44, 104, 7, "", 0, 1, 10, 0, 10444});
    Write_Map(m, false);
    Write_Map(New_Map("d2"), true);

    for (const bool world_phase : {false, true}) {
        SCOPED_TRACE(world_phase ? "the world phase" : "the frames");
        Write_Map(m, false);
        ASSERT_TRUE(Load_Map("d1", 0));
        ASSERT_EQ(Entity_List.size(), 2u);
        // The first rat, made to die at once.
        auto porter = std::make_shared<Slain_At_Once>();
        static_cast<TEntity&>(*porter) = *Entity_List.front();
        Entity_List.front() = porter;
        const TEntityPtr follower = Entity_List.back();
        if (world_phase) {
            porter->Current_HP = 1;
            porter->Effect[EFFECT_POISON] = 2;
            Sys->TGTurns = 3;
            Player->NoiseRange = 1000;  // the follower hears him
        } else {
            porter->Current_HP = -2;
            porter->Action = ACTION_DYING;
            porter->Event_Point = Sys->TGTicks - 30;
            // The follower ends its step east in this frame.
            follower->Action = ACTION_WALK;
            follower->Travel_Dir = 3;
            follower->ToX = follower->X + 1;
            follower->ToY = follower->Y;
            follower->Ent_Slide_X = 51.9f;
            Bit_Set(Cell(follower->Tile + 1).Flag, 7);
        }
        const int entered = Maps_Entered;
        if (world_phase) {
            Sys->STAGE = 2;
            Update_NPCs_Turn();
        } else {
            Update_Actors();
        }

        EXPECT_EQ(Maps_Entered, entered + 1);
        ASSERT_EQ(Map_File, "d2");
        int marked = 0;
        for (const auto& cell : Map_Tile) marked += cell->Flag != 0 ? 1 : 0;
        EXPECT_EQ(marked, 0) << "the old map's rat marked the new map's cells";
        EXPECT_EQ(follower->Tile, 10444);
        EXPECT_EQ(follower->Action, world_phase ? ACTION_IDLE : ACTION_WALK);
        EXPECT_TRUE(Entity_List.empty());
    }
}

// A creature whose death script takes the player to map "d2" dies on the
// cell where d2 places him: crushed under a portcullis with a rat beside it,
// or by a kind whose death does more (it explodes, splashes acid, rises
// again, or bursts and kills everyone). Nothing of that death reaches d2:
// the player, d2's own rat and its cells stay as they were.
TEST_F(World_Turns, ADeathThatTakesThePlayerAwayDoesNothingMoreOnTheNewMap) {
    constexpr int kArrival = 100 * 100 + 40;  // where d2 places him
    constexpr int kResident = kArrival + 3;   // d2's rat, in the burst's reach
    auto d2 = New_Map("d2");
    d2.Creatures.push_back({1, 43, 100, 7, "", 0, 1, 10, 0, kResident});
    struct Case {
        const char* how;
        int id;  // the dying creature's kind
        bool crushed;
    };
    const Case cases[] = {
        {"crushed under a portcullis", 1, true},
        {"exploding", 19, false},
        {"splashing acid", 7, false},
        {"rising as the abomination", 87, false},
        {"bursting, and everyone dies", 17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto d1 = New_Map("d1");
        d1.Header.Column = 46;  // the player stands clear of the gate on d1
        d1.Creatures.push_back({c.id, 40, 100, 7, "map_port (d2)", 0, 1, 10, 0, kArrival});
        if (c.crushed) {
            d1.Cells[kArrival].Obj = 217;  // a raised portcullis
            d1.Creatures.push_back({1, 40, 100, 7, "", 0, 1, 10, 0, kArrival});
        }
        Write_Map(d1, false);
        Write_Map(d2, false);
        ASSERT_TRUE(Load_Map("d1", 0));
        const TEntityPtr bystander = c.crushed ? Entity_List.back() : nullptr;
        Player->Current_HP = Player->MAX_HP;  // whole again after the row before
        Player->Action = ACTION_IDLE;
        const int hit_points = Player->Current_HP;
        const int entered = Maps_Entered;
        if (c.crushed)
            Run_Script("toggle_port " + std::to_string(kArrival), Player->Tile, 0, 1);
        else
            Entity_List.front()->Death();

        EXPECT_EQ(Maps_Entered, entered + 1);
        ASSERT_EQ(Map_File, "d2");
        EXPECT_EQ(Player->Tile, kArrival);
        EXPECT_EQ(Player->Current_HP, hit_points);
        EXPECT_TRUE(FX_List.empty()) << "the death showed on d2";
        EXPECT_EQ(Entity_List.size(), 1u) << "a creature was raised on d2, or its rat died";
        const TEntityPtr resident = Kind(1);
        EXPECT_TRUE(resident && resident->Tile == kResident && resident->Action != ACTION_DYING &&
                    resident->Action != ACTION_NONE)
            << "d2's rat was hurt or killed";
        EXPECT_NE(Bit_Test(Cell(kResident).Flag, 4), 0) << "d2's rat lost its cell";
        if (bystander) {
            EXPECT_NE(bystander->Action, ACTION_NONE) << "the rat left on d1 was crushed too";
        }
    }
}

}  // namespace
