// Colours of the procedural art. Pure black (0,0,0) is the game's mask
// colour: a pixel left black is transparent. Everything that must be seen
// goes through solid(), which keeps it at least (1,1,1).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Color&) const = default;
    constexpr bool is_black() const { return r == 0 && g == 0 && b == 0; }
};

constexpr Color kClear{0, 0, 0};

inline uint8_t clamp_byte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// Never transparent: pure black becomes (1,1,1).
constexpr Color solid(Color c) { return c.is_black() ? Color{1, 1, 1} : c; }

// Brightness scaled by f (0 darkest, 1 unchanged, >1 lighter), kept visible.
inline Color shade(Color c, double f) {
    return solid({clamp_byte(c.r * f), clamp_byte(c.g * f), clamp_byte(c.b * f)});
}

// Linear mix of two colours, t = 0 gives a, t = 1 gives b; kept visible.
inline Color mix(Color a, Color b, double t) {
    return solid({clamp_byte(a.r + (b.r - a.r) * t), clamp_byte(a.g + (b.g - a.g) * t),
                  clamp_byte(a.b + (b.b - a.b) * t)});
}

// Grey level for the additive effect sprites: 0 stays transparent.
inline Color grey(double level) {
    uint8_t v = clamp_byte(level * 255.0);
    return {v, v, v};
}

}  // namespace art
