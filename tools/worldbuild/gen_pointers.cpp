// Pointer family: the mouse pointers the game draws itself. Each pointer's
// tip lies on the hot spot the game gives its image:
//   arrow0000.png .. arrow0007.png  ~50 x 25  walking arrows N, NE, E, SE,
//                                   S, SW, W, NW, flattened like the view;
//                                   tips (25,3) (37,5) (43,12) (37,18)
//                                   (25,22) (13,18) (9,12) (12,6)
//   arrow9.png     16 x 22  plain arrow, tip (3,1)
//   arrow10.png    24 x 20  speech bubble, its tail's end at (0,19): talk
//   arrow11.png    21 x 24  question mark in a ring centred on (10,12): help
//   arrow12.png    24 x 24  sword, point at the top-left corner: melee
//   arrow13.png    24 x 24  arrow, point at the top-left corner: ranged
//   Pointer_Reticle.png 52 x 26  outline of a tile diamond (top-left handle)
#include <algorithm>
#include <cmath>
#include <vector>
#include "art/iso.h"
#include "art/pixel_font.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kArrowFill{236, 204, 112};
constexpr Color kArrowEdge{46, 32, 18};
constexpr Color kPale{240, 236, 224};

Point along(Point from, Point dir, double d) { return {from.x + dir.x * d, from.y + dir.y * d}; }

// A walking arrow from behind the cell's centre to its tip: a shaft and a
// head, filled, with a dark rim one pixel wide.
void walking_arrow(Canvas& c, Point tip) {
    const Point centre{25, 12.5};
    const double dx = tip.x - centre.x, dy = tip.y - centre.y;
    const double len = std::hypot(dx, dy);
    const Point d{dx / len, dy / len}, n{-d.y, d.x};
    const Point tail = along(centre, d, -0.6 * len);
    const double total = std::hypot(tip.x - tail.x, tip.y - tail.y);
    auto shape = [&](double grow, Color col) {
        const double head = std::min(10.0, total * 0.55);
        const Point t = along(tip, d, grow * 0.8);
        const Point neck = along(tip, d, -head);
        const Point back = along(tail, d, -grow);
        const double hw = 6 + grow, sw = 2 + grow;
        c.polygon({t, along(neck, n, hw), along(neck, n, sw), along(back, n, sw), along(back, n, -sw),
                   along(neck, n, -sw), along(neck, n, -hw)},
                  col);
    };
    shape(1.0, kArrowEdge);
    shape(0.0, kArrowFill);
    c.set(static_cast<int>(tip.x), static_cast<int>(tip.y), kArrowEdge);  // the hot spot itself
}

void paint_walking_arrow(Canvas& c, int direction) {
    static constexpr Point kTips[8] = {{25, 3}, {37, 5}, {43, 12}, {37, 18}, {25, 22}, {13, 18}, {9, 12}, {12, 6}};
    walking_arrow(c, kTips[direction]);
}

// Classic arrow pointer, tip at (3, 1).
void paint_plain_arrow(Canvas& c) {
    const std::vector<Point> outer{{3, 0.5}, {3, 18.5}, {7, 14.5}, {10.3, 21.5}, {13.2, 20.2}, {10, 13.5}, {15.2, 13.5}};
    const std::vector<Point> inner{{4, 2.8}, {4, 16}, {7.3, 12.5}, {10.8, 20}, {12, 19.4}, {8.6, 12.4}, {12.8, 12.4}};
    c.polygon(outer, kArrowEdge);
    c.polygon(inner, kPale);
}

// Speech bubble whose tail ends at (0, 19).
void paint_talk(Canvas& c) {
    c.ellipse(14, 8, 10, 7.5, kArrowEdge);
    c.polygon({{0, 19.5}, {5, 11}, {11, 14}}, kArrowEdge);
    c.ellipse(14, 8, 9, 6.5, kPale);
    c.polygon({{1.5, 18}, {6, 11.5}, {10, 13.5}}, kPale);
    for (int i = 0; i < 3; ++i) c.circle(9.5 + 4.5 * i, 8, 1.2, kArrowEdge);
    c.set(0, 19, kArrowEdge);  // the hot spot itself
}

// A question mark in a ring centred on (10, 12).
void paint_help(Canvas& c) {
    c.circle(10.5, 12.5, 10, kArrowEdge);
    c.circle(10.5, 12.5, 8.8, {70, 110, 170});
    draw_text_centred(c, "?", 11, 6, 2, kPale);
}

// A sword whose point is the top-left pixel.
void paint_sword(Canvas& c) {
    c.thick_line(0.5, 0.5, 15, 15, 3.2, kArrowEdge);
    c.thick_line(1, 1, 14.5, 14.5, 1.6, {214, 220, 230});
    c.thick_line(11, 18.5, 18.5, 11, 3, kArrowEdge);  // crossguard
    c.thick_line(11.5, 18, 18, 11.5, 1.5, {200, 160, 60});
    c.thick_line(16, 16, 21.5, 21.5, 3, kArrowEdge);  // grip
    c.thick_line(16.5, 16.5, 21, 21, 1.5, {120, 70, 40});
}

// An arrow whose point is the top-left pixel.
void paint_shot(Canvas& c) {
    c.thick_line(3, 3, 21, 21, 2.2, kArrowEdge);
    c.thick_line(3.5, 3.5, 20.5, 20.5, 1, {150, 110, 60});
    c.polygon({{0, 0}, {8.5, 3.5}, {3.5, 8.5}}, kArrowEdge);
    c.polygon({{1.5, 1.5}, {6.8, 3.8}, {3.8, 6.8}}, {200, 204, 214});
    for (double k : {16.0, 19.0}) {
        c.thick_line(k, k, k - 3, k + 3, 1.5, {200, 60, 50});
        c.thick_line(k, k, k + 3, k - 3, 1.5, {200, 60, 50});
    }
}

// The outline of a tile's diamond.
void paint_tile_marker(Canvas& c) {
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x) {
            if (!in_diamond(x, y)) continue;
            const bool edge = !in_diamond(x - 1, y) || !in_diamond(x + 1, y) || !in_diamond(x, y - 1) ||
                              !in_diamond(x, y + 1) || !in_diamond(x - 2, y) || !in_diamond(x + 2, y);
            if (edge) c.set(x, y, {250, 226, 120});
        }
}

}  // namespace

void add_pointer_images(std::vector<ImageSpec>& out) {
    static const char* const kArrows[8] = {"arrow0000.png", "arrow0001.png", "arrow0002.png", "arrow0003.png",
                                           "arrow0004.png", "arrow0005.png", "arrow0006.png", "arrow0007.png"};
    for (int d = 0; d < 8; ++d)
        out.push_back(single(kArrows[d], 50, 25, [d](Canvas& c) { paint_walking_arrow(c, d); }));
    out.push_back(single("arrow9.png", 16, 22, paint_plain_arrow));
    out.push_back(single("arrow10.png", 24, 20, paint_talk));
    out.push_back(single("arrow11.png", 21, 24, paint_help));
    out.push_back(single("arrow12.png", 24, 24, paint_sword));
    out.push_back(single("arrow13.png", 24, 24, paint_shot));
    out.push_back(single("Pointer_Reticle.png", kTileW, kTileH, paint_tile_marker));
}

}  // namespace world
