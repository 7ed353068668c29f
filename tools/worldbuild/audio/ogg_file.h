// Writes mono Ogg Vorbis files (libvorbisenc), used for the music. The
// stream's serial number is fixed, so the same samples always give the
// same bytes.
#pragma once
#include <string>
#include <vector>

namespace audio {

// Samples in [-1, 1] (clipped), at `rate` samples per second, encoded at a
// variable bit rate of the given quality (-0.1 to 1). Returns false (with a
// message in *error) when encoding fails or the file cannot be written.
bool write_ogg(const std::string& path, const std::vector<float>& samples, int rate, float quality,
               std::string* error);

}  // namespace audio
