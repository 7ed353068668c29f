// One whole pass of the main loop on the sample world's first map, headless
// with the software renderer: the real start-up and new game run once (in a
// fresh program folder), then each iteration is one pass: actors, pointer,
// sound, keys, the game screen and the present (paced by a virtual clock, so
// no time is spent waiting for the next frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/main_loop.h"
#include "core/startup.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace {

struct GameReady {};

void BM_MainLoopPass(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const fs::path root = fs::temp_directory_path() / "qv_bench_main_loop";
    const fs::path old_cwd = fs::current_path();
    fs::remove_all(root);
    fs::create_directories(root / "home/Documents");
    fs::copy_file(fs::path(QV_GAME_DIR) / "gfx.pak", root / "gfx.pak");
    fs::copy(fs::path(QV_GAME_DIR) / "data", root / "data", fs::copy_options::recursive);
    fs::current_path(root);
    setenv("HOME", (root / "home").c_str(), 1);
    plat::Use_Clock(std::make_shared<plat::VirtualClock>());
    plat::Set_End_Hook([](int) {});

    // Start-up and new game, stopped at the main loop's first present. The
    // pointer rests over the map view.
    plat::Set_Input_Script({{.x = 100, .y = 400}, {.x = 100, .y = 400, .left = true}, {.x = 300, .y = 200}});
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

    fs::current_path(old_cwd);
    fs::remove_all(root);
}
BENCHMARK(BM_MainLoopPass)->Unit(benchmark::kMillisecond);

}  // namespace
