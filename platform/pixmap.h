#pragma once
// Pixmaps: pictures kept in memory for reading and writing single pixels
// (pick masks, the automap), saving as PNG and turning into images.
// Pixels are ARGB words, 0xAARRGGBB, exactly as the file holds them (no
// mask colour).
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace plat {

class Pixmap {
public:
    // Every pixel 0 (transparent black). Negative sizes count as 0.
    Pixmap(int width, int height);
    Pixmap(int width, int height, std::vector<std::uint32_t> argb);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0 outside the pixmap.
    std::uint32_t Read_Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    // Ignored outside the pixmap.
    void Write_Pixel(int x, int y, std::uint32_t argb) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
    }
    std::span<const std::uint32_t> Pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

using PixmapPtr = std::shared_ptr<Pixmap>;

inline std::uint32_t Argb(int r, int g, int b, int a = 255) {
    auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}
inline int Argb_Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int Argb_Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int Argb_Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
inline int Argb_Alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }

PixmapPtr Create_Pixmap(int width, int height);
// nullptr when the bytes are no PNG.
PixmapPtr Load_Pixmap(std::span<const std::uint8_t> png);
// The same from a stream name; nullptr when it cannot be read.
PixmapPtr Load_Pixmap(std::string_view url);
// Only a picture whose header gives exactly width x height: anything else
// is refused (nullptr) before it is decoded.
PixmapPtr Load_Pixmap_Sized(std::string_view url, int width, int height);
// Writes the pixmap as PNG (zlib level 0..9) through a write stream on the
// path; false when encoding or writing fails.
bool Save_Pixmap(const Pixmap& pixmap, std::string_view path, int compression_level = 5);
// A copy of a rectangle of the back buffer, pixels outside it transparent
// black; nullptr when no screen is open or the size is not positive.
PixmapPtr Grab_Pixmap(int x, int y, int width, int height);

}  // namespace plat
