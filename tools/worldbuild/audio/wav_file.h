// Writes mono 16-bit PCM WAV files (RIFF, little-endian).
#pragma once
#include <string>
#include <vector>

namespace audio {

// Samples in [-1, 1] (clipped), at `rate` samples per second. Returns false
// (with a message in *error) when the file cannot be written.
bool write_wav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error);

}  // namespace audio
