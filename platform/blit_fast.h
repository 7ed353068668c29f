#pragma once
// Inside the drawing layer only: copying pictures straight into the
// software back buffer, for the common draw that needs no scaling or
// turning. On a software screen SDL's own blitter is slow as soon as a
// colour or alpha tints the copy; these loops do its arithmetic (as it
// runs on x86-64), so they give the same pixels several times faster.
#include <cstdint>

namespace plat::detail {

// The columns of a picture's row from its first to past its last pixel
// that is not transparent black (0); begin == end for a blank row.
struct RowSpan {
    int begin = 0;
    int end = 0;
};

// Pixels in memory: w x h ARGB pixels from `pixels`, rows `pitch` pixels
// apart. `spans`, when given, has a span for each of the h rows, in columns
// counted from `spans_x` columns left of `pixels`: what lies outside them
// is left out.
struct PixelRect {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int w = 0;
    int h = 0;
    const RowSpan* spans = nullptr;
    int spans_x = 0;
};

// Whether the straight copies apply now: on a software screen, in the
// Mask, Alpha, Light and Shade modes, unless turned off. Otherwise the
// renderer draws.
bool Can_Blit_Pixels();
// Turns the straight copies off (or on again, as they start), so that a
// test can draw the same through the renderer and compare.
void Allow_Straight_Copies(bool allowed);

// Draws the pixels with their top-left corner on the back-buffer pixel
// (x, y), clipped to the viewport, tinted and blended by the drawing state
// (colour, alpha, blend), after whatever the renderer still has queued.
// Only when Can_Blit_Pixels().
void Blit_Pixels(const PixelRect& src, int x, int y);

// Fills the whole software back buffer with one colour, viewport or not,
// as SDL's clear does but keeping the pixels in the cache for what is drawn
// next; false (nothing done) when the straight copies do not apply.
bool Fill_Back_Buffer(std::uint32_t argb);

}  // namespace plat::detail
