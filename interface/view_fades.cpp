// What lies over the map view: the drifting fog, black fades toward the
// map's edges (each line 0.025 darker than the one inside it, fully black
// 40 lines out) and the black veil the scripts lower over the view.
#include "core/game_state.h"
#include "interface/globals.h"
#include "interface/view_frame.h"
#include "platform/draw.h"

namespace {

constexpr float kFadeStep = 0.025f;

// Black lines stepping outward from an edge line, one darker each.
void Fade_Lines(int from, int to, int step, bool vertical) {
    plat::Set_Color(0, 0, 0);
    int k = 1;
    for (int at = from; step > 0 ? at <= to : at >= to; at += step, ++k) {
        plat::Set_Alpha(kFadeStep * static_cast<float>(k));
        const float a = static_cast<float>(at);
        if (vertical)
            plat::Draw_Line(a, 0, a, 470);
        else
            plat::Draw_Line(0, a, 570, a);
    }
    plat::Set_Alpha(1);
}

}  // namespace

void Draw_Top_Fade(const TView_Frame& f) {
    if (f.Top_Seen) Fade_Lines(f.Top_Y, 0, -1, false);
}

void Draw_Fog() {
    if (Sys->Map_Fog == 0) return;
    Fog_X = Fog_X >= 300 ? 0 : Fog_X + 0.3f;
    if (Fog_X < -300) Fog_X = 0;
    if (Fog_Y > 300 || Fog_Y < -300) Fog_Y = 0;
    // Thin by day (minutes 700 to 1399), thick by night.
    if (Sys->Cycle >= 700 && Sys->Cycle <= 1399) {
        if (Sys->FogFade > 0) Sys->FogFade -= 0.001f;
    } else {
        if (Sys->FogFade < 1) Sys->FogFade += 0.001f;
    }
    plat::Set_Alpha(Sys->FogFade);
    for (int i = -1; i <= 3; ++i)
        for (int j = -1; j <= 3; ++j)
            plat::Draw_Image(Fog_Image, 300.0f * static_cast<float>(i) + Fog_X, 300.0f * static_cast<float>(j) + Fog_Y, 0);
    plat::Set_Alpha(1);
}

void Draw_Edge_Fades(const TView_Frame& f) {
    if (f.Right_Seen) Fade_Lines(f.Right_X, 570, 1, true);
    if (f.Bottom_Seen) Fade_Lines(f.Bottom_Y, 470, 1, false);
    if (f.Left_Seen) Fade_Lines(f.Left_X, 0, -1, true);
}

void Draw_Veil() {
    if (Sys->ScreenFade <= 0) return;
    plat::Set_Color(0, 0, 0);
    plat::Set_Alpha(Sys->ScreenFade);
    plat::Draw_Rect(0, 0, 590, 470);
    plat::Set_Alpha(1);
}
