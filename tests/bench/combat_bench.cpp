// Combat: one frame's flight of 30 missiles over a full map.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/grid.h"
#include "rules/entity.h"
#include "rules/projectiles.h"

namespace {

// 30 archers along a row, each shooting at a tile far below, so that their
// arrows fly for hundreds of frames.
std::vector<TEntityPtr> Archers() {
    std::vector<TEntityPtr> archers;
    for (int k = 0; k < 30; ++k) {
        auto archer = std::make_shared<TEntity>();
        archer->ID = 10;
        archer->X = 35 + k;
        archer->Y = 10;
        archer->Tile = archer->Y * 100 + archer->X;
        archer->Action = ACTION_BOW;
        archers.push_back(archer);
    }
    return archers;
}

void Launch(const std::vector<TEntityPtr>& archers) {
    for (std::size_t k = 0; k < archers.size(); ++k)
        TLinePlot::Create(archers[k], 190 * 100 + 20 + static_cast<int>(k) * 2, "");
}

void BM_Fly_30_Missiles(benchmark::State& state) {
    for (auto& cell : Map_Tile) cell = std::make_shared<TTile>();
    View_X = 40;
    View_Y = 0;
    const std::vector<TEntityPtr> archers = Archers();
    Launch(archers);
    int tick = 0;
    for (auto _ : state) {
        Fly_Projectiles(++tick);
        if (LinePlot_List.size() < archers.size()) {
            state.PauseTiming();
            LinePlot_List.clear();
            Launch(archers);
            state.ResumeTiming();
        }
    }
    LinePlot_List.clear();
    for (auto& cell : Map_Tile) cell.reset();
}
BENCHMARK(BM_Fly_30_Missiles)->Unit(benchmark::kMicrosecond);

}  // namespace
