// The window shadow: five rings, each pixel drawn once at its ring's alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/helpers_draw.h"
#include "harness.h"
#include "platform/window_icon.h"

TEST_F(ScreenFixture, ShadowFrameRingsFadeOutwardAndTouchNothingElse) {
    plat::Set_Cls_Color(255, 255, 255);
    plat::Cls();
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Color(200, 30, 30);
    plat::Set_Alpha(0.3f);
    Draw_Shadow_Frame(100, 100, 41, 41);

    // The box runs from 100 to its far corner 141; ring i lies i pixels
    // outside it, so the shadow spans 95 to 146.
    const float ring_alpha[6] = {0, 0.7f, 0.54f, 0.38f, 0.22f, 0.06f};
    int wrong = 0;
    for (int y = 88; y <= 153; ++y) {
        for (int x = 88; x <= 153; ++x) {
            const int ring = std::max({100 - x, x - 141, 100 - y, y - 141, 0});
            const int want = ring >= 1 && ring <= 5 ? static_cast<int>(std::lround(255 * (1 - ring_alpha[ring]))) : 255;
            const plat::Rgb got = Rgb_At(x, y);
            if (std::abs(got.r - want) > 2 || got.g != got.r || got.b != got.r) {
                if (++wrong <= 5) ADD_FAILURE() << "(" << x << ", " << y << ") ring " << ring << ": " << got.r
                                                << "," << got.g << "," << got.b << " want grey " << want;
            }
        }
    }
    EXPECT_EQ(wrong, 0);

    EXPECT_FLOAT_EQ(plat::Get_Alpha(), 1.0f);
    const plat::Rgb colour = plat::Get_Color();
    EXPECT_EQ(colour.r, 255);
    EXPECT_EQ(colour.g, 255);
    EXPECT_EQ(colour.b, 255);
}

TEST_F(ScreenFixture, WindowIconGoesOnTheWindowOpenNow) {
    // The emblem: a flame standing on a green diamond, the corners clear.
    const auto* window = plat::Screen_Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(plat::Window_Icon(), nullptr);
    Set_Window_Icon();
    EXPECT_EQ(plat::Screen_Window(), window);
    const plat::PixmapPtr icon = plat::Window_Icon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 32);
    EXPECT_EQ(icon->Height(), 32);
    const struct {
        int x, y;
        std::uint32_t argb;
    } pixels[] = {
        {0, 0, 0},                              // clear corners
        {31, 31, 0},
        {16, 16, plat::Argb(255, 230, 150)},    // the flame's heart
        {16, 4, plat::Argb(240, 150, 50)},      // its tip
        {10, 23, plat::Argb(95, 145, 70)},      // the ground
        {4, 23, plat::Argb(60, 95, 45)},        // its rim
        {16, 30, plat::Argb(60, 95, 45)},
    };
    for (const auto& p : pixels) EXPECT_EQ(icon->Read_Pixel(p.x, p.y), p.argb) << p.x << "," << p.y;

    // A window opened later starts without it until it is put on again;
    // with no window nothing is opened for it.
    ASSERT_TRUE(plat::Open_Screen(plat::ScreenMode{}));
    EXPECT_EQ(plat::Window_Icon(), nullptr);
    Set_Window_Icon();
    EXPECT_TRUE(plat::Window_Icon());
    plat::Close_Screen();
    Set_Window_Icon();
    EXPECT_EQ(plat::Screen_Window(), nullptr);
    EXPECT_EQ(plat::Window_Icon(), nullptr);
}
