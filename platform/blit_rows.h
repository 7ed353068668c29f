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

// SDL_BLENDMODE_BLEND without modulation (every factor 255): SDL has a
// loop of its own for it, weighting by alpha / 256.
void Blend_Plain_Row(std::uint32_t* dst, const std::uint32_t* src, int n);
// SDL_BLENDMODE_BLEND with modulation.
void Blend_Row(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
// SDL_BLENDMODE_ADD, with or without modulation.
void Add_Row(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
// SDL_BLENDMODE_MUL, with or without modulation.
void Multiply_Row(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);

}  // namespace plat::detail
