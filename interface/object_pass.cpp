// The object pass: over the working window again, row by row from the top;
// each cell draws, in this order, its object or tree, its creatures, the
// player (at his cell), its wall decal, fire, flame decal, tile effects and
// projectiles, so whatever stands lower on the screen covers what stands
// higher. Objects, wall decals and creatures are picked here, pixel-exactly
// under the pointer.
#include <algorithm>
#include <vector>

#include "core/helpers.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "interface/player_sprite.h"
#include "interface/tile_effects.h"
#include "interface/view_frame.h"
#include "platform/draw.h"
#include "platform/overlap.h"
#include "rules/globals.h"
#include "rules/projectiles.h"

namespace {

// TTile::Flag bits.
constexpr int kFlagEffect = 1;
constexpr int kFlagTrapShown = 2;
constexpr int kFlagBurning = 3;
constexpr int kFlagCreature = 4;
constexpr int kFlagToggledAway = 5;
constexpr int kFlagProjectile = 6;

constexpr int kWallTorchCode = 13;
constexpr int kSignCode = 9;
constexpr int kFlameDecal = 52;
constexpr int kEtherealId = 20;   // drawn unlit, casts no shadow
constexpr int kHeldEffect = 5;
constexpr int kDarkSightEffect = 23;

// A flame (or glow) in white, added to what lies under it.
void Draw_Flame(const plat::ImagePtr& image, float x, float y, int frame) {
    plat::Set_Color(255, 255, 255);
    plat::Set_Blend(plat::Blend::Light);
    plat::Draw_Image(image, x, y, frame);
    plat::Set_Blend(plat::Blend::Alpha);
}

// Whether the pointer's pixel lies on an opaque pixel of the frame as drawn.
bool Under_Pointer(const TView_Frame& f, const plat::ImagePtr& image, float x, float y, int frame) {
    return plat::Image_Rect_Overlap(image, x, y, frame, f.Pointer_X, f.Pointer_Y, 1, 1);
}

// Codes of map objects that are never picked through their object image:
// remains, exits, signs (picked by their decal), wall torches, traps, light
// sources and the like.
bool Object_Pickable(int code) {
    switch (code) {
        case 2: case 6: case 8: case 9: case 12: case 13: case 14: case 25: return false;
        default: return code > 0;
    }
}

// Where a cell is drawn, and its tile.
struct Cell_Place {
    int Tile;
    int X, Y;       // the cell's box corner (x already shaken)
    float Fx, Fy;   // the same with the scroll's fraction, for flames
};

void Draw_Object(const TView_Frame& f, const TTile& cell, const Cell_Place& p) {
    const int obj = cell.Obj;
    const float x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
    if (Bit_Test(cell.Flag, kFlagTrapShown) != 0)
        plat::Set_Color(Red_Of(cell.Shader), 0, 0);
    else
        Set_Colour(cell.Shader);

    // The sheet, frame and lift of objects 1..250; numbers past the end of
    // a sheet draw nothing and pick nothing.
    const plat::ImagePtr* sheet = nullptr;
    int frame = 0;
    float lift = 0;
    if (obj >= 1 && obj <= 100) {
        sheet = &GFX_Tileset_Obj_A;
        frame = obj - 1;
        lift = 26;
        plat::Draw_Image(*sheet, x, y - lift, frame);
    } else if (obj >= 101 && obj <= 160) {
        sheet = &GFX_Tileset_Obj_B;
        frame = obj - 101;
        lift = 52;
        plat::Draw_Image(*sheet, x, y - lift, frame);
        if (obj == 121) Draw_Flame(GFX_Torch_Flame, p.Fx + 24, p.Fy - 40, Torch_Frame + 5 * (p.Tile % 2));
        if (obj == 122) Draw_Flame(GFX_Tileset_Obj_A, p.Fx, p.Fy - 60, 39);
    }
    Set_Colour(cell.Shader);
    if (obj >= 161 && obj <= 250) {
        sheet = &GFX_Tileset_Obj_C;
        frame = obj - 161;
        lift = 52;
        // The player is seen through what stands on his own cell.
        const bool players_cell = Player && p.Tile == Player->Tile;
        if (players_cell) plat::Set_Alpha(0.5f);
        plat::Draw_Image(*sheet, x, y - lift, frame);
        if (players_cell) plat::Set_Alpha(1);
    } else if (obj >= 251 && obj <= 255) {
        constexpr int kTreeFrames[5] = {3, 4, 0, 1, 2};
        plat::Draw_Image(GFX_Trees, x, y - 104, kTreeFrames[obj - 251]);
    }

    if (sheet != nullptr && Object_Pickable(cell.Tile_Code) && Under_Pointer(f, *sheet, x, y - lift, frame)) {
        Hover_Layer = 3;
        Hover_Tile = p.Tile;
        Hover_Tile_X = p.X;
        Hover_Tile_Y = p.Y;
    }
}

// The creatures of this frame sorted by tile, in Entity_List order within a
// tile, so that a cell finds its own without walking the whole list. Filled
// at the start of the pass and emptied at its end; the vector keeps its
// room from frame to frame.
struct Creature_At {
    int Tile;
    std::size_t Order;
    TEntityPtr Who;
};
std::vector<Creature_At>& Creatures_By_Tile() {
    static std::vector<Creature_At> by_tile;
    return by_tile;
}

void Group_Creatures() {
    auto& by_tile = Creatures_By_Tile();
    by_tile.clear();
    std::size_t order = 0;
    for (const TEntityPtr& who : Entity_List) by_tile.push_back({who->Tile, order++, who});
    std::sort(by_tile.begin(), by_tile.end(), [](const Creature_At& a, const Creature_At& b) {
        return a.Tile != b.Tile ? a.Tile < b.Tile : a.Order < b.Order;
    });
}

void Draw_Creatures(TView_Frame& f, const TTile& cell, const Cell_Place& p) {
    const bool dark_sight = Player && Player->Effect[kDarkSightEffect] != 0;
    const auto& by_tile = Creatures_By_Tile();
    auto first = std::lower_bound(by_tile.begin(), by_tile.end(), p.Tile,
                                  [](const Creature_At& c, int tile) { return c.Tile < tile; });
    for (auto at = first; at != by_tile.end() && at->Tile == p.Tile; ++at) {
        const TEntityPtr& who = at->Who;
        Set_Colour(cell.Shader);
        who->Lum = (Red_Of(cell.Shader) + Green_Of(cell.Shader) + Blue_Of(cell.Shader)) / 3;
        const float bx = static_cast<float>(p.X) + who->Ent_Slide_X;
        const float by = static_cast<float>(p.Y) + who->Ent_Slide_Y;
        if (who->ID != kEtherealId) plat::Draw_Image(GFX_Tileset_Base_Decals, bx, by, 2);

        const plat::ImagePtr* sheet =
            who->GFX >= 1 && who->GFX < static_cast<int>(Entity_Image.size()) ? &Entity_Image[static_cast<std::size_t>(who->GFX)]
                                                                            : nullptr;
        const float sx = bx - static_cast<float>(who->XoFF / 2);
        const float sy = by - 26.0f - static_cast<float>(who->YoFF);
        const int frame = who->Frame + (who->Facing - 1) * who->FrameCount;

        // The first creature hit in drawing order wins; one standing on the
        // pointer's tile counts only while none has been hit.
        const bool hit = sheet != nullptr && Under_Pointer(f, *sheet, sx, sy, frame);
        if (hit || (f.Creature_Hits == 0 && f.Pointer_Tile == p.Tile)) ++f.Creature_Hits;
        if (f.Creature_Hits == 1) {
            Hover_Entity = who;
            f.Creature_Hits = 2;
            Draw_Flame(GFX_Reticle, bx, by, Torch_Frame);
            Set_Colour(cell.Shader);
        }

        if (who->ID == kEtherealId) plat::Set_Color(255, 255, 255);
        if (dark_sight) plat::Set_Color(Red_Of(cell.Shader), 255, Blue_Of(cell.Shader));
        if (sheet != nullptr) plat::Draw_Image(*sheet, sx, sy, frame);
        if (who->Effect[kHeldEffect] != 0)
            plat::Draw_Image(FX_Image[11], static_cast<float>(p.X), static_cast<float>(p.Y - 26), 0);
        who->Pixel_X = static_cast<int>(bx);
        who->Pixel_Y = static_cast<int>(by);
    }
}

void Draw_Object_Decal(const TView_Frame& f, const TTile& cell, const Cell_Place& p) {
    if (cell.Tile_Code == kWallTorchCode) {
        const int frame = Torch_Frame + 5 * (p.Tile % 2);
        if (cell.Obj_Decal == 17) Draw_Flame(GFX_Torch_Flame, p.Fx + 36, p.Fy - 15, frame);
        if (cell.Obj_Decal == 18) Draw_Flame(GFX_Torch_Flame, p.Fx + 13, p.Fy - 15, frame);
    }
    Set_Colour(cell.Shader);
    const float x = static_cast<float>(p.X), y = static_cast<float>(p.Y - 52);
    plat::Draw_Image(GFX_Tileset_Obj_Decals, x, y, cell.Obj_Decal - 1);
    if ((cell.Tile_Code == kSignCode || cell.Tile_Code == kWallTorchCode) &&
        Under_Pointer(f, GFX_Tileset_Obj_Decals, x, y, cell.Obj_Decal - 1)) {
        Hover_Layer = 4;
        Hover_Tile = p.Tile;
        Hover_Tile_X = p.X;
        Hover_Tile_Y = p.Y;
    }
}

// The player's cell: (8, 18), or the cell he is drawn in during a step so
// that he lies in the right depth order.
void Player_Cell(int& column, int& row) {
    column = 8;
    row = 18;
    if (!Player) return;
    if (Player->Travel_Dir == 5 && Scroll_Y < -13) row = 20;
    if ((Player->Travel_Dir == 8 || Player->Travel_Dir == 2) && Scroll_Y > 6) column = 7;
}

// The missiles over this cell's tile, rotated to their flight; a glowing
// one is added in white, the others take the cell's light.
void Draw_Projectiles(const TView_Frame& f, const TTile& cell, const Cell_Place& p) {
    for (const TLinePlot& m : LinePlot_List) {
        if (m.CurrentTile != p.Tile || !m.GFXObj) continue;
        if (m.Glow != 0) {
            plat::Set_Color(255, 255, 255);
            plat::Set_Blend(plat::Blend::Light);
        } else {
            Set_Colour(cell.Shader);
        }
        plat::Set_Rotation(m.Angle);
        const int x = m.Steep != 0 ? m.y : m.x;
        const int y = m.Steep != 0 ? m.x : m.y;
        // With the view's slide and scroll like the cell under it, else a missile drifts off its line while they move.
        plat::Draw_Image(m.GFXObj, static_cast<float>(x + Sys->RendXOffset + f.Sx), static_cast<float>(y + f.Sy));
        plat::Set_Rotation(0);
        plat::Set_Blend(plat::Blend::Alpha);
    }
}

void Draw_Cell_Back(TView_Frame& f, const TTile& cell, const Cell_Place& p) {
    if (cell.Obj != 0 && Bit_Test(cell.Flag, kFlagToggledAway) == 0) Draw_Object(f, cell, p);
    if (Bit_Test(cell.Flag, kFlagCreature) != 0) Draw_Creatures(f, cell, p);
}

void Draw_Cell_Front(const TView_Frame& f, const TTile& cell, const Cell_Place& p) {
    if (cell.Obj_Decal > 0) Draw_Object_Decal(f, cell, p);
    if (Bit_Test(cell.Flag, kFlagBurning) != 0) {
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(GFX_Fire_Phase, static_cast<float>(p.X), static_cast<float>(p.Y - 26), Fire_Frame);
    }
    if (cell.Base_Decal == kFlameDecal)
        Draw_Flame(GFX_Torch_Flame, static_cast<float>(p.X + 26), static_cast<float>(p.Y + 13),
                   Torch_Frame + 5 * (p.Tile % 2));
    if (Bit_Test(cell.Flag, kFlagEffect) != 0) Step_Tile_Effects(p.Tile, p.X, p.Y);
    if (Bit_Test(cell.Flag, kFlagProjectile) != 0) Draw_Projectiles(f, cell, p);
}

}  // namespace

void Draw_Object_Pass(TView_Frame& f) {
    Group_Creatures();
    int player_column = 0, player_row = 0;
    Player_Cell(player_column, player_row);
    const int edge_shift = (View_Y & 1) == 0 ? 26 : 0;
    for (int r = f.Ymin; r <= f.Ymax; ++r) {
        const int y = Cell_Y(f, r);
        for (int c = f.Xmin; c <= f.Xmax; ++c) {
            const int x = Cell_X(f, c, r);
            const int tile = Cell_Tile(c, r);
            TTile* cell = Get_Tile(tile);
            Cell_Place p{tile, x, y, 0, 0};
            if (cell != nullptr) {
                p.Fx = static_cast<float>(52 * c - 156 + Sys->RendXOffset + Row_Shift(r)) + Scroll_X;
                p.Fy = static_cast<float>(13 * r) + Scroll_Y;
                // An object being bashed shakes, with everything on its cell.
                if (cell->Obj != 0 && Bit_Test(cell->Flag, kFlagToggledAway) == 0 && tile == Shake_Tile[0]) {
                    ++p.X;
                    p.Fx += 1;
                }
                Draw_Cell_Back(f, *cell, p);
            }
            if (c == player_column && r == player_row && Player) {
                plat::Set_Blend(plat::Blend::Alpha);
                Draw_Player_Sprite();
                plat::Set_Blend(plat::Blend::Alpha);
            }
            if (cell != nullptr) Draw_Cell_Front(f, *cell, p);

            const int column = View_X + c;
            if (column == 2) {
                f.Left_Seen = true;
                f.Left_X = x - edge_shift;
            }
            if (column == 99) {
                f.Right_Seen = true;
                f.Right_X = x - edge_shift;
            }
            if (View_Y + r == 197) {
                f.Bottom_Seen = true;
                f.Bottom_Y = y;
            }
        }
    }
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(1);
    Creatures_By_Tile().clear();
}
