/*
 * Builds pack files in memory and writes them to disk. Collect_Folder turns a folder into sorted
 * Source entries. Encode_Pak zlib-compresses each entry and lays out the magic, version and count.
 * Version 1 then has per-entry records with inline data; 0x10001 has a compressed table followed
 * by all the data. Write_File stores the result. Integers are four little-endian bytes and names
 * fill fixed zero-padded fields.
 */
#include "tools/pakwrite/pak_writer.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/pak_var_type.h"

namespace fs = std::filesystem;

namespace pakwrite {
namespace {

constexpr std::size_t V1_NAME_SIZE = 52;
constexpr std::size_t TABLE_NAME_SIZE = 256;

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Bytes below 33 at either end cover space and control characters; bytes 128 and up pass. A name
// that exactly fills the field gets no terminating zero.
void Put_Name(std::vector<std::uint8_t>& out, const std::string& name, std::size_t field) {
    const bool blank_end = !name.empty() && (static_cast<unsigned char>(name.front()) < 33 ||
                                             static_cast<unsigned char>(name.back()) < 33);
    if (name.empty() || name.size() > field || blank_end)
        throw std::runtime_error("name does not fit a pack entry: \"" + name + "\"");
    out.insert(out.end(), name.begin(), name.end());
    // Zero-pads to the field width: "a/b.txt" in the 52-byte field is 7 bytes followed by 45
    // zeros.
    out.resize(out.size() + field - name.size(), 0);
}

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& data) {
    // compressBound gives zlib's worst-case size, so the buffer is large enough. size comes back
    // as the real output length, and the buffer is then cut to it.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    const int rc = compress(out.data(), &size, data.data(), static_cast<uLong>(data.size()));
    if (rc != Z_OK) throw std::runtime_error(std::string("zlib: ") + zError(rc));
    out.resize(size);
    return out;
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::vector<std::uint8_t> Encode_Pak(const std::vector<Source>& entries, std::uint32_t version) {
    std::vector<std::uint8_t> out = {'!', 'P', 'A', 'K'};
    Put32(out, version);
    Put32(out, static_cast<std::uint32_t>(entries.size()));
    // Version 1 interleaves each entry's 52-byte name, type, packed size and plain size with that
    // entry's packed data right after.
    if (version == 1) {
        for (const auto& e : entries) {
            const auto packed = Compress(e.data);
            Put_Name(out, e.name, V1_NAME_SIZE);
            Put32(out, static_cast<std::uint32_t>(e.var_type));
            Put32(out, static_cast<std::uint32_t>(packed.size()));
            Put32(out, static_cast<std::uint32_t>(e.data.size()));
            Append(out, packed);
        }
        return out;
    }
    if (version != 0x10001) throw std::runtime_error("unknown pack version");

    // Offset: where the entry's data starts, counted from the end of the
    // table (the reader does not use it).
    std::vector<std::vector<std::uint8_t>> packed;
    std::vector<std::uint8_t> table;
    std::uint32_t offset = 0;
    for (const auto& e : entries) {
        packed.push_back(Compress(e.data));
        Put32(table, static_cast<std::uint32_t>(packed.back().size()));
        Put32(table, offset);
        Put32(table, static_cast<std::uint32_t>(e.data.size()));
        Put32(table, static_cast<std::uint32_t>(e.var_type));
        Put_Name(table, e.name, TABLE_NAME_SIZE);
        offset += static_cast<std::uint32_t>(packed.back().size());
    }
    // The table is compressed as one block. Its packed and plain sizes follow the count, then
    // comes the packed table, then every entry's data in table order.
    const auto packed_table = Compress(table);
    Put32(out, static_cast<std::uint32_t>(packed_table.size()));
    Put32(out, static_cast<std::uint32_t>(table.size()));
    Append(out, packed_table);
    for (const auto& p : packed) Append(out, p);
    return out;
}

std::vector<Source> Collect_Folder(const std::string& folder, const std::string& skip) {
    const fs::path base(folder);
    std::error_code ec;
    // weakly_canonical also resolves a pack that does not exist yet. With the error_code overloads
    // a failure yields an empty path, which matches no entry.
    const fs::path skip_path = skip.empty() ? fs::path() : fs::weakly_canonical(skip, ec);
    std::vector<std::pair<std::string, fs::path>> files;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file()) continue;
        if (!skip_path.empty() && fs::weakly_canonical(entry.path(), ec) == skip_path) continue;
        // generic_string puts '/' between parts on every host, so names such as "maps/a.map" do
        // not depend on the platform.
        files.emplace_back(entry.path().lexically_relative(base).generic_string(), entry.path());
    }
    // Pairs sort by name first, a plain byte comparison, which fixes entry order from run to run.
    std::sort(files.begin(), files.end());
    std::vector<Source> out;
    for (const auto& [name, path] : files) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        // Opening at the end makes tellg the size. A file that failed to open gets size 0, and its
        // read then fails and throws. An empty file reads zero bytes and is packed empty.
        std::vector<std::uint8_t> data(in ? static_cast<std::size_t>(in.tellg()) : 0);
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
            throw std::runtime_error("cannot read " + path.string());
        out.push_back({name, Pak_Var_Type(name), std::move(data)});
    }
    return out;
}

bool Write_File(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // close flushes the stream, so a failed write shows in the state returned here.
    return static_cast<bool>(out);
}

}  // namespace pakwrite
