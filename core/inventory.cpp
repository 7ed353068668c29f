#include "core/inventory.h"

#include "core/item.h"

std::array<std::shared_ptr<TItem>, Inventory_Size> Inventory;
std::shared_ptr<TItem> Held_Item;
