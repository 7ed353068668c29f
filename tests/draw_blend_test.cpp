// Blend modes, colour and alpha, primitives and the viewport, probed on the
// back buffer.
#include <cmath>
#include <string>

#include "tests/harness.h"

namespace {

using plat::Blend;

constexpr plat::Rgb kBackground{100, 150, 200};

struct BlendCase {
    const char* name;
    Blend blend;
    plat::Rgb color;
    float alpha;
    plat::Rgb picture;   // the image's pixel (rectangles are drawn in `color` alone)
    plat::Rgb expected;  // over kBackground
};

int Near(int a, int b) { return std::abs(a - b) <= 2; }

::testing::AssertionResult Same_Rgb(plat::Rgb got, plat::Rgb want) {
    if (Near(got.r, want.r) && Near(got.g, want.g) && Near(got.b, want.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

// Expected values worked out by hand from the background (100, 150, 200).
const BlendCase kImageCases[] = {
    // Mask and Solid ignore alpha; colour multiplies the picture.
    {"mask", Blend::Mask, {255, 255, 255}, 0.5f, {200, 100, 50}, {200, 100, 50}},
    {"mask tinted", Blend::Mask, {255, 128, 0}, 1, {200, 100, 50}, {200, 50, 0}},
    {"solid", Blend::Solid, {255, 255, 255}, 0.25f, {200, 100, 50}, {200, 100, 50}},
    // Alpha: picture * a + background * (1 - a).
    {"alpha half", Blend::Alpha, {255, 255, 255}, 0.5f, {200, 100, 50}, {150, 125, 125}},
    {"alpha tinted", Blend::Alpha, {0, 255, 255}, 0.5f, {200, 100, 50}, {50, 125, 125}},
    {"alpha zero", Blend::Alpha, {255, 255, 255}, 0, {200, 100, 50}, {100, 150, 200}},
    // Light adds picture * a, saturating.
    {"light", Blend::Light, {255, 255, 255}, 1, {200, 100, 50}, {255, 250, 250}},
    {"light half", Blend::Light, {255, 255, 255}, 0.5f, {100, 50, 20}, {150, 175, 210}},
    // Shade multiplies; alpha moves the factor toward 1.
    {"shade", Blend::Shade, {128, 255, 0}, 1, {255, 255, 255}, {50, 150, 0}},
    {"shade half", Blend::Shade, {0, 0, 0}, 0.5f, {255, 255, 255}, {50, 75, 100}},
};

class BlendTest : public ScreenFixture {
protected:
    void Paint_Background() {
        plat::Set_Cls_Color(kBackground.r, kBackground.g, kBackground.b);
        plat::Cls();
    }
};

TEST_F(BlendTest, ImagesFollowColourAlphaAndBlend) {
    for (const auto& c : kImageCases) {
        SCOPED_TRACE(c.name);
        Paint_Background();
        auto img = Filled_Image(4, 4, plat::Argb(c.picture.r, c.picture.g, c.picture.b));
        plat::Set_Color(c.color.r, c.color.g, c.color.b);
        plat::Set_Alpha(c.alpha);
        plat::Set_Blend(c.blend);
        plat::Draw_Image(img, 10, 10);
        EXPECT_TRUE(Same_Rgb(Rgb_At(11, 11), c.expected));
        EXPECT_TRUE(Same_Rgb(Rgb_At(14, 14), kBackground)) << "drawn outside the image";
    }
}

TEST_F(BlendTest, RectanglesFollowColourAlphaAndBlend) {
    for (const auto& c : kImageCases) {
        // A rectangle is a white picture tinted by its colour: the same case
        // with the picture folded into the colour.
        SCOPED_TRACE(c.name);
        Paint_Background();
        const plat::Rgb folded{c.color.r * c.picture.r / 255, c.color.g * c.picture.g / 255,
                               c.color.b * c.picture.b / 255};
        plat::Set_Color(folded.r, folded.g, folded.b);
        plat::Set_Alpha(c.alpha);
        plat::Set_Blend(c.blend);
        plat::Draw_Rect(10, 10, 4, 4);
        EXPECT_TRUE(Same_Rgb(Rgb_At(11, 11), c.expected));
        EXPECT_TRUE(Same_Rgb(Rgb_At(14, 11), kBackground));
    }
}

TEST_F(BlendTest, StateIsClampedAndKept) {
    plat::Set_Color(-5, 300, 128);
    EXPECT_EQ(plat::Get_Color().r, 0);
    EXPECT_EQ(plat::Get_Color().g, 255);
    EXPECT_EQ(plat::Get_Color().b, 128);
    plat::Set_Alpha(1.5f);
    EXPECT_EQ(plat::Get_Alpha(), 1.0f);
    plat::Set_Alpha(-0.5f);
    EXPECT_EQ(plat::Get_Alpha(), 0.0f);

    // The state outlives a frame.
    plat::Set_Alpha(0.5f);
    plat::Set_Blend(Blend::Alpha);
    plat::Flip();
    Paint_Background();
    plat::Set_Color(255, 255, 255);
    plat::Draw_Rect(0, 0, 2, 2);
    EXPECT_TRUE(Same_Rgb(Rgb_At(0, 0), {178, 202, 228}));
}

TEST_F(BlendTest, MaskSkipsTransparentPixelsAndSolidCopiesThem) {
    // A 2 x 1 image: one opaque red pixel, one black (mask colour) pixel.
    auto img = Make_Image(2, 1, {plat::Argb(255, 0, 0), plat::Argb(0, 0, 0)});
    struct Case {
        Blend blend;
        plat::Rgb second;
    } cases[] = {{Blend::Mask, kBackground}, {Blend::Alpha, kBackground}, {Blend::Light, kBackground},
                 {Blend::Shade, kBackground}, {Blend::Solid, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.blend));
        Paint_Background();
        plat::Set_Blend(c.blend);
        plat::Draw_Image(img, 20, 20);
        EXPECT_TRUE(Same_Rgb(Rgb_At(21, 20), c.second));
    }
}

TEST_F(BlendTest, FarOffAndNonNumberCoordinatesDrawOnlyWhatIsOnScreen) {
    Paint_Background();
    plat::Set_Color(255, 0, 0);
    // A line from far off on both sides: only its screen part is walked.
    plat::Draw_Line(-1e9f, -1e9f, 1e9f, 1e9f);
    EXPECT_TRUE(Same_Rgb(Rgb_At(0, 0), {255, 0, 0}));
    EXPECT_TRUE(Same_Rgb(Rgb_At(300, 300), {255, 0, 0}));
    EXPECT_TRUE(Same_Rgb(Rgb_At(301, 300), kBackground));
    // Lines wholly off the screen, and coordinates that are no number.
    plat::Draw_Line(-5e8f, 50, -4e8f, 60);
    plat::Draw_Line(NAN, 10, 20, NAN);
    plat::Plot(NAN, INFINITY);
    plat::Draw_Rect(NAN, 10, 5, 5);
    plat::Draw_Rect(-1e30f, -1e30f, 2e30f, 2e30f, false);
    EXPECT_TRUE(Same_Rgb(Rgb_At(10, 50), kBackground));
    EXPECT_TRUE(Same_Rgb(Rgb_At(20, 10), kBackground));
}

TEST_F(BlendTest, LinesIncludeBothEndsAndDrawEachPixelOnce) {
    Paint_Background();
    plat::Set_Color(255, 0, 0);
    plat::Draw_Line(10, 10, 20, 15);
    EXPECT_TRUE(Same_Rgb(Rgb_At(10, 10), {255, 0, 0}));
    EXPECT_TRUE(Same_Rgb(Rgb_At(20, 15), {255, 0, 0}));
    EXPECT_TRUE(Same_Rgb(Rgb_At(21, 15), kBackground));
    // Drawn backwards, the same end points.
    plat::Draw_Line(40, 35, 30, 30);
    EXPECT_TRUE(Same_Rgb(Rgb_At(30, 30), {255, 0, 0}));
    EXPECT_TRUE(Same_Rgb(Rgb_At(40, 35), {255, 0, 0}));

    // Translucent lines and outlines: no pixel blended twice.
    plat::Set_Color(0, 0, 0);
    plat::Set_Alpha(0.5f);
    plat::Set_Blend(Blend::Alpha);
    plat::Draw_Line(100, 100, 110, 100);
    plat::Draw_Line(120, 100, 120, 110);
    plat::Draw_Rect(200, 200, 10, 6, false);
    const plat::Rgb half{50, 75, 100};
    for (auto [x, y] : {std::pair{100, 100}, {110, 100}, {120, 100}, {120, 110}, {200, 200}, {209, 200},
                        {209, 205}, {200, 205}, {204, 200}, {200, 203}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(Same_Rgb(Rgb_At(x, y), half));
    }
    EXPECT_TRUE(Same_Rgb(Rgb_At(204, 203), kBackground)) << "outline filled";
    EXPECT_TRUE(Same_Rgb(Rgb_At(210, 200), kBackground));
    EXPECT_TRUE(Same_Rgb(Rgb_At(111, 100), kBackground));
}

TEST_F(BlendTest, PointsAndFractionalRectangles) {
    Paint_Background();
    plat::Set_Color(0, 255, 0);
    plat::Plot(5.7f, 6.2f);
    EXPECT_TRUE(Same_Rgb(Rgb_At(5, 6), {0, 255, 0}));
    // A width with a fraction: 13.3 wide covers 13 pixels.
    plat::Draw_Rect(50, 50, 13.3f, 2);
    EXPECT_TRUE(Same_Rgb(Rgb_At(62, 50), {0, 255, 0}));
    EXPECT_TRUE(Same_Rgb(Rgb_At(63, 50), kBackground));
    // Scale applies to rectangle sizes.
    plat::Set_Scale(2, 1);
    plat::Draw_Rect(100, 50, 5, 1);
    EXPECT_TRUE(Same_Rgb(Rgb_At(109, 50), {0, 255, 0}));
    EXPECT_TRUE(Same_Rgb(Rgb_At(110, 50), kBackground));
}

TEST_F(BlendTest, ViewportClipsEverythingButCls) {
    Paint_Background();
    plat::Set_Viewport(10, 20, 30, 40);
    plat::Set_Color(255, 255, 0);
    plat::Draw_Rect(0, 0, 800, 600);
    plat::Draw_Line(0, 30, 799, 30);
    plat::Draw_Image(Filled_Image(100, 100, plat::Argb(255, 255, 0)), 0, 0);
    const plat::Rgb yellow{255, 255, 0};
    EXPECT_TRUE(Same_Rgb(Rgb_At(10, 20), yellow));
    EXPECT_TRUE(Same_Rgb(Rgb_At(39, 59), yellow));
    for (auto [x, y] : {std::pair{9, 20}, {10, 19}, {40, 59}, {39, 60}, {100, 30}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(Same_Rgb(Rgb_At(x, y), kBackground));
    }

    // The viewport outlives a frame.
    plat::Flip();
    plat::Draw_Rect(0, 0, 800, 600);
    EXPECT_TRUE(Same_Rgb(Rgb_At(100, 100), kBackground));

    // Cls clears the whole screen whatever the viewport.
    plat::Set_Cls_Color(1, 2, 3);
    plat::Cls();
    EXPECT_TRUE(Same_Rgb(Rgb_At(500, 500), {1, 2, 3}));

    // Nothing inside: nothing drawn. The whole screen again: all drawn.
    plat::Set_Viewport(900, 900, 10, 10);
    plat::Draw_Rect(0, 0, 800, 600);
    EXPECT_TRUE(Same_Rgb(Rgb_At(15, 25), {1, 2, 3}));
    plat::Set_Viewport(0, 0, 800, 600);
    plat::Draw_Rect(0, 0, 800, 600);
    EXPECT_TRUE(Same_Rgb(Rgb_At(500, 500), yellow));
}

}  // namespace
