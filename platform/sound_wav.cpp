// WAV files: a RIFF "WAVE" with a PCM "fmt " chunk (mono or stereo, 8 or 16
// bits) and a "data" chunk. Every length is checked against the bytes
// present before it is used.
#include <algorithm>
#include <cstring>

#include "platform/sound.h"

namespace plat {
namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool Tag_Is(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

SoundPtr Decode_Wav(std::span<const std::uint8_t> bytes, bool looped) {
    if (bytes.size() < 12 || !Tag_Is(bytes.data(), "RIFF") || !Tag_Is(bytes.data() + 8, "WAVE"))
        return nullptr;
    // The RIFF length bounds the chunks; bytes after it (a tag some tools
    // append) are not ours to read.
    std::uint64_t end = std::min<std::uint64_t>(bytes.size(), 8ull + Le32(bytes.data() + 4));

    const std::uint8_t* fmt = nullptr;
    std::uint32_t fmt_size = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t data_size = 0;
    std::uint64_t pos = 12;
    while ((!fmt || !data) && pos + 8 <= end) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::uint32_t size = Le32(chunk + 4);
        if (size > end - pos - 8) return nullptr;  // runs past the bytes present
        if (!fmt && Tag_Is(chunk, "fmt ")) {
            fmt = chunk + 8;
            fmt_size = size;
        } else if (!data && Tag_Is(chunk, "data")) {
            data = chunk + 8;
            data_size = size;
        }
        pos += 8ull + size + (size & 1u);  // chunks are padded to even lengths
    }
    if (!fmt || !data || fmt_size < 16) return nullptr;

    int format = Le16(fmt);
    int channels = Le16(fmt + 2);
    std::uint32_t rate = Le32(fmt + 4);
    int block = Le16(fmt + 12);
    int bits = Le16(fmt + 14);
    if (format != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return nullptr;
    if (rate == 0 || rate > 0x7fffffffu || block != channels * bits / 8) return nullptr;

    std::size_t frames = data_size / static_cast<std::uint32_t>(block);  // a partial last frame is dropped
    if (frames == 0) return nullptr;
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (bits == 8)
            samples[i] = static_cast<std::int16_t>((int(data[i]) - 128) * 256);
        else
            samples[i] = static_cast<std::int16_t>(Le16(data + 2 * i));
    }
    return std::make_shared<Sound>(std::move(samples), channels, static_cast<int>(rate), looped);
}

}  // namespace plat
