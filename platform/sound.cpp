// Sounds: the PCM record, telling WAV from Ogg, loading by stream name.
#include "platform/sound.h"

#include <cstring>

#include "platform/stream.h"

namespace plat {

// Keeps the arguments as given with no checks; channels must not be 0 and rate must be above 0,
// since Frames and Length_Ms divide by them.
Sound::Sound(std::vector<std::int16_t> samples, int channels, int rate, bool looped)
    : samples_(std::move(samples)), channels_(channels), rate_(rate), looped_(looped) {}

SoundPtr Decode_Sound(std::span<const std::uint8_t> bytes, bool looped) {
    // A span shorter than the tag never matches, so an empty span returns nullptr.
    auto starts_with = [&](const char* tag) {
        std::size_t n = std::strlen(tag);
        return bytes.size() >= n && std::memcmp(bytes.data(), tag, n) == 0;
    };
    // Only the first four bytes are checked here; Decode_Wav checks for "WAVE" itself.
    if (starts_with("RIFF")) return Decode_Wav(bytes, looped);
    if (starts_with("OggS")) return Decode_Ogg(bytes, looped);
    return nullptr;
}

SoundPtr Load_Sound(std::string_view name, bool looped) {
    std::vector<std::uint8_t> bytes;
    if (!Load_Bytes(name, bytes)) return nullptr;
    return Decode_Sound(bytes, looped);
}

}  // namespace plat
