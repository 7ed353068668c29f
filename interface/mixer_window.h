#pragma once
// TMixer: the alchemy window, three slots (the container, a reagent, a
// reactant) and the mix button; moved by dragging its handle. Mixing
// follows alchemy's recipes (rules/alchemy.h): a potion, a refilled lamp or
// an imbued weapon stays in the container's slot with the window open; a
// skill too low closes it and gives everything back; a mix in no recipe
// explodes. The window is not modal: the main loop runs Do_Functions once a
// frame and the game screen draws it. The open window is held in Open_Mixer
// (interface/globals.h).
#include <array>
#include <memory>

#include "platform/image.h"

class TItem;

class TMixer {
public:
    static constexpr int Container_Slot = 1;
    static constexpr int Reagent_Slot = 2;
    static constexpr int Reactant_Slot = 3;

    plat::ImagePtr Mixer_Window;  // "Mixer.png"
    int x = 320;
    int y = 160;
    int width = 0;   // image width - 1
    int height = 0;  // image height - 1
    int Bite = 0;    // 1 while the window is dragged by its handle
    std::array<std::shared_ptr<TItem>, 4> Mixer_Slot{};  // 1 to 3; empty: nullptr
    int HL_Mixer_Item = 0;  // the slot under the pointer, 0 none

    // Opens the window (when none is open) and plays "SFX_Magic".
    static void Create();
    // Gives the slots' items back to the backpack (the first free cell 1 to
    // 69, else cell 70 while it is empty, else onto an empty pointer, else
    // in a bag on the ground beside the player), each with its log line;
    // plays the click sound; empties Open_Mixer.
    static void Close();
    // Whether any of the three slots holds an item.
    bool Holds_Items() const;
    // Empties the three slots: their items are gone (the game they belong
    // to is being left for a loaded one).
    void Forget_Items();
    // The frame's input: dragging, the slots, the close box and mixing. A
    // click that closes the window clears the mouse (Pointer->ClearMouse).
    void Do_Functions();
    // Draws the window, its items and the panel of the item under the
    // pointer (called by the game screen).
    void Draw_Window();
    // Mixes the three slots' items (all three filled).
    void Mix();

private:
    // A left press at (px, py) in the window: the handle, the close box, a
    // slot or the mix button.
    void Do_Click(int px, int py);
};
