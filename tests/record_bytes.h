#pragma once
// Record bytes laid out by hand, field by field as the file tables give
// them (little-endian numbers; a "line" is 8-bit text ended by CR LF), so
// that a test compares what the game writes and reads with the layout
// itself rather than with its own writer's output.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

struct TRecord_Bytes {
    std::vector<std::uint8_t> Bytes;

    TRecord_Bytes& Byte(int v) {
        Bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    TRecord_Bytes& Int(std::int32_t v) { return Unsigned(static_cast<std::uint32_t>(v), 4); }
    TRecord_Bytes& Double(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return Unsigned(bits, 8);
    }
    // The text as its bytes (write "\xE9" for a CP1252 "é"), then CR LF.
    TRecord_Bytes& Line(std::string_view text) {
        Bytes.insert(Bytes.end(), text.begin(), text.end());
        Bytes.push_back('\r');
        Bytes.push_back('\n');
        return *this;
    }
    TRecord_Bytes& Append(const TRecord_Bytes& more) {
        Bytes.insert(Bytes.end(), more.Bytes.begin(), more.Bytes.end());
        return *this;
    }

private:
    TRecord_Bytes& Unsigned(std::uint64_t v, int size) {
        for (int k = 0; k < size; ++k) Bytes.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
        return *this;
    }
};
