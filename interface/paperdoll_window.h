#pragma once
// TPaperdoll: the equipment window, the figure with the worn slots (their
// boxes are Slot_Layout, interface/slot_layout.h).
//
// So far only the window's place and size, which the pointer's focus
// regions read, and its drawing, which the game screen calls in its order
// (it draws nothing yet); its images, input, Create and Close come with the
// window itself. The open window is held in Open_Paperdoll (interface/globals.h).

class TPaperdoll {
public:
    float WIDE = 0;  // image width - 1
    float HIGH = 0;  // image height - 1
    float x = 0;
    float y = 0;

    // Draws the window (the game screen calls it while the window is open).
    void Draw_Window();
};
