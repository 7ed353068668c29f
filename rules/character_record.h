#pragma once
// The character record "char": the player's own fields followed by the 93
// item slots of Inventory, as the saved games, the cache and the preset
// characters store it (little-endian numbers, text lines ended by CR LF).
// TEntity::Load reads it from a file and finishes the player.
#include <string>

namespace plat {
class Stream;
}
class TEntity;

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
