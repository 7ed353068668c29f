#include "core/inventory.h"

#include "core/item.h"

std::array<std::shared_ptr<TItem>, Inventory_Size> Inventory;
