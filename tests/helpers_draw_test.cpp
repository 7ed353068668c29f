// The window shadow: five rings, each pixel drawn once at its ring's alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/helpers_draw.h"
#include "harness.h"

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

TEST_F(ScreenFixture, WindowIconIsHarmlessWithOrWithoutAWindow) {
    // With a window the icon goes on it and the window stays (under the
    // sanitizers this also checks the icon's pixels are read only while
    // they live); without one, no window is opened for it.
    const auto* window = plat::Screen_Window();
    ASSERT_NE(window, nullptr);
    Set_Window_Icon();
    EXPECT_EQ(plat::Screen_Window(), window);
    plat::Close_Screen();
    Set_Window_Icon();
    EXPECT_EQ(plat::Screen_Window(), nullptr);
}
