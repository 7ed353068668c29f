// The two generators and their draws. The draws are done here, not by the
// standard distributions, so a seed gives the same numbers on every library.
#include "platform/random.h"

#include "platform/clock.h"
#include "platform/input_record.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace plat {

void Random::Plan(std::vector<Planned_Draw> draws) {
    plan_ = std::move(draws);
    next_ = 0;
}

int Random::Int(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    if (next_ < plan_.size()) {
        const Planned_Draw& d = plan_[next_++];
        if (d.Lo != lo || d.Hi != hi || d.Value < lo || d.Value > hi)
            throw std::logic_error("planned draw " + std::to_string(d.Value) + " of " + std::to_string(d.Lo) + ".." +
                                   std::to_string(d.Hi) + " met a draw of " + std::to_string(lo) + ".." +
                                   std::to_string(hi));
        return d.Value;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    std::uint64_t draw;
    if (span > 0xFFFFFFFFull) {
        draw = engine_();  // the full 32-bit range
    } else {
        // Reject the top remainder so every value is equally likely.
        const std::uint64_t limit = (0x100000000ull / span) * span;
        do {
            draw = engine_();
        } while (draw >= limit);
        draw %= span;
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw));
}

double Random::Real() {
    return static_cast<double>(engine_()) / 4294967296.0;
}

Random& Rules_Random() {
    static Random r;
    return r;
}

Random& Visual_Random() {
    static Random r(2);
    return r;
}

namespace {
std::optional<std::uint32_t>& Fixed_Seed() {
    static std::optional<std::uint32_t> seed;
    return seed;
}
}  // namespace

std::uint32_t Start_Seed() {
    const std::uint32_t seed = Fixed_Seed().value_or(static_cast<std::uint32_t>(Millisecs()));
    input_record::Seed(seed);
    return seed;
}

void Fix_Start_Seed(std::optional<std::uint32_t> seed) { Fixed_Seed() = seed; }

}  // namespace plat
