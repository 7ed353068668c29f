#pragma once
// TMixer: the alchemy window, three slots and the mix button; moved by dragging.
//
// So far only the window's place and size, which the pointer's focus
// regions read; its images, drawing, input, Create and Close come with the
// window itself. The open window is held in Open_Mixer (interface/globals.h).

class TMixer {
public:
    int x = 0;
    int y = 0;
    int width = 0;   // image width - 1
    int height = 0;  // image height - 1
};
