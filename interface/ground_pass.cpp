// The ground pass: over the working window, row by row from the top, each
// cell is lit, keeps its local sound loop going, and (on the map, with a
// ground image) draws its ground, water shimmer, ground decal and grid.
// Traps and remains under the pointer's tile are picked here.
#include <algorithm>

#include "core/resources.h"
#include "interface/globals.h"
#include "interface/view_frame.h"
#include "platform/draw.h"

namespace {

constexpr int kTrapDecal = 54;
constexpr int kRemainsCode = 2;

bool In_Throw_Area(const TView_Frame& f, int tile) {
    const auto end = f.Throw_Area.begin() + f.Throw_Count;
    return std::find(f.Throw_Area.begin(), end, tile) != end;
}

void Draw_Ground_Cell(const TView_Frame& f, const TTile& cell, int tile, int x, int y) {
    Set_Colour(cell.Shader);
    if (Sys->DEVHELP == 1) {
        if (cell.Barrier == 1) plat::Set_Color(255, 0, 0);
        if (cell.Barrier == 5) plat::Set_Color(0, 0, 255);
    }
    if (In_Throw_Area(f, tile)) plat::Set_Color(255, 100, 100);

    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    plat::Draw_Image(GFX_Tileset_Base, fx, fy, cell.Base - 1);
    if (cell.Base > 124) {
        // Neighbouring water runs half a cycle apart.
        plat::Draw_Image(GFX_Water_Phase, fx, fy, tile % 2 == 0 ? Water_Frame_Even : Water_Frame_Odd);
    }
    if (cell.Base_Decal > 0) plat::Draw_Image(GFX_Tileset_Base_Decals, fx, fy, cell.Base_Decal - 1);
    if ((cell.Base_Decal == kTrapDecal || cell.Tile_Code == kRemainsCode) && f.Pointer_Tile == tile) {
        Hover_Layer = 2;
        Hover_Tile = tile;
        Hover_Tile_X = x;
        Hover_Tile_Y = y;
    }
    if (Sys->GameOption[1] != 0 || Sys->CntlKey == 9) plat::Draw_Image(GFX_Grid, fx, fy, 0);
}

}  // namespace

void Draw_Ground_Pass(TView_Frame& f) {
    for (int r = f.Ymin; r <= f.Ymax; ++r) {
        const int y = Cell_Y(f, r);
        const int row = View_Y + r;
        if (row == 4) {
            f.Top_Seen = true;
            f.Top_Y = y;
        }
        for (int c = f.Xmin; c <= f.Xmax; ++c) {
            const int tile = Cell_Tile(c, r);
            TTile* cell = Get_Tile(tile);
            if (cell == nullptr) continue;
            const int x = Cell_X(f, c, r);
            Light_Cell(f, *cell, x, y);
            Update_Local_Sound(*cell, View_X + c, row);
            if (cell->Base != 0) Draw_Ground_Cell(f, *cell, tile, x, y);
        }
    }
}
