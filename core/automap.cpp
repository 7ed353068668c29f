/*
 * Keeps one shared automap picture, Automap_Pixmap, and the drawable Automap_Image rebuilt from
 * it. Load_Automap fills the picture from the map's cached file, else the pack picture, else a
 * blank one. Update_Automap paints the cells around the view that the player can see, picking
 * colours by Cartography skill. Write_Automap encodes the current picture as PNG. Each change to
 * the picture ends with Remake_Image, so the drawn image follows it.
 */
#include "core/automap.h"

#include <algorithm>
#include <cstdint>

#include "core/globals.h"
#include "core/level.h"
#include "core/line_of_sight.h"
#include "core/resources.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/png_codec.h"
#include "platform/stream.h"
#include "rules/globals.h"

std::shared_ptr<plat::Pixmap> Automap_Pixmap;
std::shared_ptr<plat::Image> Automap_Image;

namespace {

// Index into Player->NET_SKILL; the level k read there decides which colour rules in Ground_Colour
// and Object_Colour can apply.
constexpr int Cartography = 7;  // the skill that marks the automap

// A picture of exactly the automap's size, or nullptr; any other size is
// refused from the file's header, before it is decoded.
plat::PixmapPtr Load_Fitting(const std::string& url) {
    return plat::Load_Pixmap_Sized(url, Automap_Width, Automap_Height);
}

// With no picture the image is cleared to nullptr rather than left pointing at an older picture.
void Remake_Image() { Automap_Image = Automap_Pixmap ? plat::Image_From_Pixmap(*Automap_Pixmap) : nullptr; }

struct TRgb {
    int r, g, b;
};

// The ground colour for Cartography k, the last rule that applies; false
// when none does.
bool Ground_Colour(const TTile& t, int k, TRgb& c) {
    bool any = false;
    // Each rule that applies overwrites c, so the last applying rule wins. For example, k = 5,
    // Base 20 and Barrier 1 gives {65,169,60}, then {160,160,160}, and finally {126,91,40}.
    const auto take = [&](bool applies, TRgb colour) {
        if (!applies) return;
        c = colour;
        any = true;
    };
    take(k > 2, {65, 169, 60});
    if (k > 4) {
        take(t.Base >= 13 && t.Base <= 78, {160, 160, 160});
        take(t.Barrier == 5, {126, 91, 40});
        take(t.Base >= 126 && t.Base <= 147, {65, 122, 194});
    }
    if (k > 6) {
        take(t.Base >= 79 && t.Base <= 82, {112, 223, 107});
        take((t.Base >= 1 && t.Base <= 8) || (t.Base >= 124 && t.Base <= 125), {161, 121, 63});
    }
    // These two rules need no skill and come last, so at any k they override every skill-gated
    // ground colour.
    take(t.Barrier == 1, {126, 91, 40});
    take(t.Tile_Code == 1, {200, 0, 255});
    return any;
}

// The object colour for Cartography k, likewise.
bool Object_Colour(const TTile& t, int k, TRgb& c) {
    bool any = false;
    const auto take = [&](bool applies, TRgb colour) {
        if (!applies) return;
        c = colour;
        any = true;
    };
    // Same last-wins order. For example, k = 12, Obj 200 and Tile_Code 3 first gives {91,64,26},
    // then ends as {255,230,0}.
    take(k > 1 && t.Obj >= 251 && t.Obj <= 255, {35, 125, 20});
    take(k > 3 && t.Obj >= 161 && t.Obj <= 220, {91, 64, 26});
    if (k > 8) {
        take(t.Obj >= 101 && t.Obj <= 110, {0, 255, 0});
        take(t.Obj >= 19 && t.Obj <= 22, {0, 0, 255});
    }
    take(k > 11 && (t.Tile_Code == 3 || t.Tile_Code == 4), {255, 230, 0});
    take(k > 13 && t.Tile_Code == 2, {255, 0, 0});
    return any;
}

// Each map column is two pixels wide, so both are written. Callers keep x at 198 or below so x + 1
// stays inside the 200-pixel width. Automap_Pixmap must not be null.
void Mark(int x, int row, TRgb c) {
    const std::uint32_t argb = plat::Argb(c.r, c.g, c.b, 255);
    Automap_Pixmap->Write_Pixel(x, row, argb);
    Automap_Pixmap->Write_Pixel(x + 1, row, argb);
}

}  // namespace

void Load_Automap(const std::string& cached_path) {
    plat::PixmapPtr p;
    // An empty path skips the cache. Each later source is tried only when the one before gave
    // nothing or a picture of the wrong size.
    if (!cached_path.empty()) p = Load_Fitting(cached_path);
    if (!p) p = Load_Fitting(GFX_Path + "Automap_Window.png");
    // The last fallback keeps the picture at 200 x 200 in every case.
    if (!p) p = plat::Create_Pixmap(Automap_Width, Automap_Height);
    Automap_Pixmap = std::move(p);
    Remake_Image();
}

void Write_Automap(plat::Stream& out) {
    // A blank picture is made and kept, so something is always written. Automap_Image is not
    // remade here.
    if (!Automap_Pixmap) Automap_Pixmap = plat::Create_Pixmap(Automap_Width, Automap_Height);
    const auto png = plat::Encode_Png(Automap_Pixmap->Width(), Automap_Pixmap->Height(), Automap_Pixmap->Pixels(), 5);
    // An empty encoding counts as failure and nothing is written to out.
    if (png.empty()) throw plat::StreamError("the automap cannot be encoded");
    out.Write(png.data(), png.size());
}

void Update_Automap() {
    // Does nothing before a map is loaded or while there is no player.
    if (!Player || !Automap_Pixmap) return;
    const int k = Player->NET_SKILL[Cartography];
    // Scans a 25-row by 14-column block placed relative to View_Y and View_X.
    for (int r = 7; r <= 31; ++r) {
        for (int c = 1; c <= 14; ++c) {
            // Clamping sends rows and columns past the edges onto the edge cell, so near an edge
            // the same cell can be checked more than once.
            const int row = std::clamp(View_Y + r, 1, 199);
            const int column = std::clamp(View_X + c + 3, 1, 99);
            const int tile = column + row * Map_Columns;
            // Uses the unclamped row. Odd rows are shifted one pixel right: View_Y 0, r 7 and
            // column 14 give x = 1 + 28 = 29.
            const int odd = (View_Y + r) % 2 != 0 ? 1 : 0;
            const TTile* cell = Get_Tile(tile);
            // Cells with no tile, or whose line from the player's tile is blocked, stay unmarked.
            if (cell == nullptr || Line_Blocked(Player->Tile, tile, 0) != 0) continue;
            const int x = std::clamp(odd + 2 * column, 0, 198);
            TRgb colour{};
            if (Ground_Colour(*cell, k, colour)) Mark(x, row, colour);
            // Drawn after the ground colour, so an object colour replaces it on the same two
            // pixels.
            if (Object_Colour(*cell, k, colour)) Mark(x, row, colour);
        }
    }
    // The image and overlay are refreshed once, after every mark of the pass.
    Remake_Image();
    Place_Overlay();
}
