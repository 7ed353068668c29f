#pragma once
// Helpers for the pack tests: packs built byte by byte (valid ones by the
// pack writer, broken ones by hand).
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tools/pakwrite/pak_writer.h"

namespace paktest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A pack or other bytes as the text TempFolder::Write takes.
inline std::string S(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

inline void Put32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

inline Bytes Zip(const Bytes& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes out(size);
    compress(out.data(), &size, data.data(), static_cast<uLong>(data.size()));
    out.resize(size);
    return out;
}

// A valid pack of the version with these entries (name, bytes), kind 2.
inline Bytes Pak(std::uint32_t version, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<pakwrite::Source> src;
    for (const auto& [name, data] : entries) src.push_back({name, 2, B(data)});
    return pakwrite::Encode_Pak(src, version);
}

// The start of a pack: magic, version.
inline Bytes Header(std::uint32_t version) {
    Bytes out = B("!PAK");
    Put32(out, version);
    return out;
}

// One version 1 entry with a raw 52-byte name field and the sizes as given.
inline Bytes V1_Entry(const std::string& name_field, std::uint32_t var_type, const Bytes& packed,
                      std::uint32_t c, std::uint32_t r) {
    Bytes out = B(name_field);
    out.resize(52, 0);
    Put32(out, var_type);
    Put32(out, c);
    Put32(out, r);
    Append(out, packed);
    return out;
}

// One 272-byte table record of a version 0x10001 pack.
inline Bytes Table_Record(std::uint32_t size, std::uint32_t offset, std::uint32_t real,
                          std::uint32_t var_type, const std::string& name) {
    Bytes out;
    Put32(out, size);
    Put32(out, offset);
    Put32(out, real);
    Put32(out, var_type);
    Append(out, B(name));
    out.resize(272, 0);
    return out;
}

// A version 0x10001 pack from N, the uncompressed table (compressed here,
// TU given) and the data that follows.
inline Bytes Table_Pak(std::uint32_t n, const Bytes& table, std::uint32_t tu, const Bytes& data) {
    Bytes out = Header(0x10001);
    const Bytes packed = Zip(table);
    Put32(out, n);
    Put32(out, static_cast<std::uint32_t>(packed.size()));
    Put32(out, tu);
    Append(out, packed);
    Append(out, data);
    return out;
}

}  // namespace paktest
