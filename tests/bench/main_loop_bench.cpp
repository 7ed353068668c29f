// One whole pass of the main loop on the sample world's first map, headless
// with the software renderer: the real start-up and new game run once (in a
// fresh program folder), then each iteration is one pass: actors, pointer,
// sound, keys, the game screen and the present (paced by a virtual clock, so
// no time is spent waiting for the next frame), in a window and in full
// screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/main_loop.h"
#include "program_folder.h"

namespace {

void BM_MainLoopPass(benchmark::State& state) {
    Bench_Program_Folder folder;
    struct GameReady {};
    plat::Use_Clock(std::make_shared<plat::VirtualClock>());
    plat::Set_End_Hook([](int) {});

    // Start-up and new game, stopped at the main loop's first present: in a
    // window (the launcher's display choice clicked) or in full screen, the
    // launcher's default, where each frame is also scaled to the desktop.
    // The pointer rests over the map view.
    std::vector<plat::InputFrame> script;
    if (state.range(0) == 0)
        script = {{.x = 160, .y = 340}, {.x = 160, .y = 340, .left = true}, {.x = 160, .y = 340}};
    script.insert(script.end(), {{.x = 100, .y = 400}, {.x = 100, .y = 400, .left = true}, {.x = 300, .y = 200}});
    plat::Set_Input_Script(script);
    int flips = 0;
    plat::Set_Flip_Hook([&] {
        if (++flips == 400) throw GameReady{};
    });
    try {
        Main_Program();
    } catch (const GameReady&) {
    }
    plat::Set_Flip_Hook({});

    for (auto _ : state) Main_Loop_Pass();
}
BENCHMARK(BM_MainLoopPass)->ArgName("fullscreen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
