#include "interface/open_windows.h"

#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/paperdoll_window.h"
#include "interface/stats_window.h"
#include "interface/windows_pending.h"

bool Close_Open_Windows() {
    bool closed = false;
    const auto close_if_open = [&closed](bool open, void (*close)()) {
        if (!open) return;
        close();
        closed = true;
    };
    close_if_open(Open_Inventory != nullptr, TInventory::Close);
    close_if_open(Open_Paperdoll != nullptr, TPaperdoll::Close);
    close_if_open(Open_Stats != nullptr, TStats::Close);
    close_if_open(Open_Spell_Selector != nullptr, Pending_Spell_Selector_Close);
    close_if_open(Open_Mixer != nullptr, Pending_Mixer_Close);
    close_if_open(Open_Container != nullptr, TContainer::Close);
    return closed;
}
