/*
 * Value noise: lattice gives each integer point a fixed value by hashing its coordinates with the
 * seed into a fresh Rng, at blends the four surrounding points, and fractal sums layers of at.
 */
#include "art/random.h"
#include <cmath>

namespace art {

double ValueNoise::lattice(int64_t x, int64_t y) const {
    Rng r(seed_ ^ (static_cast<uint64_t>(x) * 0x632BE59BD9B4E019ull) ^
          (static_cast<uint64_t>(y) * 0x8CB92BA72F3D8DD7ull));
    return r.real();
}

double ValueNoise::at(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep weights: tx = 0.25 becomes 0.15625. The slope is zero at lattice points, so cells
    // join without creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = lattice(ix, iy), b = lattice(ix + 1, iy);
    double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0, scale = 1;
    for (int i = 0; i < octaves; ++i) {
        // Offsets of (17, 31) * i keep the layers off shared lattice points. Dividing by total
        // keeps the result in [0, 1), which needs octaves of at least 1.
        sum += weight * at(x * scale + i * 17.0, y * scale + i * 31.0);
        total += weight;
        weight *= 0.5;
        scale *= 2;
    }
    return sum / total;
}

}  // namespace art
