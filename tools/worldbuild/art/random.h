// Seeded randomness for the art and the sounds. Every image and sound
// seeds its own generator from its name (and frame), so the output is the
// same on every build and adding a new image never changes another one.
#pragma once
#include <cstdint>
#include <string_view>

namespace art {

// FNV-1a of a text, for seeds.
constexpr uint64_t hash_name(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// splitmix64: small, fast and good enough for textures.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    Rng(std::string_view name, int salt) : state_(hash_name(name) ^ (0x9E3779B97F4A7C15ull * (salt + 1))) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Real in [0, 1).
    double real() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Real in [a, b).
    double real(double a, double b) { return a + (b - a) * real(); }
    // Integer in [a, b], both included.
    int range(int a, int b) { return a + static_cast<int>(next() % static_cast<uint64_t>(b - a + 1)); }
    bool chance(double p) { return real() < p; }

private:
    uint64_t state_;
};

// Smooth value noise on a square lattice, in [0, 1).
class ValueNoise {
public:
    explicit ValueNoise(uint64_t seed) : seed_(seed) {}
    double at(double x, double y) const;
    // Sum of `octaves` layers, each twice as fine and half as strong.
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(int64_t x, int64_t y) const;
    uint64_t seed_;
};

}  // namespace art
