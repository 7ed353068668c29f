// The light the player carries: its colour and falloff from the lit
// sources, and lighting or putting out the torch.
#include <algorithm>
#include <array>

#include "core/helpers.h"
#include "core/sound_engine.h"
#include "interface/gear_overlays.h"
#include "interface/open_windows.h"
#include "interface/screen_fx.h"
#include "rules/entity.h"

namespace {

struct TLight_Source {
    int Bit;
    int R, G, B;    // the colour the light is raised to at least
    float Falloff;
};

// In the order they are applied: the last lit source sets the falloff.
constexpr std::array<TLight_Source, 4> Light_Sources{{
    {LIGHT_TORCH, 160, 150, 125, 0.8f},
    {LIGHT_MAGIC_FLAME, 240, 120, 60, 0.92f},
    {LIGHT_NIGHT_VISION, 15, 95, 90, 0.62f},
    {LIGHT_LAMP, 230, 220, 210, 0.76f},
}};

// The screen burst of the torch count when the torch is lit.
constexpr int BURST_TORCH = 8;

}  // namespace

int TEntity::Adjust_Light() {
    LightR = 8;
    LightG = 10;
    LightB = 20;
    Light_Falloff = 0.75f;
    for (const TLight_Source& source : Light_Sources) {
        if (Bit_Test(Light, source.Bit) == 0) continue;
        LightR = std::max(LightR, source.R);
        LightG = std::max(LightG, source.G);
        LightB = std::max(LightB, source.B);
        Light_Falloff = source.Falloff;
    }
    return 0;
}

int TEntity::TorchOn() {
    Play_Sound("SFX_TorchOn");
    Bit_Set(Light, LIGHT_TORCH);
    Adjust_Light();
    TScreenFX::Create(BURST_TORCH, 0, 0, 0);
    Update_Gear_Overlays();
    Present_Game_Frame();
    Check_HideInShadow();
    return 0;
}

int TEntity::TorchOff() {
    Play_Sound("SFX_TorchOff");
    Bit_Clear(Light, LIGHT_TORCH);
    Adjust_Light();
    Update_Gear_Overlays();
    Present_Game_Frame();
    Check_HideInShadow();
    return 0;
}
