/*
 * Holds the slot array and the item on the pointer. Slots are read through one static empty item,
 * so a slot never set needs no null check.
 */
#include "core/inventory.h"

#include <algorithm>
#include <utility>

#include "core/item.h"
#include "core/sound_engine.h"

std::array<std::shared_ptr<TItem>, Inventory_Size> Inventory;
std::shared_ptr<TItem> Held_Item;

const TItem& Slot_Item(int slot) {
    static const TItem empty;
    const auto& item = Inventory[static_cast<std::size_t>(slot)];
    return item ? *item : empty;
}

bool Slot_Is_Empty(int slot) { return Slot_Item(slot).Description.empty(); }

void Empty_Slot(int slot) { Inventory[static_cast<std::size_t>(slot)] = std::make_shared<TItem>(); }

bool Put_Held_Item(std::shared_ptr<TItem>& place) {
    // A null place counts as empty and takes the held item as it is.
    if (!place || place->Description.empty()) {
        place = std::move(Held_Item);
        Held_Item.reset();
    } else if (place->Description == Held_Item->Description) {
        if (place->Combinable != 1 || Held_Item->Combinable != 1) return false;
        place->Quantity += Held_Item->Quantity;
        // In a container too: a stack keeps the lower Rarity, so an identified item is not lost in an unknown pile.
        place->Rarity = std::min(place->Rarity, Held_Item->Rarity);
        Held_Item.reset();
    } else {
        // After the swap the place's old item is on the pointer, so the sound below is for the
        // item just put down.
        std::swap(place, Held_Item);
    }
    Play_Item_Sound(*place);
    return true;
}
