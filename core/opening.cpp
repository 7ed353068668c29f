/*
 * Draws the loading plaque and plays the opening animation. The animation is 30 black frames, a
 * whoosh, then 180 frames of random light streaks. White flashes fall on six set frames, a figure
 * fades out from frame 150, and a white veil rises from frame 161. Every frame ends with
 * Sys->Xflip.
 */
#include "core/opening.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/sound.h"

void Show_Loading_Plaque(int centre_x) {
    const plat::ImagePtr plaque = plat::Load_Image(GFX_Path + "loading_plaque.png");
    // The plaque is centred on centre_x at height 80; without the image the screen is still
    // flipped.
    if (plaque) plat::Draw_Image(plaque, static_cast<float>(centre_x - plaque->Width() / 2), 80.0f);
    Sys->Xflip();
}

namespace {

constexpr int Black_Frames = 30;
constexpr int Flash_Frames = 180;
constexpr int Flash_At[] = {60, 80, 90, 150, 160, 170};
constexpr int Figure_From = 150;
constexpr int Veil_From = 161;

void White_Screen(float alpha) {
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(alpha);
    plat::Draw_Rect(0, 0, 800, 600);
}

void Streaks(int frame) {
    plat::Random& random = plat::Visual_Random();
    // The streak alpha grows by 0.004 a frame and stops at 0.6, reached at frame 150; frame 50
    // gives 0.2.
    plat::Set_Alpha(std::min(0.6f, 0.004f * static_cast<float>(frame)));
    for (int i = 0; i < 10; ++i) {
        const int grey = random.Int(200, 255);
        const float x = static_cast<float>(random.Int(1, 1000));
        const float y = static_cast<float>(random.Int(1, 800));
        plat::Set_Color(grey, grey, grey);
        plat::Draw_Line(x, y - 200, x - 100, y - 100);
    }
}

}  // namespace

void Play_Opening_Animation() {
    for (int f = 0; f < Black_Frames; ++f) {
        plat::Set_Cls_Color(0, 0, 0);
        plat::Cls();
        Sys->Xflip();
    }
    plat::Play(plat::Load_Sound("sound/Woosh.wav", false));

    const plat::ImagePtr figure = plat::Load_Image(GFX_Path + "figure.png");
    // The handle is centred so that drawing at (400, 300) puts the figure in the middle of the 800
    // x 600 screen.
    if (figure) figure->Centre_Handle();
    for (int f = 1; f <= Flash_Frames; ++f) {
        // This clears to the black set in the first loop.
        plat::Cls();
        plat::Set_Blend(plat::Blend::Light);
        Streaks(f);
        if (figure && f >= Figure_From) {
            plat::Set_Color(255, 255, 255);
            // The figure starts fully drawn at frame 150 and is down to 0.7 at frame 180.
            plat::Set_Alpha(std::max(0.0f, 1.0f - 0.01f * static_cast<float>(f - Figure_From)));
            plat::Draw_Image(figure, 400, 300);
        }
        if (std::find(std::begin(Flash_At), std::end(Flash_At), f) != std::end(Flash_At)) White_Screen(1.0f);
        // The veil is 0.04 at frame 161 and reaches only 0.8 at frame 180 (0.04 * 20).
        if (f >= Veil_From) White_Screen(std::min(1.0f, 0.04f * static_cast<float>(f - Veil_From + 1)));
        // The draw state is left at alpha blending, full alpha and white after each frame.
        plat::Set_Blend(plat::Blend::Alpha);
        plat::Set_Alpha(1.0f);
        plat::Set_Color(255, 255, 255);
        Sys->Xflip();
    }
}
