#pragma once
// Fixture for tests that draw or run frames: each test gets the headless
// 800 x 600 screen (software renderer), a virtual clock (Flip's pacing moves
// it on instead of sleeping) and a fresh drawing state; everything is put
// back afterwards. Helpers read the back buffer and run loops that never
// return by themselves.
//
//   TEST_F(ScreenFixture, Something) {
//       plat::Draw_Rect(10, 10, 5, 5);
//       EXPECT_EQ(Pixel_At(12, 12), 0xFFFFFFFFu);
//       EXPECT_EQ(Run_Frames(3, [] { for (;;) plat::Flip(); }), 3);
//   }
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/screen.h"
#include "draw_state.h"

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<plat::VirtualClock>();
        plat::Use_Clock(clock_);
        Reset_Draw_State();
        ASSERT_TRUE(plat::Open_Screen(plat::ScreenMode{}));
    }
    void TearDown() override {
        plat::Set_Flip_Hook({});
        plat::Close_Screen();
        Reset_Draw_State();
        plat::Use_Clock(nullptr);
    }

    // One back-buffer pixel, 0xAARRGGBB.
    static std::uint32_t Pixel_At(int x, int y) {
        auto grab = plat::Grab_Pixmap(x, y, 1, 1);
        return grab ? grab->Read_Pixel(0, 0) : 0;
    }
    static plat::Rgb Rgb_At(int x, int y) {
        const std::uint32_t p = Pixel_At(x, y);
        return {plat::Argb_Red(p), plat::Argb_Green(p), plat::Argb_Blue(p)};
    }

    // Thrown by the flip hook to leave a loop after its frame budget.
    struct FramesDone {};

    // Runs `loop` (which calls plat::Flip and may never return) until it
    // returns or `frames` flips have happened; `each_frame`, when given, runs
    // at the end of every flip with the flip's number from 1 (e.g. to queue
    // input for the next frame). Returns the number of flips.
    static int Run_Frames(int frames, const std::function<void()>& loop,
                          const std::function<void(int)>& each_frame = {}) {
        int count = 0;
        plat::Set_Flip_Hook([&] {
            ++count;
            if (each_frame) each_frame(count);
            if (count >= frames) throw FramesDone{};
        });
        try {
            loop();
        } catch (const FramesDone&) {
        }
        plat::Set_Flip_Hook({});
        return count;
    }

    // An image from ARGB pixels, frame after frame (black is still the mask colour).
    static plat::ImagePtr Make_Image(int w, int h, std::vector<std::uint32_t> pixels, int frames = 1) {
        return std::make_shared<plat::Image>(w, h, frames, std::move(pixels));
    }
    static plat::ImagePtr Filled_Image(int w, int h, std::uint32_t argb) {
        return Make_Image(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb));
    }

    std::shared_ptr<plat::VirtualClock> clock_;
};
