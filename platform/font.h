#pragma once
// Image fonts: a TrueType face rendered once through FreeType, at one pixel
// size, into a sheet of the 224 printable CP1252 characters (bytes 32 to
// 255, each taken as its Unicode character). Drawing text then only copies
// glyphs, so text drawn every frame costs no rendering. Bytes below 32 have
// no glyph and no width. Like images, fonts may be made before any screen
// is open.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace plat {

namespace detail {
struct FontTexture;
}

class ImageFont {
public:
    struct Glyph {
        std::int16_t x = 0, y = 0;            // place in the sheet
        std::int16_t w = 0, h = 0;            // size of its picture (0 for a blank)
        std::int16_t left = 0, top = 0;       // picture offset from the pen, line top
        std::int16_t advance = 0;             // pen move
    };

    ImageFont(int pixel_size, int line_height, std::array<Glyph, 256> glyphs, int sheet_w,
              int sheet_h, std::vector<std::uint32_t> sheet);
    ~ImageFont();
    ImageFont(const ImageFont&) = delete;
    ImageFont& operator=(const ImageFont&) = delete;

    // The size that was granted (the one asked for, or smaller when refused).
    int Pixel_Size() const { return pixel_size_; }
    int Line_Height() const { return line_height_; }
    int Text_Width(std::string_view text) const {
        int w = 0;
        for (unsigned char c : text) w += glyphs_[c].advance;
        return w;
    }
    const Glyph& Glyph_Of(unsigned char c) const { return glyphs_[c]; }

private:
    friend struct detail::FontTexture;
    int pixel_size_;
    int line_height_;
    std::array<Glyph, 256> glyphs_;
    int sheet_w_;
    int sheet_h_;
    std::vector<std::uint32_t> sheet_;  // white, coverage in alpha
    std::unique_ptr<detail::FontTexture> texture_;
};

using FontPtr = std::shared_ptr<ImageFont>;

// A font from TrueType bytes (copied as needed; they need not outlive the
// call) at a pixel size, smoothed (grey edges) or not (one-bit glyphs).
// When the face refuses the size, one pixel less is tried, down to 1.
// nullptr when the size is 0 or less or the bytes are no usable face.
FontPtr Load_Font(std::span<const std::uint8_t> ttf, int pixel_size, bool smooth);
// The same from a stream name ("incbin::incbin/f1.ttf"); nullptr when it cannot be read.
FontPtr Load_Font(std::string_view url, int pixel_size, bool smooth);
// The built-in font: the embedded "f1.ttf" at 12 pixels, smoothed; made on
// first use, nullptr only if that face is not linked in.
const FontPtr& Default_Font();

}  // namespace plat
