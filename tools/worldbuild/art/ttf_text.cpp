/*
 * Draws Windows-1252 text with FreeType. decode turns bytes into code points, and walk renders
 * each glyph at the pixel size and hands its bitmap and position to a painter; the public
 * functions are painters over walk. Faces is a process-wide singleton holding the library and the
 * four faces. face() resets the pixel size of the shared face on each call, so a face is only good
 * at that size until the next call.
 */
#include "art/ttf_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace art {

namespace {

// One FreeType library and the four faces, opened on first use and kept
// for the tool's run.
class Faces {
public:
    static Faces& get() {
        static Faces faces;
        return faces;
    }
    FT_Face face(Typeface which, int px) {
        // Faces are keyed by the Typeface value, so the file list must follow the enum's order; at
        // throws for any key outside 0..3.
        FT_Face f = faces_.at(static_cast<int>(which));
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(px));
        return f;
    }

private:
    Faces() {
        // Failing to start FreeType or to open a face ends the process with a message instead of
        // returning.
        if (FT_Init_FreeType(&library_) != 0) fail("FreeType cannot start");
        const char* files[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"};
        for (int i = 0; i < 4; ++i) {
            // QV_FONT_DIR must name the directory holding the DejaVu files.
            const std::string path = std::string(QV_FONT_DIR) + "/" + files[i];
            FT_Face f = nullptr;
            if (FT_New_Face(library_, path.c_str(), 0, &f) != 0) fail("cannot open " + path);
            faces_[i] = f;
        }
    }
    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "qv_worldbuild: %s\n", why.c_str());
        std::exit(1);
    }
    FT_Library library_ = nullptr;
    std::map<int, FT_Face> faces_;
};

// The tools' literals are compiled to Windows-1252 like the game's: one byte
// a character, 0x80 to 0x9F the typographic extras.
std::u32string decode(std::string_view s) {
    static const char32_t extras[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::u32string out;
    for (const char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Bytes 0x80 to 0x9F go through the table; every other byte keeps its value as the code
        // point.
        out.push_back(c >= 0x80 && c < 0xA0 ? extras[c - 0x80] : static_cast<char32_t>(c));
    }
    return out;
}

// Walks the glyphs of a line: paint(bitmap, left, top) for each, pen from x
// on the baseline; returns the advance.
template <typename Paint>
int walk(std::string_view text, Typeface which, int px, int x, int baseline, Paint paint) {
    FT_Face f = Faces::get().face(which, px);
    int pen = x;
    for (const char32_t cp : decode(text)) {
        // A character FreeType cannot load is skipped and adds no advance.
        if (FT_Load_Char(f, cp, FT_LOAD_RENDER) != 0) continue;
        paint(f->glyph->bitmap, pen + f->glyph->bitmap_left, baseline - f->glyph->bitmap_top);
        // The advance is 26.6 fixed point, so >> 6 gives whole pixels. No kerning is applied.
        pen += static_cast<int>(f->glyph->advance.x >> 6);
    }
    return pen - x;
}

int ascender(Typeface which, int px) {
    FT_Face f = Faces::get().face(which, px);
    return static_cast<int>(f->size->metrics.ascender >> 6);
}

}  // namespace

int ttf_width(std::string_view text, Typeface face, int px) {
    // Measures by walking with a painter that does nothing; the glyphs are still rendered.
    return walk(text, face, px, 0, 0, [](const FT_Bitmap&, int, int) {});
}

void draw_ttf(Canvas& c, std::string_view text, Typeface face, int px, int x, int y, Color col) {
    // The baseline sits one ascender below y, which makes y the top of the line box.
    walk(text, face, px, x, y + ascender(face, px), [&](const FT_Bitmap& bm, int left, int top) {
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned column = 0; column < bm.width; ++column) {
                // Rows are pitch bytes apart. Each byte is 8-bit coverage, blended with mix into
                // the pixel already on the canvas.
                const double cover = bm.buffer[row * static_cast<unsigned>(bm.pitch) + column] / 255.0;
                if (cover <= 0) continue;
                const int px_x = left + static_cast<int>(column), px_y = top + static_cast<int>(row);
                c.set(px_x, px_y, mix(c.at(px_x, px_y), col, cover));
            }
    });
}

void draw_ttf_centred(Canvas& c, std::string_view text, Typeface face, int px, int cx, int y, Color col) {
    draw_ttf(c, text, face, px, cx - ttf_width(text, face, px) / 2, y, col);
}

void draw_ttf_outlined(Canvas& c, std::string_view text, Typeface face, int px, int cx, int y, Color col,
                       Color outline) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) draw_ttf_centred(c, text, face, px, cx + dx, y + dy, outline);
    draw_ttf_centred(c, text, face, px, cx, y, col);
}

}  // namespace art
