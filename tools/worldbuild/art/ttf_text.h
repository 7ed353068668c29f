// Text painted into pictures through FreeType, from the same DejaVu faces
// the game embeds, so accented French words come out whole (the pixel font
// has capitals only). Text is Windows-1252, as the tools' literals are
// compiled; glyph coverage is blended over what the canvas holds, so text
// over black gets a dark soft edge.
#pragma once
#include <string_view>
#include "art/canvas.h"

namespace art {

enum class Typeface { Sans, Sans_Bold, Serif, Serif_Bold };

// Width in pixels of a text at a pixel size.
int ttf_width(std::string_view text, Typeface face, int px);
// Draws a text with the top of its line box at y.
void draw_ttf(Canvas& c, std::string_view text, Typeface face, int px, int x, int y, Color col);
void draw_ttf_centred(Canvas& c, std::string_view text, Typeface face, int px, int cx, int y, Color col);
// Centred, over a one-pixel outline in the second colour.
void draw_ttf_outlined(Canvas& c, std::string_view text, Typeface face, int px, int cx, int y, Color col,
                       Color outline);

}  // namespace art
