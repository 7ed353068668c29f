// Screen particles: bursts, ageing and their drawing at the end of every
// presented frame.
#include <gtest/gtest.h>

#include <memory>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "harness.h"
#include "interface/globals.h"
#include "interface/screen_fx.h"

namespace {

// Each test starts with default options and an empty particle list. Game option 2 is set to 0
// because 1 suppresses every burst. Particles with Bitmap 1 draw the 8 x 8 opaque white square
// loaded here, so a lit pixel reads 0xFFFFFFFF against the black 0xFF000000 of a cleared screen.
class ScreenParticles : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        Sys->GameOption[2] = 0;
        ScreenFX_List.clear();
        FX_Image[1] = Filled_Image(8, 8, 0xFFFFFFFF);
    }
    void TearDown() override {
        ScreenFX_List.clear();
        FX_Image[1].reset();
        Sys.reset();
        ScreenFixture::TearDown();
    }
    // Appends a default particle at x, y and returns it so the test can set its other fields; the
    // reference is used before the list changes again.
    static TScreenFX& Add(float x, float y) {
        ScreenFX_List.emplace_back();
        ScreenFX_List.back().X = x;
        ScreenFX_List.back().Y = y;
        return ScreenFX_List.back();
    }
};

// Create makes a fixed number of particles per kind, so only the count is checked: kinds 0 and 12
// make none, and kind 9 makes none here because the fixture has no map object in use.
TEST_F(ScreenParticles, BurstSizesByKind) {
    struct Case { int kind; std::size_t count; };
    // Kind 9 needs an item in the map object in use; with none nothing flies.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 50}, {3, 1}, {4, 50}, {5, 2}, {6, 1},
                          {7, 50}, {8, 1}, {9, 0}, {10, 30}, {11, 50}, {12, 0}};
    for (const Case& c : cases) {
        ScreenFX_List.clear();
        TScreenFX::Create(c.kind, 100, 200, 0);
        EXPECT_EQ(ScreenFX_List.size(), c.count) << "kind " << c.kind;
    }
}

// With option 2 set, every kind that otherwise makes particles adds nothing.
TEST_F(ScreenParticles, GraphicDetailsOptionSuppressesEveryBurst) {
    Sys->GameOption[2] = 1;
    for (int kind = 1; kind <= 11; ++kind) TScreenFX::Create(kind, 100, 200, 0);
    EXPECT_TRUE(ScreenFX_List.empty());
}

// Kind 4 ignores the given point, so every particle starts at 30, 570. Kind 7 spreads its
// particles over time: each is born between frame 1 and 60 and lives 31 to 130 frames after its
// birth.
TEST_F(ScreenParticles, BurstFieldsKeepTheirStartValues) {
    TScreenFX::Create(4, 300, 300, 0);  // journal sparkles start at a fixed point
    for (const TScreenFX& p : ScreenFX_List) {
        EXPECT_EQ(p.X, 30);
        EXPECT_EQ(p.Y, 570);
        EXPECT_TRUE(p.Bitmap == 14 || p.Bitmap == 9);
        EXPECT_FLOAT_EQ(p.Gravity, 0.08f);
        EXPECT_EQ(p.Death, 160);
    }
    ScreenFX_List.clear();
    TScreenFX::Create(7, 0, 0, 0);  // quest stars are born late and live a while after
    for (const TScreenFX& p : ScreenFX_List) {
        EXPECT_GE(p.Birth, 1);
        EXPECT_LE(p.Birth, 60);
        EXPECT_GE(p.Death - p.Birth, 31);
        EXPECT_LE(p.Death - p.Birth, 130);
    }
}

// The icon number is stored negated in Bitmap, which is what makes Draw take it from the item
// master sheet rather than an FX image. Death 15 gives the 15 steps of the speeds below.
TEST_F(ScreenParticles, IconFlightHeadsForTheBackpackButton) {
    struct Case { int icon; float xspeed; };
    // (645 - 300) div 15 = 23, (600 - 300) div 15 = 20; (19 - 300) div 15 = -18.
    for (const Case c : {Case{110, 20}, Case{37, 23}}) {
        ScreenFX_List.clear();
        Start_Icon_Flight(300, 300, c.icon);
        ASSERT_EQ(ScreenFX_List.size(), 1u);
        const TScreenFX& p = ScreenFX_List.front();
        EXPECT_EQ(p.Bitmap, -c.icon);
        EXPECT_EQ(p.Xspeed, c.xspeed) << "icon " << c.icon;
        EXPECT_EQ(p.Yspeed, -18);
        EXPECT_EQ(p.Death, 15);
    }
}

// The loop stops after 200 frames in case a particle never dies. The expected counts fit a scale
// and opacity that start at 1 and end the particle at zero: 1 - 2 x 0.5 = 0 after 2 frames, 1 - 4
// x 0.25 = 0 after 4.
TEST_F(ScreenParticles, ParticlesDieByAgeScaleOrOpacity) {
    struct Case { const char* what; int death; float scale_tick; float alpha_tick; int frames_lived; };
    const Case cases[] = {
        {"age", 3, 0, 0, 3},
        {"scale", 100, -0.5f, 0, 2},
        {"opacity", 100, 0, -0.25f, 4},
    };
    for (const Case& c : cases) {
        ScreenFX_List.clear();
        TScreenFX& p = Add(10, 10);
        p.Bitmap = 1;
        p.Death = c.death;
        p.Scale_Tick = c.scale_tick;
        p.Alpha_Tick = c.alpha_tick;
        int frames = 0;
        while (!ScreenFX_List.empty() && frames < 200) {
            TScreenFX::Draw();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames_lived) << c.what;
    }
}

// The first two Draws neither move nor show the particle born at frame 2. The third Draw moves it
// by Xspeed 5 to x 55 and draws its 8-pixel square there, which covers 57, 52.
TEST_F(ScreenParticles, UnbornParticleNeitherMovesNorShows) {
    TScreenFX& p = Add(50, 50);
    p.Bitmap = 1;
    p.Birth = 2;
    p.Death = 10;
    p.Xspeed = 5;
    TScreenFX::Draw();
    TScreenFX::Draw();
    EXPECT_EQ(ScreenFX_List.front().X, 50);
    EXPECT_EQ(Pixel_At(52, 52), 0xFF000000u);
    TScreenFX::Draw();
    EXPECT_EQ(ScreenFX_List.front().X, 55);
    EXPECT_EQ(Pixel_At(57, 52), 0xFFFFFFFFu);
}

// One presented frame draws the particle over whatever is on screen and ages it by one. Pixel 103
// lies inside the 8-pixel square at 100; pixel 120 lies outside it.
TEST_F(ScreenParticles, XflipDrawsThemOverTheFrameWithoutAGameScreen) {
    plat::Cls();
    TScreenFX& p = Add(100, 100);
    p.Bitmap = 1;
    p.Death = 50;
    Run_Frames(1, [] { Sys->Xflip(); });
    EXPECT_EQ(Pixel_At(103, 103), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel_At(120, 103), 0xFF000000u);
    EXPECT_EQ(ScreenFX_List.front().Age, 1);
    // The drawing state is left as the particles found it.
    EXPECT_EQ(plat::Get_Alpha(), 1.0f);
}

// The sheet is 4 x 4 pixels in two frames (32 pixels, all opaque green), and icon 1 draws one of
// them. 255 x 0.955 = 243.5, which is read back as 244.
TEST_F(ScreenParticles, ItemIconsDrawFromTheMasterSheet) {
    plat::Cls();
    GFX_Items_Mastersheet = Make_Image(4, 4, std::vector<std::uint32_t>(32, 0xFF00FF00), 2);
    Start_Icon_Flight(200, 19, 1);  // flies right along y 19
    TScreenFX::Draw();
    const TScreenFX& p = ScreenFX_List.front();
    // Its first frame already fades it a step: 0.955 of full green.
    const plat::Rgb seen = Rgb_At(static_cast<int>(p.X) + 1, 20);
    EXPECT_EQ(seen.r, 0);
    EXPECT_EQ(seen.g, 244);
    // Resets the sheet so later tests do not draw icons from it. It is still reached when an
    // EXPECT above fails.
    GFX_Items_Mastersheet.reset();
}

}  // namespace
