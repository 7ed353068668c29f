#pragma once
// PENDING: what the level change, the saved games and the new game call in
// topics that are not in the game yet. Each stand-in here does the least
// that keeps a map change, a save and a load whole (most do nothing); the
// line names the operation that replaces it. When that topic lands, its
// call goes in place of the stand-in at every use and the stand-in goes.
#include <string>

#include "core/item.h"

// TItem::Forge_Item by name (loot). The stand-in copies the first master
// record of that exact name, as forging by name does, without its quantity
// rules; nullptr when no record has the name.
TItemPtr Pending_Forge_Item(const std::string& name);
