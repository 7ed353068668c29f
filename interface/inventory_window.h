#pragma once
// TInventory: the backpack window, 7 x 10 item cells of 42 pixels showing
// Inventory slots 1 to 70, always at (15, 30). It does not move and shows
// no input of its own: the main loop handles clicks on its cells. The open
// window is held in Open_Inventory (interface/globals.h).
#include "interface/window_opening.h"
#include "platform/image.h"

class TInventory : public TWindow_Opening {
public:
    static constexpr int Cell = 42;  // pixels a side
    static constexpr int Columns = 7;
    static constexpr int Rows = 10;

    plat::ImagePtr GFX;  // "Inventory_Window.png"
    int WIDE = 0;        // image width - 1
    int HIGH = 0;        // image height - 1
    int x = 0;           // the grid's top-left corner; the image lies 10 up and left
    int y = 0;

    // Opens the window into Open_Inventory (replacing an open one, whose
    // opening starts again) and plays "SFX_OpenWin".
    static void Create();
    // One frame: the opening outline, or the window with the gold, the grid
    // and the items. Called by the game screen.
    void Draw_Window();
    // Plays "SFX_CloseWin" and empties Open_Inventory.
    static void Close();
};
