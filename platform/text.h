#pragma once
// Game text is Windows-1252, one byte a character. These convert at the
// borders: to UTF-8 for the OS, SDL and the terminal, from UTF-8 for
// authored sources and typed input.
#include <string>
#include <string_view>

namespace plat {

// The Unicode code point of one CP1252 byte (undefined bytes map to U+FFFD).
char32_t Cp1252_To_Unicode(unsigned char c);
// The CP1252 byte for a code point, or '?' when it has none.
unsigned char Unicode_To_Cp1252(char32_t cp);

std::string Cp1252_To_Utf8(std::string_view text);
// Invalid UTF-8 bytes and characters outside CP1252 become '?'.
std::string Utf8_To_Cp1252(std::string_view text);

// ASCII letters A-Z lowered; every other byte, accented letters included,
// kept as it is. File and resource names compare this way.
inline char Lower_Ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
inline std::string Lower_Ascii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = Lower_Ascii(c);
    return lowered;
}

}  // namespace plat
