// Start-up to the first presented game frame, headless, with the sample
// world's graphics pack in a fresh program folder: packs, fonts, tables,
// the item sheet, every start-up image and sound, the saved-games folder,
// the launcher (one click on its launch zone), the game screen and the new
// game up to its first frame after the opening.
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "core/globals.h"
#include "game/startup.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "rules/globals.h"
#include "program_folder.h"

namespace {

struct FirstGameFrame {};

void BM_StartupToFirstFrame(benchmark::State& state) {
    Bench_Program_Folder folder;
    plat::Set_End_Hook([](int) {});

    for (auto _ : state) {
        state.PauseTiming();
        folder.Refill();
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
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
