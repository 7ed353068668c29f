// Effect family: flames, burning tiles and the effect sprites (FX_Image 0
// to 15). The effect sprites are mostly drawn tinted and added onto the
// screen, so they are white or grey on black; black stays transparent.
//
// Torch_Flame3.png: 18 x 30 cells, 5 per row: row 0 and row 1 are the two
// flame variants, columns the five animation steps; the flame's foot is at
// (9, 30), its drawing handle.
// Fire_Phase.png: 52 x 52 cells in one row of 10: flames rising from the
// diamond in the bottom 26 rows of the cell.
#include <cmath>
#include "art/iso.h"
#include "art/props.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr double kTau = 6.283185307179586;

// Colour of a flame at heat h (0 cool edge .. 1 core).
Color flame_colour(double h) {
    if (h > 0.8) return {255, 250, 210};
    if (h > 0.55) return {255, 210, 90};
    if (h > 0.3) return {240, 130, 40};
    return {180, 60, 20};
}

// A teardrop flame with its foot at (fx, fy), height h and half-width w,
// wavering by `sway` at its tip.
void flame(Canvas& c, double fx, double fy, double w, double h, double sway) {
    c.paint(
        [&](double x, double y) {
            double t = (fy - y) / h;  // 0 at the foot, 1 at the tip
            if (t < 0 || t > 1) return false;
            double centre = fx + sway * t * t;
            double half = w * std::sin(3.141592653589793 * std::pow(t, 0.6)) * (1 - t * 0.35);
            return std::abs(x - centre) < half;
        },
        [&](int xi, int yi) {
            double x = xi + 0.5, y = yi + 0.5, t = (fy - y) / h;
            double centre = fx + sway * t * t;
            double half = std::max(0.5, w * std::sin(3.141592653589793 * std::pow(t, 0.6)) * (1 - t * 0.35));
            double heat = (1 - std::abs(x - centre) / half) * (1 - t * 0.8);
            return flame_colour(heat * 1.3);
        });
}

void paint_torch_flame(Canvas& c, int frame) {
    const int step = frame % 5, variant = frame / 5;
    static constexpr double kHeight[2][5] = {{24, 27, 25, 28, 26}, {26, 23, 27, 24, 28}};
    static constexpr double kSway[2][5] = {{-1.5, 1, 2, -1, 0.5}, {1.5, -2, 0, 1.5, -1}};
    flame(c, 9, 29.5, variant ? 5.5 : 6.5, kHeight[variant][step], kSway[variant][step]);
}

void paint_fire_phase(Canvas& c, int frame) {
    Rng r("Fire_Phase.png", 0);  // the same tongues in every frame, moving in phase
    struct Tongue {
        double x, y, w, h, speed, phase;
    };
    std::vector<Tongue> tongues;
    for (int i = 0; i < 9; ++i) {
        double x = r.real(10, 42), y = r.real(31, 47);
        if (!in_diamond(static_cast<int>(x), static_cast<int>(y) - 26)) continue;
        tongues.push_back({x, y, r.real(3.5, 6), r.real(14, 26), r.real(1, 2), r.real(0, kTau)});
    }
    // Embers on the ground first.
    for (int y = 26; y < 52; ++y)
        for (int x = 0; x < 52; ++x)
            if (in_diamond(x, y - 26) && r.chance(0.25)) c.set(x, y, r.chance(0.5) ? Color{150, 50, 16} : Color{90, 30, 12});
    for (const auto& t : tongues) {
        double ph = t.phase + frame * kTau / 10 * t.speed;
        double h = t.h * (0.75 + 0.25 * std::sin(ph));
        flame(c, t.x, t.y, t.w, h, 3 * std::sin(ph * 1.3));
    }
}

// --- FX_Image sprites -------------------------------------------------------

void soft_dot(Canvas& c, double cx, double cy, double r, double peak) {
    c.paint([&](double x, double y) { return std::hypot(x - cx, y - cy) < r; },
            [&](int x, int y) { return grey(peak * (1 - std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r) + 0.05); });
}

// A star with `points` rays and a bright centre, in colour col.
void star(Canvas& c, double cx, double cy, double radius, int points, Color col) {
    c.paint(
        [&](double x, double y) {
            double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
            if (d >= radius) return false;
            double a = std::atan2(dy, dx);
            double ray = std::pow(std::abs(std::cos(a * points / 2.0)), 6.0);
            return d < radius * (0.25 + 0.75 * ray);
        },
        [&](int x, int y) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            double f = 1.0 - 0.8 * d;
            return Color{clamp_byte(col.r * f + 255 * (1 - d) * 0.3), clamp_byte(col.g * f + 255 * (1 - d) * 0.3),
                         clamp_byte(col.b * f + 255 * (1 - d) * 0.3)};
        });
}

}  // namespace

void add_effect_images(std::vector<ImageSpec>& out) {
    out.push_back(sheet("Torch_Flame3.png", 18, 30, 10, 5, paint_torch_flame));
    out.push_back(sheet("Fire_Phase.png", 52, 52, 10, 10, paint_fire_phase));

    // FX_Image 0: the picking point; it must not be black.
    out.push_back(single("pixelpoint.png", 1, 1, [](Canvas& c) { c.set(0, 0, {255, 255, 255}); }));
    // 1: particles of blood, dust and splashes.
    out.push_back(single("fx_element.png", 6, 6, [](Canvas& c) { soft_dot(c, 3, 3, 3, 1.0); }));
    // 2: a puff of smoke.
    out.push_back(single("fx_element_smoke.png", 24, 24, [](Canvas& c) {
        ValueNoise n(hash_name("fx_element_smoke.png"));
        c.paint([](double x, double y) { return std::hypot(x - 12, y - 12) < 12; },
                [&](int x, int y) {
                    double d = std::hypot(x + 0.5 - 12, y + 0.5 - 12) / 12;
                    return grey((1 - d) * (0.35 + 0.35 * n.fractal(x / 4.0, y / 4.0, 2)) + 0.03);
                });
    }));
    // 3: a gib, a lump of flesh (top-left handle).
    out.push_back(single("fx_gib.png", 8, 8, [](Canvas& c) {
        c.ellipse(4, 4, 3.5, 2.8, grey(0.55));
        c.ellipse(3, 3, 1.6, 1.2, grey(0.85));
    }));
    // 4: a blast of light.
    out.push_back(single("fx_blast.png", 48, 48, [](Canvas& c) {
        star(c, 24, 24, 24, 8, {255, 255, 255});
        soft_dot(c, 24, 24, 10, 1.0);
    }));
    // 5: a column of light standing on the tile, handle (26, 52) at its foot.
    out.push_back(single("fx_divine.png", 52, 52, [](Canvas& c) {
        c.paint([](double x, double) { return std::abs(x - 26) < 12; },
                [](int x, int y) {
                    double across = 1 - std::abs(x + 0.5 - 26) / 12;
                    double up = 0.4 + 0.6 * (y + 0.5) / 52;
                    return grey(across * across * up + 0.02);
                });
    }));
    // 6-8, 14: coloured and white sparkles. Most effects shrink them to a
    // few pixels; at full size the blue and white ones are the glow around
    // a head-up display button, reaching past its 40 x 33 face.
    out.push_back(single("gfx_red_star.png", 64, 64, [](Canvas& c) { star(c, 32, 32, 32, 4, {255, 60, 40}); }));
    out.push_back(single("gfx_green_star.png", 64, 64, [](Canvas& c) { star(c, 32, 32, 32, 4, {60, 255, 80}); }));
    out.push_back(single("gfx_blue_star.png", 64, 64, [](Canvas& c) { star(c, 32, 32, 32, 4, {70, 120, 255}); }));
    // 9: a firefly.
    out.push_back(single("menu_firefly.png", 8, 8, [](Canvas& c) {
        c.paint([](double x, double y) { return std::hypot(x - 4, y - 4) < 4; },
                [](int x, int y) {
                    double f = 1 - std::hypot(x + 0.5 - 4, y + 0.5 - 4) / 4;
                    return Color{clamp_byte(230 * f + 4), clamp_byte(255 * f + 4), clamp_byte(120 * f + 2)};
                });
    }));
    // 10: a bubble.
    out.push_back(single("bubble.png", 12, 12, [](Canvas& c) {
        c.ring(6, 6, 5.5, 1.2, grey(0.75));
        c.circle(4, 4, 1.3, grey(1.0));
    }));
    // 11: roots holding a creature (top-left handle, drawn at the tile's y - 26).
    out.push_back(single("fx_entangle.png", 52, 52, [](Canvas& c) {
        Rng r("fx_entangle.png", 0);
        for (int i = 0; i < 9; ++i) {
            double x = r.real(12, 40), y = r.real(34, 44);
            double h = r.real(14, 28), bend = r.real(-8, 8);
            for (int k = 0; k < 6; ++k) {
                double t0 = k / 6.0, t1 = (k + 1) / 6.0;
                c.thick_line(x + bend * t0 * t0, y - h * t0, x + bend * t1 * t1, y - h * t1, 3.0 - 2.0 * t0,
                             shade({110, 90, 50}, r.real(0.8, 1.2)));
            }
            c.circle(x + bend, y - h, 1.5, {90, 140, 60});
        }
    }));
    // 12: a wood chip.
    out.push_back(single("fx_woodgib.png", 6, 6, [](Canvas& c) {
        c.polygon({{0.5, 2}, {5, 0.5}, {5.5, 4}, {1, 5.5}}, {170, 120, 70});
        c.line(1, 3, 4, 2, {210, 160, 100});
    }));
    // 13: a snowflake.
    out.push_back(single("fx_snowflake.png", 9, 9, [](Canvas& c) {
        for (int k = 0; k < 3; ++k) {
            double a = k * kTau / 6;
            c.thick_line(4.5 - 4 * std::cos(a), 4.5 - 4 * std::sin(a), 4.5 + 4 * std::cos(a), 4.5 + 4 * std::sin(a), 1.0,
                         grey(0.95));
        }
    }));
    out.push_back(single("gfx_white_star.png", 64, 64, [](Canvas& c) { star(c, 32, 32, 32, 4, {255, 255, 255}); }));
    // 15: the flare over an item that was just identified.
    out.push_back(single("gfx_item_flare.png", 42, 42, [](Canvas& c) {
        star(c, 21, 21, 21, 4, {255, 255, 230});
        glow(c, 21, 21, 8, {255, 255, 240});
    }));
}

}  // namespace world
