#pragma once
// TPaperdoll: the equipment window, the figure with the worn slots 71 to 84
// (their boxes are Slot_Layout, interface/slot_layout.h): the worn items,
// a warning frame on those the player has no skill for, the boxes that would
// take the item on the pointer, the off hand covered while a bow or a torch
// holds it, and the weight carried. It slides toward its place. The main
// loop handles clicks on its slots. The open window is held in
// Open_Paperdoll (interface/globals.h).
#include "interface/window_opening.h"
#include "platform/image.h"

class TPaperdoll : public TWindow_Opening {
public:
    plat::ImagePtr GFX;   // "PD_Male.png"
    plat::ImagePtr Warn;  // "Warning_Frame.png"
    float WIDE = 0;  // image width - 1
    float HIGH = 0;  // image height - 1
    float x = 0;
    float y = 0;

    // Opens the window into Open_Paperdoll (replacing an open one) at
    // (x, y), or at (325, 50) while the backpack is open, and plays
    // "SFX_OpenWin".
    static void Create(float x, float y);
    // Plays "SFX_CloseWin" and empties Open_Paperdoll.
    static void Close();
    // One frame: the opening outline, or the slide toward its place and
    // the window. Called by the game screen.
    void Draw_Window();
};

// Where the window goes: (35, 40) while trading, (325, 50) while the
// backpack is open, else (15, 20).
struct TWindow_Point {
    float x;
    float y;
};
TWindow_Point Paperdoll_Target();

// Which image of the weight bar shows for a load of f of the maximum
// (already held to 1 at most): frame 3 below 0.89, frame 1 between 0.89 and
// 0.99, frame 0 above 0.99; -1 (none) at exactly 0.89 or 0.99.
int Weight_Bar_Frame(float f);
