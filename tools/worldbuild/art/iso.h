// The ground grid: 52 x 26 diamonds, rows 13 pixels apart, odd rows shifted
// by 26. A pixel belongs to the diamond of a cell when its centre lies
// strictly inside it; with pixel centres at half-integers no centre ever
// falls on a diamond's border, so the diamonds of a whole map cover every
// pixel exactly once. The ground art, the grid outline and the mouse map
// are all cut with this one rule, which is what makes the pick exact.
#pragma once
#include <cstdlib>
#include "art/canvas.h"

namespace art {

constexpr int kTileW = 52;
constexpr int kTileH = 26;

// Whether pixel (x, y) of a cell (top-left at 0,0) lies on the cell's diamond:
// |2x - 51| + 2 |2y - 25| < 52, the diamond through (26,0) (52,13) (26,26) (0,13).
constexpr bool in_diamond(int x, int y) {
    int a = 2 * x - 51, b = 2 * y - 25;
    return (a < 0 ? -a : a) + 2 * (b < 0 ? -b : b) < 52;
}

// The five diamonds that reach into a cell's 52 x 26 box: the cell's own one
// and its four diagonal neighbours, whose boxes sit 26 across and 13 up or down.
enum class Owner { Centre, UpperLeft, UpperRight, LowerRight, LowerLeft };
struct Offset {
    int dx, dy;
};
constexpr Offset owner_offset(Owner o) {
    switch (o) {
        case Owner::Centre: return {0, 0};
        case Owner::UpperLeft: return {-26, -13};
        case Owner::UpperRight: return {26, -13};
        case Owner::LowerRight: return {26, 13};
        case Owner::LowerLeft: return {-26, 13};
    }
    return {0, 0};
}
// Which of them covers pixel (x, y) of the box.
Owner diamond_owner(int x, int y);

// Fills the cell's diamond, drawn with its box's top-left at (ox, oy).
void fill_diamond(Canvas& c, int ox, int oy, Color col);
// Whether (x, y) lies on the border of the diamond (inside it, with a
// 4-neighbour outside).
bool on_diamond_edge(int x, int y);

// Faces of an isometric box standing on a footprint diamond centred at
// (cx, cy) with half-width hw (half-height hw / 2) and the given height:
// top face lit, left face in between, right face in shadow.
void iso_box(Canvas& c, double cx, double cy, double hw, double height, Color col);
// Same with separate footprint half-widths along the two ground axes:
// `a` along the down-right axis ('\'), `b` along the up-right axis ('/').
void iso_block(Canvas& c, double cx, double cy, double a, double b, double height, Color col);
// An upright cylinder (barrels, pillars, trunks).
void cylinder(Canvas& c, double cx, double cy, double r, double height, Color col);

}  // namespace art
