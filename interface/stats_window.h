#pragma once
// TStats: the character sheet window.
//
// So far only the window's place and size, which the pointer's focus
// regions read; its images, drawing, input, Create and Close come with the
// window itself. The open window is held in Open_Stats (interface/globals.h).

class TStats {
public:
    int x = 0;
    int y = 0;
    float WIDTH = 0;   // image width - 1
    float HEIGHT = 0;  // image height - 1
};
