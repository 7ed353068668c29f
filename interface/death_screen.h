#pragma once
// The death screen's timeline, as a function of the milliseconds since it
// began (Death_Screen itself is declared in interface/open_windows.h, the
// world's rules open it). 0 to 3 s the game screen darkens under a black
// veil while the stars appear; from 2.5 s the epitaph fades in; input is
// taken from 2 s; from 10 s the prompt fades in.
#include <string>

struct TDeath_Fades {
    float Veil = 0;     // the black veil over the game screen, and the stars' alpha
    float Epitaph = 0;
    float Prompt = 0;

    // One frame's changes at t milliseconds.
    void Step(int t);
};

// Whether the frame at t ms still draws the game screen under the veil.
inline bool Death_Shows_Game(int t) { return t < 3000; }
// Whether the frame at t ms takes input.
inline bool Death_Takes_Input(int t) { return t > 2000; }

// The epitaph picture of a faith; empty for a faith without one.
std::string Epitaph_Image(const std::string& axiom);
