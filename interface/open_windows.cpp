#include "interface/open_windows.h"

#include "core/game_state.h"
#include "core/globals.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/spell_selector.h"
#include "interface/windows_pending.h"

bool Close_Open_Windows() {
    bool closed = false;
    const auto close_if_open = [&closed](bool open, void (*close)()) {
        if (!open) return;
        close();
        closed = true;
    };
    close_if_open(Open_Inventory != nullptr, Pending_Backpack_Close);
    close_if_open(Open_Paperdoll != nullptr, Pending_Paperdoll_Close);
    close_if_open(Open_Stats != nullptr, Pending_Stats_Close);
    close_if_open(Open_Spell_Selector != nullptr, Pending_Spell_Selector_Close);
    close_if_open(Open_Mixer != nullptr, Pending_Mixer_Close);
    close_if_open(Open_Container != nullptr, Pending_Container_Close);
    return closed;
}

void Close_Container() {
    if (Open_Container) Pending_Container_Close();
}

bool Spell_Book_Dragged() { return Open_Spell_Selector && Open_Spell_Selector->Bite != 0; }

void Present_Game_Frame() {
    Draw_Game_Screen();
    Sys->Xflip();
}
