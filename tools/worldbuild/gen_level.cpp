// Level family: the pictures of the map change and of a new game's start.
//   Automap_Window.png   200 x 200: the blank automap a map never visited
//                        starts from (2 pixels per column, 1 per row); the
//                        marks of what the player sees are written over it.
//   loading_plaque.png   220 x 44: "CHARGEMENT" shown while a map or a
//                        saved game loads, at (285 or 400 - 110, 80).
//   ATMOS_Fog.png        300 x 300, pale grey wisps stippled on black (the
//                        mask), denser where the fog is thick, tiling
//                        seamlessly every 300 pixels (drawn over foggy maps).
//   figure.png           96 x 220: the pale standing figure of the new
//                        game's opening flashes, drawn additively.
#include <cmath>
#include "art/panels.h"
#include "art/pixel_font.h"
#include "art/props.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr double kTau = 6.283185307179586;

void paint_automap(Canvas& c) {
    textured_rect(c, 0, 0, 200, 200, {30, 28, 36}, hash_name("Automap_Window.png"), 0.15);
    c.frame(0, 0, 200, 200, {52, 48, 58});
}

void paint_plaque(Canvas& c) {
    plate(c, 0, 0, 220, 44, {96, 84, 70});
    draw_text_outlined(c, "CHARGEMENT...", 110, 15, 2, {236, 214, 150}, {40, 30, 20});
}

// Periodic value noise: a sum of waves whose frequencies divide the tile,
// so the picture runs on into itself at every edge.
void paint_fog(Canvas& c) {
    Rng r("ATMOS_Fog.png", 0);
    struct Wave {
        int kx, ky;
        double phase, weight;
    };
    std::vector<Wave> waves;
    for (int i = 0; i < 24; ++i) {
        const int kx = r.range(-4, 4), ky = r.range(-4, 4);
        if (kx == 0 && ky == 0) continue;
        waves.push_back({kx, ky, r.real(0, kTau), 1.0 / std::sqrt(kx * kx + ky * ky)});
    }
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            double v = 0, total = 0;
            for (const Wave& w : waves) {
                v += w.weight * std::sin(kTau * (w.kx * x + w.ky * y) / 300.0 + w.phase);
                total += w.weight;
            }
            const double density = std::clamp(v / total * 2.2, 0.0, 1.0);
            // The layer is drawn opaque where it has pixels: thin fog is a
            // sparse stipple of pale grey, thick fog a dense one, so the
            // ground shows through the thin parts instead of dark smudges.
            static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16.0;
            if (density * 0.75 > threshold) c.set(x, y, shade({176, 180, 188}, 0.9 + 0.15 * density));
        }
}

void paint_figure(Canvas& c) {
    const Color pale{214, 214, 222};
    c.circle(48, 26, 13, pale);                                                  // head
    c.polygon({{30, 44}, {66, 44}, {74, 120}, {60, 124}, {36, 124}, {22, 120}}, pale);  // cloaked body
    c.polygon({{36, 120}, {46, 120}, {44, 214}, {32, 214}}, shade(pale, 0.92));  // legs
    c.polygon({{50, 120}, {60, 120}, {64, 214}, {52, 214}}, shade(pale, 0.92));
    c.thick_line(28, 50, 12, 118, 7, shade(pale, 0.95));                         // arms
    c.thick_line(68, 50, 84, 118, 7, shade(pale, 0.95));
}

}  // namespace

void add_level_images(std::vector<ImageSpec>& out) {
    out.push_back(single("Automap_Window.png", 200, 200, paint_automap));
    out.push_back(single("loading_plaque.png", 220, 44, paint_plaque));
    out.push_back(single("ATMOS_Fog.png", 300, 300, paint_fog));
    out.push_back(single("figure.png", 96, 220, paint_figure));
}

}  // namespace world
