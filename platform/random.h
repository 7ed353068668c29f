#pragma once
// Random numbers. Rules draw from Rules_Random(); purely visual draws
// (particles, pitch jitter) from Visual_Random(), so that tests that seed the
// rules' generator get exact results whatever is drawn on screen.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace plat {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // An integer from lo to hi, both included (lo > hi: the bounds are swapped).
    int Int(int lo, int hi);
    // A real in [0, 1).
    double Real();
    // A real in [lo, hi).
    double Real(double lo, double hi) { return lo + (hi - lo) * Real(); }

    // For tests: the next integer draws give these values, in order, instead
    // of drawing. Each names the bounds its draw must have, so a rule that
    // draws in another order fails at once: a draw with other bounds, or a
    // value outside them, throws std::logic_error. When the plan is used up
    // the generator draws again. A new plan replaces what is left of the old.
    struct Planned_Draw {
        int Lo;
        int Hi;
        int Value;
    };
    void Plan(std::vector<Planned_Draw> draws);
    // The planned draws not made yet.
    std::size_t Planned_Left() const { return plan_.size() - next_; }

private:
    std::mt19937 engine_;
    std::vector<Planned_Draw> plan_;
    std::size_t next_ = 0;
};

Random& Rules_Random();
Random& Visual_Random();

// The seed the rules' generator takes when a game session starts: the
// millisecond clock, unless a replay fixed it (Fix_Start_Seed). A recording
// notes it (platform/input_record.h).
std::uint32_t Start_Seed();
// Fixes the start seed (a replay of a recording); nullopt lets the clock
// give it again.
void Fix_Start_Seed(std::optional<std::uint32_t> seed);

// Integer times a single-precision constant, truncated toward zero. The
// product is formed in double from the float value of the constant, so
// 10 * 0.7f gives 6 and 10 * 0.9f gives 8 as the rules expect.
inline int Mul_Trunc(int value, float factor) {
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(factor));
}
// A real truncated toward zero into an int, saturating at the int range (NaN
// gives the lowest int), so that an absurd value read from a damaged file
// gives a number, not undefined behaviour.
inline int Trunc_To_Int(double x) {
    if (!(x > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(x < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}
// The same product done in single precision, where a rule says so.
inline int Mul_Trunc_Single(int value, float factor) {
    return static_cast<int>(static_cast<float>(value) * factor);
}

}  // namespace plat
