#pragma once
// Building the game's binary files in the tools: numbers little-endian,
// reals as their IEEE bytes, "lines" of 8-bit text ended by CR LF; and
// writing a finished file in one go.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class Byte_Writer {
public:
    void byte(int v) { bytes_.push_back(static_cast<unsigned char>(v)); }
    void u16(int v);
    void i32(std::int32_t v);
    void u32(std::uint32_t v);
    void f32(float v);
    void f64(double v);
    void text(std::string_view s);  // the bytes alone
    void line(std::string_view s);  // the bytes, then CR LF

    const std::vector<unsigned char>& bytes() const { return bytes_; }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

// Writes the bytes as the whole file at path (made or emptied first).
// False when the file cannot be opened or written.
bool write_file(const std::string& path, const void* data, std::size_t size);
inline bool write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
    return write_file(path, bytes.data(), bytes.size());
}
inline bool write_file(const std::string& path, std::string_view bytes) {
    return write_file(path, bytes.data(), bytes.size());
}

}  // namespace common
