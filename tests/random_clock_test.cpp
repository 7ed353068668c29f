/*
 * Checks plat::Random: inclusive and swapped bounds, seeding, and the separate rules' and visual
 * generators. It also checks planned draws, which are served before the generator and checked
 * against each call's bounds. Then come Mul_Trunc's single-precision truncation and the switch
 * between a virtual clock and the real one.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/random.h"

using namespace plat;

TEST(Random, IntIncludesBothBoundsAndSwapsThem) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{1, 6}, {6, 1}, {-3, 2}, {5, 5}};
    for (const Case& c : cases) {
        Random r(42);
        const int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Int(c.lo, c.hi);
            ASSERT_GE(v, lo) << c.lo << ".." << c.hi;
            ASSERT_LE(v, hi) << c.lo << ".." << c.hi;
            seen.insert(v);
        }
        // Two thousand draws must hit every value in the range: 1..6 and 6..1 give six values,
        // -3..2 gives six, 5..5 gives one.
        EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << c.lo << ".." << c.hi;
    }
}

TEST(Random, WholeIntRangeAndReals) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        r.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        double d = r.Real();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        double e = r.Real(2.0, 3.0);
        ASSERT_GE(e, 2.0);
        ASSERT_LT(e, 3.0);
    }
}

TEST(Random, SameSeedSameDraws) {
    Random a(99), b(5);
    b.Seed(99);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Int(1, 100), b.Int(1, 100));
    // The visual generator is separate from the rules' one.
    Rules_Random().Seed(3);
    int first = Rules_Random().Int(1, 1000000);
    Rules_Random().Seed(3);
    Visual_Random().Int(1, 10);
    EXPECT_EQ(Rules_Random().Int(1, 1000000), first);
}

TEST(Random, PlannedDrawsComeFirstAndMustMatchTheirBounds) {
    Random r(7), same(7);
    r.Plan({{1, 100, 98}, {2, 6, 6}});
    EXPECT_EQ(r.Planned_Left(), 2u);
    EXPECT_EQ(r.Int(1, 100), 98);
    EXPECT_EQ(r.Int(6, 2), 6);  // swapped bounds are the same draw
    EXPECT_EQ(r.Planned_Left(), 0u);
    // The planned draws took nothing from the generator, so r now matches an equally seeded
    // generator that never drew.
    EXPECT_EQ(r.Int(1, 1000), same.Int(1, 1000));  // then the generator, untouched
    r.Plan({{1, 20, 3}});
    EXPECT_THROW(r.Int(1, 30), std::logic_error);  // another draw than planned
    r.Plan({{1, 20, 21}});
    EXPECT_THROW(r.Int(1, 20), std::logic_error);  // a value it cannot give
}

TEST(Random, SinglePrecisionProductsTruncate) {
    struct Case {
        int value;
        float factor;
        int want;
    };
    const Case cases[] = {
        {10, 0.7f, 6}, {10, 0.9f, 8}, {10, 0.3f, 3}, {-10, 0.7f, -6}, {100, 1.15f, 114}, {0, 0.5f, 0},
    };
    // The float factor is not exact: 0.7f is just under 0.7, so 10 × 0.7f is just under 7 and
    // truncates to 6. 1.15f gives 114.99... and so 114, and -10 × 0.7f truncates toward zero to
    // -6.
    for (const Case& c : cases) EXPECT_EQ(Mul_Trunc(c.value, c.factor), c.want) << c.value << " * " << c.factor;
}

TEST(Clock, VirtualClockReplacesTheRealOne) {
    auto virt = std::make_shared<VirtualClock>();
    virt->Set(1000);
    Use_Clock(virt);
    EXPECT_EQ(Millisecs(), 1000);
    Delay(250);
    // Delay advances the virtual clock by its amount and leaves it alone for a negative one: 1000
    // + 250 = 1250.
    Delay(-5);
    EXPECT_EQ(Millisecs(), 1250);

    Use_Clock(nullptr);
    std::int64_t before = Millisecs();
    Delay(20);
    EXPECT_GE(Millisecs() - before, 20);
}
