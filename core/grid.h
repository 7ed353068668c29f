#pragma once
// The map grid: tile numbers, the eight directions of the staggered
// isometric rows, distances and the free tile next to a tile.
//
// A map has 100 columns and 200 rows; tile = row * 100 + column. Cells are
// 52 x 26 pixel diamonds, rows 13 pixels apart, odd rows shifted 26 pixels
// right. Directions run 1 (north, two rows up) to 8 clockwise; 0 is the
// tile itself.
//
// Off the map: a cell whose column is outside 0..99 or whose row is outside
// 0..199 is not there. Its tile number is Off_Map, Get_Tile gives nullptr
// for it, it is never free and a line over it is blocked. A Map_Tile entry
// that no map has filled yet is treated the same way.
#include <array>

class TTile;

inline constexpr int Map_Columns = 100;
inline constexpr int Map_Rows = 200;
inline constexpr int Map_Size = Map_Columns * Map_Rows;
inline constexpr int Off_Map = -1;

inline constexpr int Tile_Column(int tile) { return tile % Map_Columns; }
inline constexpr int Tile_Row(int tile) { return tile / Map_Columns; }
inline constexpr bool Tile_On_Map(int tile) { return tile >= 0 && tile < Map_Size; }

// The tile at a column and row, or Off_Map when either lies off the map.
inline constexpr int Tile_At(long long column, long long row) {
    if (column < 0 || column >= Map_Columns || row < 0 || row >= Map_Rows) return Off_Map;
    return static_cast<int>(row * Map_Columns + column);
}

// The cell of a tile in Map_Tile; nullptr off the map or before a map is
// loaded. The one gate to Map_Tile for anything computed.
TTile* Get_Tile(int tile);

// One step on the grid: column offset, row offset.
struct TGrid_Step {
    int Column;
    int Row;
};

// Neighbour offsets for directions 0 to 8, for tiles in odd and in even rows.
inline constexpr std::array<TGrid_Step, 9> Neighbor_Offsets_Odd{{
    {0, 0}, {0, -2}, {1, -1}, {1, 0}, {1, 1}, {0, 2}, {0, 1}, {-1, 0}, {0, -1}}};
inline constexpr std::array<TGrid_Step, 9> Neighbor_Offsets_Even{{
    {0, 0}, {0, -2}, {0, -1}, {1, 0}, {0, 1}, {0, 2}, {-1, 1}, {-1, 0}, {-1, -1}}};

// The table for a row's parity.
inline constexpr const std::array<TGrid_Step, 9>& Neighbor_Offsets(int row) {
    return (row & 1) != 0 ? Neighbor_Offsets_Odd : Neighbor_Offsets_Even;
}

// The neighbour of a tile in direction 0 to 8; Off_Map when the tile or its
// neighbour lies off the map or the direction is not 0 to 8.
int Neighbor_Tile(int tile, int direction);

// The direction opposite to 1 to 8 (d + 4 or d - 4).
inline constexpr int Opposite_Direction(int direction) {
    return direction > 4 ? direction - 4 : direction + 4;
}

// Distance in grid pixels with the vertical difference doubled, truncated:
// 52 to the east, west, north and south neighbours, 36 to the diagonal ones.
int Tile_Distance(int a, int b);

// Whether a cell is free: Barrier, Tile_Code and Obj all 0.
bool Free_Cell(const TTile& cell);

// The first free cell (Barrier, Tile_Code and Obj all 0) among the tile and
// its neighbours in directions 1 to 8, in that order. 0 is "no tile": none
// is free (the map's corner tile 0, on its border, reads the same).
int Find_Free_Neighbor(int tile);
