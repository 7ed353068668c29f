// Start-up to the first presented game frame, headless, with the sample
// world's graphics pack in a fresh program folder: packs, fonts, tables,
// the item sheet, every start-up image and sound, the saved-games folder,
// the launcher (one click on its launch zone), the game screen and the new
// game up to its first frame after the opening.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/startup.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "rules/globals.h"

namespace fs = std::filesystem;

namespace {

struct FirstGameFrame {};

void BM_StartupToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const fs::path root = fs::temp_directory_path() / "qv_bench_startup";
    const fs::path old_cwd = fs::current_path();
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";
    plat::Set_End_Hook([](int) {});

    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root);
        fs::create_directories(root / "home/Documents");
        fs::copy_file(fs::path(QV_GAME_DIR) / "gfx.pak", root / "gfx.pak");
        fs::copy(fs::path(QV_GAME_DIR) / "data", root / "data", fs::copy_options::recursive);
        fs::current_path(root);
        setenv("HOME", (root / "home").c_str(), 1);
        plat::Clear_Stream_Factories();
        // The launcher takes three frames: pointer, press, launch.
        plat::Set_Input_Script({{.x = 100, .y = 400}, {.x = 100, .y = 400, .left = true}});
        plat::Set_Flip_Hook([] {
            if (Sys && Player && Sys->TGTicks > 0) throw FirstGameFrame{};
        });
        state.ResumeTiming();
        try {
            Main_Program();
        } catch (const FirstGameFrame&) {
        }
    }
    plat::Set_Flip_Hook({});
    plat::Clear_Input_Script();
    fs::current_path(old_cwd);
    setenv("HOME", saved_home.c_str(), 1);
    fs::remove_all(root);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
