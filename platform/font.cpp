// Image fonts: glyphs rendered once through FreeType into one sheet.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/embedded.h"
#include "platform/render_context.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace plat {

namespace {

// Lets a unique_ptr free the FreeType library on every early return in Load_Font. There the face
// pointer is declared after the library, so the face is destroyed first.
struct FtLibraryDeleter {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FtFaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FtLibraryPtr = std::unique_ptr<FT_LibraryRec_, FtLibraryDeleter>;
using FtFacePtr = std::unique_ptr<FT_FaceRec_, FtFaceDeleter>;

// One glyph's coverage (0..255 a pixel) before it goes into the sheet.
struct Coverage {
    int w = 0, h = 0;
    std::vector<std::uint8_t> alpha;
};

// Turns a FreeType bitmap into one byte of coverage a pixel. Rows are stepped by the signed pitch.
// In mono mode bit 7 is the leftmost pixel: x = 10 reads byte 1 with mask 0x20. Grey values are
// scaled by num_grays - 1, so with 16 greys a 15 becomes 255. Any other pixel mode leaves the
// picture sized but blank.
Coverage Read_Bitmap(const FT_Bitmap& bm) {
    Coverage c;
    c.w = static_cast<int>(bm.width);
    c.h = static_cast<int>(bm.rows);
    c.alpha.assign(static_cast<std::size_t>(c.w) * c.h, 0);
    for (int y = 0; y < c.h; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < c.w; ++x) {
            std::uint8_t a = 0;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                a = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                const int levels = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
                a = static_cast<std::uint8_t>(row[x] * 255 / levels);
            }
            c.alpha[static_cast<std::size_t>(y) * c.w + x] = a;
        }
    }
    return c;
}

// The widest sheet row; glyphs go left to right, then on a new shelf.
constexpr int kSheetWidth = 512;

}  // namespace

// The texture holder starts empty; FontTexture::Get uploads the sheet on its first call.
ImageFont::ImageFont(int pixel_size, int line_height, std::array<Glyph, 256> glyphs, int sheet_w,
                     int sheet_h, std::vector<std::uint32_t> sheet)
    : pixel_size_(pixel_size),
      line_height_(line_height),
      glyphs_(glyphs),
      sheet_w_(sheet_w),
      sheet_h_(sheet_h),
      sheet_(std::move(sheet)),
      texture_(std::make_unique<detail::FontTexture>()) {}

ImageFont::~ImageFont() = default;

namespace detail {

// Uploads the CPU sheet on first use, and again whenever the renderer generation changes. A failed
// or empty upload leaves the texture null, so the next call tries again. The row pitch is sheet_w_
// * 4 because each pixel is one 32-bit word.
SDL_Texture* FontTexture::Get(const ImageFont& font) {
    FontTexture& ft = *font.texture_;
    if (ft.generation != Renderer_Generation() || !ft.texture) {
        ft.texture.reset();
        ft.generation = Renderer_Generation();
        if (font.sheet_w_ <= 0 || font.sheet_h_ <= 0) return nullptr;
        ft.texture = Make_Texture(font.sheet_w_, font.sheet_h_);
        if (!ft.texture) return nullptr;
        SDL_UpdateTexture(ft.texture.get(), nullptr, font.sheet_.data(), font.sheet_w_ * 4);
    }
    return ft.texture.get();
}

// Exposes the CPU copy of the sheet, with Texel as a bounds-checked lookup keyed by the owning
// font.
PixelRect FontTexture::Sheet(const ImageFont& font) {
    PixelRect sheet{font.sheet_.data(), font.sheet_w_, font.sheet_w_, font.sheet_h_};
    sheet.texel = &FontTexture::Texel;
    sheet.owner = &font;
    return sheet;
}

// A font has a single sheet, so the frame argument is ignored; reads outside the sheet give false.
bool FontTexture::Texel(const void* owner, int, int x, int y, std::uint32_t& out) {
    const auto& font = *static_cast<const ImageFont*>(owner);
    if (x < 0 || y < 0 || x >= font.sheet_w_ || y >= font.sheet_h_) return false;
    out = font.sheet_[static_cast<std::size_t>(y) * font.sheet_w_ + x];
    return true;
}

}  // namespace detail

FontPtr Load_Font(std::span<const std::uint8_t> ttf, int pixel_size, bool smooth) {
    if (pixel_size <= 0 || ttf.empty()) return nullptr;
    FT_Library lib_raw = nullptr;
    if (FT_Init_FreeType(&lib_raw) != 0) return nullptr;
    FtLibraryPtr lib(lib_raw);
    FT_Face face_raw = nullptr;
    if (FT_New_Memory_Face(lib.get(), ttf.data(), static_cast<FT_Long>(ttf.size()), 0, &face_raw) != 0)
        return nullptr;
    FtFacePtr face(face_raw);

    // A refused size is retried one pixel smaller. Asked for 14 and refused at 14 and 13, the font
    // gets 12, and Pixel_Size reports 12.
    int size = pixel_size;
    while (size > 0 && FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(size)) != 0) --size;
    if (size <= 0) return nullptr;

    const auto& metrics = face->size->metrics;
    // Metrics are 26.6 fixed point. The ascender rounds up and the descender rounds down: 700
    // gives 11, -200 gives -4, so the line height is 15.
    const int ascender = static_cast<int>((metrics.ascender + 63) >> 6);
    const int descender = static_cast<int>(metrics.descender >> 6);  // negative
    const int line_height = std::max(1, ascender - descender);
    // FT_LOAD_RENDER yields a bitmap at once. The mono flags ask for one bit a pixel, which
    // Read_Bitmap decodes.
    const FT_Int32 load = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME));

    std::array<ImageFont::Glyph, 256> glyphs{};
    std::array<Coverage, 256> pictures;
    // Only bytes 32 to 255 are loaded, so glyphs 0 to 31 stay zero with no width. A glyph that
    // fails to load stays zero too.
    for (int c = 32; c < 256; ++c) {
        const char32_t cp = Cp1252_To_Unicode(static_cast<unsigned char>(c));
        const FT_UInt index = FT_Get_Char_Index(face.get(), cp);
        if (FT_Load_Glyph(face.get(), index, load) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        auto& g = glyphs[static_cast<std::size_t>(c)];
        // The 26.6 advance is rounded to the nearest pixel: 448 gives 7 and 480 gives 8.
        g.advance = static_cast<std::int16_t>((slot->advance.x + 32) >> 6);
        g.left = static_cast<std::int16_t>(slot->bitmap_left);
        // bitmap_top is measured up from the baseline, so it is turned into an offset from the
        // line top. With ascender 11 and bitmap_top 9, top is 2.
        g.top = static_cast<std::int16_t>(ascender - slot->bitmap_top);
        pictures[static_cast<std::size_t>(c)] = Read_Bitmap(slot->bitmap);
    }

    // Shelf packing into one sheet.
    int x = 0, y = 0, shelf = 0, sheet_w = 1;
    // A shelf packer places pictures left to right. When x + w would pass 512, the next picture
    // starts a new shelf below the tallest one so far: at x = 500 a 14-wide glyph moves to x = 0.
    // Empty pictures (space) and ones wider than the sheet get no place but keep their advance.
    for (int c = 32; c < 256; ++c) {
        auto& pic = pictures[static_cast<std::size_t>(c)];
        auto& g = glyphs[static_cast<std::size_t>(c)];
        if (pic.w <= 0 || pic.h <= 0 || pic.w > kSheetWidth) continue;
        if (x + pic.w > kSheetWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // Glyph places are 16-bit: a face whose glyphs would stack past that
        // (absurd metrics from a damaged file) keeps the rest as blanks.
        if (y + pic.h > INT16_MAX) continue;
        g.x = static_cast<std::int16_t>(x);
        g.y = static_cast<std::int16_t>(y);
        g.w = static_cast<std::int16_t>(pic.w);
        g.h = static_cast<std::int16_t>(pic.h);
        x += pic.w;
        shelf = std::max(shelf, pic.h);
        sheet_w = std::max(sheet_w, x);
    }
    // The sheet is the widest row by the shelves' total height, at least 1 x 1, so a face with no
    // pictures still gives a transparent 1 x 1 sheet.
    const int sheet_h = std::max(1, y + shelf);
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(sheet_w) * sheet_h, 0);
    for (int c = 32; c < 256; ++c) {
        const auto& pic = pictures[static_cast<std::size_t>(c)];
        const auto& g = glyphs[static_cast<std::size_t>(c)];
        if (g.w <= 0) continue;
        for (int py = 0; py < g.h; ++py)
            for (int px = 0; px < g.w; ++px) {
                const std::uint32_t a = pic.alpha[static_cast<std::size_t>(py) * g.w + px];
                // White where covered; plain transparent black elsewhere.
                sheet[static_cast<std::size_t>(g.y + py) * sheet_w + g.x + px] = a ? (a << 24 | 0x00FFFFFFu) : 0;
            }
    }
    return std::make_shared<ImageFont>(size, line_height, glyphs, sheet_w, sheet_h, std::move(sheet));
}

// Load_Font copies everything into the sheet, so the bytes are freed on return.
FontPtr Load_Font(std::string_view url, int pixel_size, bool smooth) {
    std::vector<std::uint8_t> bytes;
    if (!Load_Bytes(url, bytes)) return nullptr;
    return Load_Font(std::span<const std::uint8_t>(bytes), pixel_size, smooth);
}

// The static is initialized once, thread-safely. If no blob is named "f1.ttf", or it fails to
// load, the null result is kept and never retried.
const FontPtr& Default_Font() {
    static const FontPtr font = [] {
        for (const auto& blob : Embedded_Blobs()) {
            if (blob.name && std::strcmp(blob.name, "f1.ttf") == 0)
                return Load_Font(std::span<const std::uint8_t>(blob.begin, blob.end), 12, true);
        }
        return FontPtr();
    }();
    return font;
}

}  // namespace plat
