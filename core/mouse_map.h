#pragma once
// The tile under a pixel of the map view, picked with the mouse map: a
// 52 x 26 mask laid over each 52 x 26 cell of the view, whose red component
// says which diamond a pixel belongs to (50 upper left, 100 upper right,
// 150 lower right, 200 lower left, anything else the cell's own diamond).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/grid.h"

// The mask's pixels as the start-up reads them from "iso_mousemap.png".
struct TMouse_Map {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // ARGB, row by row

    // The red component at (x, y); 0 outside the image.
    int Red_At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return 0;
        const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                                  static_cast<std::size_t>(x);
        if (index >= Pixels.size()) return 0;
        return static_cast<int>((Pixels[index] >> 16) & 0xFFu);
    }
};

inline constexpr int Mouse_Map_Upper_Left = 50;
inline constexpr int Mouse_Map_Upper_Right = 100;
inline constexpr int Mouse_Map_Lower_Right = 150;
inline constexpr int Mouse_Map_Lower_Left = 200;

// The same mask worked out arithmetically (a pixel belongs to the diamond
// that holds its centre). Mouse_Map holds it until the start-up replaces it
// with the image, so the grid works before any image is loaded.
TMouse_Map Diamond_Mouse_Map();

// The tile under pixel (px, py) of the view's drawing space, the view
// starting at column view_x and row view_y; Off_Map when that diamond lies
// off the map. Pixels left of or above the view's origin are picked like
// all others (the cell is found by rounding down). Inline: the line test
// samples many pixels.
inline int Pick_Tile(int px, int py, int view_x, int view_y, const TMouse_Map& mask) {
    // Cell and pixel within it, rounding down.
    auto floor_div = [](long long a, long long b) { return a / b - ((a % b) < 0 ? 1 : 0); };
    const long long cell_x = floor_div(px, 52);
    const long long cell_y = floor_div(py, 26);
    const int in_x = static_cast<int>(px - cell_x * 52);
    const int in_y = static_cast<int>(py - cell_y * 26);

    // The cell's own diamond is in an even view row; its corners belong to
    // the diamonds of the odd rows above and below.
    long long column = cell_x;
    long long row = 2 * cell_y;
    switch (mask.Red_At(in_x, in_y)) {
        case Mouse_Map_Upper_Left: column -= 1; row -= 1; break;
        case Mouse_Map_Upper_Right: row -= 1; break;
        case Mouse_Map_Lower_Right: row += 1; break;
        case Mouse_Map_Lower_Left: column -= 1; row += 1; break;
        default: break;
    }
    column += static_cast<long long>(view_x) + 3;
    row += view_y;
    if ((view_y & 1) != 0 && (row & 1) == 0) column += 1;
    return Tile_At(column, row);
}

// Pick_Tile with the current view (View_X, View_Y) and Mouse_Map.
int Pixel_To_Tile(int x, int y);
