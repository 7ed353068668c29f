// A small 5 x 7 pixel font for the few words and digits painted into
// pictures (titles, button faces, digits). Upper-case letters (small ones
// drawn as capitals), the accented capitals of French in Windows-1252 with
// their marks in the two rows above the letter (the cedilla in the two
// below), digits and a little punctuation; other characters draw as blanks.
#pragma once
#include <string_view>
#include "art/canvas.h"

namespace art {

constexpr int kGlyphW = 5;
constexpr int kGlyphH = 7;

// Whether pixel (x, y) of the glyph for ch is set; y runs from -2 (accents)
// to kGlyphH + 1 (cedilla).
bool glyph_pixel(char ch, int x, int y);
// Width in pixels of a text at the given scale (one blank column between letters).
int text_width(std::string_view text, int scale);
// Draws text with its top-left at (x, y), each font pixel a scale x scale square.
void draw_text(Canvas& c, std::string_view text, int x, int y, int scale, Color col);
// Same, centred on x.
void draw_text_centred(Canvas& c, std::string_view text, int cx, int y, int scale, Color col);
// Text with a one-pixel (scaled) dark outline, readable on any background.
void draw_text_outlined(Canvas& c, std::string_view text, int cx, int y, int scale, Color col, Color outline);

}  // namespace art
