// Ogg Vorbis decoded whole to 16-bit PCM through libvorbisfile, read from
// memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sound.h"

namespace plat {
namespace {

// The read position that libvorbisfile's callbacks share over the caller's bytes; pos stays within
// 0..bytes.size().
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Works like fread and returns whole items only: with size 4 and 10 bytes left it copies 8 bytes
// and returns 2, and it returns 0 at the end of the bytes.
size_t Mem_Read(void* dst, size_t size, size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    std::size_t items = std::min(count, (f->bytes.size() - f->pos) / size);
    std::memcpy(dst, f->bytes.data() + f->pos, items * size);
    f->pos += items * size;
    return items;
}

// Works like fseek: an unknown whence or a target outside 0..size returns -1 and leaves pos
// unchanged; seeking to exactly the end is allowed.
int Mem_Seek(void* source, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(f->pos);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(f->bytes.size());
    else if (whence != SEEK_SET) return -1;
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes.size())) return -1;
    f->pos = static_cast<std::size_t>(to);
    return 0;
}

long Mem_Tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

// An opened decoder, cleared when it goes.
struct VorbisFile {
    OggVorbis_File vf{};
    bool open = false;
    VorbisFile() = default;
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() {
        if (open) ov_clear(&vf);
    }
};

}  // namespace

SoundPtr Decode_Ogg(std::span<const std::uint8_t> bytes, bool looped) {
    MemoryFile file{bytes};
    // There is no close callback because the bytes belong to the caller; seek and tell let the
    // decoder move around within the whole stream.
    const ov_callbacks callbacks{Mem_Read, Mem_Seek, nullptr, Mem_Tell};
    VorbisFile decoder;
    if (ov_open_callbacks(&file, &decoder.vf, nullptr, 0, callbacks) != 0) return nullptr;
    // Set only after a successful open, so the destructor calls ov_clear on an opened decoder
    // only.
    decoder.open = true;
    OggVorbis_File* vf = &decoder.vf;

    const vorbis_info* info = ov_info(vf, -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) return nullptr;
    const int channels = info->channels;
    const long rate = info->rate;

    std::vector<std::int16_t> samples;
    char buffer[8192];
    for (;;) {
        int section = 0;
        // The arguments ask for little-endian, 2-byte, signed samples, interleaved by channel;
        // section reports which logical stream the bytes came from.
        long got = ov_read(vf, buffer, sizeof buffer, 0 /*little-endian*/, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
        if (got < 0) return nullptr;
        const vorbis_info* now = ov_info(vf, section);
        // Sound holds a single format, so a later section that changes the channel count or the
        // rate rejects the whole sound.
        if (!now || now->channels != channels || now->rate != rate) return nullptr;
        // Bytes are taken in pairs, so an odd last byte is not used.
        for (long i = 0; i + 1 < got; i += 2) {
            auto lo = static_cast<std::uint8_t>(buffer[i]);
            auto hi = static_cast<std::uint8_t>(buffer[i + 1]);
            samples.push_back(static_cast<std::int16_t>(lo | hi << 8));
        }
    }
    if (samples.size() < static_cast<std::size_t>(channels)) return nullptr;
    // A partial last frame is trimmed: 7 samples in stereo become 6.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    return std::make_shared<Sound>(std::move(samples), channels, static_cast<int>(rate), looped);
}

}  // namespace plat
