#pragma once
// Play_Intro: the opening animation, run once by the start-up before the
// main menu: the maker's logo and name, then the game's title over a rising
// twilight landscape and the star field, about 37 seconds with the title
// music. Esc or Space held, or the left or right mouse button down, ends it
// after the current frame.
//
// TIntro holds the animation's values and moves them on frame by frame as
// a function of the time since the start; Play_Intro draws them.
namespace plat {
class Random;
}

struct TIntro {
    float Sky_Alpha = 0;        // the dusk-tinted sky (and the stars)
    float Sky_Offset = 300;
    float Full_Sky_Alpha = 0;   // the sky in full colour, with the landscape
    float Mid_Offset = 600;     // landscape layers rising from below
    float Fore_Offset = 600;
    float Logo_Alpha = 0;
    float Logo_Scale = 0.65f;
    float Logo_Rotation = 60;
    float Glow_Alpha = 0;
    float Name_Alpha = 0;
    float Name_Scale = 0.4f;
    float Presents_Alpha = 0;
    float Title_Alpha = 0;
    float Star_Rotation = 0;
    float Star_Scale = 0;
    float Star_Height = 400;
    int Star_Grey = 255;
    float Veil_Alpha = 0;       // the white veil of the last second
    bool Over = false;          // the animation ends after this frame

    // One frame's changes at t milliseconds from the start (a window a..b
    // holds for a < t < b). Alphas are moved as they are and may leave 0..1:
    // the drawing layer clamps them. The star's grey is drawn from random.
    void Step(int t, plat::Random& random);
};

// Runs the intro. Needs Sys and its screen. Returns 0.
int Play_Intro();
