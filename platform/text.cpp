// Windows-1252 <-> Unicode. Bytes 0x00-0x7F and 0xA0-0xFF are the code
// points of the same value; 0x80-0x9F hold the typographic extras.
#include "platform/text.h"

namespace plat {

namespace {

// Marks undefined slots in kHigh, so the reverse lookup must treat it before scanning the table.
constexpr char32_t kBad = 0xFFFD;

// 0x80 to 0x9F; kBad where the code page defines no character.
constexpr char32_t kHigh[32] = {
    0x20AC, kBad,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kBad,   0x017D, kBad,
    kBad,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kBad,   0x017E, 0x0178,
};

// Standard UTF-8 encoding in one to four bytes by range; for example U+00E9 takes the second
// branch and gives 0xC3 0xA9.
void Append_Utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// Only 0x80-0x9F need the table; every other byte is its own code point.
char32_t Cp1252_To_Unicode(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) return kHigh[c - 0x80];
    return c;
}

// Reverses Cp1252_To_Unicode by a linear scan of the 32 table entries.
unsigned char Unicode_To_Cp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    // Needed before the scan because kHigh holds kBad in several slots, which would otherwise send
    // U+FFFD to one of those undefined bytes.
    if (cp == kBad) return '?';
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

std::string Cp1252_To_Utf8(std::string_view text) {
    std::string out;
    // Leaves room for bytes that widen to several UTF-8 bytes without regrowing.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) Append_Utf8(out, Cp1252_To_Unicode(static_cast<unsigned char>(c)));
    return out;
}

// The lead byte fixes how many continuation bytes follow and the smallest code point that length
// may encode.
std::string Utf8_To_Cp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        char32_t min;
        if (b < 0x80) { extra = 0; cp = b; min = 0; }
        else if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; min = 0x80; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; min = 0x800; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; min = 0x10000; }
        else { out += '?'; ++i; continue; }

        // The last continuation byte, at i + extra, must lie inside the text.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cont & 0x3F);
        }
        // Rejects overlong forms, values past U+10FFFF and surrogates; C0 80 decodes to 0, below
        // min 0x80, so it becomes '?'.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        // Only the bad lead byte is consumed, so decoding resumes at the next byte: E2 41 gives
        // "?A".
        if (!ok) { out += '?'; ++i; continue; }
        out += static_cast<char>(Unicode_To_Cp1252(cp));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace plat
