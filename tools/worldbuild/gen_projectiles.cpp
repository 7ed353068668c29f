// Projectile family: the missiles' pictures, loaded per shot with their
// handle at the centre and drawn rotated, so each points up (toward the
// top of the picture) at angle 0. The glowing ones (magic bolts, fire,
// frost, poison) are added onto the screen in white, the others take their
// tile's light.
#include <cmath>
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

// Arrow: a wooden shaft, an iron head at the top and fletching at the foot.
void arrow(Canvas& c) {
    const double cx = c.width() / 2.0;
    c.rect(static_cast<int>(cx) - 1, 5, 2, c.height() - 9, solid({150, 110, 60}));
    c.polygon({{cx, 0}, {cx + 3, 6}, {cx - 3, 6}}, solid({190, 190, 200}));
    const Color feather{220, 60, 40};
    c.polygon({{cx - 1, c.height() - 9.0}, {cx - 3.5, c.height() - 1.0}, {cx - 1, c.height() - 4.0}}, solid(feather));
    c.polygon({{cx + 1, c.height() - 9.0}, {cx + 3.5, c.height() - 1.0}, {cx + 1, c.height() - 4.0}}, solid(feather));
}

// Spear: a long shaft and a leaf-shaped iron blade.
void spear(Canvas& c) {
    const double cx = c.width() / 2.0;
    c.rect(static_cast<int>(cx) - 1, 8, 2, c.height() - 8, solid({130, 95, 55}));
    c.polygon({{cx, 0}, {cx + 3.5, 6}, {cx, 11}, {cx - 3.5, 6}}, solid({205, 205, 215}));
    c.line(static_cast<int>(cx), 1, static_cast<int>(cx), 9, solid({240, 240, 250}));
}

// Dart: a small steel spike with a tuft.
void dart(Canvas& c) {
    const double cx = c.width() / 2.0;
    c.polygon({{cx, 0}, {cx + 1.5, 8}, {cx - 1.5, 8}}, solid({200, 200, 210}));
    c.rect(static_cast<int>(cx) - 2, 8, 4, c.height() - 8, solid({90, 140, 60}));
}

// Flask of fuel: a round glass belly with a burning rag in its neck.
void demon_flask(Canvas& c) {
    const double cx = c.width() / 2.0, h = c.height();
    c.circle(cx, h - 6, 5, solid({120, 40, 30}));
    c.circle(cx - 1.5, h - 7.5, 1.5, solid({220, 140, 110}));
    c.rect(static_cast<int>(cx) - 1, static_cast<int>(h) - 14, 3, 4, solid({160, 170, 180}));
    c.polygon({{cx, 0}, {cx + 2.5, 4}, {cx, 3}, {cx - 2.5, 4}}, solid({255, 200, 60}));
}

// Slime: a green gob with a drop trailing behind it.
void slime(Canvas& c) {
    const double cx = c.width() / 2.0;
    c.ellipse(cx, 5, 4, 5, solid({70, 190, 60}));
    c.circle(cx - 1, 3.5, 1.2, solid({170, 240, 150}));
    c.circle(cx, 11.5, 1.5, solid({50, 150, 45}));
}

// A glow: a bright core fading to its rim in `tint`, with a short tail.
void glow(Canvas& c, Color tint, double tail) {
    const double cx = c.width() / 2.0, r = c.width() / 2.0 - 0.5;
    const double cy = r + 0.5;
    c.paint(
        [&](double x, double y) {
            const double d = std::hypot(x - cx, y - cy);
            const double along = y - cy;  // the tail runs downward
            return d < r || (along > 0 && along < tail && std::abs(x - cx) < r * (1 - along / tail));
        },
        [&](int xi, int yi) {
            const double x = xi + 0.5, y = yi + 0.5;
            const double d = std::hypot(x - cx, y - cy) / r;
            const double core = std::max(0.0, 1.0 - d);
            const double fade = d < 1 ? 1.0 : std::max(0.15, 1.0 - (y - cy) / tail);
            return solid({clamp_byte((tint.r + (255 - tint.r) * core) * fade),
                          clamp_byte((tint.g + (255 - tint.g) * core) * fade),
                          clamp_byte((tint.b + (255 - tint.b) * core) * fade)});
        });
}

// Frost: a six-armed star of ice.
void frost(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    const Color ice = solid({170, 220, 255});
    for (int k = 0; k < 3; ++k) {
        const double a = 3.141592653589793 * k / 3.0;
        c.thick_line(cx - 6 * std::sin(a), cy - 6 * std::cos(a), cx + 6 * std::sin(a), cy + 6 * std::cos(a), 1.6, ice);
    }
    c.circle(cx, cy, 2, solid({240, 250, 255}));
}

// Fireball: a ball of fire streaming flames downward.
void fireball(Canvas& c) {
    Rng r("proj_fireball.png", 0);
    const double cx = c.width() / 2.0, cy = 8.5;
    for (int k = 0; k < 9; ++k) {
        const double x = cx + r.real(-4, 4), y = cy + 4 + r.real(0, 10);
        c.circle(x, y, r.real(1.5, 3), solid({200, 70, 10}));
    }
    c.circle(cx, cy, 7.5, solid({235, 120, 20}));
    c.circle(cx, cy - 0.5, 5, solid({255, 200, 70}));
    c.circle(cx, cy - 1, 2.5, solid({255, 250, 210}));
}

}  // namespace

void add_projectile_images(std::vector<ImageSpec>& out) {
    out.push_back(single("proj_arrow.png", 9, 28, arrow));
    out.push_back(single("proj_spear.png", 9, 38, spear));
    out.push_back(single("proj_dart.png", 6, 15, dart));
    out.push_back(single("proj_demon.png", 12, 18, demon_flask));
    out.push_back(single("proj_slime.png", 10, 14, slime));
    out.push_back(single("proj_mag1.png", 12, 20, [](Canvas& c) { glow(c, {120, 150, 255}, 8); }));
    out.push_back(single("proj_mag2.png", 12, 22, [](Canvas& c) { glow(c, {255, 110, 30}, 10); }));
    out.push_back(single("proj_poison.png", 12, 20, [](Canvas& c) { glow(c, {60, 220, 60}, 8); }));
    out.push_back(single("proj_frost.png", 14, 14, frost));
    out.push_back(single("proj_fireball.png", 18, 26, fireball));
}

}  // namespace world
