#pragma once
// TContainer: the container window, the eight item slots of the map object
// in use (Target_Info: a chest, a crate, a rock hollow, remains, a dropped
// bag) in two rows of four. The player takes items into the backpack or
// onto the pointer, puts the held item into an empty slot, swaps it with an
// item or merges it into a stack, and takes everything at once. A container
// whose contents are still only names is filled when the window opens; an
// emptied loot pile leaves the map when it closes. The window is not modal:
// the main loop runs Do_Functions once a frame and the game screen draws it.
// The open window is held in Open_Container (interface/globals.h).
#include <array>

#include "platform/image.h"

class TContainer {
public:
    static constexpr int Slots = 8;
    static constexpr int No_Slot = 99;  // Item_Pointer when the pointer is on no slot
    static constexpr int Cell = 42;

    plat::ImagePtr Container_Window;  // "container_chest.png" or "container_rock.png"
    int x = 342;
    int y = 61;
    int SLOTx = 0;  // top-left corner of the slot grid: x + 23, y + 14
    int SLOTy = 0;
    int WIDE = 0;   // image width - 1
    int HIGH = 0;   // image height - 1
    std::array<int, 9> Sx{};  // screen centres of slots 0 to 7, filled when an item is taken
    std::array<int, 9> Sy{};
    int Item_Pointer = No_Slot;  // the slot 0 to 7 under the pointer

    // Opens the window for Target_Info into Open_Container (replacing any)
    // with the chest image (kind 1) or the rock image (kind 2), and fills
    // the object's places when they hold only names. Plays no sound.
    static void Create(int kind);
    // Removes an emptied pile that goes when empty (Remove_if_Empty) from
    // the map, plays "SFX_CloseWin" and clears Target_Info and
    // Open_Container.
    static void Close();
    // Moves the item of a slot 0 to 7 out of the container: mode 1 into the
    // backpack (gold to the purse, torches to the torch count, anything else
    // into the first free backpack cell 1 to 69, refused with a log line
    // when there is none), any other mode onto the pointer. Taking from a
    // chest that belongs to someone runs its script and is a crime.
    // Returns 0.
    int Xfer_Item(int mode, int slot);
    // Draws the window, its items and the panel of the item under the
    // pointer. Called by the game screen.
    void Draw_Container();
    // The window's input of this frame, while the pointer is on it: the
    // close box always; the take-all button and the slots only when the
    // player could act on his own item slots (player phase, not paralysed,
    // idle). Take-all shows a frame a place and closes the window; what the
    // player pressed meanwhile is forgotten. Then the alembic's puzzle.
    void Do_Functions();
};
