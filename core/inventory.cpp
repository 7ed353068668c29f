#include "core/inventory.h"

#include "core/item.h"

std::array<std::shared_ptr<TItem>, Inventory_Size> Inventory;
std::shared_ptr<TItem> Held_Item;

const TItem& Slot_Item(int slot) {
    static const TItem empty;
    const auto& item = Inventory[static_cast<std::size_t>(slot)];
    return item ? *item : empty;
}

bool Slot_Is_Empty(int slot) { return Slot_Item(slot).Description.empty(); }

void Empty_Slot(int slot) { Inventory[static_cast<std::size_t>(slot)] = std::make_shared<TItem>(); }
