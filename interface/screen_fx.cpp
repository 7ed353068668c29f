/*
 * Builds and runs the screen particles. Create turns a burst kind into one or more particles
 * appended to ScreenFX_List. Each particle gets a start position, speeds, per-frame ticks for
 * opacity, rotation and scale, and an optional Birth delay. Draw then advances every particle past
 * its Birth and draws it from FX_Image or from the item icon sheet. It drops a particle once its
 * age reaches Death or its scale or opacity runs out. Particles never affect one another; the list
 * alone carries them from frame to frame.
 */
#include "interface/screen_fx.h"

#include "core/game_state.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "platform/draw.h"
#include "rules/globals.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

int R(int lo, int hi) { return plat::Visual_Random().Int(lo, hi); }
float U(double lo, double hi) { return static_cast<float>(plat::Visual_Random().Real(lo, hi)); }

// The Icon of place n of the map object in use (the open container), 0 when
// the place is empty or there is no such place.
int Target_Item_Icon(int n) {
    if (!Target_Info || n < 0 || n >= static_cast<int>(Target_Info->Item.size())) return 0;
    const auto& item = Target_Info->Item[static_cast<std::size_t>(n)];
    // An item counts only when present with a non-empty Description; its Icon is the item sheet
    // frame that burst kind 9 flies.
    return item && !item->Description.empty() ? item->Icon : 0;
}

// Appends a particle with the class defaults (no image, white, full opacity and scale, Death 0)
// and returns it; every caller here finishes setting one particle before the next Add.
TScreenFX& Add(float x, float y) {
    ScreenFX_List.emplace_back();
    TScreenFX& p = ScreenFX_List.back();
    p.X = x;
    p.Y = y;
    return p;
}

// The falling, shrinking, spinning sparkles of kinds 2, 4 and 11.
void Sparkle(TScreenFX& p) {
    // Scale starts at 0.1 to 0.5 and shrinks 0.001 to 0.002 a frame, so most sparkles end on scale
    // before age 160: 0.3 at -0.002 is gone after 150 frames. An upward speed of -3 turns downward
    // after about 38 frames of 0.08 gravity.
    p.Death = 160;
    p.Xspeed = U(-2, 2);
    p.Yspeed = U(-3, 1);
    p.Gravity = 0.08f;
    p.Scale = U(0.1, 0.5);
    p.Scale_Tick = U(-0.002, -0.001);
    p.Rotation_Tick = U(-5, 5);
}

void Sparkles(float x, float y, int even_image, int odd_image) {
    for (int i = 0; i < 50; ++i) {
        TScreenFX& p = Add(x, y);
        p.Bitmap = R(0, 1) == 0 ? even_image : odd_image;
        Sparkle(p);
    }
}

void Spinning_Star(float x, float y, int image, float scale, float scale_tick, float rotation_tick) {
    TScreenFX& p = Add(x, y);
    p.Bitmap = image;
    p.Death = 160;
    p.Scale = scale;
    p.Scale_Tick = scale_tick;
    p.Rotation_Tick = rotation_tick;
}

}  // namespace

void Start_Icon_Flight(int x, int y, int icon) {
    TScreenFX& p = Add(static_cast<float>(x), static_cast<float>(y));
    p.Bitmap = -icon;
    p.Death = 15;
    // Speeds are integer divisions over the 15 frames it lives, truncated toward zero: from x 300
    // toward 645, 345 / 15 gives 23 pixels a frame.
    p.Xspeed = static_cast<float>(((icon == 110 ? 600 : 645) - x) / 15);
    p.Yspeed = static_cast<float>((19 - y) / 15);
    // Over those 15 frames the scale falls to 0.55 and the opacity to about 0.33.
    p.Scale_Tick = -0.03f;
    p.Alpha_Tick = -0.045f;
}

int TScreenFX::Create(int kind, int x, int y, int n) {
    // Always returns 0; with the option set no particle is added.
    if (Sys && Sys->GameOption[2] != 0) return 0;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (kind) {
    case 1: {
        // Kind 1 ignores x and y and starts at the pointer; at -0.025 a frame its opacity runs out
        // after about 40 frames, well before Death 120.
        TScreenFX& p = Add(static_cast<float>(plat::Mouse_X()), static_cast<float>(plat::Mouse_Y()));
        p.Bitmap = 1;
        p.Death = 120;
        p.Alpha_Tick = -0.025f;
        break;
    }
    case 2: Sparkles(fx, fy, 7, 8); break;
    case 3: {
        TScreenFX& p = Add(fx, fy);
        p.Bitmap = 15;
        p.Death = 160;
        p.Scale_Tick = -0.03f;
        p.Rotation_Tick = 5;
        // cR -1 makes Draw pick a new random tint each frame; the scale of 1 at -0.03 a frame ends
        // it after about 34 frames.
        p.cR = -1;
        break;
    }
    // Kind 4 uses the fixed point (30, 570), not x and y.
    case 4: Sparkles(30, 570, 14, 9); break;
    case 5:
        // Two stars at one point spin opposite ways; the larger shrinks out after about 43 frames,
        // the smaller after about 50.
        Spinning_Star(fx, fy, 6, 3, -0.07f, 3);
        Spinning_Star(fx, fy, 7, 2, -0.04f, -3);
        break;
    case 6: Spinning_Star(fx, fy, 7, 1.5f, -0.035f, 3); break;
    case 7:
        for (int i = 0; i < 50; ++i) {
            const int px = 770 + R(-16, 16);
            const int py = 25 + R(-20, 15);
            TScreenFX& p = Add(static_cast<float>(px), static_cast<float>(py));
            p.Bitmap = R(0, 1) == 0 ? 14 : 6;
            // Each particle starts after a random delay and its Death counts from that delay. At
            // 0.5 shrinking 0.015 a frame it disappears about 34 frames after it starts, so Death
            // ends only those with a small extra draw.
            p.Birth = R(1, 60);
            p.Death = p.Birth + 30 + R(1, 100);
            p.Gravity = 0.05f;
            p.Scale = 0.5f;
            p.Scale_Tick = -0.015f;
            p.Rotation_Tick = U(-5, 5);
        }
        break;
    case 8: {
        TScreenFX& p = Add(598, 8);
        p.Bitmap = 6;
        p.Death = 20 + R(1, 100);
        p.Xspeed = U(-1, 1);
        p.Yspeed = U(-1, 1);
        p.Gravity = 0.05f;
        p.Scale = 0.4f;
        p.Scale_Tick = -0.01f;
        p.Rotation_Tick = U(-5, 5);
        // Blue is lowered to 100 while red and green stay 255.
        p.cB = 100;
        break;
    }
    case 9: {
        // An empty place has no icon to fly.
        const int icon = Target_Item_Icon(n);
        if (icon > 0) Start_Icon_Flight(x, y, icon);
        break;
    }
    case 10:
        for (int i = 0; i < 30; ++i) {
            // Kind 10 offsets each particle 64 right and 36 down from (x, y) plus a random amount.
            // Negative gravity makes them rise, and each lives 20 frames after its delay.
            const int px = x + 64 + R(1, 32);
            const int py = y + 36 + R(1, 32);
            TScreenFX& p = Add(static_cast<float>(px), static_cast<float>(py));
            p.Bitmap = 10;
            p.Birth = R(1, 45);
            p.Death = p.Birth + 20;
            p.Gravity = -0.07f;
            p.Scale = U(0.05, 0.15);
        }
        break;
    case 11: Sparkles(fx, fy, 6, 6); break;
    default: break;
    }
    return 0;
}

int TScreenFX::Draw() {
    for (auto it = ScreenFX_List.begin(); it != ScreenFX_List.end();) {
        TScreenFX& p = *it;
        // Age counts from the first call, even during the Birth delay; a delayed particle neither
        // moves nor draws until Age passes Birth.
        ++p.Age;
        if (p.Age > p.Birth) {
            p.Yspeed += p.Gravity;
            p.X += p.Xspeed;
            p.Y += p.Yspeed;
            p.Alpha += p.Alpha_Tick;
            p.Rotation += p.Rotation_Tick;
            p.Scale += p.Scale_Tick;
            if (p.cR == -1) {
                // Red, green, blue, drawn in that order.
                const int r = R(1, 255);
                const int g = R(1, 255);
                const int b = R(1, 255);
                plat::Set_Color(r, g, b);
            } else {
                plat::Set_Color(p.cR, p.cG, p.cB);
            }
            plat::Set_Alpha(p.Alpha);
            plat::Set_Scale(p.Scale, p.Scale);
            plat::Set_Rotation(p.Rotation);
            // A Bitmap of 0, or an index past FX_Image, draws nothing, yet the particle still ages
            // and ends.
            if (p.Bitmap > 0 && p.Bitmap < static_cast<int>(FX_Image.size())) {
                // FX images use the light blend and item icons the alpha blend; both paths leave
                // the blend at alpha.
                plat::Set_Blend(plat::Blend::Light);
                plat::Draw_Image(FX_Image[static_cast<std::size_t>(p.Bitmap)], p.X, p.Y, 0);
                plat::Set_Blend(plat::Blend::Alpha);
            } else if (p.Bitmap < 0) {
                plat::Set_Blend(plat::Blend::Alpha);
                plat::Draw_Image(GFX_Items_Mastersheet, p.X, p.Y, -p.Bitmap);
            }
            // Later drawing is left opaque, unscaled and unrotated; the colour stays as the last
            // particle set it.
            plat::Set_Alpha(1);
            plat::Set_Scale(1, 1);
            plat::Set_Rotation(0);
        }
        // Removal is checked every frame, also during the Birth delay; erase returns the next
        // element, so the loop advances only when nothing was erased.
        if (p.Age >= p.Death || p.Scale <= 0 || p.Alpha <= 0)
            it = ScreenFX_List.erase(it);
        else
            ++it;
    }
    return 0;
}
