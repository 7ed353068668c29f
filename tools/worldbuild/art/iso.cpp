/*
 * Applies the cell-diamond rule of iso.h to ownership, filling and edge tests for one cell, and
 * draws shaded isometric solids from canvas polygons and paint() tests.
 */
#include "art/iso.h"
#include <cmath>

namespace art {

Owner diamond_owner(int x, int y) {
    // Each neighbour is tested by shifting the pixel into that neighbour's own box coordinates.
    for (Owner o : {Owner::Centre, Owner::UpperLeft, Owner::UpperRight, Owner::LowerRight, Owner::LowerLeft}) {
        Offset d = owner_offset(o);
        if (in_diamond(x - d.dx, y - d.dy)) return o;
    }
    return Owner::Centre;  // not reached: the five diamonds cover the box
}

void fill_diamond(Canvas& c, int ox, int oy, Color col) {
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x)
            if (in_diamond(x, y)) c.set(ox + x, oy + y, col);
}

bool on_diamond_edge(int x, int y) {
    return in_diamond(x, y) &&
           (!in_diamond(x - 1, y) || !in_diamond(x + 1, y) || !in_diamond(x, y - 1) || !in_diamond(x, y + 1));
}

void iso_block(Canvas& c, double cx, double cy, double a, double b, double height, Color col) {
    // Ground axes: '\' is (1, 0.5) per unit, '/' is (1, -0.5).
    auto pt = [&](double u, double v, double h) {  // u along '\', v along '/'
        // E.g. pt(a, -b, 0) is (cx + a - b, cy + a/2 + b/2); h lifts a point straight up the
        // screen.
        return Point{cx + u + v, cy + 0.5 * u - 0.5 * v - h};
    };
    Point left = pt(-a, -b, 0), bottom = pt(a, -b, 0), right = pt(a, b, 0);
    Point left_t = pt(-a, -b, height), bottom_t = pt(a, -b, height), right_t = pt(a, b, height),
          back_t = pt(-a, b, height);
    // The side faces go first and the top last, so the top face wins any shared edge pixels.
    c.polygon({left, bottom, bottom_t, left_t}, shade(col, 0.8));
    c.polygon({bottom, right, right_t, bottom_t}, shade(col, 0.6));
    c.polygon({left_t, bottom_t, right_t, back_t}, shade(col, 1.15));
}

void iso_box(Canvas& c, double cx, double cy, double hw, double height, Color col) {
    iso_block(c, cx, cy, hw / 2, hw / 2, height, col);
}

void cylinder(Canvas& c, double cx, double cy, double r, double height, Color col) {
    double ry = r / 2;
    c.paint(
        [&](double x, double y) {
            if (std::abs(x - cx) > r) return false;
            double u = (x - cx) / r, dy = ry * std::sqrt(std::max(0.0, 1 - u * u));
            // The body spans from the lower arc of the base ellipse up to the upper arc of the top
            // ellipse, height pixels higher.
            return y <= cy + dy && y >= cy - height - dy;
        },
        [&](int x, int) {
            double u = (x + 0.5 - cx) / r;
            // Shading runs from 1.35 at the left rim through 1.0 at the axis to 0.65 at the right
            // rim.
            return shade(col, 1.0 - 0.35 * u);
        });
    c.ellipse(cx, cy - height, r, ry, shade(col, 1.2));
}

}  // namespace art
