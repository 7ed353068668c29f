// One turn of a rest in the sample world's game, headless: the turn passes
// (creatures, effects, the day), the game screen is drawn and the hourglass
// over it, as each frame of the camp does.
#include <benchmark/benchmark.h>

#include "game/camp.h"
#include "headless_screen.h"
#include "program_folder.h"

namespace {

void BM_RestTurn(benchmark::State& state) {
    Bench_Program_Folder folder;
    Start_Bench_Game();
    const THourglass hourglass;
    for (auto _ : state) {
        Rest_Turn(hourglass);
        Finish_Drawing();
    }
}
BENCHMARK(BM_RestTurn)->Unit(benchmark::kMillisecond);

}  // namespace
