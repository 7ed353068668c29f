#pragma once
// What the drawing benchmarks share: the headless screen as the tests have
// it (SDL's dummy video and the software renderer, set before SDL's video
// starts), a game-state object drawing the whole map view by day, and
// running the queued drawing (SDL batches it until read back).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "core/game_state.h"
#include "core/globals.h"
#include "platform/pixmap.h"
#include "platform/screen.h"

inline bool Open_Headless_Screen() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    return plat::Open_Screen(plat::ScreenMode{});
}

// Sys with the option defaults and the full render window.
inline void Make_Bench_Game_State() {
    Sys = std::make_unique<TSystem>();
    Sys->Set_Option_Defaults();
    Sys->RendXmin = 1;
    Sys->RendXmax = 14;
    Sys->RendYmin = -2;
    Sys->RendYmax = 43;
    Sys->Map_Coloration = 0xFFFFFF;
}

inline void Finish_Drawing() { benchmark::DoNotOptimize(plat::Grab_Pixmap(0, 0, 1, 1)); }
