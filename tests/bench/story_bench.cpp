// The story: one frame of each ending's sequence drawn on the software
// renderer with the sample world's pictures, and everyone on the first map
// dying at once (a hundred creatures around the player).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/creature_sheet.h"
#include "core/globals.h"
#include "core/grid.h"
#include "headless_screen.h"
#include "interface/story_endings.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "program_folder.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/special_events.h"

namespace {

// Loads a picture from the world's gfx folder; without QV_WORLD_DIR every name gives nullptr, and
// the benchmarks skip.
plat::ImagePtr Picture(const char* name) {
#ifdef QV_WORLD_DIR
    return plat::Load_Image(std::string(QV_WORLD_DIR) + "/gfx/" + name);
#else
    (void)name;
    return nullptr;
#endif
}

void BM_DarkEndingFrame(benchmark::State& state) {
    // SkipWithError returns void, so returning its result skips and leaves in one statement.
    if (!Open_Headless_Screen()) return state.SkipWithError("no screen");
    const TDark_Ending_Images images{Picture("end1.png"), Picture("end2.png"), Picture("endtext1.png"),
                                     Picture("credits.png"), Picture("thankyou_text.png")};
    if (!images.Background) return state.SkipWithError("the sample world's images are not built");
    // The heights of the text and credits pictures; the credits height is 0 when that picture is
    // absent.
    const int h1 = images.Text->Height();
    const int h2 = images.Credits ? images.Credits->Height() : 0;
    TDark_Ending s;
    // The time goes up by 16 each frame: 16, 32, 48 and on.
    std::int64_t t = 0;
    // Every layer on screen and half faded: the dearest frames.
    s.A = 1;
    s.B = 0.5f;
    s.C = 0.5f;
    s.Y = 100;
    // The argument, shown as "massacre", is 0 or 1; only 1 passes show_time as true.
    const bool show_time = state.range(0) == 1;
    for (auto _ : state) {
        Dark_Ending_Frame(s, t += 16, h1, h2, &images, show_time);
        // Put back to 100 after each frame, so every iteration starts from the same position
        // whatever the frame did to it.
        s.Y = 100;
        Finish_Drawing();
    }
}
BENCHMARK(BM_DarkEndingFrame)->Arg(0)->Arg(1)->ArgName("massacre")->Unit(benchmark::kMillisecond);

void BM_GoodEndingFrame(benchmark::State& state) {
    if (!Open_Headless_Screen()) return state.SkipWithError("no screen");
    TGood_Ending_Images images{Picture("endtown.png"),   Picture("endtower.png"), Picture("endsky.png"),
                               Picture("endtext_good1.png"), Picture("endtext_good2.png"), Picture("credits.png"),
                               Picture("thankyou_text.png")};
    if (!images.Sky) return state.SkipWithError("the sample world's images are not built");
    images.Town->Set_Handle(512, 0);
    images.Tower->Set_Handle(219, 65);
    TGood_Ending s;
    s.L = 200;
    s.Town_Alpha = 0.5f;
    s.Text_Alpha = 0.5f;
    s.Thanks_Alpha = 0.5f;
    for (auto _ : state) {
        // The same time, 60000, is passed every frame, so each iteration draws the same moment.
        Good_Ending_Frame(s, 60000, &images);
        Finish_Drawing();
    }
}
BENCHMARK(BM_GoodEndingFrame)->Unit(benchmark::kMillisecond);

// Each iteration refills the list with up to 100 spawned creatures, untimed, and times only
// Special_Event(20).
void BM_EveryoneDies(benchmark::State& state) {
    Bench_Program_Folder folder;
    Start_Bench_Game();
    for (auto _ : state) {
        state.PauseTiming();
        Entity_List.clear();
        for (int k = 0; k < 100; ++k) {
            // A 10 by 10 grid, columns 2 apart and rows 4 apart: k = 13 gives column X - 4 and row
            // Y - 16.
            const int tile = Tile_At(Player->X - 10 + (k % 10) * 2, Player->Y - 20 + (k / 10) * 4);
            // A spawn that returns null is left out, so the list can hold fewer than 100.
            if (TEntityPtr rat = Spawn_Entity(1, tile)) Entity_List.push_back(rat);
        }
        state.ResumeTiming();
        Special_Event(20);
    }
    Entity_List.clear();
}
BENCHMARK(BM_EveryoneDies)->Unit(benchmark::kMillisecond);

}  // namespace
