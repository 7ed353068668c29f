// Combat: one frame's flight of 30 missiles over a full map; and one whole
// pass of the main loop on the sample world's first map while 30 creatures
// around the player fight each other in pairs and 30 missiles fly across the
// view.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/creature_sheet.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "game/main_loop.h"
#include "program_folder.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/projectiles.h"

namespace {

constexpr int Missiles = 30;

// 30 archers along a row, not on the map's creature list.
std::vector<TEntityPtr> Archers(int column, int row) {
    std::vector<TEntityPtr> archers;
    for (int k = 0; k < Missiles; ++k) {
        auto archer = std::make_shared<TEntity>();
        archer->ID = 10;
        archer->X = column + k % 10;
        archer->Y = row + 2 * (k / 10);
        archer->Tile = archer->Y * 100 + archer->X;
        archer->Action = ACTION_BOW;
        archers.push_back(archer);
    }
    return archers;
}

// Each archer whose arrow is gone shoots again at `target` plus its index.
void Keep_Missiles_Flying(const std::vector<TEntityPtr>& archers, int target) {
    std::vector<bool> flying(archers.size(), false);
    for (const TLinePlot& m : LinePlot_List)
        for (std::size_t k = 0; k < archers.size(); ++k)
            if (m.OriginEnt == archers[k]) flying[k] = true;
    for (std::size_t k = 0; k < archers.size(); ++k)
        if (!flying[k]) TLinePlot::Create(archers[k], target + static_cast<int>(k % 10), "");
}

void BM_Fly_30_Missiles(benchmark::State& state) {
    for (auto& cell : Map_Tile) cell = std::make_shared<TTile>();
    View_X = 40;
    View_Y = 0;
    // Shot at tiles far below, so that the arrows fly for hundreds of frames.
    const std::vector<TEntityPtr> archers = Archers(35, 10);
    Keep_Missiles_Flying(archers, 190 * 100 + 30);
    int tick = 0;
    for (auto _ : state) {
        Fly_Projectiles(++tick);
        if (LinePlot_List.size() < archers.size()) {
            state.PauseTiming();
            Keep_Missiles_Flying(archers, 190 * 100 + 30);
            state.ResumeTiming();
        }
    }
    LinePlot_List.clear();
    for (auto& cell : Map_Tile) cell.reset();
}
BENCHMARK(BM_Fly_30_Missiles)->Unit(benchmark::kMicrosecond);

void BM_MainLoopPassFighting(benchmark::State& state) {
    Bench_Program_Folder folder;
    Start_Bench_Game();

    // Thirty giant rats in pairs a step apart, around the player, none of
    // them able to die; each pair's blows begin again when they end.
    std::vector<TEntityPtr> fighters;
    for (int k = 0; k < 30; ++k) {
        const int tile = Tile_At(Player->X - 5 + (k % 6) * 2, Player->Y - 8 + (k / 6) * 4);
        TEntityPtr rat = Spawn_Entity(1, tile);
        if (!rat) continue;
        rat->MAX_HP = rat->Current_HP = 1'000'000;
        Entity_List.push_back(rat);
        fighters.push_back(rat);
    }
    for (std::size_t k = 0; k + 1 < fighters.size(); k += 2) {
        fighters[k]->Attk_Entity = fighters[k + 1];
        fighters[k + 1]->Attk_Entity = fighters[k];
    }
    const std::vector<TEntityPtr> archers = Archers(Player->X - 5, Player->Y - 12);
    const int target = (Player->Y + 10) * 100 + Player->X - 5;

    for (auto _ : state) {
        for (const TEntityPtr& rat : fighters) {
            if (rat->Action != ACTION_IDLE) continue;
            rat->Action = ACTION_MELEE;
            rat->Attk_Tile = rat->Attk_Entity->Tile;
            rat->Event_Point = Sys->TGTicks;
        }
        Keep_Missiles_Flying(archers, target);
        Main_Loop_Pass();
    }
    for (const TEntityPtr& rat : fighters) rat->Attk_Entity.reset();
}
BENCHMARK(BM_MainLoopPassFighting)->Unit(benchmark::kMillisecond);

}  // namespace
