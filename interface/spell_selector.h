#pragma once
// TSpell_Selector: the spell book window. Lists the spells the player knows,
// nine rows at a time, with six level buttons below; a spell and a level
// chosen are readied into a quick slot ("OK"), the current quick slot is
// cleared ("Effacer"), a right click reads a spell's description, and the
// travel spell "Voyage" is cast from here. Not modal: the main loop calls
// Do_Functions once a frame while it is open, the game screen Draw_Window.
// The open window is held in Open_Spell_Selector (interface/globals.h).
#include <array>

#include "interface/window_opening.h"
#include "platform/image.h"

class TSpell_Selector : public TWindow_Opening {
public:
    plat::ImagePtr Spell_Tablet;
    plat::ImagePtr Spell_Levels;  // six frames of 46 x 46, the level buttons
    int Selected_Spell = 0;       // Spell_Table index, 0 none
    int Selected_Level = 0;       // 1..6, 0 none
    int Highlighted_Spell = 0;    // the row under the pointer (each frame)
    int Highlighted_Level = 0;    // the level button under the pointer (each frame)
    int Spell_List_Handle = 0;    // scroll: the first row shows known spell handle + 1
    std::array<int, 40> Known_Spell{};  // known spells 1..Total_Known_Spells, table order
    int Total_Known_Spells = 0;
    int x = 0;
    int y = 0;
    int WIDE = 0;  // image width - 1
    int HIGH = 0;  // image height - 1
    int Bite = 0;  // 1 while the window is dragged by its handle
    int Selector_HL = 0;  // the list row 0..8 under the pointer
    long long LastScrollTime = 0;  // millisecond clock of the last arrow scroll

    // Opens the window (replacing any) centred on the screen, with its two
    // help lines and its sound.
    static void Create();
    // The click sound; the window is gone and the pointer's clicks cleared.
    static void Close();
    // One frame's input: dragging, highlighting, scrolling, choosing,
    // readying, clearing, the travel spell, descriptions.
    void Do_Functions();
    // Draws the window (the game screen calls it while the window is open).
    void Draw_Window();
};
