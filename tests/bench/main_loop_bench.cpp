// One whole pass of the main loop on the sample world's first map, headless
// with the software renderer: the real start-up, intro, main menu,
// character editor and new game run once (in a fresh program folder, played
// by the road player), then each iteration is one pass: actors, pointer,
// sound, keys, the game screen and the present (paced by a virtual clock,
// so no time is spent waiting for the next frame), in a window and in full
// screen.
#include <benchmark/benchmark.h>

#include "game/main_loop.h"
#include "program_folder.h"

namespace {

void BM_MainLoopPass(benchmark::State& state) {
    Bench_Program_Folder folder;
    // In a window (arg 0) or in full screen (arg 1).
    Start_Bench_Game(state.range(0) == 0);

    for (auto _ : state) Main_Loop_Pass();
}
BENCHMARK(BM_MainLoopPass)->ArgName("fullscreen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
