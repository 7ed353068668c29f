/*
 * Shading helpers turn a signed position t in [-1, 1] into a brightness factor for art::shade,
 * with lit giving a soft ramp and shine a harder one. Axis gives a rotated (u, v) frame that
 * paint_along and along use to place shapes along a line. lit_fill and lit_fill_x draw a shape
 * into a scratch mask, measure its bounding box and repaint only the mask's pixels, shaded by
 * where each sits in that box. Every routine here treats a pixel for which is_black() holds as
 * empty. outline works from a copy of the canvas so that rim pixels it adds never feed other rim
 * pixels.
 */
#include "items/style.h"
#include <algorithm>
#include <cmath>

namespace items {

Color lit(Color c, double t) {
    // Clamping first keeps the factor between 0.68 (t = 1) and 1.32 (t = -1), with 1.0 at t = 0,
    // whatever strength the caller multiplied in.
    t = std::clamp(t, -1.0, 1.0);
    return art::shade(c, 1.0 - 0.32 * t);
}

Color shine(Color c, double t) {
    t = std::clamp(t, -1.0, 1.0);
    // The ramp is steeper than lit's: t = -1 gives 1.42 and t = 1 gives 0.58.
    double f = 1.0 - 0.42 * t;
    if (t > -0.65 && t < -0.25) f += 0.28;  // the glint band
    return art::shade(art::mix(c, {255, 255, 255}, t < -0.25 && t > -0.65 ? 0.2 : 0.0), f);
}

// For a zero-length line the direction falls back to (1, 0) and length stays 0, so u_of, v_of and
// at still work. For example, (10, 12) to (33, 33) gives length √970 ≈ 31.14.
Axis::Axis(Point from, Point to) : o(from) {
    double ex = to.x - from.x, ey = to.y - from.y;
    length = std::hypot(ex, ey);
    dx = length > 0 ? ex / length : 1;
    dy = length > 0 ? ey / length : 0;
}

Axis centred(double length, double degrees, double cx, double cy) {
    double a = degrees * 3.14159265358979 / 180.0;
    // The sine is negated so that positive angles put `to` at the smaller y. Length 41 at 45°
    // about (21, 21) gives half-offsets of ±14.5, running from (6.5, 35.5) to (35.5, 6.5).
    double hx = std::cos(a) * length / 2, hy = -std::sin(a) * length / 2;
    return Axis({cx - hx, cy - hy}, {cx + hx, cy + hy});
}

void paint_along(Canvas& c, const Axis& a, const std::function<bool(double, double)>& inside,
                 const std::function<Color(double, double)>& colour) {
    // Every pixel of the canvas is tested, whatever the shape's size. Pixels are overwritten, so a
    // later call paints over an earlier one.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Sampling at the pixel centre (+0.5) keeps shapes symmetric about the axis.
            double u = a.u_of(x + 0.5, y + 0.5), v = a.v_of(x + 0.5, y + 0.5);
            if (inside(u, v)) c.set(x, y, colour(u, v));
        }
}

// Each input point is read as (u, v) = (p.x, p.y) and mapped through Axis::at, which keeps the
// point order for polygon drawing.
std::vector<Point> along(const Axis& a, const std::vector<Point>& uv) {
    std::vector<Point> out;
    out.reserve(uv.size());
    for (const Point& p : uv) out.push_back(a.at(p.x, p.y));
    return out;
}

namespace {

// The box is inclusive on both ends.
struct Box {
    int x0, y0, x1, y1;
};

Box bounds(const Canvas& m) {
    // The box starts inverted, so a mask with no painted pixel leaves x1 at -1, which fill_with
    // checks for.
    Box b{m.width(), m.height(), -1, -1};
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (!m.at(x, y).is_black()) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// The draw callback paints into a blank mask of the same size. Any colour works as long as it is
// not black. An empty shape returns the empty mask and leaves c untouched.
Canvas fill_with(Canvas& c, const std::function<void(Canvas&)>& draw, Color base, double strength, bool diagonal) {
    Canvas mask(c.width(), c.height());
    draw(mask);
    Box b = bounds(mask);
    if (b.x1 < 0) return mask;
    double cx = (b.x0 + b.x1) / 2.0, cy = (b.y0 + b.y1) / 2.0;
    // Half-extents have a floor of 1 so that one-pixel-wide shapes do not divide by zero. For
    // example, a box spanning x 10..20 gives cx = 15 and hw = 5.
    double hw = std::max(1.0, (b.x1 - b.x0) / 2.0), hh = std::max(1.0, (b.y1 - b.y0) / 2.0);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            if (mask.at(x, y).is_black()) continue;
            // In diagonal mode the top-left corner gets (-1 - 1) * 0.6 = -1.2 and the bottom-right
            // +1.2, which lit clamps after scaling by strength. In x-only mode t runs from -1 at
            // the left edge to +1 at the right.
            double t = diagonal ? ((x - cx) / hw + (y - cy) / hh) * 0.6 : (x - cx) / hw;
            c.set(x, y, lit(base, t * strength));
        }
    return mask;
}

}  // namespace

Canvas lit_fill(Canvas& c, const std::function<void(Canvas&)>& draw, Color base, double strength) {
    return fill_with(c, draw, base, strength, true);
}

Canvas lit_fill_x(Canvas& c, const std::function<void(Canvas&)>& draw, Color base, double strength) {
    return fill_with(c, draw, base, strength, false);
}

// f gets the colour already on the canvas, so it can shade whatever an earlier fill laid down.
void over_mask(Canvas& c, const Canvas& mask, const std::function<Color(int, int, Color)>& f) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (!mask.at(x, y).is_black()) c.set(x, y, f(x, y, c.at(x, y)));
}

void chain_mail(Canvas& c, const Canvas& mask) {
    over_mask(c, mask, [](int x, int y, Color now) {
        // Rows of small rings, every other row offset by half a ring.
        int row = y / 2, col = (x + (row % 2) * 2) % 4;
        // The lower row of a ring darkens columns 0 and 3 to 0.62 and dims the rest to 0.9. The
        // upper row brightens column 1 and darkens column 3.
        if (y % 2 == 1) return art::shade(now, col == 0 || col == 3 ? 0.62 : 0.9);
        return col == 1 ? art::shade(now, 1.18) : col == 3 ? art::shade(now, 0.62) : now;
    });
}

// arm pixels are set in each of the four directions; arm = 0 sets only the centre.
void twinkle(Canvas& c, int x, int y, Color col, int arm) {
    c.set(x, y, col);
    for (int k = 1; k <= arm; ++k) {
        c.set(x - k, y, col);
        c.set(x + k, y, col);
        c.set(x, y - k, col);
        c.set(x, y + k, col);
    }
}

void outline(Canvas& c) {
    // Reading from a copy means pixels rimmed in this pass are never treated as shape, so the rim
    // stays one pixel wide.
    Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (!src.at(x, y).is_black()) continue;
            const Color n[4] = {src.at(x - 1, y), src.at(x + 1, y), src.at(x, y - 1), src.at(x, y + 1)};
            int found = 0, r = 0, g = 0, b = 0;
            for (const Color& k : n)
                if (!k.is_black()) ++found, r += k.r, g += k.g, b += k.b;
            if (found == 0) continue;
            Color avg{static_cast<uint8_t>(r / found), static_cast<uint8_t>(g / found), static_cast<uint8_t>(b / found)};
            // The rim colour is the neighbours' average shaded to 0.3 and then mixed 40% toward a
            // fixed near-black.
            c.set(x, y, art::mix(art::shade(avg, 0.3), {16, 13, 12}, 0.4));
        }
}

}  // namespace items
