#pragma once
// Sound files for tests.
#include <cstdint>
#include <string>

// A mono 16-bit WAV file of `ms` milliseconds at 1000 frames a second.
inline std::string Test_Wav(int ms) {
    auto le = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(ms) * 2;
    std::string s = "RIFF";
    le(s, 36 + data, 4);
    s += "WAVEfmt ";
    le(s, 16, 4);
    le(s, 1, 2);      // PCM
    le(s, 1, 2);      // mono
    le(s, 1000, 4);   // frames a second
    le(s, 2000, 4);   // bytes a second
    le(s, 2, 2);      // block
    le(s, 16, 2);     // bits
    s += "data";
    le(s, data, 4);
    s.append(data, '\x10');
    return s;
}
