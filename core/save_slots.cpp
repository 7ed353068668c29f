/*
 * Reads the head of each slot's "savename" into the list that the save and load screens show.
 * Read_Slot_Entries visits each slot folder in turn after Recover_Slot. It hands the file's bytes
 * to Slot_Entry_From, which takes three lines through Next_Line with one shared cursor.
 */
#include "core/save_slots.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/message_log.h"
#include "core/saved_games.h"
#include "platform/files.h"
#include "platform/stream.h"

namespace {

// A longer line is cut, not split: the rest of it, up to its line end, is skipped.
constexpr std::size_t Line_Cap = 255;

// The line that starts at `at`, up to CR LF, LF or the end; `at` moves past
// its end.
std::string Next_Line(const std::string& bytes, std::size_t& at) {
    if (at >= bytes.size()) return {};
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    // Only a CR right before the LF is dropped; for "ab\r\n", end is 3, stop 2, the line "ab", and
    // at becomes 4.
    if (stop > at && bytes[stop - 1] == '\r') --stop;
    std::string line = bytes.substr(at, std::min(stop - at, Line_Cap));
    at = end + 1;
    return line;
}

}  // namespace

TSlot_Entry Slot_Entry_From(const std::string& bytes) {
    TSlot_Entry entry;
    entry.Used = true;
    std::size_t at = 0;
    entry.Name = Next_Line(bytes, at);
    entry.Date = Next_Line(bytes, at);
    entry.Time = Next_Line(bytes, at);
    return entry;
}

TSlot_Entries Read_Slot_Entries() {
    TSlot_Entries entries{};
    for (int slot = 1; slot <= Save_Slot_Count; ++slot) {
        Recover_Slot(slot);
        const std::string folder = Slot_Dir(slot);
        if (plat::File_Type(folder) != plat::FileType::Folder) continue;
        if (!plat::Folder_Readable(folder)) {
            Add_Message("Failed to read save slot #" + std::to_string(slot), LOG_RED);
            continue;
        }
        const std::vector<std::string> names = plat::List_Folder(folder);
        // The name must appear in the listing before any read, so a folder without "savename"
        // stays unused without a load attempt.
        if (std::find(names.begin(), names.end(), "savename") == names.end()) continue;
        std::vector<std::uint8_t> bytes;
        if (!plat::Load_Bytes(folder + "savename", bytes)) continue;
        entries[static_cast<std::size_t>(slot)] = Slot_Entry_From(std::string(bytes.begin(), bytes.end()));
    }
    return entries;
}
