// Ground family: the ground diamonds, the water shimmer, the grid outline,
// the target reticle, the ground decals and the mouse map. Every ground
// cell is cut with art::in_diamond, the same rule the mouse map encodes.
//
// Ground kinds by Base value (sheet frame = Base - 1):
//   1-8     earth and dirt paths        79-82   meadow grass
//   9-12    short grass                 83-84   moss
//   13-30   cobblestones                85-102  sand and gravel
//   31-54   dungeon flagstones          103-123 forest floor and tilled earth
//   55-60   marble slabs                124     mud shore
//   61-78   wooden planks               125     muddy shallows
//   126-147 water                       148     dark swamp water
#include <cmath>
#include "art/iso.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

// Diamond coordinates of a pixel centre: u grows toward the lower right
// edge, v toward the upper right edge; the diamond spans u in [0.5, 1.5]
// and v in [-0.5, 0.5], its own borders at those values.
struct UV {
    double u, v;
};
// Pixel (25, 12) gives u = 25.5/52 + 12.5/26 ≈ 0.971 and v ≈ 0.010, close to the diamond's centre
// at (1, 0). Pixel (0, 12) gives u ≈ 0.490, just under 0.5, so it lies outside the left corner.
// The divisors 52 and 26 are the cell's width and height.
UV diamond_uv(int x, int y) { return {(x + 0.5) / 52.0 + (y + 0.5) / 26.0, (x + 0.5) / 52.0 - (y + 0.5) / 26.0}; }

enum class Ground { Earth, Grass, Cobbles, Flagstones, Marble, Planks, Meadow, Moss, Sand, ForestFloor, Mud, Shallows, Water, Swamp };

// The first test that passes wins, so each test only needs an upper bound. Base 0 or below counts
// as Earth, and anything above 147 counts as Swamp. For example, base 100 fails every test through
// 84 and stops at Sand.
Ground ground_kind(int base) {
    if (base <= 8) return Ground::Earth;
    if (base <= 12) return Ground::Grass;
    if (base <= 30) return Ground::Cobbles;
    if (base <= 54) return Ground::Flagstones;
    if (base <= 60) return Ground::Marble;
    if (base <= 78) return Ground::Planks;
    if (base <= 82) return Ground::Meadow;
    if (base <= 84) return Ground::Moss;
    if (base <= 102) return Ground::Sand;
    if (base <= 123) return Ground::ForestFloor;
    if (base == 124) return Ground::Mud;
    if (base == 125) return Ground::Shallows;
    if (base <= 147) return Ground::Water;
    return Ground::Swamp;
}

// Cell-sized scratch canvas painted only on the diamond.
void paint_ground(Canvas& c, const std::function<Color(int, int)>& colour) {
    // Pixels outside the diamond are left as they were. `colour` is called once for each diamond
    // pixel in row-major order, so a painter that draws from a random source inside it consumes
    // those draws in a fixed order.
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x)
            if (in_diamond(x, y)) c.set(x, y, solid(colour(x, y)));
}

// Cell pattern of stones: nearest of a few random seeds, dark where two
// seeds are almost equally near (the joints).
struct Stones {
    std::vector<Point> seeds;
    // Each seed takes two draws from `r`, so the seed count shifts every later draw from the same
    // source.
    Stones(Rng& r, int n) {
        for (int i = 0; i < n; ++i) seeds.push_back({r.real(0, 52), r.real(0, 26)});
    }
    // Returns the index of the nearest seed and whether (x, y) is on a joint.
    std::pair<int, bool> at(double x, double y) const {
        // d1 holds the nearest distance seen so far and d2 the second nearest.
        double d1 = 1e9, d2 = 1e9;
        int best = 0;
        for (size_t i = 0; i < seeds.size(); ++i) {
            // Vertical distance counts double, which matches the cell's 2:1 width to height.
            double dx = x - seeds[i].x, dy = 2 * (y - seeds[i].y);
            double d = std::sqrt(dx * dx + dy * dy);
            // A new nearest seed pushes the old nearest down to second place.
            if (d < d1) {
                d2 = d1;
                d1 = d;
                best = static_cast<int>(i);
            } else if (d < d2) {
                d2 = d;
            }
        }
        // A pixel is a joint when the runner-up seed is less than 1.6 px farther away than the
        // nearest. With a single seed d2 stays at 1e9, so no joint is ever reported.
        return {best, d2 - d1 < 1.6};
    }
};

// Frame f paints Base f + 1. The random source is keyed by sheet name and frame, so each tile
// repeats on its own. Draws run in order: the noise seed, then the tint, then the per-kind draws.
// Moving a draw changes every tile after it in that order.
void paint_base(Canvas& c, int frame) {
    const int base = frame + 1;
    const Ground kind = ground_kind(base);
    Rng r("iso_tileset_base.png", frame);
    ValueNoise n(r.next());
    // A whole-tile brightness offset of up to ±0.06, added into every shade factor below.
    const double tint = r.real(-0.06, 0.06);
    // Three-octave fractal noise whose feature size is `scale` pixels.
    auto grain = [&](int x, int y, double scale) { return n.fractal(x / scale, y / scale, 3); };

    switch (kind) {
        case Ground::Earth:
        case Ground::Mud:
        case Ground::ForestFloor: {
            Color earth = kind == Ground::Mud ? Color{74, 56, 40} : kind == Ground::Earth ? Color{122, 92, 60} : Color{84, 70, 44};
            paint_ground(c, [&](int x, int y) { return shade(earth, 0.8 + 0.35 * grain(x, y, 6) + tint); });
            int specks = kind == Ground::ForestFloor ? 26 : 10;
            for (int i = 0; i < specks; ++i) {
                // Positions are drawn in a box and rejected outside the diamond, so fewer than
                // `specks` may land.
                int x = r.range(4, 47), y = r.range(3, 22);
                if (!in_diamond(x, y)) continue;
                Color s = kind == Ground::ForestFloor ? (r.chance(0.5) ? Color{150, 96, 40} : Color{96, 110, 48})
                                                      : shade(earth, r.chance(0.5) ? 1.35 : 0.65);
                c.set(x, y, s);
                // Half the specks grow one pixel to the right, but only if that pixel is also in
                // the diamond.
                if (r.chance(0.5) && in_diamond(x + 1, y)) c.set(x + 1, y, s);
            }
            if (kind == Ground::Mud)
                for (int i = 0; i < 6; ++i) {
                    int x = r.range(8, 42), y = r.range(6, 19);
                    if (in_diamond(x, y)) c.set(x, y, {120, 110, 96});
                }
            break;
        }
        case Ground::Grass:
        case Ground::Meadow:
        case Ground::Moss: {
            Color g = kind == Ground::Grass ? Color{64, 112, 44} : kind == Ground::Meadow ? Color{92, 150, 60} : Color{70, 96, 60};
            paint_ground(c, [&](int x, int y) { return shade(g, 0.8 + 0.35 * grain(x, y, 5) + tint); });
            for (int i = 0; i < 40; ++i) {
                int x = r.range(2, 49), y = r.range(2, 23);
                // Each blade is two pixels tall, so both the pixel and the one above it must lie
                // in the diamond.
                if (!in_diamond(x, y) || !in_diamond(x, y - 1)) continue;
                Color blade = shade(g, r.chance(0.5) ? 1.3 : 0.7);
                c.set(x, y, blade);
                c.set(x, y - 1, blade);
            }
            if (kind == Ground::Meadow)
                for (int i = 0; i < 5; ++i) {
                    int x = r.range(6, 45), y = r.range(4, 21);
                    if (in_diamond(x, y)) c.set(x, y, r.chance(0.5) ? Color{230, 220, 90} : Color{220, 120, 160});
                }
            break;
        }
        case Ground::Cobbles: {
            // The per-stone tones are drawn after the 14 seeds, one tone for each stone.
            Stones st(r, 14);
            std::vector<double> tone;
            for (size_t i = 0; i < st.seeds.size(); ++i) tone.push_back(r.real(0.8, 1.15));
            paint_ground(c, [&](int x, int y) {
                auto [i, joint] = st.at(x + 0.5, y + 0.5);
                Color stone{128, 126, 122};
                return joint ? Color{62, 60, 58} : shade(stone, tone[i] + 0.15 * grain(x, y, 4) + tint);
            });
            break;
        }
        case Ground::Flagstones:
        case Ground::Marble: {
            bool marble = kind == Ground::Marble;
            Color slab = marble ? Color{196, 192, 186} : Color{104, 100, 96};
            double tones[4];
            for (double& t : tones) t = r.real(0.85, 1.1);
            paint_ground(c, [&](int x, int y) {
                UV p = diamond_uv(x, y);
                // The lines u = 1 and v = 0 split the diamond into four slabs, and the u and v
                // limits add a border band. For example, pixel (25, 12) has |u − 1| ≈ 0.029, which
                // is not a seam, but |v| ≈ 0.010 < 0.04, so it is a seam.
                bool seam = std::abs(p.u - 1.0) < 0.025 || std::abs(p.v) < 0.04 || p.u < 0.53 || p.u > 1.47 ||
                            p.v < -0.46 || p.v > 0.46;
                if (seam) return shade(slab, 0.55);
                // q runs 0..3, one slab per quadrant, and indexes `tones`.
                int q = (p.u > 1.0 ? 1 : 0) + (p.v > 0 ? 2 : 0);
                double f = tones[q] + 0.18 * grain(x, y, marble ? 9 : 5) + tint;
                // Veins appear where the stretched noise sits within 0.03 of 0.5, which gives thin
                // wandering lines.
                if (marble && std::abs(n.at(x / 7.0 + 3, y / 3.0) - 0.5) < 0.03) f -= 0.2;  // veins
                return shade(slab, f);
            });
            break;
        }
        case Ground::Planks: {
            Color wood{132, 92, 56};
            double tones[5];
            for (double& t : tones) t = r.real(0.85, 1.1);
            paint_ground(c, [&](int x, int y) {
                UV p = diamond_uv(x, y);
                // w runs from 0 to 4 as v goes from −0.5 to 0.5. v = 0.5 gives w = 4, so the clamp
                // yields plank 4, which is why there are five tones. For example, v = 0.1 gives w
                // = 2.4, which is plank 2.
                double w = (p.v + 0.5) * 4.0;  // four planks across the diamond
                int plank = std::clamp(static_cast<int>(w), 0, 4);
                // The first 0.09 of each plank's width is a dark gap. For example, w = 2.05 falls
                // in that gap.
                if (w - std::floor(w) < 0.09) return shade(wood, 0.45);
                // The noise is stretched 40× along u so the grain runs down each plank. Each plank
                // samples a different band of the noise.
                double streak = n.at(p.u * 40.0, plank * 5.0 + (w - plank) * 3.0);
                return shade(wood, tones[plank] + 0.25 * (streak - 0.5) + tint);
            });
            break;
        }
        case Ground::Sand: {
            // Bases 85-93 are sand with ripples, and bases 94-102 are gravel without ripples.
            Color sand = base <= 93 ? Color{206, 184, 132} : Color{150, 140, 126};  // sand, then gravel
            paint_ground(c, [&](int x, int y) {
                UV p = diamond_uv(x, y);
                double ripple = base <= 93 ? 0.06 * std::sin(p.u * 40.0 + frame) : 0.0;
                // This draws from `r` once for every diamond pixel, so the speck pattern depends
                // on paint_ground's pixel order.
                double speck = (r.real() < 0.08) ? -0.2 : 0.0;
                return shade(sand, 0.85 + 0.2 * grain(x, y, 3) + ripple + speck + tint);
            });
            break;
        }
        case Ground::Shallows:
        case Ground::Water:
        case Ground::Swamp: {
            Color w = kind == Ground::Shallows ? Color{70, 96, 104} : kind == Ground::Water ? Color{40, 84, 150} : Color{34, 58, 48};
            paint_ground(c, [&](int x, int y) {
                UV p = diamond_uv(x, y);
                // The waves run along u, bent by low-frequency noise, and `frame` shifts their
                // phase from tile to tile.
                double wave = 0.08 * std::sin(p.u * 25.0 + 3.0 * n.at(x / 9.0, y / 4.0) + frame);
                return shade(w, 0.85 + 0.25 * grain(x, y, 8) + wave + tint);
            });
            break;
        }
    }
}

// Light streaks over water, moving along the waves as the frame advances.
void paint_water_phase(Canvas& c, int frame) {
    // One full cycle spans the 20 frames. For example, frame 5 gives a phase of π/2.
    const double phase = frame * 6.283185307179586 / 20.0;
    ValueNoise n(hash_name("Water_Phase.png"));
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x) {
            if (!in_diamond(x, y)) continue;
            UV p = diamond_uv(x, y);
            // Waves that wrap every diamond (whole periods along u), so
            // neighbouring tiles continue each other.
            double s = std::sin(p.u * 6.283185307179586 * 3 - phase + 2.0 * n.at(p.v * 4 + 9, 0.5));
            // The sparkle noise drifts 0.7 noise units in x per frame, so the glints move
            // independently of the waves.
            double sparkle = n.at(x / 3.0 + frame * 0.7, y / 2.0);
            // Bright pixels need both a near-crest wave (s > 0.93) and sparkle above 0.45. The
            // very crest (s > 0.985) gets the dimmer colour on its own.
            if (s > 0.93 && sparkle > 0.45) c.set(x, y, {150, 190, 230});
            else if (s > 0.985) c.set(x, y, {110, 150, 200});
        }
}

void paint_grid(Canvas& c) {
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x)
            if (on_diamond_edge(x, y)) c.set(x, y, {150, 150, 140});
}

// The red channel tells the pick which diamond holds the pixel: 50 the
// upper-left neighbour, 100 upper-right, 150 lower-right, 200 lower-left,
// white the cell's own diamond.
void paint_mousemap(Canvas& c) {
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x) {
            switch (diamond_owner(x, y)) {
                case Owner::Centre: c.set(x, y, {255, 255, 255}); break;
                case Owner::UpperLeft: c.set(x, y, {50, 0, 0}); break;
                case Owner::UpperRight: c.set(x, y, {100, 0, 0}); break;
                case Owner::LowerRight: c.set(x, y, {150, 0, 0}); break;
                case Owner::LowerLeft: c.set(x, y, {200, 0, 0}); break;
            }
        }
}

// A pulsing double diamond outline (drawn additively, so grey on black).
void paint_reticle(Canvas& c, int frame) {
    // The reticle shrinks over three steps and then grows back one step. `frame` must be 0-4,
    // which matches the sheet's 5 frames.
    static constexpr int kInset[5] = {0, 1, 2, 3, 2};
    const double in = kInset[frame];
    // Each inset step takes 2 px off the half-width and 1 px off the half-height, which keeps the
    // 2:1 diamond shape.
    const double cx = 26, cy = 12.5, hw = 26 - in * 2, hh = 12.5 - in;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // d is 1 on the outline and 0 at the centre. For example, at inset 0, pixel (25, 12)
            // gives 0.5/26 + 0/12.5 ≈ 0.019, which falls in neither band.
            double d = std::abs(x + 0.5 - cx) / hw + std::abs(y + 0.5 - cy) / hh;
            // The outer band dims as the reticle shrinks, from grey 0.95 at inset 0 to 0.65 at
            // inset 3. The inner band stays at 0.45.
            if (d < 1.0 && d > 0.9) c.set(x, y, grey(0.95 - 0.1 * in));
            else if (d < 0.8 && d > 0.74) c.set(x, y, grey(0.45));
        }
}

// --- ground decals ---------------------------------------------------------

void splat(Canvas& c, Rng& r, double cx, double cy, double size, Color col, int drops) {
    // Ellipses are half as tall as they are wide to lie flat on the ground.
    c.ellipse(cx, cy, size, size / 2, col);
    for (int i = 0; i < drops; ++i) {
        // Drops land 0.6 to 1.5 sizes from the centre, with the vertical offset halved.
        double a = r.real(0, 6.283), d = r.real(size * 0.6, size * 1.5);
        c.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d / 2, r.real(1, size / 2.5), r.real(0.7, size / 5), col);
    }
}

void pebbles(Canvas& c, Rng& r, int count, Color col) {
    for (int i = 0; i < count; ++i) {
        // Pebbles stay in a central box. Each pebble gets one brighter pixel up and to the left.
        double x = r.real(8, 44), y = r.real(5, 21);
        double s = r.real(1.0, 2.6);
        c.ellipse(x, y, s, s * 0.7, shade(col, r.real(0.8, 1.2)));
        c.set(static_cast<int>(x - s / 2), static_cast<int>(y - s / 3), shade(col, 1.4));
    }
}

// Only the scorch and the scattered details call this. The other fixed decals are drawn without
// clipping.
void clip_to_diamond(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (!in_diamond(x, y)) c.set(x, y, kClear);
}

void paint_base_decal(Canvas& c, int frame) {
    Rng r("iso_tileset_base_decals.png", frame);
    // The listed decal numbers get fixed drawings and return early. Every other number falls
    // through to the scattered details.
    const int decal = frame + 1;
    switch (decal) {
        case 3:  // the shadow under every creature and the player
            c.ellipse(26, 14, 15, 6.5, {22, 22, 26});
            return;
        case 13: splat(c, r, 26, 14, 3.5, {120, 14, 14}, 3); return;  // blood, spreading
        case 14: splat(c, r, 26, 14, 6, {120, 14, 14}, 6); return;
        case 15: splat(c, r, 26, 14, 9, {110, 12, 12}, 9); return;
        case 19: splat(c, r, 26, 14, 10, {60, 30, 24}, 5); return;   // corpse stain
        case 23:                                                      // scorch
            splat(c, r, 26, 13, 11, {34, 30, 28}, 8);
            c.ellipse(26, 13, 6, 3, {20, 18, 18});
            // Scorch drops can reach 16.5 px from the centre, so they are trimmed to the diamond.
            clip_to_diamond(c);
            return;
        case 52:  // fire pit under the animated flame
            for (int i = 0; i < 8; ++i) {
                double a = i * 6.283185307179586 / 8;
                // Eight stones are spaced evenly around a 9 × 4.5 ring.
                c.ellipse(26 + std::cos(a) * 9, 14 + std::sin(a) * 4.5, 2.6, 1.8, {120, 116, 110});
            }
            c.ellipse(26, 14, 6, 3, {70, 30, 16});
            c.ellipse(26, 14, 3, 1.5, {230, 120, 40});
            return;
        case 53:  // disarmed trap: open plate, bent spikes
            c.diamond(26, 13, 12, 6, {88, 84, 78});
            c.line(20, 11, 30, 16, {150, 146, 140});
            c.line(22, 16, 31, 10, {150, 146, 140});
            return;
        case 54:  // visible trap: pressure plate with spikes, solid for the pick
            c.diamond(26, 13, 13, 6.5, {96, 90, 80});
            c.diamond(26, 13, 9, 4.5, {70, 66, 60});
            // Five spikes stand at x = 18, 22, …, 34.
            for (int i = 0; i < 5; ++i) c.line(18 + i * 4, 13, 18 + i * 4, 9, {200, 200, 206});
            return;
        case 62:  // barrel remains: staves and a hoop
        case 63:  // remains of a broken thing
            for (int i = 0; i < 6; ++i) {
                double x = r.real(12, 38), y = r.real(8, 18), a = r.real(0, 3.14);
                // Six sticks, each reaching 8 px across and 3 px down the ground.
                c.thick_line(x, y, x + std::cos(a) * 8, y + std::sin(a) * 3, 2, decal == 62 ? Color{120, 80, 44} : Color{110, 100, 90});
            }
            if (decal == 62) c.ring(26, 14, 7, 1.2, {90, 90, 96});
            return;
        case 78:  // rubble
            pebbles(c, r, 16, {130, 124, 116});
            return;
        default: break;
    }
    // Everything else: scattered ground details, a different mix per frame.
    switch (frame % 8) {
        case 0: pebbles(c, r, r.range(4, 9), {136, 128, 118}); break;
        case 1:  // cracks
            for (int i = 0; i < 3; ++i) {
                int x = r.range(14, 38), y = r.range(8, 18);
                for (int k = 0; k < 6; ++k) {
                    // Each crack is a random walk of six short segments.
                    int nx = x + r.range(-3, 3), ny = y + r.range(-1, 1);
                    c.line(x, y, nx, ny, {54, 50, 46});
                    x = nx;
                    y = ny;
                }
            }
            break;
        case 2:  // grass tufts
            for (int i = 0; i < 5; ++i) {
                int x = r.range(10, 42), y = r.range(8, 20);
                // Five blades fan out from one root. The middle blade is one pixel taller, and the
                // red channel runs from 54 to 94 across the blades.
                for (int k = -2; k <= 2; ++k) c.line(x, y, x + k, y - 3 - (k == 0), {static_cast<uint8_t>(74 + 10 * k), 130, 50});
            }
            break;
        case 3:  // flowers
            for (int i = 0; i < 6; ++i) {
                int x = r.range(10, 42), y = r.range(7, 19);
                Color p = r.chance(0.5) ? Color{230, 210, 80} : Color{200, 90, 150};
                // A 2×2 flower whose lower-right pixel is a pale centre.
                c.set(x, y, p), c.set(x + 1, y, p), c.set(x, y + 1, p), c.set(x + 1, y + 1, {240, 240, 200});
            }
            break;
        case 4:  // fallen leaves
            for (int i = 0; i < 9; ++i)
                c.ellipse(r.real(10, 42), r.real(6, 20), 1.8, 1.0, r.chance(0.5) ? Color{170, 100, 40} : Color{140, 130, 50});
            break;
        case 5:  // puddle
            c.ellipse(26 + r.real(-6, 6), 13 + r.real(-3, 3), r.real(7, 12), r.real(3, 5), {60, 80, 110});
            break;
        case 6:  // small bones
            for (int i = 0; i < 3; ++i) {
                double x = r.real(14, 36), y = r.real(8, 18);
                c.thick_line(x, y, x + r.real(-6, 6), y + r.real(-2, 2), 1.6, {214, 206, 186});
            }
            break;
        case 7:  // moss patch
            splat(c, r, 26 + r.real(-6, 6), 13, r.real(5, 9), {60, 96, 50}, 4);
            break;
    }
    clip_to_diamond(c);
}

}  // namespace

void add_ground_images(std::vector<ImageSpec>& out) {
    // 148 frames at 37 a row give 4 rows and cover Base 1-148.
    out.push_back(sheet("iso_tileset_base.png", 52, 26, 148, 37, paint_base));
    // 192 decal frames at 16 a row give 12 rows.
    out.push_back(sheet("iso_tileset_base_decals.png", 52, 26, 192, 16, paint_base_decal));
    out.push_back(single("grid.png", 52, 26, paint_grid));
    // 20 frames match the 20-frame phase cycle in paint_water_phase.
    out.push_back(sheet("Water_Phase.png", 52, 26, 20, 10, paint_water_phase));
    // The reticle cell is 25 px tall, so its centre row is 12.5.
    out.push_back(sheet("reticle.png", 52, 25, 5, 5, paint_reticle));
    out.push_back(single("iso_mousemap.png", 52, 26, paint_mousemap));
}

}  // namespace world
