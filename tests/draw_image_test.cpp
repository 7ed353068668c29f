// Images: cutting into frames, mask colour, handles, mirroring, rotation,
// parts, and what draws nothing.
#include <string>

#include "platform/blit_fast.h"
#include "platform/png_codec.h"
#include "tests/harness.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu,
                        kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

// A PNG of `cols` x `rows` cells of w x h, cell k filled with colours[k].
std::vector<std::uint8_t> Cell_Sheet(int w, int h, int cols, int rows, const std::vector<std::uint32_t>& colours) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w * cols) * h * rows);
    for (int y = 0; y < h * rows; ++y)
        for (int x = 0; x < w * cols; ++x)
            px[static_cast<std::size_t>(y) * w * cols + x] = colours[static_cast<std::size_t>((y / h) * cols + x / w)];
    return plat::Encode_Png(w * cols, h * rows, px, 5);
}

using ImageTest = ScreenFixture;

TEST_F(ImageTest, CellsAreCutRowByRowFromTheFirstCell) {
    // 3 across, 2 down: cells 0..5.
    const std::vector<std::uint32_t> colours{0xFF000010, 0xFF000020, 0xFF000030, 0xFF000040, 0xFF000050, 0xFF000060};
    const auto png = Cell_Sheet(4, 3, 3, 2, colours);

    struct Case {
        int first, count, frames;
    } cases[] = {{0, 6, 6}, {1, 4, 4}, {4, 10, 2}, {5, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.count));
        auto img = plat::Load_Anim_Image(png, 4, 3, c.first, c.count);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->Width(), 4);
        EXPECT_EQ(img->Height(), 3);
        ASSERT_EQ(img->Frames(), c.frames);
        for (int f = 0; f < c.frames; ++f) {
            plat::Cls();
            plat::Draw_Image(img, 50, 50, f);
            EXPECT_EQ(Pixel_At(53, 52), colours[static_cast<std::size_t>(c.first + f)]) << "frame " << f;
            EXPECT_EQ(Pixel_At(54, 52), kBlack);
        }
    }
    EXPECT_EQ(plat::Load_Anim_Image(png, 4, 3, 6, 1), nullptr) << "first cell past the end";
    EXPECT_EQ(plat::Load_Anim_Image(png, 0, 3, 0, 1), nullptr);
    EXPECT_EQ(plat::Load_Anim_Image(png, 5, 4, 0, 0), nullptr);
    // A picture smaller than one cell has no cell.
    EXPECT_EQ(plat::Load_Anim_Image(png, 13, 3, 0, 1), nullptr);

    auto single = plat::Load_Image(png);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Width(), 12);
    EXPECT_EQ(single->Height(), 6);
    EXPECT_EQ(single->Frames(), 1);
}

TEST_F(ImageTest, BadBytesGiveNoImage) {
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(plat::Load_Image(junk), nullptr);
    auto png = Cell_Sheet(4, 4, 1, 1, {kRed});
    png.resize(png.size() / 2);  // cut short
    EXPECT_EQ(plat::Load_Image(png), nullptr);
    EXPECT_EQ(plat::Load_Image(std::span<const std::uint8_t>{}), nullptr);
}

TEST_F(ImageTest, BlackIsTransparentOtherwiseOpaque) {
    // Black in the file, whatever its alpha, is the mask colour; near-black is not.
    auto png = plat::Encode_Png(3, 1, std::vector<std::uint32_t>{kBlack, 0xFF010000, 0x80000000}, 5);
    auto img = plat::Load_Image(png);
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->Opaque(0, 0, 0));
    EXPECT_TRUE(img->Opaque(0, 1, 0));
    EXPECT_FALSE(img->Opaque(0, 2, 0));
    plat::Set_Cls_Color(0, 0, 200);
    plat::Cls();
    plat::Draw_Image(img, 10, 10);
    EXPECT_EQ(Pixel_At(10, 10), 0xFF0000C8u);
    EXPECT_EQ(Pixel_At(11, 10), 0xFF010000u);
}

TEST_F(ImageTest, HandleIsPlacedAtTheDrawingPoint) {
    // 5 x 4, a red pixel at its top-left, a green one at its bottom-right.
    std::vector<std::uint32_t> px(20, kWhite);
    px[0] = kRed;
    px[19] = kGreen;
    auto img = Make_Image(5, 4, px);

    struct Case {
        float hx, hy;
        bool centre;
        int left, top;  // where the top-left pixel lands when drawn at (100, 100)
    } cases[] = {{0, 0, false, 100, 100}, {2, 3, false, 98, 97}, {0, 0, true, 98, 98}, {-4, 0, false, 104, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        if (c.centre)
            img->Centre_Handle();
        else
            img->Set_Handle(c.hx, c.hy);
        plat::Cls();
        plat::Draw_Image(img, 100, 100);
        EXPECT_EQ(Pixel_At(c.left, c.top), kRed);
        EXPECT_EQ(Pixel_At(c.left + 4, c.top + 3), kGreen);
        EXPECT_EQ(Pixel_At(c.left - 1, c.top), kBlack);
    }
    // Fractions: the frame starts at floor(x - handle).
    img->Set_Handle(0, 0);
    plat::Cls();
    plat::Draw_Image(img, 10.7f, -0.5f);
    EXPECT_EQ(Pixel_At(10, 0), kWhite);
    EXPECT_EQ(Pixel_At(14, 2), kGreen);
}

TEST_F(ImageTest, NegativeScaleMirrorsAboutTheHandle) {
    // One row: red, green, blue, white.
    auto img = Make_Image(4, 1, {kRed, kGreen, kBlue, kWhite});
    plat::Set_Scale(-1, 1);
    plat::Draw_Image(img, 100, 50);
    EXPECT_EQ(Pixel_At(99, 50), kRed);
    EXPECT_EQ(Pixel_At(98, 50), kGreen);
    EXPECT_EQ(Pixel_At(96, 50), kWhite);
    EXPECT_EQ(Pixel_At(100, 50), kBlack);
    EXPECT_EQ(Pixel_At(95, 50), kBlack);

    // About a handle in the middle: the picture turns over in place.
    plat::Cls();
    img->Set_Handle(2, 0);
    plat::Draw_Image(img, 100, 50);
    EXPECT_EQ(Pixel_At(101, 50), kRed);
    EXPECT_EQ(Pixel_At(98, 50), kWhite);

    // Vertically, doubled.
    auto column = Make_Image(1, 2, {kRed, kGreen});
    plat::Cls();
    plat::Set_Scale(1, -2);
    plat::Draw_Image(column, 10, 10);
    EXPECT_EQ(Pixel_At(10, 9), kRed);
    EXPECT_EQ(Pixel_At(10, 8), kRed);
    EXPECT_EQ(Pixel_At(10, 7), kGreen);
    EXPECT_EQ(Pixel_At(10, 6), kGreen);
    EXPECT_EQ(Pixel_At(10, 10), kBlack);

    // Scale 0 draws nothing.
    plat::Cls();
    plat::Set_Scale(0, 1);
    plat::Draw_Image(column, 10, 10);
    EXPECT_EQ(Pixel_At(10, 10), kBlack);
}

TEST_F(ImageTest, RotationTurnsClockwiseAboutTheHandle) {
    // A bar 20 wide, 2 high, held at its left end.
    auto bar = Filled_Image(20, 2, kWhite);
    bar->Set_Handle(0, 1);
    struct Case {
        float degrees;
        int on_x, on_y;    // a pixel well along the turned bar
        int off_x, off_y;  // where the unturned bar would be
    } cases[] = {{0, 115, 100, 100, 115}, {90, 100, 115, 115, 100}, {180, 85, 100, 115, 100}, {-90, 100, 85, 115, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        plat::Cls();
        plat::Set_Rotation(c.degrees);
        plat::Draw_Image(bar, 100, 100);
        EXPECT_EQ(Pixel_At(c.on_x, c.on_y), kWhite);
        EXPECT_EQ(Pixel_At(c.off_x, c.off_y), kBlack);
    }
}

TEST_F(ImageTest, PartOfAFrame) {
    // 4 x 4, frame 1 of 2; pixel value encodes its place.
    std::vector<std::uint32_t> px(32);
    for (int i = 0; i < 32; ++i) px[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
    auto img = Make_Image(4, 4, px, 2);
    plat::Draw_Image_Rect(img, 10, 10, 1, 2, 2, 2, 1);
    EXPECT_EQ(Pixel_At(10, 10), 0xFF000000u | (16 + 2 * 4 + 1 + 1));
    EXPECT_EQ(Pixel_At(11, 11), 0xFF000000u | (16 + 3 * 4 + 2 + 1));
    EXPECT_EQ(Pixel_At(12, 10), kBlack);
    EXPECT_EQ(Pixel_At(10, 12), kBlack);

    // A part reaching outside the frame is cut, the rest stays in place.
    plat::Cls();
    plat::Draw_Image_Rect(img, 10, 10, -1, -1, 3, 3, 0);
    EXPECT_EQ(Pixel_At(10, 10), kBlack);
    EXPECT_EQ(Pixel_At(11, 11), 0xFF000001u);
    EXPECT_EQ(Pixel_At(12, 12), 0xFF000006u);
    EXPECT_EQ(Pixel_At(13, 13), kBlack);
}

TEST_F(ImageTest, MissingImageOrFrameOutOfRangeDrawsNothing) {
    auto img = Filled_Image(8, 8, kWhite);
    plat::Set_Cls_Color(9, 9, 9);
    plat::Cls();
    const auto before = plat::Grab_Pixmap(0, 0, 64, 64);
    plat::Draw_Image(nullptr, 10, 10);
    plat::Draw_Image(img, 10, 10, 1);
    plat::Draw_Image(img, 10, 10, -1);
    plat::Draw_Image_Rect(img, 10, 10, 0, 0, 4, 4, 1);
    plat::Draw_Image_Rect(plat::ImagePtr{}, 10, 10, 0, 0, 4, 4, 0);
    plat::Draw_Image_Rect(img, 10, 10, 8, 8, 4, 4, 0);  // part outside the frame
    const auto after = plat::Grab_Pixmap(0, 0, 64, 64);
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(std::equal(before->Pixels().begin(), before->Pixels().end(), after->Pixels().begin()));
}

TEST_F(ImageTest, ImagesOutliveAChangeOfScreen) {
    // Straight into the back buffer and, as with scaling or on a hardware
    // renderer, through textures that must be made again on each renderer.
    for (bool straight : {true, false}) {
        SCOPED_TRACE(straight ? "straight" : "through the renderer");
        plat::detail::Allow_Straight_Copies(straight);
        plat::Close_Screen();
        // Loaded before any screen, first drawn in a small window, then on the
        // 800 x 600 screen that replaces it.
        auto img = plat::Load_Anim_Image(Cell_Sheet(2, 2, 2, 1, {kRed, kGreen}), 2, 2, 0, 2);
        ASSERT_NE(img, nullptr);
        ASSERT_TRUE(plat::Open_Screen({330, 460, false, 0, 60}));
        EXPECT_EQ(plat::Screen_Width(), 330);
        plat::Draw_Image(img, 5, 5, 1);
        EXPECT_EQ(Pixel_At(5, 5), kGreen);
        ASSERT_TRUE(plat::Open_Screen(plat::ScreenMode{}));
        EXPECT_EQ(plat::Screen_Width(), 800);
        EXPECT_EQ(plat::Screen_Height(), 600);
        plat::Draw_Image(img, 700, 500, 0);
        EXPECT_EQ(Pixel_At(701, 501), kRed);
        // Without a screen drawing is a no-op, not a failure.
        plat::Close_Screen();
        plat::Draw_Image(img, 0, 0);
        plat::Draw_Rect(0, 0, 5, 5);
        EXPECT_EQ(plat::Grab_Pixmap(0, 0, 1, 1), nullptr);
    }
}

TEST_F(ImageTest, LargeSheetsAreSplitAcrossTextures) {
    // The textures serve scaled and turned drawing, and hardware renderers.
    plat::detail::Allow_Straight_Copies(false);
    // 7000 frames of 52 x 52 need two 4096 x 4096 pages of 78 x 78 frames:
    // frames at the ends of a row and of a page must still draw their own pixels.
    constexpr int kFrames = 7000;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(52) * 52 * kFrames);
    for (int f = 0; f < kFrames; ++f)
        px[static_cast<std::size_t>(f) * 52 * 52] = 0xFF000000u | static_cast<std::uint32_t>(f + 1);
    auto img = Make_Image(52, 52, std::move(px), kFrames);
    for (int f : {0, 77, 78, 6083, 6084, kFrames - 1}) {
        plat::Draw_Image(img, 0, 0, f);
        EXPECT_EQ(Pixel_At(0, 0), 0xFF000000u | static_cast<std::uint32_t>(f + 1)) << "frame " << f;
    }
    // One frame wider than a page still draws whole.
    std::vector<std::uint32_t> wide_px(5000 * 2, kWhite);
    wide_px[5000 + 4999] = kGreen;
    auto wide = Make_Image(5000, 2, std::move(wide_px), 1);
    plat::Draw_Image(wide, -4200, 100);
    EXPECT_EQ(Pixel_At(799, 101), kGreen);
    EXPECT_EQ(Pixel_At(0, 100), kWhite);
}

TEST_F(ImageTest, ImageFromPixmap) {
    auto pm = plat::Create_Pixmap(3, 2);
    pm->Write_Pixel(0, 0, kRed);
    pm->Write_Pixel(2, 1, plat::Argb(0, 0, 0));  // black stays the mask colour
    auto img = plat::Image_From_Pixmap(*pm);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->Width(), 3);
    EXPECT_TRUE(img->Opaque(0, 0, 0));
    EXPECT_FALSE(img->Opaque(0, 2, 1));
    EXPECT_FALSE(img->Opaque(0, 1, 0));  // never written: transparent
    // Later writes to the pixmap do not change the image.
    pm->Write_Pixel(1, 0, kGreen);
    EXPECT_FALSE(img->Opaque(0, 1, 0));
    EXPECT_EQ(plat::Image_From_Pixmap(plat::Pixmap(0, 0)), nullptr);
}

}  // namespace
