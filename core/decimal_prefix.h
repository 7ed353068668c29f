#pragma once
// The decimal integer at the start of a text, as the game's plain text
// files write numbers: blanks skipped, an optional sign, then the digits up
// to the first other character. Each reader decides what a missing or
// too large number means.
#include <cstdint>
#include <string_view>

struct TDecimal_Prefix {
    bool Digits = false;    // at least one digit was read
    bool Negative = false;  // a '-' stood before the digits
    // The digits' value, held at INT_MAX + 1 once it is larger than any int.
    std::int64_t Magnitude = 0;
};

// Skips the leading characters found in `blanks`, then reads the sign and digits.
TDecimal_Prefix Read_Decimal_Prefix(std::string_view text, std::string_view blanks);
