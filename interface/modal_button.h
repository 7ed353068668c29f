#pragma once
// One button of a modal screen: a frame of "Buttons.png" (118 x 30; frame 0
// up, frame 1 pressed) at (X, Y) with its label, whose first letter is
// underlined as the button's hot key.
#include <string>

#include "platform/image.h"

struct TModalButton {
    int X = 0;
    int Y = 0;
    std::string Label;
    bool Pressed = false;
    int Hover_Shift = 0;  // the pointer area lies this many pixels lower than the picture
    int Label_Shift = 0;  // the label and its underline lie this many pixels right and lower

    // Whether the screen point lies inside the button, borders excluded.
    bool Over(int x, int y) const;
    // Follows the left button for one frame (state 0 up, 1 or 2 down) with
    // the pointer at (x, y): while it is down the button is pressed exactly
    // when the pointer is over it ("SFX_Key_Punch" plays as it becomes
    // pressed); once it is up the press ends. Returns true when the button
    // was released while pressed: the button acts.
    bool Follow(int m1, int x, int y);
    // The frame and the label in the current font, label and underline one
    // pixel lower and right while pressed.
    void Draw(const plat::ImagePtr& sheet) const;
};

// Loads "Buttons.png" (GFX_Path) as its two frames.
plat::ImagePtr Load_Button_Sheet();
