// Start-up to the main menu's first frame, headless, with the sample
// world's graphics pack in a fresh program folder: packs, fonts, tables,
// the item sheet, every start-up image and sound, the saved-games folder,
// the launcher (one click on its launch zone), the game screen and the
// intro, skipped at its first frame (the road player holds Space).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_state.h"
#include "core/globals.h"
#include "game/startup.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "rules/globals.h"
#include "program_folder.h"
#include "../program_road.h"

namespace {

struct FirstMenuFrame {};

void BM_StartupToMainMenu(benchmark::State& state) {
    Bench_Program_Folder folder;
    plat::Set_End_Hook([](int) {});
    // Paced frames and the intro's opening wait move a virtual clock on
    // instead of sleeping.
    plat::Use_Clock(std::make_shared<plat::VirtualClock>());

    for (auto _ : state) {
        state.PauseTiming();
        folder.Refill();
        plat::Clear_Stream_Factories();
        TRoad_Player player;
        player.Install([] {
            if (TRoad_Player::In_Menu()) throw FirstMenuFrame{};
        });
        state.ResumeTiming();
        try {
            Main_Program();
        } catch (const FirstMenuFrame&) {
        }
    }
    plat::Set_Flip_Hook({});
    plat::Clear_Input_Script();
    plat::Use_Clock(nullptr);
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
