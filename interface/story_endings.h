#pragma once
// The story's three endings: each stops every sound, plays its music once,
// shows a full-screen sequence of layered images in a frame loop of its own
// and, on a typed character or a held left or right button (or, for the good
// ending, once the sequence is over), clears the screen, presents it and
// ends the program without saving (Dark_Ending, Good_Ending and
// Massacre_Ending are declared in interface/open_windows.h).
//
// Each sequence is a step function: one call draws one frame at t
// milliseconds since the sequence began and moves the values on. Given no
// images it only moves the values, which is how the tests read it.
#include <cstdint>

#include "platform/image.h"

// The ending on the screen while one runs: "dark", "good" or "massacre"
// (the massacre's message box included); "" otherwise.
const char* Ending_Shown();

// The values of the dark sequence (the massacre ending shares it).
struct TDark_Ending {
    float A = 0;    // alpha of the background and the text
    float B = 0;    // alpha of the second background
    float C = 0;    // alpha of the thank-you image
    float Y = 600;  // top of the text
    float G = 255;  // grey level of the second background
};

struct TDark_Ending_Images {
    plat::ImagePtr Background, Second, Text, Credits, Thanks;
};

// Draws one frame (when images is not null) and steps the values.
// show_time: the milliseconds are drawn at (0, 0) (the massacre ending).
void Dark_Ending_Frame(TDark_Ending& s, std::int64_t t, int text_height, int credits_height,
                       const TDark_Ending_Images* images, bool show_time);

// The values of the good sequence.
struct TGood_Ending {
    float Sky_X = 0;
    float Credits_Top = 600;
    float Tower_Y = 300;
    float Town_Alpha = 0;
    float Thanks_Alpha = 0;
    float Town_Scale = 0.7833f;
    float Tower_Scale = 1.0f;
    float Text_Alpha = 0;
    int L = 0;  // brightness of the sky, the tower and the town
};

struct TGood_Ending_Images {
    plat::ImagePtr Town, Tower, Sky, Text1, Text2, Credits, Thanks;
};

// Draws one frame (when images is not null) and steps the values. True when
// the sequence is over (after 150 seconds) and the loop ends after this
// frame.
bool Good_Ending_Frame(TGood_Ending& s, std::int64_t t, const TGood_Ending_Images* images);
