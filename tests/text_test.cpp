/*
 * Checks the Windows-1252 conversions: single bytes to code points and back, then whole strings to
 * and from UTF-8. Bytes the code page leaves undefined decode to U+FFFD. Code points with no byte,
 * and malformed UTF-8, encode as '?'.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

using namespace plat;

TEST(Text, Cp1252Table) {
    struct Case {
        unsigned char byte;
        char32_t code;
    };
    const Case cases[] = {
        {'A', U'A'},       {0x00, 0x0000},    {0x7F, 0x007F},    {0x80, 0x20AC},
        {0x8A, 0x0160},    {0x8C, 0x0152},    {0x92, 0x2019},    {0x96, 0x2013},
        {0x99, 0x2122},    {0x9F, 0x0178},    {0xA0, 0x00A0},    {0xC9, 0x00C9},
        {0xE9, 0x00E9},    {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        // Each pair is checked in both directions, so for these entries the two functions must
        // undo each other.
        EXPECT_EQ(Cp1252_To_Unicode(c.byte), c.code) << int(c.byte);
        EXPECT_EQ(Unicode_To_Cp1252(c.code), c.byte) << int(c.byte);
    }
    for (unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Cp1252_To_Unicode(undefined), 0xFFFDu) << int(undefined);
    // C1 controls and characters outside the code page have no byte.
    for (char32_t none : {char32_t(0x81), char32_t(0x9D), char32_t(0x0100), char32_t(0x1F600), char32_t(0xFFFD)})
        EXPECT_EQ(Unicode_To_Cp1252(none), '?') << unsigned(none);
}

TEST(Text, EveryDefinedByteSurvivesUtf8RoundTrip) {
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        // An undefined byte decodes to U+FFFD, which has no byte, so it cannot come back and is
        // skipped. Byte 0 is included: the string holds it with a length of one.
        if (Cp1252_To_Unicode(static_cast<unsigned char>(b)) == 0xFFFD) continue;
        EXPECT_EQ(Utf8_To_Cp1252(Cp1252_To_Utf8(one)), one) << b;
    }
}

TEST(Text, Utf8Conversions) {
    EXPECT_EQ(Cp1252_To_Utf8("Épée \x80"), "\xC3\x89p\xC3\xA9\x65 \xE2\x82\xAC");
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3\x89p\xC3\xA9\x65", "Épée"},
        {"\xE2\x80\x99", "\x92"},
        {"a\xF0\x9F\x98\x80" "b", "a?b"},      // outside the code page
        {"a\xC3", "a?"},                       // cut short at the end
        {"\xE2\x82" "A", "??A"},               // cut short before a letter
        {"\xC0\xAF", "??"},                    // overlong
        {"\xED\xA0\x80", "???"},               // surrogate
        {"\xFF", "?"},
    };
    // A malformed sequence gives one '?' per byte read. The overlong pair gives two and the
    // surrogate three. The cut-short pair gives two, and decoding resumes at the 'A'.
    for (const Case& c : cases) EXPECT_EQ(Utf8_To_Cp1252(c.utf8), c.cp1252) << c.utf8;
}
