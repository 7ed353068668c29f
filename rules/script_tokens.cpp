/*
 * Turns a script line into tokens and reads numeric tokens. Script_Tokens splits at spaces and
 * semicolons, lower-cases each character by CP1252 outside parentheses and keeps parenthesised
 * text verbatim, spaces included; Script_Number then reads one token as a signed decimal, binary
 * (%) or hexadecimal ($) number, saturating at the int range.
 */
#include <cstdint>
#include <limits>

#include "rules/script.h"

namespace {

// The lower-case form of a CP1252 byte, by the Unicode simple lower-case
// mapping of the character it stands for: A-Z, Š Œ Ž (0x8A 0x8C 0x8E),
// Ÿ (0x9F, whose lower case is ÿ 0xFF) and À..Þ but × (0xD7).
char Lower_Cp1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 0x10);
    if (b == 0x9F) return static_cast<char>(0xFF);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    return c;
}

int Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is at least every base, so any other character ends the digit loop.
    return 99;
}

}  // namespace

std::vector<std::string> Script_Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string pending;
    bool verbatim = false;
    const auto store = [&] {
        // Empty pending text is never stored, so "a;;b" gives two tokens.
        if (!pending.empty()) tokens.push_back(std::move(pending));
        pending.clear();
    };
    for (const char c : text) {
        // An opening parenthesis ends the pending token, but the closing one only ends verbatim
        // mode, so "(Ab)c" gives the single token "Abc".
        if (c == '(') {
            verbatim = true;
            store();
        } else if (c == ')') {
            verbatim = false;
        } else if (verbatim) {
            pending += c;
        } else if (c == ' ' || c == ';') {
            store();
        } else {
            pending += Lower_Cp1252(c);
        }
    }
    store();
    return tokens;
}

int Script_Number(std::string_view token) {
    std::size_t i = 0;
    while (i < token.size() && token[i] == ' ') ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    int base = 10;
    if (i < token.size() && token[i] == '%') {
        base = 2;
        ++i;
    } else if (i < token.size() && token[i] == '$') {
        base = 16;
        ++i;
    }
    // The limit is one past the int maximum so "-2147483648" reads as the int minimum; a positive
    // value is capped at the maximum below.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t value = 0;
    for (; i < token.size(); ++i) {
        const int digit = Digit_Value(token[i]);
        // Reading stops at the first character outside the base: "$1f" gives 31, "%101" gives 5
        // and "12x" gives 12.
        if (digit >= base) break;
        value = value * base + digit;
        if (value > kLimit) value = kLimit;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
