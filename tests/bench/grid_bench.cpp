// Line of sight and the free-neighbour search on a full 100 x 200 map.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "core/globals.h"
#include "core/grid.h"
#include "core/line_of_sight.h"

namespace {

// Fills the map: each cell solid with the given chance in percent.
void Fill_Map(int solid_percent, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    for (auto& cell : Map_Tile) {
        cell = std::make_shared<TTile>();
        if (percent(random) < solid_percent) cell->Barrier = 1;
    }
}

struct Pair {
    int from, to;
};

// Random pairs of tiles; max_distance 0 takes any two tiles of the map.
std::vector<Pair> Pairs(int max_distance, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> tile(0, Map_Size - 1);
    std::vector<Pair> pairs;
    while (pairs.size() < 4096) {
        const Pair p{tile(random), tile(random)};
        if (max_distance == 0 || Tile_Distance(p.from, p.to) < max_distance) pairs.push_back(p);
        else if (max_distance > 0) {
            // Pick a second tile near the first.
            std::uniform_int_distribution<int> step(-6, 6);
            const int to = Tile_At(Tile_Column(p.from) + step(random), Tile_Row(p.from) + 2 * step(random));
            if (to != Off_Map && Tile_Distance(p.from, to) < max_distance) pairs.push_back({p.from, to});
        }
    }
    return pairs;
}

// The rules' distances (sight, hearing, talking: below 600 pixels) on a map
// with a few walls.
void BM_Line_Blocked_Rule_Range(benchmark::State& state) {
    Fill_Map(static_cast<int>(state.range(0)), 1);
    const std::vector<Pair> pairs = Pairs(600, 2);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = pairs[i++ & 4095];
        benchmark::DoNotOptimize(Line_Blocked(p.from, p.to, 0));
    }
}
BENCHMARK(BM_Line_Blocked_Rule_Range)->Arg(0)->Arg(5);

// Any two tiles of a clear map: the longest walks, none cut short.
void BM_Line_Blocked_Across_Map(benchmark::State& state) {
    Fill_Map(0, 3);
    const std::vector<Pair> pairs = Pairs(0, 4);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = pairs[i++ & 4095];
        benchmark::DoNotOptimize(Line_Blocked(p.from, p.to, 1));
    }
}
BENCHMARK(BM_Line_Blocked_Across_Map);

// Random tiles of a map with the given share of taken cells.
void BM_Find_Free_Neighbor(benchmark::State& state) {
    Fill_Map(static_cast<int>(state.range(0)), 5);
    std::mt19937 random(6);
    std::uniform_int_distribution<int> tile(0, Map_Size - 1);
    std::vector<int> tiles(4096);
    for (int& t : tiles) t = tile(random);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Find_Free_Neighbor(tiles[i++ & 4095]));
}
BENCHMARK(BM_Find_Free_Neighbor)->Arg(10)->Arg(90)->Arg(100);

}  // namespace

