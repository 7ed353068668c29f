/*
 * Checks three small helpers against tables of cases: bit test, set, clear and toggle on an int,
 * formatting with one decimal, and dice rolls. The bit tests show that bit numbers wrap modulo 32,
 * so 33 addresses bit 1 and -1 addresses bit 31. The dice test seeds plat::Rules_Random first, so
 * its draws repeat and the roll can be compared with a sum drawn by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "core/helpers.h"
#include "platform/random.h"

TEST(Bits, TestSetClearToggleWithBitNumbersModulo32) {
    EXPECT_EQ(Bit_Test(-1, 31), 1);
    EXPECT_EQ(Bit_Test(INT_MIN, 31), 1);
    EXPECT_EQ(Bit_Test(INT_MAX, 31), 0);
    EXPECT_EQ(Bit_Test(2, 33), 1);   // bit 1
    EXPECT_EQ(Bit_Test(2, 32), 0);   // bit 0
    EXPECT_EQ(Bit_Test(INT_MIN, -1), 1);  // bit 31

    struct Case {
        int start, bit, set, cleared, toggled;
    };
    // Each row gives the value after setting, clearing and toggling one bit, each from the start
    // value; -1 with bit 4 cleared is -1 - 16 = -17, and bit 36 acts on bit 4.
    const Case cases[] = {
        {0, 0, 1, 0, 1},
        {0, 33, 2, 0, 2},
        {0, 31, INT_MIN, 0, INT_MIN},
        {-1, 31, -1, INT_MAX, INT_MAX},
        {-1, 4, -1, -17, -17},
        {0x10, 4, 0x10, 0, 0},
        {0x10, 36, 0x10, 0, 0},
    };
    for (const Case& c : cases) {
        int v = c.start;
        Bit_Set(v, c.bit);
        EXPECT_EQ(v, c.set) << c.start << " bit " << c.bit;
        v = c.start;
        Bit_Clear(v, c.bit);
        EXPECT_EQ(v, c.cleared) << c.start << " bit " << c.bit;
        v = c.start;
        Bit_Toggle(v, c.bit);
        EXPECT_EQ(v, c.toggled) << c.start << " bit " << c.bit;
        // Toggling the same bit a second time must give back the start value.
        Bit_Toggle(v, c.bit);
        EXPECT_EQ(v, c.start) << c.start << " bit " << c.bit;
    }
}

TEST(FormatDecimal, OneDecimalHalvesUp) {
    struct Case {
        double x;
        const char* text;
    };
    // Below zero, NaN and minus infinity all print "0.0", and large values stop at 1e15, so
    // infinity prints "1000000000000000.0"; a half rounds up and may carry into a new digit, 99.95
    // giving "100.0".
    const Case cases[] = {
        {-4, "0.0"},   {0.049, "0.0"}, {0.05, "0.0"},  // 0.05 is below the single-precision 0.05
        {0.051, "0.1"}, {0.07, "0.1"}, {0.14, "0.1"},  {0.15, "0.2"},
        {3, "3.0"},    {12.34, "12.3"}, {12.35, "12.4"}, {99.95, "100.0"},
        {99.94, "99.9"}, {150.5, "150.5"}, {1234.56, "1234.6"},
        // Values no weight or play time reaches are still written safely.
        {std::nan(""), "0.0"}, {-INFINITY, "0.0"},
        {1e15, "1000000000000000.0"}, {1e300, "1000000000000000.0"}, {INFINITY, "1000000000000000.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format_Decimal(c.x), c.text) << c.x;
}

TEST(RollDice, SumsRulesDrawsWithinBounds) {
    // The seed makes the 3000 rolls repeatable; over them both extremes, 3 and 18, must turn up.
    plat::Rules_Random().Seed(1234);
    int low = 99, high = 0;
    for (int i = 0; i < 3000; ++i) {
        const int r = Roll_Dice(3, 1, 6);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 18);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 18);

    // The roll is exactly the sum of the seeded generator's draws.
    plat::Rules_Random().Seed(99);
    const int rolled = Roll_Dice(4, -2, 10);
    plat::Rules_Random().Seed(99);
    int sum = 0;
    for (int i = 0; i < 4; ++i) sum += plat::Rules_Random().Int(-2, 10);
    EXPECT_EQ(rolled, sum);

    // A count of zero or below draws nothing and gives 0; equal bounds fix each die, so 5 dice of
    // 2 give 10.
    EXPECT_EQ(Roll_Dice(0, 1, 6), 0);
    EXPECT_EQ(Roll_Dice(-3, 1, 6), 0);
    EXPECT_EQ(Roll_Dice(5, 2, 2), 10);
}
