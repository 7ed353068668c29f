// The title screens' frames, headless with the software renderer and the
// sample world's pictures: the star field of 300 stars, a main-menu frame,
// the intro's busiest frames (about 31 s in: both skies, the landscape, the
// title, the star) and a character-editor frame with its help text shown.
// A screen's own loop runs from its real entry; each iteration times a run
// of its frames after the first ones (their loading) and reports the mean
// time of one frame. Paced frames move a virtual clock, so no time is spent
// waiting.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/tables.h"
#include "interface/character_editor.h"
#include "interface/globals.h"
#include "interface/intro.h"
#include "interface/main_menu.h"
#include "interface/pointer.h"
#include "interface/star_field.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "rules/globals.h"

namespace {

struct Enough {};

// The screens' surroundings: a headless screen, the game state, the
// pointer, the world's pictures and fonts, a virtual clock, no sound.
class Title_Bench {
public:
    Title_Bench() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        ok = plat::Open_Screen(plat::ScreenMode{});
        plat::Use_Silent_Audio(true);
        plat::Use_Clock(clock);
        plat::Register_Embedded_Files();
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        Load_Startup_Fonts();
        Fill_Start_Tables();
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        TPointer::Create();
    }
    ~Title_Bench() {
        plat::Set_Flip_Hook({});
        plat::Clear_Input_Script();
        TPointStar::Kill();
        Pointer.reset();
        Player.reset();
        Sys.reset();
        plat::Use_Clock(nullptr);
        plat::Close_Screen();
    }

    // Runs `screen` and times its frames from `skip` + 1 to `skip` +
    // `count`; `input` gives each frame's input. The mean time of a frame.
    double Frame_Seconds(const std::function<void()>& screen, int skip, int count,
                         const std::function<plat::InputFrame(int)>& input) {
        int flips = 0;
        std::chrono::steady_clock::time_point start;
        double seconds = 0;
        plat::Set_Input_Script({input(0)});
        plat::Set_Flip_Hook([&] {
            ++flips;
            plat::Set_Input_Script({input(flips)});
            if (flips == skip) start = std::chrono::steady_clock::now();
            if (flips == skip + count) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                throw Enough{};
            }
        });
        try {
            screen();
        } catch (const Enough&) {
        }
        plat::Set_Flip_Hook({});
        return seconds / count;
    }

    std::shared_ptr<plat::VirtualClock> clock = std::make_shared<plat::VirtualClock>();
    bool ok = false;
};

void BM_DrawStarField300(benchmark::State& state) {
    Title_Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no screen");
        return;
    }
    TPointStar::Add(300);
    plat::Set_Blend(plat::Blend::Alpha);
    for (auto _ : state) {
        TPointStar::DrawStarField();
        if (Star_List.size() < 280) TPointStar::Add(20);
    }
}
BENCHMARK(BM_DrawStarField300)->Unit(benchmark::kMicrosecond);

void BM_MainMenuFrame(benchmark::State& state) {
    Title_Bench bench;
    for (auto _ : state) {
        const double frame = bench.Frame_Seconds([] { Main_Menu(); }, 5, 60, [](int) {
            return plat::InputFrame{.x = 300, .y = 420};  // over "Charger": its glow
        });
        state.SetIterationTime(frame);
    }
}
BENCHMARK(BM_MainMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IntroBusiestFrame(benchmark::State& state) {
    Title_Bench bench;
    for (auto _ : state) {
        // The first frame moves the clock on to 31 s after the intro's start.
        const double frame = bench.Frame_Seconds(
            [] { Play_Intro(); }, 3, 60,
            [&bench](int flip) {
                if (flip == 1) bench.clock->Advance(31000);
                return plat::InputFrame{};
            });
        TPointStar::Kill();
        state.SetIterationTime(frame);
    }
}
BENCHMARK(BM_IntroBusiestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorFrameWithHelp(benchmark::State& state) {
    Title_Bench bench;
    for (auto _ : state) {
        // F12 shows the help picture; the pointer rests on a skill of the
        // full list, whose help text is laid out every frame.
        const double frame = bench.Frame_Seconds([] { Character_Editor(1); }, 90, 60, [](int flip) {
            plat::InputFrame f{.x = 400, .y = 60 + 250};
            if (flip == 2) f.keys = {plat::Key::F12};
            return f;
        });
        state.SetIterationTime(frame);
    }
}
BENCHMARK(BM_EditorFrameWithHelp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
