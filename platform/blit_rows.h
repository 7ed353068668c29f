#pragma once
// Inside the drawing layer only: the row loops behind blit_fast.h. Each
// draws n ARGB8888 pixels of a picture over n of the back buffer the way
// SDL's software blitter does in one of its blend modes, with the same
// arithmetic down to the rounding.
#include <cstdint>

namespace plat::detail {

// Colour and alpha modulation: each channel of the picture, its alpha
// included, times its factor / 255, rounded down, before blending.
struct Modulation {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// The columns of a picture's row from its first to past its last pixel
// that is not transparent black (0); begin == end for a blank row.
struct RowSpan {
    int begin = 0;
    int end = 0;
};

// A picture's rows over the back buffer, drawn in one call: row r of
// `count` draws n pixels from src + r * src_pitch over dst + r * dst_pitch
// (pitches in pixels). With `spans` (one per row, columns counted from
// `spans_skip` columns left of the rows' first pixel), only each row's
// span is drawn: the transparent black around it leaves the back buffer as
// it is in the blends that take a block. A `masked` picture has only
// pixels of alpha 0 or 255.
struct Rows {
    std::uint32_t* dst = nullptr;
    long dst_pitch = 0;
    const std::uint32_t* src = nullptr;
    long src_pitch = 0;
    int count = 0;
    int n = 0;
    const RowSpan* spans = nullptr;
    long spans_skip = 0;
    bool masked = false;
};

// SDL_BLENDMODE_NONE: the picture's pixels as they are, alpha included.
void Copy_Row(std::uint32_t* dst, const std::uint32_t* src, int n);
// SDL_BLENDMODE_NONE with modulation.
void Tint_Copy_Row(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
// SDL_BLENDMODE_BLEND without modulation (every factor 255): SDL has a
// loop of its own for it, weighting by alpha / 256.
void Blend_Plain_Row(std::uint32_t* dst, const std::uint32_t* src, int n);
// SDL_BLENDMODE_BLEND with modulation.
void Blend_Row(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
// SDL_BLENDMODE_ADD, with or without modulation.
void Add_Row(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
// SDL_BLENDMODE_MUL, with or without modulation.
void Multiply_Row(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);

// The same three blends over a block of rows, the loops chosen once.
void Blend_Plain_Rows(const Rows& k);
void Blend_Rows(const Rows& k, Modulation m);
void Add_Rows(const Rows& k, Modulation m);

// One colour over n pixels, as SDL's software renderer fills rectangles and
// draws points in each blend mode: made once from the drawing colour, its
// alpha and the mode, then used for every row.
struct FillColour {
    enum class Kind { Set, Blend, Add, Multiply };
    Kind kind = Kind::Set;
    std::uint32_t r = 0, g = 0, b = 0, a = 255;  // weighted by alpha in Blend and Add
    std::uint32_t pixel = 0;                     // Set: the pixel written
};
// The fill of the colour (r, g, b, a) in an SDL blend mode (SDL_BlendMode
// values: 0 none, 1 blend, 2 add, 8 mul).
FillColour Make_Fill_Colour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, int sdl_blend);
void Fill_Row(std::uint32_t* dst, int n, const FillColour& c);

}  // namespace plat::detail
