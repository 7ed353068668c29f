/*
 * Reads an optional sign and leading decimal digits into a magnitude that is capped just above the
 * int range, so each caller can tell an overflow from a real value.
 */
#include "core/decimal_prefix.h"

#include <limits>

TDecimal_Prefix Read_Decimal_Prefix(std::string_view text, std::string_view blanks) {
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    TDecimal_Prefix number;
    std::size_t i = 0;
    while (i < text.size() && blanks.find(text[i]) != std::string_view::npos) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.Negative = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number.Digits = true;
        number.Magnitude = number.Magnitude * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps long digit runs from overflowing int64 while still marking
        // them too large: "99999999999" yields 2147483648.
        if (number.Magnitude > limit) number.Magnitude = limit;
    }
    return number;
}
