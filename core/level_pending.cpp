// PENDING: stand-ins for operations of topics not in the game yet; see
// core/level_pending.h.
#include "core/level_pending.h"

#include "core/globals.h"

TItemPtr Pending_Forge_Item(const std::string& name) {               // loot
    for (int i = 1; i <= Master_Item_Count && i < static_cast<int>(Master_Item.size()); ++i)
        if (Master_Item[static_cast<std::size_t>(i)] && Master_Item[static_cast<std::size_t>(i)]->Description == name)
            return TItem::Copy_Master(i);
    return nullptr;
}
