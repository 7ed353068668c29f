#pragma once
// One pack file: "!PAK", a version (1 or 0x10001) and zlib-compressed named
// entries, all read and inflated at once. A pack is outside input: every
// count and size is checked against the bytes that are there before
// anything is allocated, and whatever is not a whole, consistent pack
// raises TPakError (core/pak_error.h). So does a pack whose entries would
// inflate to more than a limit all together: it is refused before any of
// them is inflated.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/pak_error.h"
#include "core/pak_item.h"
#include "platform/stream.h"

// One record of the item table of a version 0x10001 pack.
class TTableItem {
public:
    static constexpr int NAME_SIZE = 256;
    static constexpr int ITEM_SIZE = 272;

    std::int32_t Size = 0;      // compressed size of the entry's data
    std::int32_t Offset = 0;    // stored, not used by the reader
    std::int32_t RealSize = 0;  // uncompressed size
    std::int32_t VarType = 0;
    std::string Name;           // trimmed of codes below 33 at both ends

    // Reads one 272-byte record; throws plat::StreamError when it is short.
    void ReadFromStream(plat::Stream& s);
};

// What one pack may inflate to, its entries all together: far above the
// graphics pack of any world of ours, far below what would exhaust memory.
inline constexpr std::uint64_t Pak_Max_Inflated = std::uint64_t(256) << 20;

class TPakFile {
public:
    static constexpr std::uint32_t VERSION_1 = 1;
    static constexpr std::uint32_t VERSION_TABLE = 0x10001;

    std::vector<TPakItemPtr> Items;  // in the order of the file

    // Reads the pack file at path; nullptr when it cannot be opened. Its
    // entries may inflate to max_inflated bytes all together.
    static std::shared_ptr<TPakFile> Create(std::string_view path,
                                            std::uint64_t max_inflated = Pak_Max_Inflated);
    // Reads a pack from the stream's position to its end into Items.
    void ReadFromStream(plat::Stream& s, std::uint64_t max_inflated = Pak_Max_Inflated);
    // The same over bytes in memory.
    void ReadFromBytes(std::span<const std::uint8_t> bytes, std::uint64_t max_inflated = Pak_Max_Inflated);
    // The bytes Items hold, all entries together.
    std::uint64_t Inflated_Size() const;
};
