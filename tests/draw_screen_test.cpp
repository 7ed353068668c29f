// The screen: back buffer, presenting, pacing, flip hook, window
// coordinates.
#include <SDL.h>

#include <cstring>
#include <string>
#include "tests/harness.h"

namespace {

using ScreenTest = ScreenFixture;

TEST_F(ScreenTest, HeadlessScreenIsSoftware800x600) {
    EXPECT_TRUE(plat::Screen_Is_Open());
    EXPECT_EQ(plat::Renderer_Name(), "software");
    EXPECT_EQ(plat::Screen_Width(), 800);
    EXPECT_EQ(plat::Screen_Height(), 600);
    ASSERT_NE(plat::Screen_Window(), nullptr);
    // Whatever renderer the configuration names, headless stays software.
    for (int renderer : {0, 1, 2, 7}) {
        ASSERT_TRUE(plat::Open_Screen({800, 600, false, renderer, 60}));
        EXPECT_EQ(plat::Renderer_Name(), "software");
    }
    plat::Close_Screen();
    EXPECT_FALSE(plat::Screen_Is_Open());
    EXPECT_EQ(plat::Screen_Width(), 0);
    plat::Close_Screen();  // twice is harmless
    plat::Flip();          // so is a flip without a screen
}

TEST_F(ScreenTest, WindowTitleIsCp1252) {
    plat::Set_Window_Title("Quorvane: Varn I é");
    EXPECT_STREQ(SDL_GetWindowTitle(plat::Screen_Window()), "Quorvane: Varn I \xC3\xA9");
    // Kept for a window opened later.
    ASSERT_TRUE(plat::Open_Screen(plat::ScreenMode{}));
    EXPECT_STREQ(SDL_GetWindowTitle(plat::Screen_Window()), "Quorvane: Varn I \xC3\xA9");
}

TEST_F(ScreenTest, BackBufferKeepsItsPixelsUntilCleared) {
    plat::Set_Color(0, 200, 0);
    plat::Draw_Rect(5, 5, 1, 1);
    plat::Flip();
    plat::Flip();
    EXPECT_EQ(Pixel_At(5, 5), 0xFF00C800u);
    plat::Cls();
    EXPECT_EQ(Pixel_At(5, 5), 0xFF000000u);
}

// The window's pixel under a back-buffer pixel (the window is the back
// buffer's size), 0xRRGGBB.
std::uint32_t Window_Rgb_At(int x, int y) {
    SDL_Surface* window = SDL_GetWindowSurface(plat::Screen_Window());
    if (!window) return 0xDEADBEEFu;
    const auto* row = static_cast<const std::uint8_t*>(window->pixels) + static_cast<std::ptrdiff_t>(y) * window->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * window->format->BytesPerPixel, window->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, window->format, &r, &g, &b);
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
}

TEST_F(ScreenTest, FlipShowsTheBackBufferAsItIsNow) {
    // Pictures that went straight into the back buffer and the renderer's
    // own drawing, each frame anew.
    auto picture = Filled_Image(4, 4, 0xFF1020F0u);
    for (std::uint32_t colour : {0x00C800u, 0xC80000u}) {
        plat::Cls();
        plat::Set_Color(static_cast<int>(colour >> 16), static_cast<int>((colour >> 8) & 0xFF), 0);
        plat::Draw_Rect(5, 5, 1, 1);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(picture, 100, 50);
        plat::Flip();
        EXPECT_EQ(Window_Rgb_At(5, 5), colour);
        EXPECT_EQ(Window_Rgb_At(102, 52), 0x1020F0u);
        EXPECT_EQ(Window_Rgb_At(99, 52), 0u);
    }
}

TEST_F(ScreenTest, FlipPacesOnTheClockWithoutSleepingAndCallsTheHook) {
    struct Case {
        int hz;
        int frames;
        std::int64_t min_ms, max_ms;  // virtual time after the frames
    } cases[] = {
        {50, 10, 180, 180},   // 20 ms a frame; the first frame does not wait
        {60, 61, 999, 1001},  // 16.67 ms a frame
        {0, 61, 999, 1001},   // no rate given: 60
        {-5, 61, 999, 1001},
        {75, 76, 999, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        ASSERT_TRUE(plat::Open_Screen({800, 600, false, 0, c.hz}));
        clock_->Set(5000);
        const int flips = Run_Frames(c.frames, [] {
            for (;;) plat::Flip();
        });
        EXPECT_EQ(flips, c.frames);
        EXPECT_GE(clock_->Millisecs() - 5000, c.min_ms);
        EXPECT_LE(clock_->Millisecs() - 5000, c.max_ms);
    }
}

TEST_F(ScreenTest, ASlowLoopIsNotMadeToWaitOrToHurry) {
    ASSERT_TRUE(plat::Open_Screen({800, 600, false, 0, 50}));
    plat::Flip();
    // Each frame takes 30 ms of work: no waiting on top.
    for (int i = 0; i < 5; ++i) {
        clock_->Advance(30);
        const auto before = clock_->Millisecs();
        plat::Flip();
        EXPECT_EQ(clock_->Millisecs(), before);
    }
    // Then fast frames again: one frame time each, no burst to catch up.
    const auto start = clock_->Millisecs();
    for (int i = 0; i < 3; ++i) plat::Flip();
    EXPECT_GE(clock_->Millisecs() - start, 40);
}

TEST_F(ScreenTest, HookSeesEveryFrameInOrder) {
    std::vector<int> seen;
    const int n = Run_Frames(
        4, [] { for (;;) plat::Flip(); }, [&](int frame) { seen.push_back(frame); });
    EXPECT_EQ(n, 4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    // A loop that returns by itself ends the run early.
    EXPECT_EQ(Run_Frames(10, [] { plat::Flip(); }), 1);
    // Removed after the run.
    plat::Flip();
}

// Pushes a mouse motion in window coordinates and returns it as the game
// would read it from the event queue.
plat::ScreenPoint Motion_Event_At(int wx, int wy) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(plat::Screen_Window());
    e.motion.x = wx;
    e.motion.y = wy;
    SDL_PushEvent(&e);
    SDL_Event got{};
    while (SDL_PollEvent(&got))
        if (got.type == SDL_MOUSEMOTION) return {got.motion.x, got.motion.y};
    return {-9999, -9999};
}

TEST_F(ScreenTest, MouseCoordinatesAreInScreenSpaceWhateverTheWindowSize) {
    struct Case {
        int win_w, win_h;
        int wx, wy;
        int sx, sy;
    } cases[] = {
        {800, 600, 123, 456, 123, 456},
        {1600, 1200, 800, 600, 400, 300},  // doubled
        {1600, 1200, 1599, 1199, 799, 599},
        {1000, 600, 500, 300, 400, 300},   // bars left and right
        {1000, 600, 100, 0, 0, 0},
        {1000, 600, 899, 599, 799, 599},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.win_w) + "x" + std::to_string(c.win_h) + " " + std::to_string(c.wx) + "," +
                     std::to_string(c.wy));
        SDL_SetWindowSize(plat::Screen_Window(), c.win_w, c.win_h);
        SDL_PumpEvents();
        const auto mapped = plat::Window_To_Screen(c.wx, c.wy);
        EXPECT_EQ(mapped.x, c.sx);
        EXPECT_EQ(mapped.y, c.sy);
        const auto event = Motion_Event_At(c.wx, c.wy);
        EXPECT_EQ(event.x, c.sx) << "event";
        EXPECT_EQ(event.y, c.sy) << "event";
        // Drawing is unaffected: the back buffer stays 800 x 600.
        plat::Set_Color(255, 0, 0);
        plat::Draw_Rect(799, 599, 1, 1);
        EXPECT_EQ(Pixel_At(799, 599), 0xFFFF0000u);
        plat::Flip();
    }
    // On a bar, outside the screen.
    EXPECT_LT(plat::Window_To_Screen(50, 300).x, 0);
}

// The window's pixel at (x, y) of a window of any size, 0xRRGGBB.
std::uint32_t Window_Rgb_At_Window(int x, int y) {
    SDL_Surface* window = SDL_GetWindowSurface(plat::Screen_Window());
    if (!window || x < 0 || y < 0 || x >= window->w || y >= window->h) return 0xDEADBEEFu;
    return Window_Rgb_At(x, y);
}

TEST_F(ScreenTest, AWindowOfAnotherShapeShowsThePictureScaledBetweenBlackBars) {
    struct Case {
        int win_w, win_h;
        int inside_x, inside_y;  // window pixels the picture covers
        int bar_x, bar_y;        // and one on a bar, if any (-1: none)
    } cases[] = {
        {800, 600, 799, 599, -1, -1},
        {1600, 1200, 1599, 1199, -1, -1},
        {1000, 600, 100, 300, 99, 300},   // bars left and right
        {1000, 600, 899, 0, 900, 599},
        {800, 700, 400, 50, 400, 49},     // bars above and below
        {800, 700, 400, 649, 400, 650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.win_w) + "x" + std::to_string(c.win_h));
        SDL_SetWindowSize(plat::Screen_Window(), c.win_w, c.win_h);
        SDL_PumpEvents();
        plat::Set_Color(0x30, 0x60, 0xC0);
        plat::Draw_Rect(0, 0, 800, 600);
        plat::Flip();
        EXPECT_EQ(Window_Rgb_At_Window(c.inside_x, c.inside_y), 0x3060C0u);
        if (c.bar_x >= 0) {
            EXPECT_EQ(Window_Rgb_At_Window(c.bar_x, c.bar_y), 0u);
        }
    }
}

TEST_F(ScreenTest, FullScreenScalesTheBackBufferToTheDesktop) {
    ASSERT_TRUE(plat::Open_Screen({800, 600, true, 1, 60}));
    EXPECT_EQ(plat::Screen_Width(), 800);
    int w = 0, h = 0;
    SDL_GetWindowSize(plat::Screen_Window(), &w, &h);
    ASSERT_GT(w, 0);
    // The window's centre is the screen's centre, whatever the desktop.
    const auto centre = plat::Window_To_Screen(w / 2, h / 2);
    EXPECT_NEAR(centre.x, 400, 1);
    EXPECT_NEAR(centre.y, 300, 1);
    plat::Draw_Rect(0, 0, 800, 600);
    plat::Flip();
    EXPECT_EQ(Pixel_At(799, 599), 0xFFFFFFFFu);
}

}  // namespace
