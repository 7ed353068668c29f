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
