// Image fonts: widths, heights, drawing CP1252 text, smoothing, sizes.
#include <algorithm>
#include <cstring>

#include "platform/embedded.h"
#include "tests/harness.h"

namespace {

// Scans the embedded blobs for one whose name matches exactly, skipping entries without a name,
// and returns its bytes as a span.
std::span<const std::uint8_t> Embedded_Face(const char* name) {
    for (const auto& b : Embedded_Blobs())
        if (b.name && std::strcmp(b.name, name) == 0) return {b.begin, b.end};
    // An unknown name gives an empty span, the same input SizesAndBadFaces expects Load_Font to
    // refuse.
    return {};
}

// The grey levels found in a rectangle of the back buffer (red channel).
std::vector<int> Levels(int x, int y, int w, int h) {
    auto grab = plat::Grab_Pixmap(x, y, w, h);
    std::vector<int> levels;
    for (auto p : grab->Pixels()) levels.push_back(plat::Argb_Red(p));
    // Sorting and then erasing duplicates leaves each distinct red value once, in ascending order.
    // For example, reds 0, 255, 0, 128 become {0, 128, 255}, so back() is the brightest level and
    // size() is the count of levels.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

using TextTest = ScreenFixture;

TEST_F(TextTest, DefaultFontNeedsNoSetUp) {
    const auto& font = plat::Default_Font();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Pixel_Size(), 12);
    // With no font set, Get_Font hands back the very pointer Default_Font gives.
    EXPECT_EQ(plat::Get_Font(), font);
    EXPECT_GE(plat::Text_Height(), 12);
    EXPECT_LE(plat::Text_Height(), 18);
}

TEST_F(TextTest, WidthGrowsWithTheTextAndRepeats) {
    EXPECT_EQ(plat::Text_Width(""), 0);
    EXPECT_GT(plat::Text_Width("a"), 0);
    EXPECT_GT(plat::Text_Width("ab"), plat::Text_Width("a"));
    EXPECT_GT(plat::Text_Width("WWW"), plat::Text_Width("iii"));
    EXPECT_EQ(plat::Text_Width("Épée"), plat::Text_Width("Épée"));
    // Widths must add up exactly, so no pair of glyphs may change the spacing between them.
    EXPECT_EQ(plat::Text_Width("ab"), plat::Text_Width("a") + plat::Text_Width("b"));
    EXPECT_GT(plat::Text_Width("é"), 0);
    // Control bytes have no width.
    EXPECT_EQ(plat::Text_Width("a\nb"), plat::Text_Width("ab"));

    // A larger font is wider and taller.
    auto big = plat::Load_Font(Embedded_Face("f1.ttf"), 24, true);
    ASSERT_NE(big, nullptr);
    // The baseline is measured with the built-in font before Set_Font, so the big font's numbers
    // have something to beat and the reset to nullptr has something to match.
    const int small_w = plat::Text_Width("Quorvane"), small_h = plat::Text_Height();
    plat::Set_Font(big);
    EXPECT_GT(plat::Text_Width("Quorvane"), small_w);
    EXPECT_GT(plat::Text_Height(), small_h);
    // nullptr goes back to the built-in font.
    plat::Set_Font(nullptr);
    EXPECT_EQ(plat::Text_Width("Quorvane"), small_w);
}

TEST_F(TextTest, DrawsCp1252TextInTheCurrentColour) {
    plat::Set_Color(255, 0, 0);
    plat::Draw_Text("é", 10, 10);
    plat::Draw_Text("e", 40, 10);
    const int w = plat::Text_Width("e"), h = plat::Text_Height();
    // Both grabs are two pixels wider than the advance to catch ink that overhangs it, and the
    // same size so their pixels line up index by index below.
    auto accent = plat::Grab_Pixmap(10, 10, w + 2, h);
    auto plain = plat::Grab_Pixmap(40, 10, w + 2, h);
    int red = 0, other = 0, different = 0;
    for (std::size_t i = 0; i < accent->Pixels().size(); ++i) {
        const auto p = accent->Pixels()[i];
        if (plat::Argb_Red(p) > 0) ++red;
        if (plat::Argb_Green(p) > 0 || plat::Argb_Blue(p) > 0) ++other;
        if (p != plain->Pixels()[i]) ++different;
    }
    EXPECT_GT(red, 5) << "é drew nothing";
    EXPECT_EQ(other, 0) << "not in the current colour";
    EXPECT_GT(different, 0) << "é drawn like e: no accent";
    // Nothing left of or above the line box's corner.
    EXPECT_EQ(Pixel_At(9, 12), 0xFF000000u);
    EXPECT_EQ(Pixel_At(12, 9), 0xFF000000u);
}

TEST_F(TextTest, SmoothedGlyphsHaveGreyEdgesOthersDoNot) {
    auto face = Embedded_Face("f1.ttf");
    auto smooth = plat::Load_Font(face, 16, true);
    auto sharp = plat::Load_Font(face, 16, false);
    ASSERT_TRUE(smooth && sharp);
    plat::Set_Blend(plat::Blend::Alpha);

    plat::Set_Font(sharp);
    plat::Draw_Text("Quorvane", 10, 10);
    // A white sharp font over black can give only full ink or none, so exactly two red levels are
    // expected.
    EXPECT_EQ(Levels(10, 10, plat::Text_Width("Quorvane"), plat::Text_Height()), (std::vector<int>{0, 255}));

    plat::Set_Font(smooth);
    plat::Draw_Text("Quorvane", 10, 100);
    // Smoothing adds partial coverage, which shows up as at least one grey level between the two
    // extremes.
    EXPECT_GT(Levels(10, 100, plat::Text_Width("Quorvane"), plat::Text_Height()).size(), 2u);
}

TEST_F(TextTest, SizesAndBadFaces) {
    auto face = Embedded_Face("f1.ttf");
    EXPECT_EQ(plat::Load_Font(face, 0, true), nullptr);
    EXPECT_EQ(plat::Load_Font(face, -3, true), nullptr);
    const std::vector<std::uint8_t> junk(100, 7);
    // One hundred bytes of 7 are not a font face, so loading them must fail like the empty span
    // below.
    EXPECT_EQ(plat::Load_Font(junk, 12, true), nullptr);
    EXPECT_EQ(plat::Load_Font(std::span<const std::uint8_t>{}, 12, true), nullptr);
    auto tiny = plat::Load_Font(face, 1, true);
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->Pixel_Size(), 1);
}

TEST_F(TextTest, FontsMadeBeforeTheScreenDrawOnIt) {
    plat::Close_Screen();
    // The font is loaded while no screen is open; ink brighter than 128 afterwards shows its
    // glyphs still reach the screen opened later.
    auto font = plat::Load_Font(Embedded_Face("kelt.ttf"), 18, true);
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(plat::Open_Screen(plat::ScreenMode{}));
    plat::Set_Font(font);
    plat::Draw_Text("I", 100, 100);
    EXPECT_GT(Levels(100, 100, plat::Text_Width("I"), plat::Text_Height()).back(), 128);
}

TEST_F(TextTest, ScaleStretchesText) {
    // The width is taken unscaled. The grab starts two pixels past it, so only stretched ink can
    // land there: with w = 20 it reads x 32 to 51, which text doubled from x 10 reaches.
    const int w = plat::Text_Width("MM");
    plat::Set_Scale(2, 1);
    plat::Draw_Text("MM", 10, 10);
    plat::Set_Scale(1, 1);
    // Ink reaches past the unscaled width.
    EXPECT_GT(Levels(10 + w + 2, 10, w, plat::Text_Height()).back(), 0);
}

}  // namespace
