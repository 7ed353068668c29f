#pragma once
// TInventory: the backpack window, 7 x 10 item cells, always at (15, 30).
//
// So far only the window's place and size, which the pointer's focus
// regions read, and its drawing, which the game screen calls in its order
// (it draws nothing yet); its images, input, Create and Close come with the
// window itself. The open window is held in Open_Inventory (interface/globals.h).

class TInventory {
public:
    int WIDE = 0;  // image width - 1
    int HIGH = 0;  // image height - 1
    int x = 0;
    int y = 0;

    // Draws the window (the game screen calls it while the window is open).
    void Draw_Window();
};
