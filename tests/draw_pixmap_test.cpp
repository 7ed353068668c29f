// Pixmaps: pixel access, PNG round trips and decoding, back-buffer grabs.
#include <png.h>

#include <cstdio>
#include <string>

#include "platform/png_codec.h"
#include "png_fixture.h"
#include "temp_folder.h"
#include "tests/harness.h"

namespace {

TEST(Pixmap, PixelsReadAndWrittenInside) {
    plat::Pixmap pm(3, 2);
    // A fresh pixmap starts with every pixel at 0, so a read before any write gives 0.
    EXPECT_EQ(pm.Read_Pixel(2, 1), 0u);
    pm.Write_Pixel(2, 1, 0x80112233u);
    EXPECT_EQ(pm.Read_Pixel(2, 1), 0x80112233u);
    // Outside: reads 0, writes ignored.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        pm.Write_Pixel(x, y, 0xFFFFFFFFu);
        EXPECT_EQ(pm.Read_Pixel(x, y), 0u);
    }
    // Only (2, 1) may be non-zero. This shows that none of the four writes outside the pixmap
    // wrapped into a neighbouring row.
    int set = 0;
    for (auto p : pm.Pixels()) set += p != 0;
    EXPECT_EQ(set, 1);
    // Each channel is clamped into 0..255 and alpha is packed in the top byte. So (300, -2, 7,
    // 128) becomes alpha 0x80, red 0xFF, green 0x00 and blue 0x07.
    EXPECT_EQ(plat::Argb(300, -2, 7, 128), 0x80FF0007u);
    // A negative width gives an empty pixel store, not a failure.
    EXPECT_EQ(plat::Pixmap(-4, 5).Pixels().size(), 0u);
}

TEST(Pixmap, PngRoundTripKeepsEveryChannel) {
    TempFolder dir;
    // Every channel stays inside 0..255, so nothing is clamped. The lowest alpha is at (4, 2): 255
    // - 6 * 30 = 75.
    auto pm = plat::Create_Pixmap(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) pm->Write_Pixel(x, y, plat::Argb(x * 50, y * 100, 255 - x * 40, 255 - (x + y) * 30));
    pm->Write_Pixel(0, 0, 0);  // transparent black stays as it is
    // The name does not end in .png, and the test still expects saving and loading under it to
    // succeed.
    const std::string file = dir / "a.opq";
    // Each level is saved over the same file. The load must match pixel for pixel, so the level
    // may change the bytes but never the pixels.
    for (int level : {0, 5, 9}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(plat::Save_Pixmap(*pm, file, level));
        auto back = plat::Load_Pixmap(file);
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->Width(), 5);
        ASSERT_EQ(back->Height(), 3);
        // Width and height were asserted equal first, so both pixel ranges have the same length.
        EXPECT_TRUE(std::equal(pm->Pixels().begin(), pm->Pixels().end(), back->Pixels().begin()));
    }
    // Saving fails into a folder that does not exist and for an empty pixmap. Loading a file that
    // is not there gives null.
    EXPECT_FALSE(plat::Save_Pixmap(*pm, dir / "missing/a.png"));
    EXPECT_FALSE(plat::Save_Pixmap(plat::Pixmap(0, 0), dir / "empty.png"));
    EXPECT_EQ(plat::Load_Pixmap(dir / "none.png"), nullptr);
}

// A PNG of two pixels as other tools write them: palette with
// transparency, or 16-bit grey.
std::vector<std::uint8_t> Foreign_Png(int color_type, int depth) {
    // For 16-bit grey the four bytes are the two samples 0x1234 and 0xABCD.
    if (color_type != PNG_COLOR_TYPE_PALETTE) return Write_Png(2, 1, depth, color_type, {0x12, 0x34, 0xAB, 0xCD});
    return Write_Png(2, 1, depth, color_type, {0, 1}, [](png_structp png, png_infop info) {
        png_color palette[2] = {{10, 20, 30}, {200, 100, 50}};
        // The tRNS chunk has one entry, so only palette entry 0 gets alpha 0. Entry 1 stays
        // opaque.
        png_byte alpha[1] = {0};
        png_set_PLTE(png, info, palette, 2);
        png_set_tRNS(png, info, alpha, 1, nullptr);
    });
}

TEST(Pixmap, DecodesPaletteAndSixteenBitFiles) {
    auto pal = plat::Load_Pixmap(Foreign_Png(PNG_COLOR_TYPE_PALETTE, 8));
    ASSERT_NE(pal, nullptr);
    EXPECT_EQ(pal->Read_Pixel(0, 0), 0x000A141Eu);  // palette entry 0, made transparent by tRNS
    EXPECT_EQ(pal->Read_Pixel(1, 0), 0xFFC86432u);
    auto grey = plat::Load_Pixmap(Foreign_Png(PNG_COLOR_TYPE_GRAY, 16));
    ASSERT_NE(grey, nullptr);
    // Only the high byte of each 16-bit sample is kept. 0x1234 gives grey 0x12 in all three
    // channels.
    EXPECT_EQ(grey->Read_Pixel(0, 0), 0xFF121212u);
    EXPECT_EQ(grey->Read_Pixel(1, 0), 0xFFABABABu);
    EXPECT_EQ(plat::Load_Pixmap(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}), nullptr);
}

// Every picture goes through the decoder; a header asking for more than the
// game can use is refused before anything is allocated for it.
TEST(Pixmap, PicturesBeyondTheLimitsAreRefused) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> png;
        bool decoded;
    } cases[] = {
        {"the widest", Black_Png(plat::Png_Max_Side, 2), true},
        {"one pixel wider", Black_Png(plat::Png_Max_Side + 1, 1), false},
        {"the tallest", Black_Png(1, plat::Png_Max_Side), true},
        {"one pixel taller", Black_Png(1, plat::Png_Max_Side + 1), false},
        {"the most pixels", Black_Png(4096, 4096), true},
        {"a row more", Black_Png(4096, 4097), false},
        {"a gigabyte asked for by a header alone", Png_Header_Only(16384, 16384), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = plat::Decode_Png(c.png);
        EXPECT_EQ(decoded.has_value(), c.decoded);
        if (decoded) {
            // A decoded picture holds exactly one pixel per width-by-height position.
            EXPECT_EQ(decoded->pixels.size(), static_cast<std::size_t>(decoded->width) * decoded->height);
        }
    }
}

TEST(Pixmap, HeaderSizeIsReadWithoutDecoding) {
    // The size comes from the header alone, so a header with no picture data after it still
    // reports its size.
    EXPECT_EQ(plat::Png_Header_Size(Png_Header_Only(16384, 300)), (plat::PngSize{16384, 300}));
    EXPECT_EQ(plat::Png_Header_Size(Black_Png(200, 200)), (plat::PngSize{200, 200}));
    EXPECT_EQ(plat::Png_Header_Size(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}), std::nullopt);
    auto not_header = Black_Png(3, 3);
    // The 8-byte signature and the 4-byte chunk length come first, so byte 12 starts the first
    // chunk's type name.
    not_header[12] = 'X';  // the first chunk is no header
    EXPECT_EQ(plat::Png_Header_Size(not_header), std::nullopt);

    // A picture asked for at one size: anything else is refused.
    TempFolder dir;
    const struct {
        std::vector<std::uint8_t> png;
        bool loaded;
    } cases[] = {{Black_Png(200, 200), true},
                 {Black_Png(200, 199), false},
                 {Black_Png(201, 200), false},
                 {Png_Header_Only(200, 200), false},  // the right size, but nothing after it
                 {Png_Header_Only(16384, 16384), false}};
    // Every case overwrites the same file before it is loaded.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        dir.Write("a.opq", std::string(cases[i].png.begin(), cases[i].png.end()));
        const plat::PixmapPtr p = plat::Load_Pixmap_Sized(dir / "a.opq", 200, 200);
        EXPECT_EQ(p != nullptr, cases[i].loaded);
        if (p) {
            // Reading the far corner checks that the whole 200 x 200 picture was decoded.
            EXPECT_EQ(p->Read_Pixel(199, 199), 0xFF000000u);
        }
    }
}

using GrabTest = ScreenFixture;

TEST_F(GrabTest, GrabCopiesTheBackBufferAndBlanksWhatIsOffScreen) {
    plat::Set_Color(10, 20, 30);
    plat::Draw_Rect(0, 0, 2, 2);
    plat::Set_Color(40, 50, 60);
    plat::Draw_Rect(798, 598, 2, 2);
    // The grab starts at (-1, -1), so its first row and column lie off screen and read 0. Its (1,
    // 1) is screen (0, 0).
    auto corner = plat::Grab_Pixmap(-1, -1, 3, 3);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->Read_Pixel(0, 0), 0u);
    EXPECT_EQ(corner->Read_Pixel(1, 1), 0xFF0A141Eu);
    EXPECT_EQ(corner->Read_Pixel(2, 2), 0xFF0A141Eu);
    // Only the grab's (0, 0) is on screen, at (799, 599).
    auto far = plat::Grab_Pixmap(799, 599, 2, 2);
    EXPECT_EQ(far->Read_Pixel(0, 0), 0xFF28323Cu);
    EXPECT_EQ(far->Read_Pixel(1, 1), 0u);
    auto off = plat::Grab_Pixmap(900, 900, 4, 4);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->Read_Pixel(0, 0), 0u);
    // A grab with zero width gives no pixmap.
    EXPECT_EQ(plat::Grab_Pixmap(0, 0, 0, 5), nullptr);

    // A grab drawn back as an image gives the same pixels.
    auto img = plat::Image_From_Pixmap(*plat::Grab_Pixmap(0, 0, 2, 2));
    // White leaves the image untinted, since the colour multiplies the picture.
    plat::Set_Color(255, 255, 255);
    plat::Draw_Image(img, 400, 300);
    // The grab's pixel (1, 1) came from screen (1, 1), colour (10, 20, 30). It is opaque and not
    // black, so it is drawn.
    EXPECT_EQ(Pixel_At(401, 301), 0xFF0A141Eu);
}

}  // namespace
