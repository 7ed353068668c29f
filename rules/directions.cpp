#include "rules/directions.h"

#include <cmath>

#include "core/grid.h"

namespace {

int Screen_X(int tile) { return Tile_Column(tile) * 52 + ((Tile_Row(tile) & 1) != 0 ? 26 : 0); }
int Screen_Y(int tile) { return Tile_Row(tile) * 13; }

}  // namespace

int Direction_Toward(int from_tile, int to_tile) {
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    const double dy = Screen_Y(from_tile) - Screen_Y(to_tile);
    // No view shift: it moves both tiles alike, and would skew every facing while the backpack is open.
    const double dx = Screen_X(from_tile) - Screen_X(to_tile);
    const int a = static_cast<int>(180.0 + std::atan2(dy, dx) * kDegrees);
    // The last bound the angle exceeds picks the direction.
    if (a > 347) return 3;
    if (a > 309) return 2;
    if (a > 229) return 1;
    if (a > 190) return 8;
    if (a > 166) return 7;
    if (a > 128) return 6;
    if (a > 49) return 5;
    if (a > 11) return 4;
    return 3;
}
