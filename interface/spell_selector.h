#pragma once
// TSpell_Selector: the spell book window; moved by dragging.
//
// So far only the window's place and size, which the pointer's focus
// regions read, and its drawing, which the game screen calls in its order
// (it draws nothing yet); its images, input, Create and Close come with the
// window itself. The open window is held in Open_Spell_Selector (interface/globals.h).

class TSpell_Selector {
public:
    int x = 0;
    int y = 0;
    int WIDE = 0;  // image width - 1
    int HIGH = 0;  // image height - 1
    int Bite = 0;  // 1 while the window is dragged by its handle

    // Draws the window (the game screen calls it while the window is open).
    void Draw_Window();
};
