// Pictures that are not turned, rectangles, lines and points go straight
// into the back buffer instead of through SDL's software renderer, and Cls
// fills it itself. Either way must give the same pixels: every blend with
// and without tint and alpha, over a back buffer of mixed colours and
// alphas, at the viewport's and the screen's edges, unscaled, scaled and
// mirrored, for parts of frames and for text. Turned pictures go straight
// in too, landing where the renderer puts them but for their outline.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/blit_fast.h"
#include "tests/harness.h"

namespace {

using plat::Blend;

constexpr int kScreenW = 320, kScreenH = 240;

// 23 x 9 (not a whole number of four-pixel groups), two frames: ragged
// transparent margins and holes, every level of alpha, opaque runs, the
// mask colour, and pixels of alpha 0 that still carry a colour.
plat::ImagePtr Busy_Sprite() {
    constexpr int w = 23, h = 9, frames = 2;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h * frames);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t& p = px[(static_cast<std::size_t>(f) * h + y) * w + x];
                const int alpha = y % 3 == 0 ? 255 : (x * 29 + y * 53 + f * 101) % 256;
                p = plat::Argb(x * 11 + f * 40, y * 29, 255 - x * 9, alpha);
                if (x < 2 + y % 2 || x > 19 - y % 3 || x % 7 == 3) p = 0;
                if (x == 5 && y == 4) p = plat::Argb(0, 0, 0);
                if (x == 9) p = 0x00F0C080u;
            }
    return std::make_shared<plat::Image>(w, h, frames, std::move(px));
}

// 64 x 12, opaque but for its corners: long opaque runs.
plat::ImagePtr Wide_Sprite() {
    constexpr int w = 64, h = 12;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x + y >= 4 && (w - 1 - x) + y >= 4) px[static_cast<std::size_t>(y) * w + x] = plat::Argb(x * 4, 90 + y * 10, 40);
    return std::make_shared<plat::Image>(w, h, 1, std::move(px));
}

// 45 x 16: a run per row starting and ending anywhere in it (flush with
// either side, a pixel wide, blank), some rows opaque, some of every alpha,
// some with a hole; runs a few pixels short of whole steps of four and
// eight, so the row loops' ends are exercised.
plat::ImagePtr Ragged_Sprite() {
    constexpr int w = 45, h = 16;
    const int runs[h][2] = {{0, 45}, {3, 14}, {30, 45}, {0, 9}, {12, 13}, {0, 0},  {37, 44}, {1, 44},
                            {20, 27}, {5, 40}, {44, 45}, {0, 1}, {17, 34}, {9, 42}, {26, 45}, {2, 19}};
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = runs[y][0]; x < runs[y][1]; ++x) {
            if (y % 4 == 1 && x == (runs[y][0] + runs[y][1]) / 2) continue;  // a hole
            const int alpha = y % 3 == 0 ? (x * 37 + y * 11) % 256 : 255;
            px[static_cast<std::size_t>(y) * w + x] = plat::Argb(x * 5, 200 - y * 9, 30 + x * 3, alpha);
        }
    return std::make_shared<plat::Image>(w, h, 1, std::move(px));
}

// 41 x 14, masked (every pixel of alpha 0 or 255), as most of the game's
// pictures are: a run per row of every length from a pixel to the whole
// row, starting anywhere, a few pixels of alpha 0 that keep a colour
// inside the runs.
plat::ImagePtr Masked_Sprite() {
    constexpr int w = 41, h = 14;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int begin = (y * 7) % 13, end = std::min(w, begin + 1 + (y * 11) % w);
        for (int x = begin; x < end; ++x)
            px[static_cast<std::size_t>(y) * w + x] =
                (x + y) % 9 == 4 ? 0x0080F0A0u : plat::Argb(x * 6, 250 - y * 15, 20 + x * 5);
    }
    return std::make_shared<plat::Image>(w, h, 1, std::move(px));
}

// The top three quarters of the screen in mixed colours, every fifth pixel
// translucent (or transparent black): copied as it is, alpha included, in
// the Solid mode.
constexpr int kBackgroundH = kScreenH * 3 / 4;
plat::ImagePtr Background() {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kScreenW) * kBackgroundH);
    for (int y = 0; y < kBackgroundH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            px[static_cast<std::size_t>(y) * kScreenW + x] =
                plat::Argb(x * 7, y * 13, x * y, (x + y) % 5 == 0 ? (x * 3) % 256 : 255);
    return std::make_shared<plat::Image>(kScreenW, kBackgroundH, 1, std::move(px));
}

struct Scene {
    Blend blend;
    plat::Rgb color;
    float alpha;
    bool viewport;  // a viewport inside the screen, else the whole screen
};

struct ScaledScene {
    Scene scene;
    float scale_x, scale_y;  // negative: mirrored
};

std::string Name_Of(const Scene& s) {
    return "blend " + std::to_string(static_cast<int>(s.blend)) + " colour " + std::to_string(s.color.r) + "," +
           std::to_string(s.color.g) + "," + std::to_string(s.color.b) + " alpha " + std::to_string(s.alpha) +
           (s.viewport ? " in a viewport" : " on the whole screen");
}

class StraightCopyTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(plat::Open_Screen({kScreenW, kScreenH, false, 0, 60}));
    }

    void Draw(const Scene& s) {
        Draw_Background();

        if (s.viewport) plat::Set_Viewport(40, 30, 201, 121);
        plat::Set_Color(s.color.r, s.color.g, s.color.b);
        plat::Set_Alpha(s.alpha);
        plat::Set_Blend(s.blend);
        // Across every edge of the viewport and of the screen, at fractions.
        const float places[][2] = {{30.5f, 50.2f}, {230.7f, 60},   {100, 25.9f},  {120.3f, 145},
                                   {80, 80},       {-10.5f, 100},  {310.2f, 90},  {150, -4.5f},
                                   {160, 236.1f},  {-20, -7},      {37.9f, 27.4f}};
        int frame = 0;
        for (const auto& p : places) {
            plat::Draw_Image(busy_, p[0], p[1], frame);
            frame = 1 - frame;
        }
        // The renderer's own drawing between pictures keeps its place.
        plat::Draw_Rect(60, 70, 50, 30);
        plat::Draw_Image(wide_, 70.6f, 75.2f);
        plat::Draw_Line(50, 100, 230, 130);
        plat::Draw_Image(wide_, 200, 140);
        plat::Draw_Image(wide_, 280, 200);
        for (const auto& p : {std::pair{130.0f, 40.0f}, std::pair{-7.0f, 170.0f}, std::pair{300.0f, 10.0f},
                              std::pair{45.0f, 138.0f}})
            plat::Draw_Image(ragged_, p.first, p.second);
        for (const auto& p : {std::pair{150.0f, 60.0f}, std::pair{-9.0f, 40.0f}, std::pair{295.4f, 130.0f},
                              std::pair{60.0f, -5.0f}, std::pair{35.0f, 140.0f}, std::pair{215.0f, 226.0f}})
            plat::Draw_Image(masked_, p.first, p.second);
        // Parts of frames, one cut to the frame.
        plat::Draw_Image_Rect(busy_, 90.5f, 120, 3, 2, 15, 6, 1);
        plat::Draw_Image_Rect(busy_, 235, 100, -2, -1, 10, 30, 0);
        plat::Draw_Image_Rect(ragged_, 200, 20, 6, 1, 30, 14, 0);
        plat::Draw_Text("Épée rouillée, 12 pièces", 170.2f, 110.7f);
        plat::Draw_Text("Quorvane", -6, 120);
    }

    void Draw_Scaled(const ScaledScene& s) {
        Draw_Background();
        if (s.scene.viewport) plat::Set_Viewport(40, 30, 201, 121);
        plat::Set_Color(s.scene.color.r, s.scene.color.g, s.scene.color.b);
        plat::Set_Alpha(s.scene.alpha);
        plat::Set_Blend(s.scene.blend);
        plat::Set_Scale(s.scale_x, s.scale_y);
        // Across every edge of the viewport and of the screen, at fractions.
        const float places[][2] = {{30.5f, 50.2f}, {230.7f, 60}, {100, 25.9f}, {120.3f, 145}, {80, 80},
                                   {-10.5f, 100},  {310.2f, 90}, {150, -4.5f}, {160, 236.1f}, {-20, -7},
                                   {37.9f, 27.4f}, {200, 150.5f}};
        int frame = 0;
        for (const auto& p : places) {
            plat::Draw_Image(busy_, p[0], p[1], frame);
            frame = 1 - frame;
        }
        plat::Draw_Image(wide_, 70.6f, 75.2f);
        plat::Draw_Image(wide_, 250, 170);
        plat::Draw_Image(ragged_, 130, 40);
        plat::Draw_Image(masked_, 20, 160);
        plat::Draw_Image_Rect(busy_, 90.5f, 120, 3, 2, 15, 6, 1);
        plat::Draw_Text("Épée rouillée", 170.2f, 110.7f);
        plat::Draw_Rect(60, 70, 50, 30);
        plat::Draw_Rect(35.5f, 25.5f, 60, 40, false);
        plat::Draw_Line(50, 100, 230, 130);
        plat::Draw_Line(20, 140, 300, 140);
        plat::Draw_Line(45, 20, 45, 200);
        for (int i = 0; i < 40; ++i) plat::Plot(static_cast<float>(i * 9 - 20), static_cast<float>(i * 7 - 15));
    }

    void Draw_Background() {
        plat::Set_Scale(1, 1);
        plat::Set_Viewport(10, 10, 20, 20);
        plat::Set_Cls_Color(90, 150, 210);
        plat::Cls();
        plat::Set_Viewport(0, 0, kScreenW, kScreenH);
        plat::Set_Color(255, 255, 255);
        plat::Set_Alpha(1);
        plat::Set_Blend(Blend::Solid);
        plat::Draw_Image(background_, 0, 0);
    }

    // The colours only: the back buffer's alpha byte is never shown (the
    // frame reaches the window opaque), saved, or read back into a colour
    // (a blend's colours do not depend on the alpha under them, and the
    // pieces a message box keeps go back solid), and SDL's versions differ
    // in it by one here and there.
    static void Expect_Same(const std::shared_ptr<plat::Pixmap>& through_renderer,
                            const std::shared_ptr<plat::Pixmap>& straight) {
        ASSERT_TRUE(through_renderer && straight);
        constexpr std::uint32_t kColours = 0x00FFFFFFu;
        int differ = 0;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                const std::uint32_t want = through_renderer->Read_Pixel(x, y) & kColours,
                                    got = straight->Read_Pixel(x, y) & kColours;
                if (want != got && ++differ <= 3)
                    ADD_FAILURE() << "(" << x << ", " << y << ") " << std::hex << got << " want " << want;
            }
        EXPECT_EQ(differ, 0);
    }

    std::shared_ptr<plat::Pixmap> Drawn(const Scene& s, bool straight) {
        plat::detail::Allow_Straight_Copies(straight);
        Draw(s);
        auto grab = plat::Grab_Pixmap(0, 0, kScreenW, kScreenH);
        plat::detail::Allow_Straight_Copies(true);
        return grab;
    }

    plat::ImagePtr busy_ = Busy_Sprite();
    plat::ImagePtr wide_ = Wide_Sprite();
    plat::ImagePtr ragged_ = Ragged_Sprite();
    plat::ImagePtr masked_ = Masked_Sprite();
    plat::ImagePtr background_ = Background();
};

TEST_F(StraightCopyTest, AreTakenInEveryBlendUnlessTurnedOff) {
    for (Blend b : {Blend::Mask, Blend::Solid, Blend::Alpha, Blend::Light, Blend::Shade}) {
        plat::Set_Blend(b);
        EXPECT_TRUE(plat::detail::Can_Blit_Pixels()) << static_cast<int>(b);
    }
    plat::detail::Allow_Straight_Copies(false);
    EXPECT_FALSE(plat::detail::Can_Blit_Pixels());
    plat::detail::Allow_Straight_Copies(true);
}

TEST_F(StraightCopyTest, GiveTheRenderersPixels) {
    std::vector<Scene> scenes;
    for (Blend b : {Blend::Mask, Blend::Solid, Blend::Alpha, Blend::Light, Blend::Shade})
        for (plat::Rgb c : {plat::Rgb{255, 255, 255}, plat::Rgb{200, 77, 13}})
            for (float a : {1.0f, 0.6f, 0.0f})
                for (bool viewport : {false, true}) scenes.push_back({b, c, a, viewport});

    for (const auto& s : scenes) {
        SCOPED_TRACE(Name_Of(s));
        Expect_Same(Drawn(s, false), Drawn(s, true));
    }
}

// Pictures scaled by whole numbers and by fractions, mirrored either way,
// text scaled, rectangles, outlines, lines and points, in every blend:
// SDL's renderer samples and places them so, whether the picture lies
// inside the viewport, across its edge or across the screen's.
TEST_F(StraightCopyTest, GiveTheRenderersPixelsScaledAndMirrored) {
    std::vector<ScaledScene> scenes;
    for (Blend b : {Blend::Mask, Blend::Solid, Blend::Alpha, Blend::Light, Blend::Shade})
        for (plat::Rgb c : {plat::Rgb{255, 255, 255}, plat::Rgb{200, 77, 13}})
            for (float a : {1.0f, 0.6f})
                for (bool viewport : {false, true})
                    for (auto [sx, sy] : {std::pair{2.0f, 2.0f}, std::pair{3.0f, 1.0f}, std::pair{-1.0f, 1.0f},
                                          std::pair{1.0f, -2.0f}, std::pair{-2.0f, -3.0f}, std::pair{1.5f, 0.75f}})
                        scenes.push_back({{b, c, a, viewport}, sx, sy});

    for (const auto& s : scenes) {
        SCOPED_TRACE(Name_Of(s.scene) + " scale " + std::to_string(s.scale_x) + " x " + std::to_string(s.scale_y));
        auto draw = [&](bool straight) {
            // A fresh renderer each time: SDL's blitter keeps a trace of
            // earlier scaled draws in each texture.
            EXPECT_TRUE(plat::Open_Screen({kScreenW, kScreenH, false, 0, 60}));
            plat::detail::Allow_Straight_Copies(straight);
            Draw_Scaled(s);
            auto grab = plat::Grab_Pixmap(0, 0, kScreenW, kScreenH);
            plat::detail::Allow_Straight_Copies(true);
            plat::Set_Scale(1, 1);
            return grab;
        };
        Expect_Same(draw(false), draw(true));
    }
}

// Cls fills each part of the back buffer only when a draw first reaches
// it, and leaves out the parts a draw covers with pixels of its own: the
// picture must still be the renderer's, whatever comes after the clear,
// and whether it is then shown or read.
TEST_F(StraightCopyTest, ClearOwedUntilReachedGivesTheRenderersPixels) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kScreenW + 6) * (kScreenH + 4));
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = plat::Argb(static_cast<int>(i * 7 % 256), 120, static_cast<int>(i % 251));
    auto screenful = std::make_shared<plat::Image>(kScreenW + 6, kScreenH + 4, 1, std::move(px));
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    auto picture = [&](Blend b, float alpha, float x, float y) {
        return [=] {
            plat::Set_Blend(b);
            plat::Set_Alpha(alpha);
            plat::Draw_Image(screenful, x, y);
        };
    };
    const Case cases[] = {
        {"nothing drawn", [] {}},
        {"an opaque picture over it all", picture(Blend::Alpha, 1, -3, -2)},
        {"a picture over it all, translucent", picture(Blend::Alpha, 0.6f, -3, -2)},
        {"a picture over it all, added", picture(Blend::Light, 1, -3, -2)},
        {"a copy over it all", picture(Blend::Solid, 1, 0, 0)},
        {"a copy leaving a strip", picture(Blend::Solid, 1, 0, 9)},
        {"a copy at a block's edge", picture(Blend::Solid, 1, 16, 32)},
        {"an opaque picture in a viewport",
         [&] {
             plat::Set_Viewport(17, 5, 150, 200);
             picture(Blend::Mask, 1, -3, -2)();
         }},
        {"a masked picture", [&] { plat::Draw_Image(masked_, 100, 100); }},
        {"a mirrored copy over it all",
         [&] {
             plat::Set_Scale(-1, 1);
             picture(Blend::Solid, 1, kScreenW, 0)();
         }},
        {"a doubled copy over part of it",
         [&] {
             plat::Set_Scale(2, 2);
             plat::Set_Blend(Blend::Solid);
             plat::Draw_Image(busy_, 100, 50);
         }},
        {"a fill over it all, then points and a line",
         [] {
             plat::Set_Blend(Blend::Solid);
             plat::Draw_Rect(0, 0, kScreenW, kScreenH);
             plat::Set_Blend(Blend::Alpha);
             plat::Set_Alpha(0.5f);
             plat::Set_Color(250, 10, 10);
             plat::Plot(3, 3);
             plat::Draw_Line(0, 239, 319, 0);
         }},
        {"a translucent fill, points and a line",
         [] {
             plat::Set_Blend(Blend::Alpha);
             plat::Set_Alpha(0.5f);
             plat::Draw_Rect(10, 10, 300, 220);
             plat::Plot(318, 1);
             plat::Draw_Line(0, 120, 319, 121);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool shown : {false, true}) {
            std::shared_ptr<plat::Pixmap> drawn[2];
            for (const bool straight : {false, true}) {
                plat::detail::Allow_Straight_Copies(straight);
                plat::Set_Viewport(0, 0, kScreenW, kScreenH);
                plat::Set_Cls_Color(200, 30, 90);
                plat::Cls();
                plat::Set_Color(255, 255, 255);
                plat::Set_Alpha(1);
                plat::Set_Blend(Blend::Alpha);
                c.draw();
                plat::Set_Scale(1, 1);
                plat::Set_Rotation(0);
                plat::Set_Viewport(0, 0, kScreenW, kScreenH);
                if (shown) plat::Flip();
                drawn[straight ? 1 : 0] = plat::Grab_Pixmap(0, 0, kScreenW, kScreenH);
                plat::detail::Allow_Straight_Copies(true);
            }
            Expect_Same(drawn[0], drawn[1]);
        }
    }
}

// A turned picture (scaled and mirrored too) takes, in each pixel, the
// picture's pixel under its centre. It lands where the renderer puts it
// (only pixels on its outline may differ, each path rounding the edge its
// own way), blends the same, and keeps to the viewport.
TEST_F(StraightCopyTest, TurnedPicturesLandAndBlendAsTheRenderersDo) {
    std::vector<std::uint32_t> px(16 * 10, plat::Argb(96, 160, 192));
    auto plain = std::make_shared<plat::Image>(16, 10, 1, std::move(px));
    plain->Set_Handle(4, 3);
    struct Case {
        Blend blend;
        float sx, sy, degrees;
        bool viewport;
    };
    const Case cases[] = {{Blend::Alpha, 2.5f, 1.5f, 30, false},  {Blend::Light, 1.0f, 3.0f, -75, false},
                          {Blend::Alpha, -2.0f, 2.0f, 90, false}, {Blend::Shade, 1.0f, 1.0f, 45, false},
                          {Blend::Alpha, 1.0f, -1.5f, 200, true}, {Blend::Mask, 3.0f, 3.0f, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << " x " << c.sy << " turned " << c.degrees);
        std::shared_ptr<plat::Pixmap> drawn[2];
        for (const bool straight : {false, true}) {
            plat::detail::Allow_Straight_Copies(straight);
            plat::Set_Viewport(0, 0, kScreenW, kScreenH);
            plat::Set_Cls_Color(40, 40, 40);
            plat::Cls();
            if (c.viewport) plat::Set_Viewport(140, 90, 30, 25);
            plat::Set_Blend(c.blend);
            plat::Set_Color(220, 180, 90);
            plat::Set_Alpha(0.6f);
            plat::Set_Scale(c.sx, c.sy);
            plat::Set_Rotation(c.degrees);
            plat::Draw_Image(plain, 150.3f, 100.6f);
            plat::Set_Scale(1, 1);
            plat::Set_Rotation(0);
            drawn[straight ? 1 : 0] = plat::Grab_Pixmap(0, 0, kScreenW, kScreenH);
            plat::detail::Allow_Straight_Copies(true);
        }
        const std::uint32_t background = drawn[0]->Read_Pixel(0, 0);
        int covered = 0, edge_only = 0, blended_apart = 0, outside_view = 0;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                const std::uint32_t want = drawn[0]->Read_Pixel(x, y), got = drawn[1]->Read_Pixel(x, y);
                const bool in_want = want != background, in_got = got != background;
                covered += in_want ? 1 : 0;
                if (in_want != in_got) ++edge_only;
                else if (in_want && want != got) ++blended_apart;
                if (c.viewport && in_got && (x < 140 || x >= 170 || y < 90 || y >= 115)) ++outside_view;
            }
        ASSERT_GT(covered, 0);
        // No more than a pixel's difference along the picture's outline.
        const float outline = 2 * (16 * std::fabs(c.sx) + 10 * std::fabs(c.sy));
        EXPECT_LE(static_cast<float>(edge_only), outline) << edge_only << " of " << covered;
        EXPECT_EQ(blended_apart, 0);
        EXPECT_EQ(outside_view, 0);
    }
}

}  // namespace
