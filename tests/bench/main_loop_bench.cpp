// One whole pass of the main loop on the sample world's first map, headless
// with the software renderer: the real start-up, intro, main menu,
// character editor and new game run once (in a fresh program folder, played
// by the road player), then each iteration is one pass: actors, pointer,
// sound, keys, the game screen and the present (paced by a virtual clock,
// so no time is spent waiting for the next frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/main_loop.h"
#include "game/startup.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "program_folder.h"
#include "../program_road.h"

namespace {

struct GameReady {};

void BM_MainLoopPass(benchmark::State& state) {
    Bench_Program_Folder folder;
    plat::Use_Clock(std::make_shared<plat::VirtualClock>());
    plat::Set_End_Hook([](int) {});

    // Start-up and new game, stopped at the main loop's first present. The
    // pointer then rests over the map view.
    TRoad_Player player;
    player.Install([] {
        if (TRoad_Player::In_Game()) throw GameReady{};
    });
    try {
        Main_Program();
    } catch (const GameReady&) {
    }
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script({{.x = 300, .y = 200}});

    for (auto _ : state) Main_Loop_Pass();
}
BENCHMARK(BM_MainLoopPass)->Unit(benchmark::kMillisecond);

}  // namespace
