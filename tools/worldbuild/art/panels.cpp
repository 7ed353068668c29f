#include "art/panels.h"

namespace art {

// Noise is sampled at canvas coordinates, so neighbouring rects with one seed line up; a noise
// value of 0.5 leaves base unchanged.
void textured_rect(Canvas& c, int x, int y, int w, int h, Color base, uint64_t seed, double roughness) {
    ValueNoise n(seed);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            c.set(i, j, shade(base, 1.0 - roughness / 2 + roughness * n.fractal(i / 7.0, j / 7.0, 3)));
}

void bevel(Canvas& c, int x, int y, int w, int h, Color base, int depth) {
    for (int d = 0; d < depth; ++d) {
        // Ring d sits d pixels in; the right column is set last, so the top-right corner ends
        // dark.
        Color light = shade(base, 1.5 - 0.15 * d), dark = shade(base, 0.45 + 0.1 * d);
        for (int i = x + d; i < x + w - d; ++i) {
            c.set(i, y + d, light);
            c.set(i, y + h - 1 - d, dark);
        }
        for (int j = y + d; j < y + h - d; ++j) {
            c.set(x + d, j, light);
            c.set(x + w - 1 - d, j, dark);
        }
    }
}

void recess(Canvas& c, int x, int y, int w, int h, Color inside) {
    c.rect(x, y, w, h, inside);
    // The rim is lit opposite to bevel(), dark top-left and light bottom-right, so it reads as
    // sunk.
    Color dark = shade(inside, 0.4), light = shade(inside, 1.6);
    for (int i = x; i < x + w; ++i) {
        c.set(i, y, dark);
        c.set(i, y + h - 1, light);
    }
    for (int j = y; j < y + h; ++j) {
        c.set(x, j, dark);
        c.set(x + w - 1, j, light);
    }
}

void plate(Canvas& c, int x, int y, int w, int h, Color base) {
    c.rect(x, y, w, h, base);
    bevel(c, x, y, w, h, base, 2);
}

}  // namespace art
