// TSystem::Initialize (configuration and screen) and TSystem::Xflip, the
// end of every presented frame (screen particles, pacing, presenting).
#include "core/config_file.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/render_window.h"
#include "interface/globals.h"
#include "interface/screen_fx.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/system.h"

int TSystem::Initialize() {
    if (Sys) Sys->Stop_Sound();
    Sys = std::make_unique<TSystem>();
    TSystem& s = *Sys;

    ScreenConfig cfg;
    if (Read_Screen_Config(Save_Dir + Config_File_Name, cfg)) {
        s.Renderer = cfg.Renderer;
        s.BitDepth = cfg.BitDepth;
        s.Screen = cfg.Screen;
        s.RefreshHz = cfg.RefreshHz;
    }
    if (s.Screen == 2) s.BitDepth = 0;

    plat::ScreenMode mode;
    mode.width = 800;
    mode.height = 600;
    mode.renderer = (s.Renderer == 1 || s.Renderer == 2) ? s.Renderer : 0;
    // Depth 0 is a window; 16 or 32 asks for the full screen (the desktop's
    // own mode, scaled: the depth itself has no effect).
    mode.fullscreen = s.BitDepth != 0;
    // A missing or bad rate paces at 60 Hz rather than not at all.
    mode.refresh_hz = s.RefreshHz > 0 ? s.RefreshHz : 60;
    // Without a screen the game would run on unseen: end it, as the
    // launcher does.
    if (!plat::Open_Screen(mode)) {
        plat::Message_Box("Error", "ERROR: unable to open the game screen.", true);
        plat::End_Program(1);
    }

    s.Set_Option_Defaults();
    Apply_Render_Window(s);
    plat::Rules_Random().Seed(plat::Start_Seed());
    return 0;
}

int TSystem::Xflip() {
    if (RefreshHz >= 61) {
        // Above 60 Hz the game caps itself at one frame per 16 ms or more.
        while (plat::Millisecs() - LastLoop <= 15) plat::Delay(1);
        LastLoop = static_cast<int>(plat::Millisecs());
    }
    // Screen particles go over everything, modal screens included.
    if (!ScreenFX_List.empty()) TScreenFX::Draw();
    plat::Flip();
    ++TGTicks;
    return 0;
}
