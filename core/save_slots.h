#pragma once
// What the save and load screens list for each of the ten slots: the name,
// date and time at the head of its "savename" (core/savename.h), read anew
// each time a screen opens.
#include <array>
#include <string>

#include "core/cache_files.h"

struct TSlot_Entry {
    bool Used = false;  // the slot holds a "savename"
    std::string Name;
    std::string Date;
    std::string Time;
};

using TSlot_Entries = std::array<TSlot_Entry, Save_Slot_Count + 1>;  // slots 1 to 10

// Slots 1 to 10 (element 0 stays unused), each read on its own after
// Recover_Slot: a missing folder or "savename" leaves the slot unused; a
// folder that exists but cannot be listed leaves it unused and logs "Failed
// to read save slot #" + its number (style 2), and the slots after it are
// read all the same. The three lines end at CR LF, a lone LF or the end of
// the file, are cut to 255 bytes, and are empty where the file ends before
// them: a damaged "savename" still lists its slot.
TSlot_Entries Read_Slot_Entries();

// The first three lines of a "savename" record's bytes, as above.
TSlot_Entry Slot_Entry_From(const std::string& bytes);
