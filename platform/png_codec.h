#pragma once
// PNG through libpng, to and from 32-bit ARGB pixels (0xAARRGGBB, one
// std::uint32_t a pixel, rows top to bottom). The values are the file's own:
// no gamma or colour correction, so a pick mask reads back exactly.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat {

struct ArgbPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height
};

// The largest picture decoded: a side of 8192 pixels and 16 Mi pixels in
// all (64 MiB of ARGB), far above any picture of the game. A header that
// asks for more is refused before anything is allocated for it.
inline constexpr int Png_Max_Side = 8192;
inline constexpr std::uint64_t Png_Max_Pixels = 4096u * 4096u;

// Decodes any PNG (palette, grey, 16-bit, with or without alpha); nothing
// when the bytes are not a readable PNG or it is larger than the limits.
std::optional<ArgbPixels> Decode_Png(std::span<const std::uint8_t> bytes);

// The width and height a PNG's header gives, read without decoding;
// nothing when the bytes do not start as a PNG.
struct PngSize {
    int width = 0;
    int height = 0;
    bool operator==(const PngSize&) const = default;
};
std::optional<PngSize> Png_Header_Size(std::span<const std::uint8_t> bytes);

// Encodes 8-bit RGBA at the zlib compression level given (0..9); empty on failure.
std::vector<std::uint8_t> Encode_Png(int width, int height, std::span<const std::uint32_t> argb,
                                     int compression_level);

}  // namespace plat
