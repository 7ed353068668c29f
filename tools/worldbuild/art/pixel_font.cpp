/*
 * Renders the 5 x 7 pixel font: glyph_pixel says whether one font pixel is inked, and the drawing
 * functions turn each inked pixel into a scale x scale square on the canvas. Glyph bitmaps come
 * from a table searched by character. Small letters are folded onto capitals first. Accented
 * Windows-1252 capitals are built from a mark table plus the plain letter's bitmap. draw_text
 * visits rows -2 to kGlyphH + 1 so that marks above and cedillas below are reached, and the
 * centred and outlined variants only move the start point and call draw_text again.
 */
#include "art/pixel_font.h"
#include <array>
#include <cstddef>

namespace art {

namespace {
// Each row string holds kGlyphW characters and is read by glyph_pixel as rows[y][x]; a space is
// blank and '#' is ink.
struct Glyph {
    char ch;
    std::array<const char*, 7> rows;
};

// Our own glyph drawings, one string per row, '#' = ink.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", "     ", "  #  "}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {':', {"     ", "  #  ", "     ", "     ", "     ", "  #  ", "     "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
};

// Accented capitals (Windows-1252): the plain letter with a mark in the
// two rows above it, or the cedilla in the two rows below.
enum class Mark { Acute, Grave, Circumflex, Diaeresis, Cedilla };
// Ties a Windows-1252 byte to the plain letter whose drawing it reuses and to the mark painted
// with that letter.
struct Accented {
    unsigned char code;
    char base;
    Mark mark;
};
constexpr Accented kAccented[] = {
    {0xC0, 'A', Mark::Grave}, {0xC2, 'A', Mark::Circumflex}, {0xC7, 'C', Mark::Cedilla},
    {0xC8, 'E', Mark::Grave}, {0xC9, 'E', Mark::Acute},      {0xCA, 'E', Mark::Circumflex},
    {0xCB, 'E', Mark::Diaeresis}, {0xCE, 'I', Mark::Circumflex}, {0xCF, 'I', Mark::Diaeresis},
    {0xD4, 'O', Mark::Circumflex}, {0xD9, 'U', Mark::Grave},  {0xDB, 'U', Mark::Circumflex},
    {0xDC, 'U', Mark::Diaeresis},
};
// Indexed by the Mark value cast to int, so these pairs must stay in the enum's order. For the
// first four marks the two rows are y = -2 and -1; for the cedilla they are y = kGlyphH and
// kGlyphH + 1.
constexpr std::array<const char*, 2> kMarkRows[] = {
    {"   # ", "  #  "},  // acute
    {" #   ", "  #  "},  // grave
    {"  #  ", " # # "},  // circumflex
    {" # # ", "     "},  // diaeresis
    {"  #  ", " #   "},  // cedilla, below the letter
};

// Linear search. nullptr means the byte is not an accented capital, so its pixels come from
// kGlyphs alone.
const Accented* find_accented(unsigned char code) {
    for (const auto& a : kAccented)
        if (a.code == code) return &a;
    return nullptr;
}

// Returns the first entry for ch, or nullptr. glyph_pixel turns nullptr into an empty glyph, so an
// unknown character draws as a blank but still takes a letter's width.
const Glyph* find(char ch) {
    for (const auto& g : kGlyphs)
        if (g.ch == ch) return &g;
    return nullptr;
}
}  // namespace

bool glyph_pixel(char ch, int x, int y) {
    // Folds a-z onto A-Z before any lookup.
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    // Windows-1252 small accented letters sit 0x20 above their capitals.
    const auto code = static_cast<unsigned char>(ch);
    // Bytes from 0xE0 up, other than 0xF7 and 0xFF, move down 0x20 into the capitals' range. A
    // byte that then matches no accented entry just finds no glyph.
    if (code >= 0xE0 && code != 0xF7 && code != 0xFF) ch = static_cast<char>(code - 0x20);
    if (const Accented* a = find_accented(static_cast<unsigned char>(ch))) {
        if (x < 0 || x >= kGlyphW) return false;
        const auto& mark = kMarkRows[static_cast<int>(a->mark)];
        // Maps y onto the mark's two rows. For a mark above, y = -2 gives row 0 and y = -1 gives
        // row 1; for the cedilla, y = 7 gives row 0 and y = 8 gives row 1. Any other y falls
        // outside 0..1 and drops through to the base letter.
        const int row = a->mark == Mark::Cedilla ? y - kGlyphH : y + 2;
        if (row >= 0 && row < 2) return mark[static_cast<std::size_t>(row)][x] == '#';
        // Outside the mark rows the pixel is the plain letter's, so the accented glyph keeps the
        // base drawing in rows 0..6.
        ch = a->base;
    }
    const Glyph* g = find(ch);
    // Coordinates outside 0..4 by 0..6 are blank, which also covers the mark rows of characters
    // that have no mark.
    if (!g || x < 0 || y < 0 || x >= kGlyphW || y >= kGlyphH) return false;
    return g->rows[y][x] == '#';
}

int text_width(std::string_view text, int scale) {
    if (text.empty()) return 0;
    // Each glyph takes kGlyphW + 1 font pixels including its trailing gap, and the last gap is
    // dropped: "AB" at scale 2 gives 2 * 6 * 2 - 2 = 22 pixels.
    return static_cast<int>(text.size()) * (kGlyphW + 1) * scale - scale;
}

void draw_text(Canvas& c, std::string_view text, int x, int y, int scale, Color col) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The advance per character is the same as in text_width, so centred text lines up with
        // what is drawn.
        int gx = x + static_cast<int>(i) * (kGlyphW + 1) * scale;
        // Rows -2, -1, kGlyphH and kGlyphH + 1 reach accents and cedillas, so marks are drawn
        // above y and below y + 7 * scale.
        for (int py = -2; py < kGlyphH + 2; ++py)
            for (int px = 0; px < kGlyphW; ++px)
                if (glyph_pixel(text[i], px, py)) c.rect(gx + px * scale, y + py * scale, scale, scale, col);
    }
}

void draw_text_centred(Canvas& c, std::string_view text, int cx, int y, int scale, Color col) {
    // The start is cx minus half of text_width, with integer division rounding that half down.
    draw_text(c, text, cx - text_width(text, scale) / 2, y, scale, col);
}

void draw_text_outlined(Canvas& c, std::string_view text, int cx, int y, int scale, Color col, Color outline) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) draw_text_centred(c, text, cx + dx * scale, y + dy * scale, scale, outline);
    // The eight neighbour copies, each offset by one font pixel (scale canvas pixels), are drawn
    // first. The main colour then covers their overlap, so only the rim shows the outline.
    draw_text_centred(c, text, cx, y, scale, col);
}

}  // namespace art
