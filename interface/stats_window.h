#pragma once
// TStats: the character sheet window.
//
// So far only the window's place and size, which the pointer's focus
// regions read, and its drawing, which the game screen calls in its order
// (it draws nothing yet); its images, input, Create and Close come with the
// window itself. The open window is held in Open_Stats (interface/globals.h).

class TStats {
public:
    int x = 0;
    int y = 0;
    float WIDTH = 0;   // image width - 1
    float HEIGHT = 0;  // image height - 1

    // Draws the window (the game screen calls it while the window is open).
    void Draw_Window();
};
