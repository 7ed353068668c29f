#pragma once
// A sound decoded to 16-bit PCM, mono or stereo, from WAV (PCM, 8 or 16
// bits) or Ogg Vorbis bytes. A sound is shared and never changes once made.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace plat {

class Sound {
public:
    // samples interleaved by channel; channels 1 or 2; rate in hertz.
    Sound(std::vector<std::int16_t> samples, int channels, int rate, bool looped);

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    bool Looped() const { return looped_; }
    // Sample frames (one sample per channel each).
    std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    double Length_Ms() const { return 1000.0 * static_cast<double>(Frames()) / rate_; }
    std::span<const std::int16_t> Samples() const { return samples_; }

private:
    std::vector<std::int16_t> samples_;
    int channels_;
    int rate_;
    bool looped_;
};

using SoundPtr = std::shared_ptr<const Sound>;

// Each returns nullptr when the bytes are not a sound it reads whole (a
// length that runs past the bytes present, an unsupported format, no
// samples at all).
SoundPtr Decode_Wav(std::span<const std::uint8_t> bytes, bool looped);
SoundPtr Decode_Ogg(std::span<const std::uint8_t> bytes, bool looped);
// WAV or Ogg Vorbis, told apart by their first bytes.
SoundPtr Decode_Sound(std::span<const std::uint8_t> bytes, bool looped);
// Reads a sound by stream name (see stream.h); nullptr when it cannot be
// opened or decoded.
SoundPtr Load_Sound(std::string_view name, bool looped);

}  // namespace plat
