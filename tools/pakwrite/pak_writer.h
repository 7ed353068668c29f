#pragma once
// Writes pack files ("!PAK", version 1 or 0x10001, zlib-compressed entries)
// as the game reads them. Used by qv_pakwrite and by the tests that need
// real packs.
#include <cstdint>
#include <string>
#include <vector>

namespace pakwrite {

struct Source {
    std::string name;  // the entry's name, '/' between folders
    int var_type = 0;
    std::vector<std::uint8_t> data;  // uncompressed
};

// The whole pack file. Throws std::runtime_error for a name that does not
// fit the version's name field (52 bytes in version 1, 256 in 0x10001) or
// that begins or ends with a blank or control character.
std::vector<std::uint8_t> Encode_Pak(const std::vector<Source>& entries, std::uint32_t version);

// Every file below the folder, sorted by relative name, kind by extension.
// A file whose path equals `skip` is left out (the pack being written).
// Throws std::runtime_error when a file cannot be read.
std::vector<Source> Collect_Folder(const std::string& folder, const std::string& skip = "");

// Writes the bytes to the path; false when that fails.
bool Write_File(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace pakwrite
