// Drawing into the back buffer headless: a screenful of masked sprites,
// tinted translucent sprites and lines of text per frame, and presenting.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/screen.h"
#include "headless_screen.h"

namespace {

// 10 frames of 52 x 52: a filled diamond (a tile-like shape) on the mask colour.
plat::ImagePtr Sprite_Sheet() {
    // The sheet holds the frames one after another, each 52 x 52, so a pixel's index is (f * 52 +
    // y) * 52 + x: frame 1 starts at index 2704. Every pixel starts as 0xFF000000, the mask
    // colour.
    constexpr int kSide = 52, kFrames = 10;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kSide) * kSide * kFrames, 0xFF000000u);
    for (int f = 0; f < kFrames; ++f)
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The distance from the centre, with no zero column: x = 25 and x = 26 both give
                // 1, and x = 0 and x = 51 both give 26, so the shape is symmetric.
                const int dx = x < kSide / 2 ? kSide / 2 - x : x - kSide / 2 + 1;
                const int dy = y < kSide / 2 ? kSide / 2 - y : y - kSide / 2 + 1;
                // With a limit of 30, a corner (26 + 26 = 52) keeps the mask colour, while the
                // middle of an edge (26 + 1 = 27) is painted, so the diamond reaches the sheet's
                // sides.
                if (dx + dy <= kSide / 2 + 4)
                    px[(static_cast<std::size_t>(f) * kSide + y) * kSide + x] =
                        plat::Argb(40 + f * 20, 200 - x * 2, 60 + y * 3);
            }
    return std::make_shared<plat::Image>(kSide, kSide, kFrames, std::move(px));
}

void BM_MaskedSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    if (!Open_Headless_Screen()) {
        state.SkipWithError("no screen");
        return;
    }
    auto sheet = Sprite_Sheet();
    struct Place {
        float x, y;
        int frame;
    };
    std::vector<Place> places;
    std::mt19937 rng(7);
    // With a fixed seed (7), every run places the same sprites. They start from up to half a
    // sprite before the left and top edges, so some hang off the screen.
    std::uniform_int_distribution<int> across(-26, 774), down(-26, 574);
    for (int i = 0; i < count; ++i)
        places.push_back({static_cast<float>(across(rng)), static_cast<float>(down(rng)), i % 10});
    // The blend and colour are set once here, so the timed loop only clears, draws and finishes.
    plat::Set_Blend(plat::Blend::Mask);
    plat::Set_Color(255, 255, 255);
    for (auto _ : state) {
        plat::Cls();
        for (const auto& p : places) plat::Draw_Image(sheet, p.x, p.y, p.frame);
        Finish_Drawing();
    }
    // The counter is count times iterations, taken as a rate, so it reports sprites per second.
    state.counters["sprites/s"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
    plat::Close_Screen();
}
BENCHMARK(BM_MaskedSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_TintedAlphaSprites(benchmark::State& state) {
    if (!Open_Headless_Screen()) {
        state.SkipWithError("no screen");
        return;
    }
    auto sheet = Sprite_Sheet();
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(0.6f);
    for (auto _ : state) {
        plat::Cls();
        for (int i = 0; i < 2000; ++i) {
            // The colour changes for every sprite, and its first value cycles through 100 to 254.
            plat::Set_Color(100 + i % 155, 255, 200);
            // The multipliers scatter the sprites without randomness: sprite 1 lands at (37, 53),
            // and sprite 22 at (34, 86).
            plat::Draw_Image(sheet, static_cast<float>((i * 37) % 780), static_cast<float>((i * 53) % 580), i % 10);
        }
        Finish_Drawing();
    }
    // The alpha, colour and blend are put back so that later benchmarks in the process do not draw
    // translucent or tinted.
    plat::Set_Alpha(1);
    plat::Set_Color(255, 255, 255);
    plat::Set_Blend(plat::Blend::Mask);
    plat::Close_Screen();
}
BENCHMARK(BM_TintedAlphaSprites)->Unit(benchmark::kMillisecond);

void BM_TextLines(benchmark::State& state) {
    if (!Open_Headless_Screen()) {
        state.SkipWithError("no screen");
        return;
    }
    plat::Set_Blend(plat::Blend::Alpha);
    const std::string line = "Vous trouvez une épée rouillée et 12 pièces d'or dans le coffre.";
    for (auto _ : state) {
        plat::Cls();
        // Thirty lines, 18 pixels apart, from y 0 to y 522.
        for (int i = 0; i < 30; ++i) plat::Draw_Text(line, 10, static_cast<float>(i * 18));
        Finish_Drawing();
    }
    plat::Set_Blend(plat::Blend::Mask);
    plat::Close_Screen();
}
BENCHMARK(BM_TextLines)->Unit(benchmark::kMillisecond);

// Presenting a finished frame: from the last draw to the pixels handed to
// SDL (the pacing runs on a virtual clock, so no time goes in waiting).
void BM_PresentFrame(benchmark::State& state) {
    if (!Open_Headless_Screen()) {
        state.SkipWithError("no screen");
        return;
    }
    plat::Use_Clock(std::make_shared<plat::VirtualClock>());
    // The screen is cleared once, so each Flip presents the same finished frame.
    plat::Set_Cls_Color(30, 60, 90);
    plat::Cls();
    for (auto _ : state) plat::Flip();
    plat::Use_Clock(nullptr);
    plat::Close_Screen();
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
