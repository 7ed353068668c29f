/*
 * Plays the opening animation. Play_Intro loads the pictures, adds stars to the star field and
 * waits a second, then starts the music and its clock. Each loop turn moves a TIntro on by the
 * elapsed milliseconds, draws it with Draw_Frame, flips the screen and checks for a skip. Step
 * changes each value by a fixed amount per frame inside time windows, so how far a value moves
 * depends on how many frames fall in a window. Draw_Frame relies on drawing settings (colour,
 * alpha, blend, scale, rotation) carrying over from one draw to the next.
 */
#include "interface/intro.h"

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "interface/star_field.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

// Stars added to TPointStar's field for the intro; TPointStar::Kill removes them again once the
// loop ends.
constexpr int Intro_Stars = 200;
// The pause after loading. The clock that drives Step is read only after it and after the music
// starts, so t = 0 falls at the music's start.
constexpr int Wait_Before_Ms = 1000;

struct TIntro_Images {
    plat::ImagePtr Logo, Glow, Name, Presents, Sky, Title, Star, Midground, Foreground;

    void Load() {
        Logo = Centred("MirefangLogo.png");
        Glow = Centred("mirefangdiamonds.png");
        // The name is read unmasked, so it cannot go through Centred, but its handle is centred
        // the same way.
        Name = plat::Load_Image_Unmasked(GFX_Path + "MirefangGames.png");
        if (Name) Name->Centre_Handle();
        Presents = Centred("Presents.png");
        Sky = plat::Load_Image(GFX_Path + "twilightbackdrop2.png");
        Title = Centred("Quorvane.png");
        Star = Centred("Star.png");
        Midground = plat::Load_Image(GFX_Path + "Intro_Midground.png");
        Foreground = plat::Load_Image(GFX_Path + "Intro_Foreground.png");
    }
    // Centres the handle so that drawing at x 400 centres the picture on the 800-pixel screen; a
    // failed load returns the empty pointer untouched.
    static plat::ImagePtr Centred(const char* name) {
        plat::ImagePtr image = plat::Load_Image(GFX_Path + name);
        if (image) image->Centre_Handle();
        return image;
    }
};

bool Skip_Asked() {
    return plat::Key_Down(plat::Key::Escape) || plat::Key_Down(plat::Key::Space) ||
           plat::Mouse_Down(plat::MouseButton::Left) || plat::Mouse_Down(plat::MouseButton::Right);
}

void Full_Screen_Rect() { plat::Draw_Rect(0, 0, 800, 600); }

// Every frame starts from a cleared screen and reset settings. Each later setting holds until it
// is changed, so moving a draw elsewhere means moving the settings it relies on.
void Draw_Frame(const TIntro& intro, int t, const TIntro_Images& images) {
    plat::Cls();
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Scale(1, 1);
    plat::Set_Color(255, 255, 255);
    plat::Set_Rotation(0);

    // The dusk sky, mirrored upward above its offset, and the stars in it.
    plat::Set_Alpha(intro.Sky_Alpha);
    plat::Set_Color(0, 0, 80);
    plat::Set_Scale(2, -1);
    plat::Draw_Image(images.Sky, 0, intro.Sky_Offset);
    plat::Set_Scale(2, 2);
    plat::Draw_Image(images.Sky, 0, intro.Sky_Offset);
    TPointStar::DrawStarField();

    // The sky in full colour, then the landscape in the same opacity.
    plat::Set_Alpha(intro.Full_Sky_Alpha);
    plat::Set_Color(255, 255, 255);
    plat::Set_Scale(2, 2);
    plat::Draw_Image(images.Sky, 0, intro.Sky_Offset);
    plat::Set_Scale(1, 1);
    plat::Draw_Image(images.Midground, 0, intro.Mid_Offset);
    plat::Draw_Image(images.Foreground, 0, intro.Fore_Offset);

    // Title_Alpha starts rising at the same moment, so the title never shows before 25 s.
    if (t > 25000) {
        plat::Set_Alpha(intro.Title_Alpha);
        plat::Draw_Image(images.Title, 400, 180);
    }

    // The rising star; its grey stays the colour of the rest of the frame.
    plat::Set_Blend(plat::Blend::Light);
    plat::Set_Alpha(1);
    plat::Set_Rotation(intro.Star_Rotation);
    plat::Set_Scale(intro.Star_Scale, intro.Star_Scale);
    plat::Set_Color(intro.Star_Grey, intro.Star_Grey, intro.Star_Grey);
    plat::Draw_Image(images.Star, 400, intro.Star_Height);

    plat::Set_Scale(intro.Logo_Scale, intro.Logo_Scale);
    plat::Set_Rotation(intro.Logo_Rotation);
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(intro.Logo_Alpha);
    plat::Draw_Image(images.Logo, 400, 300);
    plat::Set_Blend(plat::Blend::Light);
    plat::Set_Alpha(intro.Glow_Alpha);
    plat::Draw_Image(images.Glow, 400, 300);

    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(intro.Name_Alpha);
    plat::Set_Scale(intro.Name_Scale, intro.Name_Scale);
    plat::Set_Rotation(0);
    plat::Draw_Image(images.Name, 400, 279);
    plat::Set_Alpha(intro.Presents_Alpha);
    plat::Set_Scale(intro.Name_Scale - 0.2f, intro.Name_Scale - 0.2f);
    plat::Draw_Image(images.Presents, 400, 400);

    plat::Set_Scale(1, 1);
    // The veil is a light-blended full-screen rectangle in the star's grey, so as its alpha rises
    // the whole picture brightens toward that grey.
    if (intro.Veil_Alpha > 0) {
        plat::Set_Alpha(intro.Veil_Alpha);
        plat::Set_Blend(plat::Blend::Light);
        Full_Screen_Rect();
    }
}

}  // namespace

void TIntro::Step(int t, plat::Random& random) {
    // Both ends are exclusive, so t of exactly 10000 falls in neither 7500..10000 nor a window
    // that starts at 10000.
    auto within = [t](int a, int b) { return a < t && t < b; };
    // Changes are per call, not per millisecond. For example, Veil_Alpha gains 0.0166 a frame from
    // 36.5 s and needs about 61 frames to reach 1.
    if (t < 16000 && Sky_Alpha < 1) Sky_Alpha += 0.005f;
    if (within(4000, 10000) && Glow_Alpha < 1) Glow_Alpha += 0.006f;
    // No cap here: Logo_Alpha keeps rising until 10 s, and from 10.5 s it falls at 0.013 a frame,
    // faster than it rose.
    if (within(7500, 10000)) Logo_Alpha += 0.007f;
    if (within(10500, 16000)) {
        if (Name_Alpha < 1) Name_Alpha += 0.01f;
        Logo_Alpha -= 0.013f;
    }
    if (within(12500, 16000)) Glow_Alpha -= 0.005f;
    if (within(13000, 16000) && Presents_Alpha < 1) Presents_Alpha += 0.01f;
    if (t > 16000) {
        Presents_Alpha -= 0.01f;
        Name_Alpha -= 0.01f;
        Sky_Alpha -= 0.005f;
        Full_Sky_Alpha += 0.005f;
    }
    Sky_Offset -= 0.33f;
    if (t > 25000) Title_Alpha += 0.05f;
    if (t > 18000) Mid_Offset -= 0.4f;
    if (t > 30000) Fore_Offset -= 0.55f;
    if (t > 36500) Veil_Alpha += 0.0166f;
    if (t > 37500) Over = true;

    Star_Rotation += 0.1f;
    if (Star_Scale < 3) Star_Scale += 0.003f;
    // The star dips between 8.5 s and 9.1 s: it loses 0.05 a frame for 300 ms and then regains
    // 0.05 a frame, on top of the steady 0.003 growth below a scale of 3.
    if (within(8500, 8800)) Star_Scale -= 0.05f;
    if (within(8800, 9100)) Star_Scale += 0.05f;
    // At t = 0 the star sits at y 400; it crosses y 0 at t = 21600 and is near y −294 when Over is
    // set at 37.5 s.
    Star_Height = 400.0f - static_cast<float>(t) / 54.0f;
    // A new grey each frame makes the star flicker, and the rest of the frame is drawn in that
    // grey too.
    Star_Grey = 255 - random.Int(1, 15);

    if (Logo_Scale > 0) Logo_Scale -= 0.0005f;
    Logo_Rotation -= 0.08f;
    Name_Scale += 0.0005f;
}

int Play_Intro() {
    TIntro_Images images;
    images.Load();
    TPointStar::Add(Intro_Stars);
    plat::Delay(Wait_Before_Ms);
    Sys->Play_TitleMusic();
    const auto start = plat::Millisecs();
    // Input is flushed before the first frame, and again after the loop, so presses from before or
    // during the intro are not left in the queues.
    plat::Flush_Mouse();
    plat::Flush_Keys();

    TIntro intro;
    bool skipped = false;
    while (!intro.Over && !skipped) {
        const int t = static_cast<int>(plat::Millisecs() - start);
        intro.Step(t, plat::Visual_Random());
        Draw_Frame(intro, t, images);
        Sys->Xflip();
        // The skip is checked after the flip, so the frame that was drawn is still shown before
        // the loop stops.
        skipped = Skip_Asked();
    }

    // What the last frame left (nearly white after a whole run, nothing
    // after an early skip) over the whole screen once more.
    plat::Set_Blend(plat::Blend::Alpha);
    Full_Screen_Rect();
    Sys->Xflip();
    TPointStar::Kill();
    plat::Flush_Mouse();
    plat::Flush_Keys();
    return 0;
}
