#pragma once
// Inside the drawing layer only: drawing straight into the back buffer.
// Pictures, rectangles and points go through these loops rather than SDL's
// software renderer, whose generic paths are slow; they do its arithmetic
// (as it runs on x86-64) and place and sample pictures as it does, so they
// give the same pixels several times faster. Turned pictures land where
// the renderer puts them and blend as it does, but each pixel takes the
// picture's pixel under its centre, so their outline may differ by a pixel.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/blit_rows.h"

namespace plat::detail {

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
    // Every pixel of alpha 0 or 255 (`masked`), or of alpha 255 (`opaque`).
    bool masked = false;
    bool opaque = false;

    // The texture SDL's renderer holds these pixels in: cutting a scaled
    // picture, SDL may sample one column past the right edge or one row
    // below, which is then whatever lies there in its texture. `texel`
    // reads the texture's pixel at (x, y) counted from pixels[0] (x up to
    // w, y up to h), false where the texture ends; nullptr: nothing is
    // around the pixels.
    bool (*texel)(const void* owner, int key, int x, int y, std::uint32_t& out) = nullptr;
    const void* owner = nullptr;
    int key = 0;          // handed to texel: an image's frame
    int texel_x = 0;      // pixels[0] from the origin texel counts from
    int texel_y = 0;

    bool Texel(int x, int y, std::uint32_t& out) const {
        return texel && texel(owner, key, texel_x + x, texel_y + y, out);
    }
};

// Whether the straight copies apply now: a screen is open and they are
// not turned off. Otherwise the renderer draws.
bool Can_Blit_Pixels();
// Turns the straight copies off (or on again, as they start), so that a
// test can draw the same through the renderer and compare.
void Allow_Straight_Copies(bool allowed);

// Draws the pixels with their top-left corner on the back-buffer pixel
// (x, y), clipped to the viewport, tinted and blended by the drawing state
// (colour, alpha, blend), after whatever the renderer still has queued.
// Only when Can_Blit_Pixels().
void Blit_Pixels(const PixelRect& src, int x, int y);

// The pixels scaled (nearest pixel) to fill `to`, the rectangle SDL's
// renderer would be given, and mirrored across or down; clipped, tinted
// and blended as Blit_Pixels. Only when Can_Blit_Pixels().
void Blit_Scaled(const PixelRect& src, const SDL_FRect& to, bool mirror_x, bool mirror_y);

// The pixels scaled to fill `to` (mirrored within it across or down), then
// turned clockwise by `degrees` about `centre`, counted from to's corner:
// the arguments SDL's renderer takes for a turned copy. Each back-buffer
// pixel whose centre falls on the picture takes the picture's pixel under
// it, tinted and blended as Blit_Pixels. Only when Can_Blit_Pixels().
void Blit_Turned(const PixelRect& src, const SDL_FRect& to, const SDL_FPoint& centre, double degrees, bool mirror_x,
                 bool mirror_y);

// The rectangle, cut to the viewport, in the drawing colour, alpha and
// blend, as SDL's renderer fills it. Only when Can_Blit_Pixels().
void Fill_Pixels(int x, int y, int w, int h);
// The points inside the viewport likewise, each once.
void Plot_Pixels(const SDL_Point* points, int count);

// Fills the whole software back buffer with one colour, viewport or not,
// as SDL's clear does; false (nothing done) when the straight copies do
// not apply. The fill is owed rather than done: each block of the back
// buffer is filled just before the first draw that reaches it (so its
// pixels are in the cache for that draw), and not at all when that draw
// covers the block with pixels of its own, as a picture or fill over the
// whole screen does. Settle_Back_Buffer pays what is still owed.
bool Fill_Back_Buffer(std::uint32_t argb);

// Makes the back buffer whole before it is shown or read: what SDL's
// renderer still holds queued is drawn and the owed fill done.
void Settle_Back_Buffer();

// The fill Fill_Back_Buffer owes, block by block: a bit for each block of
// `block_w` x kClearBlockH pixels, a word for each row of blocks (so the
// blocks are wide enough that a row of them fits in 64 bits).
constexpr int kClearBlockH = 16;
struct OwedClear {
    std::uint32_t colour = 0;
    int block_w = 16;
    int blocks_owed = 0;
    std::vector<std::uint64_t> rows;
};

}  // namespace plat::detail
