#include "core/line_of_sight.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/globals.h"
#include "core/grid.h"
#include "core/mouse_map.h"
#include "core/tile.h"

namespace {

// The line is walked in map pixels: the view's drawing space with the view
// at column -3, row 0 (where a tile's diamond centre is at
// column * 52 + 26, plus 26 in odd rows, and row * 13 + 13).
constexpr int Map_View_X = -3;
constexpr int Map_View_Y = 0;

constexpr int Sample_Every = 15;

int Centre_X(int tile) {
    return Tile_Column(tile) * 52 + ((Tile_Row(tile) & 1) != 0 ? 26 : 0) + 26;
}

int Centre_Y(int tile) {
    return Tile_Row(tile) * 13 + 13;
}

bool Blocks(int tile, int any_barrier) {
    const TTile* cell = Get_Tile(tile);
    if (cell == nullptr) return true;
    return any_barrier != 0 ? cell->Barrier != 0 : cell->Barrier == 1;
}

}  // namespace

int Line_Blocked(int from, int to, int any_barrier) {
    if (!Tile_On_Map(from) || !Tile_On_Map(to)) return 1;
    int x0 = Centre_X(from), y0 = Centre_Y(from);
    int x1 = Centre_X(to), y1 = Centre_Y(to);

    // Bresenham's walk along the main axis: the error grows by the minor
    // difference each step; when twice the error exceeds the major
    // difference the minor coordinate moves one step toward the end and the
    // error drops by the major difference. Only every 15th pixel is looked
    // at, so the walk jumps 15 steps at a time: the error grows by
    // 15 * minor = jump_moves * major + jump_rest, giving jump_moves moves
    // and at most one more.
    const bool steep = std::abs(x1 - x0) < std::abs(y1 - y0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    const int major = std::abs(x1 - x0);
    const int minor = std::abs(y1 - y0);
    const int main_step = x1 > x0 ? 1 : -1;
    const int minor_step = y1 > y0 ? 1 : -1;
    const int jump_moves = Sample_Every * minor / std::max(major, 1);
    const int jump_rest = Sample_Every * minor - jump_moves * major;

    const TMouse_Map& mask = Mouse_Map;
    int a = x0, b = y0, error = 0;
    int checked = Off_Map - 1;  // no tile yet
    // Steps 1, 16, 31...: the pixel reached after 0, 15, 30... moves.
    for (int k = 0; k < major; k += Sample_Every) {
        const int tile = steep ? Pick_Tile(b, a, Map_View_X, Map_View_Y, mask)
                               : Pick_Tile(a, b, Map_View_X, Map_View_Y, mask);
        if (tile != checked) {
            if (tile != to && Blocks(tile, any_barrier)) return 1;
            checked = tile;
        }
        a += Sample_Every * main_step;
        b += jump_moves * minor_step;
        error += jump_rest;
        if (2 * error > major) {
            b += minor_step;
            error -= major;
        }
    }
    return 0;
}
