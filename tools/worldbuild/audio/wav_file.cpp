#include "audio/wav_file.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace audio {

namespace {
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

bool write_wav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error) {
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    put32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put32(out, 16);                                   // fmt chunk size
    put16(out, 1);                                    // PCM
    put16(out, 1);                                    // mono
    put32(out, static_cast<uint32_t>(rate));          // sample rate
    put32(out, static_cast<uint32_t>(rate) * 2);      // bytes per second
    put16(out, 2);                                    // block align
    put16(out, 16);                                   // bits per sample
    out += "data";
    put32(out, data_bytes);
    for (float s : samples) {
        float c = std::clamp(s, -1.0f, 1.0f);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    std::ofstream f(path, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    f.close();
    if (!f) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace audio
