// The world phase: one Update_NPCs_Turn over 60 creatures of mixed kin, all
// near the player on a map with a wall: half pursue him behind the wall
// (unseen and unheard, so each seeks its path), half have no target and
// look for one among the player and each other. Every creature's choice is
// undone after the phase so that each phase decides afresh.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bare_ground.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "rules/creature_turn.h"
#include "rules/globals.h"

namespace {

constexpr int Creatures = 60;
constexpr int Reserved_Bit = 7;

void BM_WorldPhase(benchmark::State& state) {
    Open_Bare_Ground(50, 100);
    // A wall across the map north of the player, two rows thick, and a few
    // pillars among the searchers.
    for (int column = 38; column <= 62; ++column)
        for (int row = 94; row <= 95; ++row) Get_Tile(row * 100 + column)->Barrier = 1;
    for (int column = 42; column <= 58; column += 4) Get_Tile(108 * 100 + column)->Barrier = 1;
    Player->Mobility = 1;
    Player->RoundsPerTurn = 1;
    Player->UpdateZones();
    std::vector<TEntityPtr> crowd;
    for (int k = 0; k < Creatures; ++k) {
        auto c = std::make_shared<TEntity>();
        const bool pursuer = k % 2 == 0;
        c->ID = 1 + k % 5;
        c->Species = 1 + k % 3;
        c->X = 42 + (k / 2) % 8 * 2;
        c->Y = pursuer ? 76 + 4 * (k / 16) : 104 + 4 * (k / 16) + 1;
        c->Tile = c->Y * 100 + c->X;
        c->HomeTile = c->Tile;
        c->FrameCount = 15;
        c->Facing = 1 + k % 8;
        c->Mobility = 1;
        c->Range = 60;
        c->AttackMethod = ACTION_MELEE;
        c->Action = ACTION_IDLE;
        c->UpdateZones();
        Bit_Set(Get_Tile(c->Tile)->Flag, 4);
        Entity_List.push_back(c);
        crowd.push_back(c);
    }
    for (auto _ : state) {
        for (int k = 0; k < Creatures; ++k) {
            TEntity& c = *crowd[static_cast<std::size_t>(k)];
            if (c.Action == ACTION_WALK) Bit_Clear(Get_Tile(c.ToY * 100 + c.ToX)->Flag, Reserved_Bit);
            c.Action = ACTION_IDLE;
            c.Travel_Dir = 0;
            c.RevDir = 0;
            c.LoseInterest = 0;
            if (k % 2 == 0)
                c.Attk_Entity = Player;
            else
                c.Attk_Entity.reset();
        }
        Sys->STAGE = 2;
        Update_NPCs_Turn();
    }
    // What the last phase decided: steps begun and targets held.
    int steps = 0, targets = 0;
    for (const TEntityPtr& c : crowd) {
        steps += c->Action == ACTION_WALK ? 1 : 0;
        targets += c->Attk_Entity ? 1 : 0;
    }
    state.counters["steps"] = steps;
    state.counters["targets"] = targets;
    for (auto& c : crowd) c->Attk_Entity.reset();
    Close_Bare_Ground();
}
BENCHMARK(BM_WorldPhase)->Unit(benchmark::kMicrosecond);

}  // namespace
