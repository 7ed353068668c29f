/*
 * Encodes values into a growing byte buffer and saves a finished buffer to disk in one write.
 * Every multi-byte writer goes through byte or u32, so all numbers come out low byte first. Floats
 * and doubles are copied bit for bit with memcpy, which keeps NaN and negative zero exactly.
 */
#include "common/byte_writer.h"

#include <cstring>
#include <fstream>

namespace common {

void Byte_Writer::u16(int v) {
    byte(v & 0xFF);
    byte((v >> 8) & 0xFF);
}

void Byte_Writer::u32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k) byte(static_cast<int>((v >> (8 * k)) & 0xFF));
}

void Byte_Writer::i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }

void Byte_Writer::f32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    u32(u);
}

void Byte_Writer::f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int k = 0; k < 8; ++k) byte(static_cast<int>((u >> (8 * k)) & 0xFF));
}

void Byte_Writer::text(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }

void Byte_Writer::line(std::string_view s) {
    text(s);
    byte('\r');
    byte('\n');
}

bool write_file(const std::string& path, const void* data, std::size_t size) {
    // trunc empties an existing file first, so a shorter buffer leaves no old bytes behind.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing before the fail check lets a failed final flush count as a failed write.
    f.close();
    return !f.fail();
}

}  // namespace common
