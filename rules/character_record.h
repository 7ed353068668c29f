#pragma once
// The character record "char": the player's own fields followed by the 93
// item slots of Inventory, as the saved games, the cache and the preset
// characters store it (little-endian numbers, text lines ended by CR LF).
// TEntity::Load reads it from a file and finishes the player.
#include <array>
#include <memory>
#include <string>

#include "core/inventory.h"

namespace plat {
class Stream;
}
class TEntity;
class TItem;

// The 93 item slots of a record, in Inventory's order.
using TRecord_Items = std::array<std::shared_ptr<TItem>, Inventory_Size>;

// Writes who's record and the 93 item slots of Inventory.
void Write_Character_Record(plat::Stream& out, const TEntity& who);

// Writes the record to the file at path and flushes it; a file that cannot
// be opened or written raises plat::StreamError.
void Save_Character(const std::string& path, const TEntity& who);

// Reads a record into who and Inventory (each slot a fresh item). The four
// last known-spell flags (36 to 39) are read only when the stream has not
// ended after the items; without them they are 0 (not known). A record cut
// short, or an attribute, skill, hit-point or mana value, effect level,
// facing, column, row, portrait, travel-anchor tile or item field out of its
// range, raises plat::StreamError and changes neither who nor Inventory.
void Read_Character_Record(plat::Stream& in, TEntity& who);
// The same into items instead of Inventory: nothing of the game changes,
// so a record can be read and checked before it becomes the player's.
void Read_Character_Record(plat::Stream& in, TEntity& who, TRecord_Items& items);

// What TEntity::Load does once the record is in who and Inventory: the
// derived values (Update_Stats, with its quest hooks against the game's
// records and Player), then Alignment and Mobility 1.
void Finish_Loaded_Character(TEntity& who);
