/*
 * Closes the game screen's standing windows and answers the rules' questions about them, and
 * presents each game frame through a function that can be replaced. Both closing orders go through
 * Close_In_Order, which calls the static Close of each listed window whose Open_ global is set and
 * reports whether any of them ran. Present_Game_Frame calls the installed presenter when there is
 * one, else draws the game screen and flips.
 */
#include "interface/open_windows.h"

#include <initializer_list>
#include <utility>

#include "core/game_state.h"
#include "core/globals.h"
#include "interface/container_window.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "interface/paperdoll_window.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"

namespace {

enum class TWindow_Kind { Backpack, Equipment, Sheet, Spell_Book, Alchemy, Container };

bool Close_In_Order(std::initializer_list<TWindow_Kind> order) {
    bool closed = false;
    // Sets closed only when a Close actually ran, so the result is false when nothing was open.
    const auto close_if_open = [&closed](bool open, void (*close)()) {
        if (!open) return;
        close();
        closed = true;
    };
    for (const TWindow_Kind kind : order) {
        switch (kind) {
            case TWindow_Kind::Backpack: close_if_open(Open_Inventory != nullptr, TInventory::Close); break;
            case TWindow_Kind::Equipment: close_if_open(Open_Paperdoll != nullptr, TPaperdoll::Close); break;
            case TWindow_Kind::Sheet: close_if_open(Open_Stats != nullptr, TStats::Close); break;
            case TWindow_Kind::Spell_Book:
                close_if_open(Open_Spell_Selector != nullptr, TSpell_Selector::Close);
                break;
            case TWindow_Kind::Alchemy: close_if_open(Open_Mixer != nullptr, TMixer::Close); break;
            case TWindow_Kind::Container: close_if_open(Open_Container != nullptr, TContainer::Close); break;
        }
    }
    return closed;
}

}  // namespace

bool Close_Open_Windows() {
    using enum TWindow_Kind;
    return Close_In_Order({Backpack, Equipment, Sheet, Spell_Book, Alchemy, Container});
}

bool Close_Windows_As_The_Game_Ends() {
    using enum TWindow_Kind;
    return Close_In_Order({Container, Spell_Book, Alchemy, Sheet, Backpack, Equipment});
}

bool Close_Windows_Of_A_Game_Left() {
    // The slots must be emptied before closing, because TMixer::Close gives whatever its slots
    // hold back to the backpack.
    if (Open_Mixer) Open_Mixer->Forget_Items();
    return Close_Open_Windows();
}

void Close_Container() {
    if (Open_Container) TContainer::Close();
}

bool Spell_Book_Dragged() { return Open_Spell_Selector && Open_Spell_Selector->Bite != 0; }

bool Backpack_Corner(int& x, int& y) {
    if (!Open_Inventory) return false;
    x = Open_Inventory->x;
    y = Open_Inventory->y;
    return true;
}

namespace {
// Empty until Use_Game_Frame_Presenter installs a function; an empty one means draw and flip.
std::function<void()> Frame_Presenter;
}  // namespace

void Present_Game_Frame() {
    if (Frame_Presenter) {
        // An installed presenter replaces both the drawing and Sys->Xflip, so no frame tick is
        // counted here.
        Frame_Presenter();
        return;
    }
    Draw_Game_Screen();
    Sys->Xflip();
}

void Use_Game_Frame_Presenter(std::function<void()> presenter) { Frame_Presenter = std::move(presenter); }
