/*
 * Maps tile numbers to cells and neighbours, measures pixel distance and finds a free spot nearby.
 * Every lookup first passes Tile_On_Map or Tile_At, so an off-map number yields nullptr or Off_Map
 * instead of an index out of Map_Tile.
 */
#include "core/grid.h"

#include <cmath>
#include <cstdlib>

#include "core/globals.h"
#include "core/tile.h"

TTile* Get_Tile(int tile) {
    if (!Tile_On_Map(tile)) return nullptr;
    return Map_Tile[static_cast<std::size_t>(tile)].get();
}

int Neighbor_Tile(int tile, int direction) {
    if (!Tile_On_Map(tile) || direction < 0 || direction > 8) return Off_Map;
    const int row = Tile_Row(tile);
    // The row's parity picks the table because odd rows sit half a cell to the right.
    const TGrid_Step step = Neighbor_Offsets(row)[static_cast<std::size_t>(direction)];
    return Tile_At(Tile_Column(tile) + step.Column, row + step.Row);
}

int Tile_Distance(int a, int b) {
    // Map pixels of the tiles' diamonds (their left corners; only the
    // difference counts).
    auto pixel_x = [](int t) {
        long long x = static_cast<long long>(t % Map_Columns) * 52;
        if ((t / Map_Columns) % 2 != 0) x += 26;
        return x;
    };
    auto pixel_y = [](int t) { return static_cast<long long>(t / Map_Columns) * 13; };
    const double dx = static_cast<double>(std::llabs(pixel_x(b) - pixel_x(a)));
    const double dy = static_cast<double>(std::llabs(pixel_y(b) - pixel_y(a)));
    // Example: tiles 0 and 101 (row 1, column 1) give dx = 78 and dy = 13, so sqrt(78² + 26²) is
    // about 82.2, truncated to 82.
    return static_cast<int>(std::sqrt(dx * dx + (2 * dy) * (2 * dy)));
}

bool Free_Cell(const TTile& cell) { return cell.Barrier == 0 && cell.Tile_Code == 0 && cell.Obj == 0; }

int Find_Free_Neighbor(int tile) {
    // Direction 0 is tried first, so the tile itself wins when it is free.
    for (int direction = 0; direction <= 8; ++direction) {
        const int candidate = Neighbor_Tile(tile, direction);
        const TTile* cell = Get_Tile(candidate);
        if (cell != nullptr && Free_Cell(*cell)) return candidate;
    }
    return 0;
}
