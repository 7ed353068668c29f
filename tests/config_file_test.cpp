/*
 * Tests the screen config reader and writer: a value line parses to an integer or to 0, a written
 * file holds a comment line before each of its four values with CRLF endings and reads back the
 * same values, and a short or garbled file still reads but zeroes the fields it lacks.
 */
#include <gtest/gtest.h>

#include "core/config_file.h"
#include "platform/stream.h"
#include "temp_folder.h"

TEST(ConfigFile, ValueLines) {
    struct Case { const char* line; int value; };
    const Case cases[] = {
        {"60", 60}, {"  75", 75}, {"-3", -3}, {"+2", 2}, {"32 bits", 32},
        {"", 0}, {"abc", 0}, {"-", 0}, {"99999999999", 0},
    };
    // Leading spaces and a sign are accepted and text after the digits is ignored; empty,
    // non-numeric, a lone sign or an out-of-range number give 0.
    for (const auto& c : cases) EXPECT_EQ(Parse_Config_Value(c.line), c.value) << c.line;
}

TEST(ConfigFile, WrittenFileReadsBackWithItsComments) {
    TempFolder dir;
    const std::string path = dir / "quorvane.cfg";
    ASSERT_TRUE(Write_Screen_Config(path, {2, 16, 2, 75}));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::Load_Bytes(path, bytes));
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text,
              "; Renderer - [1] DirectX, [2] OpenGL\r\n2\r\n"
              "; Color Depth - [16] 16-bit, [32] 32-bit\r\n16\r\n"
              "; Screen Mode - [1] Full-screen, [2] Windowed\r\n2\r\n"
              "; Screen Refresh Rate (Hz) -- 60Hz is recommended for best performace!\r\n75\r\n");
    ScreenConfig cfg;
    ASSERT_TRUE(Read_Screen_Config(path, cfg));
    EXPECT_EQ(cfg.Renderer, 2);
    EXPECT_EQ(cfg.BitDepth, 16);
    EXPECT_EQ(cfg.Screen, 2);
    EXPECT_EQ(cfg.RefreshHz, 75);
}

TEST(ConfigFile, ShortOrGarbageFileGivesZeroes) {
    TempFolder dir;
    dir.Write("short.cfg", std::string("; a\r\n3\r\n; b\r\n"));
    ScreenConfig cfg;
    ASSERT_TRUE(Read_Screen_Config(dir / "short.cfg", cfg));
    EXPECT_EQ(cfg.Renderer, 3);
    EXPECT_EQ(cfg.BitDepth, 0);
    EXPECT_EQ(cfg.RefreshHz, 0);

    // Unreadable bytes still count as a successful read.
    dir.Write("garbage.cfg", std::string("\x01\x02\xff\n\nzz\n"));
    ASSERT_TRUE(Read_Screen_Config(dir / "garbage.cfg", cfg));
    EXPECT_EQ(cfg.Renderer, 0);
    EXPECT_EQ(cfg.Screen, 0);

    // A missing file returns false and leaves the struct unchanged.
    ScreenConfig untouched{1, 32, 1, 60};
    EXPECT_FALSE(Read_Screen_Config(dir / "missing.cfg", untouched));
    EXPECT_EQ(untouched.RefreshHz, 60);
}
