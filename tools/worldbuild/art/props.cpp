/*
 * Paints isometric props around a cell's ground point (cx, cy), where a diamond of half-width hw
 * is hw / 2 high. face_point maps face coordinates to canvas points, and face_rect and wall_block
 * use the same mapping. Most props give c.paint a shape test on continuous coordinates and a
 * colour function for each pixel. Props that take an Rng draw from it in a fixed order, so the
 * same generator state gives the same picture.
 */
#include "art/props.h"
#include <cmath>
#include "art/iso.h"

namespace art {

// The left face runs from the left corner (cx - hw, cy) down to the front corner (cx, cy + hw /
// 2), and the right face runs from there up to (cx + hw, cy). With hw = 32, s = 32 and t = 0, the
// left face gives (cx, cy + 16), which is where the right face's s = 0 starts. t lifts the point
// straight up.
Point face_point(Face f, double cx, double cy, double hw, double s, double t) {
    if (f == Face::Left) return {cx - hw + s, cy + s * 0.5 - t};
    return {cx + s, cy + hw * 0.5 - s * 0.5 - t};
}

void face_rect(Canvas& c, Face f, double cx, double cy, double hw, double s0, double t0, double s1, double t1, Color col) {
    // Corners go round the quad in order: (s0, t0), (s1, t0), (s1, t1), (s0, t1).
    c.polygon({face_point(f, cx, cy, hw, s0, t0), face_point(f, cx, cy, hw, s1, t0), face_point(f, cx, cy, hw, s1, t1),
               face_point(f, cx, cy, hw, s0, t1)},
              col);
}

void wall_block(Canvas& c, double cx, double cy, double hw, double height, Material m, Color col, Rng& r) {
    ValueNoise n(r.next());
    // Gives the colour of a side-face point from its s, t and the face's base light. Mortar, gaps
    // and beams return early with their own shade.
    auto texture = [&](double s, double t, double light) {
        double f = light;
        switch (m) {
            case Material::Brick: {
                // Brick courses are 7 high, and every other course is shifted 6 along 12-wide
                // bricks. At t = 10, s = 3 the course is 1 and the offset 6; fmod(10, 7) = 3 and
                // fmod(9, 12) = 9, so the point is not mortar.
                int course = static_cast<int>(t / 7.0);
                double off = (course % 2) * 6.0;
                if (std::fmod(t, 7.0) < 1.0 || std::fmod(s + off, 12.0) < 1.0) return shade(col, light * 0.55);
                // Noise is sampled at the brick's index and course rather than at s, so each whole
                // brick gets one tint.
                f *= 0.9 + 0.2 * n.at(std::floor((s + off) / 12.0) * 3.1, course * 1.7);
                break;
            }
            case Material::Wood:
                if (std::fmod(s, 6.5) < 1.0) return shade(col, light * 0.6);
                f *= 0.9 + 0.2 * n.at(s / 6.5, t / 10.0);
                break;
            case Material::Plaster:
                // The bottom 4 units of the face and a 1.5-wide post every 13 along it are beams
                // in a fixed brown, whatever col is.
                if (t < 4 || std::fmod(s, 13.0) < 1.5) return shade(Color{110, 76, 46}, light);  // timber frame
                f *= 0.95 + 0.1 * n.at(s / 3.0, t / 3.0);
                break;
            case Material::Rock:
                f *= 0.75 + 0.45 * n.fractal(s / 6.0, t / 6.0, 3);
                break;
            case Material::Hedge:
                f *= 0.7 + 0.5 * n.fractal(s / 3.0, t / 3.0, 2);
                break;
        }
        return shade(col, f);
    };
    c.paint(
        [&](double x, double y) {
            if (x < cx - hw || x > cx + hw) return false;
            // yb is the lower edge of the side faces at this x: cy at a side corner and cy + hw /
            // 2 at the front.
            double yb = x < cx ? cy + (x - (cx - hw)) * 0.5 : cy + hw * 0.5 - (x - cx) * 0.5;
            // Together with the line below, this makes the upper limit cy - height - hw / 2 at x =
            // cx and cy - height at the side corners, which traces the back edges of the top
            // diamond.
            double ytop = std::abs(x - cx) / hw * (hw * 0.5);  // top face reaches the corners' height
            return y <= yb && y >= cy - height - hw * 0.5 + ytop;
        },
        [&](int xi, int yi) {
            double x = xi + 0.5, y = yi + 0.5;
            double tc = cy - height;  // centre of the top face
            // Tests for the top diamond centred on (cx, cy - height). That face is lit 1.2, with
            // noise only for rock and hedge.
            if (std::abs(x - cx) / hw + std::abs(y - tc) / (hw * 0.5) < 1.0) {
                double f = 1.2;
                if (m == Material::Rock || m == Material::Hedge) f *= 0.8 + 0.4 * n.fractal(x / 5.0, y / 3.0, 2);
                return shade(col, f);
            }
            if (x < cx) {
                // Inverts face_point for the left face at the pixel centre. The left face is lit
                // 0.85 and the right face 0.6.
                double s = x - (cx - hw), t = cy + s * 0.5 - y;
                return texture(s, t, 0.85);
            }
            double s = x - cx, t = cy + hw * 0.5 - s * 0.5 - y;
            return texture(s, t, 0.6);
        });
}

void rock(Canvas& c, Rng& r, double cx, double cy, double size, Color col) {
    ValueNoise n(r.next());
    c.paint(
        [&](double x, double y) {
            // Normalised offsets from an ellipse centred 0.35 size above cy, with a half-width of
            // size and a half-height of 0.7 size.
            double dx = (x - cx) / size, dy = (y - (cy - size * 0.35)) / (size * 0.7);
            double a = std::atan2(dy, dx);
            // The radius is varied by noise sampled on a circle of radius 2 around (5, 5), so the
            // outline stays continuous where the angle jumps from pi to -pi.
            double rad = 0.8 + 0.25 * n.at(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5);
            // The cut below cy + 0.3 size gives the rock a flat base.
            return dx * dx + dy * dy < rad * rad && y <= cy + size * 0.3;
        },
        [&](int x, int y) {
            // Light falls from 1.15 at the left edge to 0.65 at the right, plus noise; pixels
            // above cy - 0.6 size get 0.15 more.
            double f = 1.15 - 0.5 * (x - cx + size) / (2 * size) + 0.2 * n.at(x / 3.0, y / 3.0);
            if (y < cy - size * 0.6) f += 0.15;
            return shade(col, f);
        });
}

void crate(Canvas& c, double cx, double cy, double hw, double height, Color wood) {
    iso_box(c, cx, cy, hw, height, wood);
    Color dark = shade(wood, 0.45);
    // Edges and a cross brace on each side face.
    c.line(static_cast<int>(cx - hw), static_cast<int>(cy - height), static_cast<int>(cx), static_cast<int>(cy + hw / 2),
           dark);
    // Diagonal across the right face from its top front corner to the right-hand ground corner;
    // the line before it crosses the left face from its top left corner to the front ground
    // corner.
    c.line(static_cast<int>(cx), static_cast<int>(cy + hw / 2 - height), static_cast<int>(cx + hw), static_cast<int>(cy),
           dark);
    // Vertical front edge where the two faces meet.
    c.line(static_cast<int>(cx), static_cast<int>(cy + hw / 2), static_cast<int>(cx), static_cast<int>(cy + hw / 2 - height),
           dark);
}

void barrel(Canvas& c, double cx, double cy, double radius, double height, Color wood) {
    cylinder(c, cx, cy, radius, height, wood);
    Color hoop{70, 70, 76};
    // Two hoops, at 20% and 80% of the height.
    for (double t : {0.2, 0.8}) {
        double y = cy - height * t;
        for (int x = static_cast<int>(cx - radius) + 1; x < cx + radius; ++x) {
            double u = (x + 0.5 - cx) / radius;
            // Each hoop follows an arc that dips radius * 0.5 at the middle. The max keeps sqrt's
            // argument non-negative at the ends.
            c.set(x, static_cast<int>(y + radius * 0.5 * std::sqrt(std::max(0.0, 1 - u * u))), hoop);
        }
    }
    // The lid is a smaller, darker ellipse, 0.75 and 0.35 of the radius.
    c.ellipse(cx, cy - height, radius * 0.75, radius * 0.35, shade(wood, 0.8));
}

void bush(Canvas& c, Rng& r, double cx, double cy, double size, Color leaf) {
    for (int i = 0; i < 9; ++i) {
        double a = r.real(0, 6.283), d = r.real(0, size * 0.55);
        // Leaf clusters fall within size * 0.55 of a point size * 0.55 above cy, squashed to 0.6
        // vertically.
        double bx = cx + std::cos(a) * d, by = cy - size * 0.55 + std::sin(a) * d * 0.6;
        c.circle(bx, by, r.real(size * 0.35, size * 0.55), shade(leaf, r.real(0.75, 1.1)));
    }
    for (int i = 0; i < 10; ++i) {
        double x = cx + r.real(-size * 0.7, size * 0.7), y = cy - r.real(size * 0.2, size * 1.1);
        // Highlights are set only where a leaf is already painted, so none land on the black
        // background.
        if (!c.at(static_cast<int>(x), static_cast<int>(y)).is_black())
            c.set(static_cast<int>(x), static_cast<int>(y), shade(leaf, 1.4));
    }
}

void bones(Canvas& c, Rng& r, double cx, double cy, int count) {
    Color bone{222, 214, 192};
    for (int i = 0; i < count; ++i) {
        double x = cx + r.real(-12, 12), y = cy + r.real(-5, 4), a = r.real(0, 3.14);
        double dx = std::cos(a) * 6, dy = std::sin(a) * 3;
        c.thick_line(x - dx, y - dy, x + dx, y + dy, 2.2, shade(bone, r.real(0.8, 1.05)));
        c.circle(x - dx, y - dy, 1.5, bone);
        c.circle(x + dx, y + dy, 1.5, bone);
    }
    // A skull goes on top: a circle, a jaw rectangle under it and two dark eye pixels.
    double sx = cx + r.real(-4, 4), sy = cy - 3;
    c.circle(sx, sy, 4.5, bone);
    c.rect(static_cast<int>(sx) - 2, static_cast<int>(sy) + 3, 5, 3, shade(bone, 0.9));
    c.set(static_cast<int>(sx) - 2, static_cast<int>(sy), {40, 34, 30});
    c.set(static_cast<int>(sx) + 1, static_cast<int>(sy), {40, 34, 30});
}

void sack(Canvas& c, double cx, double cy, double size, Color cloth) {
    c.paint(
        [&](double x, double y) {
            double dx = (x - cx) / size, dy = (y - (cy - size * 0.7)) / (size * 0.85);
            return dx * dx + dy * dy < 1.0;
        },
        [&](int x, int) { return shade(cloth, 1.15 - 0.4 * (x - cx + size) / (2 * size)); });
    c.rect(static_cast<int>(cx - size * 0.25), static_cast<int>(cy - size * 1.7), static_cast<int>(size * 0.5) + 1,
           static_cast<int>(size * 0.3) + 1, shade(cloth, 0.8));
    c.line(static_cast<int>(cx - size * 0.3), static_cast<int>(cy - size * 1.45), static_cast<int>(cx + size * 0.3),
           static_cast<int>(cy - size * 1.45), {90, 60, 30});
}

void glow(Canvas& c, double cx, double cy, double radius, Color centre) {
    c.paint([&](double x, double y) { return std::hypot(x - cx, (y - cy) * 1.2) < radius; },
            [&](int x, int y) {
                // This is the distance over the radius, with y stretched by 1.2 so the glow is
                // wider than tall. The fade (1 - d)^2 gives 0.25 of the centre at d = 0.5 (200
                // becomes 50) and 0 at the edge.
                double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.2) / radius;
                double f = (1 - d) * (1 - d);
                return Color{clamp_byte(centre.r * f), clamp_byte(centre.g * f), clamp_byte(centre.b * f)};
            });
}

}  // namespace art
