/*
 * Builds a complete 44-byte RIFF/WAVE header and the 16-bit samples in one memory buffer, then
 * writes the file with a single call.
 */
#include "audio/wav_file.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "common/byte_writer.h"

namespace audio {

bool write_wav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error) {
    // Each mono 16-bit sample takes two bytes; the count is stored in 32 bits.
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    common::Byte_Writer out;
    out.bytes().reserve(44 + data_bytes);
    out.text("RIFF");
    // The RIFF size counts every byte after this field: 36 header bytes plus the data.
    out.u32(36 + data_bytes);
    out.text("WAVEfmt ");
    out.u32(16);                                   // fmt chunk size
    out.u16(1);                                    // PCM
    out.u16(1);                                    // mono
    out.u32(static_cast<uint32_t>(rate));          // sample rate
    out.u32(static_cast<uint32_t>(rate) * 2);      // bytes per second
    out.u16(2);                                    // block align
    out.u16(16);                                   // bits per sample
    out.text("data");
    out.u32(data_bytes);
    for (float s : samples) {
        // Clamping keeps c * 32767 inside int16; 1.5 becomes 32767, -1 becomes -32767, and 0.5
        // rounds to 16384.
        float c = std::clamp(s, -1.0f, 1.0f);
        out.u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    if (!common::write_file(path, out.bytes())) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace audio
