// The intro, the main menu's moving parts, the death screen's timeline and
// the star field, as functions of time and of a seeded generator; the
// intro skipped and the menu's buttons and credits over scripted frames.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "interface/death_screen.h"
#include "interface/globals.h"
#include "interface/intro.h"
#include "interface/main_menu.h"
#include "interface/star_field.h"
#include "modal_fixture.h"
#include "platform/audio.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "temp_folder.h"

namespace {

// The intro's values after running its frames 16 ms apart up to t.
TIntro Intro_At(int until_ms) {
    TIntro intro;
    plat::Random random(3);
    for (int t = 0; t <= until_ms; t += 16) intro.Step(t, random);
    return intro;
}

TEST(Intro, ValuesAsFunctionsOfTime) {
    const struct {
        int t;
        std::function<void(const TIntro&)> check;
    } cases[] = {
        {1000,
         [](const TIntro& i) {
             EXPECT_NEAR(i.Sky_Alpha, 63 * 0.005f, 1e-3);  // 63 frames up to 1 s
             EXPECT_EQ(i.Logo_Alpha, 0);
             EXPECT_EQ(i.Glow_Alpha, 0);
             EXPECT_EQ(i.Mid_Offset, 600);
         }},
        {9000,
         [](const TIntro& i) {
             EXPECT_GT(i.Logo_Alpha, 0.6f);
             EXPECT_GT(i.Glow_Alpha, 0.9f);
             EXPECT_EQ(i.Name_Alpha, 0);
         }},
        {15900,
         [](const TIntro& i) {
             EXPECT_GE(i.Sky_Alpha, 1.0f);  // stops rising once at 1
             EXPECT_LT(i.Sky_Alpha, 1.006f);
             EXPECT_GE(i.Name_Alpha, 1.0f);
             EXPECT_LT(i.Logo_Alpha, 0);  // left to the drawing layer to clamp
             EXPECT_EQ(i.Full_Sky_Alpha, 0);
         }},
        {26000,
         [](const TIntro& i) {
             EXPECT_GT(i.Full_Sky_Alpha, 0.9f);
             EXPECT_LT(i.Mid_Offset, 600);
             EXPECT_EQ(i.Fore_Offset, 600);
             EXPECT_GT(i.Title_Alpha, 1.0f);
             EXPECT_NEAR(i.Star_Height, 400 - 26000 / 54.0f, 0.5f);
             EXPECT_FALSE(i.Over);
         }},
        {37600,
         [](const TIntro& i) {
             EXPECT_LT(i.Fore_Offset, 600);
             EXPECT_GT(i.Veil_Alpha, 1.0f);
             EXPECT_TRUE(i.Over);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        c.check(Intro_At(c.t));
    }
    // The star's dip between 8.5 and 9.1 s comes back to where it was.
    EXPECT_NEAR(Intro_At(8480).Star_Scale + 0.003f * 40, Intro_At(9120).Star_Scale, 0.01f);
}

TEST(Death_Timeline, FadesAndThresholds) {
    TDeath_Fades fades;
    for (int frame = 0; frame < 200; ++frame) fades.Step(frame * 10);  // up to 2 s
    EXPECT_FLOAT_EQ(fades.Veil, 1.0f);
    EXPECT_EQ(fades.Epitaph, 0);
    fades.Step(2600);
    EXPECT_NEAR(fades.Epitaph, 0.003f, 1e-6);
    for (int frame = 0; frame < 400; ++frame) fades.Step(5000);
    EXPECT_FLOAT_EQ(fades.Epitaph, 1.0f);
    EXPECT_EQ(fades.Prompt, 0);
    fades.Step(10001);
    EXPECT_NEAR(fades.Prompt, 0.01f, 1e-6);
    const struct {
        int t;
        bool game, input;
    } thresholds[] = {
        {0, true, false}, {2000, true, false}, {2001, true, true}, {2999, true, true}, {3000, false, true}};
    for (const auto& c : thresholds) {
        EXPECT_EQ(Death_Shows_Game(c.t), c.game) << c.t;
        EXPECT_EQ(Death_Takes_Input(c.t), c.input) << c.t;
    }
    EXPECT_EQ(Epitaph_Image("Vertueux"), "DeathText3.png");
    EXPECT_EQ(Epitaph_Image("Agnostic"), "DeathText5.png");
    EXPECT_EQ(Epitaph_Image("vertueux"), "");
    EXPECT_EQ(Epitaph_Image(""), "");
}

TEST(Main_Menu_Parts, HoverByHeightAloneAndTheGlows) {
    const struct {
        int y, button;
    } cases[] = {{360, 0}, {361, 1}, {394, 1}, {395, 0}, {401, 2}, {441, 3}, {481, 4}, {514, 4}, {515, 0}, {100, 0}};
    for (const auto& c : cases) EXPECT_EQ(Main_Menu_Hover(c.y), c.button) << c.y;
    TMain_Menu menu;
    for (int i = 0; i < 12; ++i) menu.Glow_Step(2);
    EXPECT_NEAR(menu.Glow[2], 1.0f, 0.11f);
    EXPECT_GE(menu.Glow[2], 1.0f);
    EXPECT_EQ(menu.Glow[1], 0);
    const float lit = menu.Glow[2];
    menu.Glow_Step(0);
    EXPECT_FLOAT_EQ(menu.Glow[2], lit - 0.04f);
}

TEST(Main_Menu_Parts, TheFadeTakes255FramesAndTurnsTheMusicDown) {
    plat::Use_Silent_Audio(true);
    const std::vector<std::int16_t> samples(22050 * 10, 1000);
    const plat::SoundPtr music = std::make_shared<plat::Sound>(samples, 1, 22050, true);
    plat::Channel channel = plat::Play(music);
    TMain_Menu menu;
    menu.Start_State = 1;
    int frames = 0;
    while (menu.Start_State == 1) {
        menu.Fade_Step(channel);
        ++frames;
        if (frames == 100) {
            EXPECT_NEAR(channel.Volume(), 155 / 255.0f, 1e-4);
            EXPECT_EQ(menu.Tint, 255);
        }
    }
    EXPECT_EQ(frames, 255);
    EXPECT_EQ(menu.Start_State, 2);
    EXPECT_EQ(channel.Volume(), 0);
    EXPECT_EQ(menu.Tint, 255 - 5 * 51);  // darkened over the last 51 frames
    menu.Restore();
    EXPECT_EQ(menu.Start_State, 0);
    EXPECT_EQ(menu.Brightness, 255);
    EXPECT_EQ(menu.Fade_Alpha, 1);
    plat::Close_Audio();
    plat::Use_Silent_Audio(false);
}

TEST(Main_Menu_Parts, ScrollingWrapsAndTheFireflyMovesNearZerosOfItsSine) {
    TMain_Menu menu;
    for (int i = 0; i < 4000; ++i) menu.Scroll_Step();
    // An offset may pass its wrap by a float's error for one frame.
    EXPECT_GT(menu.Backdrop_Offset, -800.2f);
    EXPECT_LE(menu.Backdrop_Offset, 0.0f);
    EXPECT_GT(menu.Foreground_Offset, -1600.5f);
    plat::Random random(5);
    int moves = 0, x = menu.Firefly_X;
    for (int i = 0; i < 180; ++i) {
        menu.Firefly_Step(random);
        if (menu.Firefly_X != x) ++moves;
        x = menu.Firefly_X;
    }
    EXPECT_EQ(menu.Firefly_Phase, 360);
    EXPECT_GE(moves, 2);  // near 0, 180 and 360 degrees
    EXPECT_LE(moves, 6);
}

class Star_Field : public ModalFixture {
protected:
    void TearDown() override {
        TPointStar::Kill();
        ModalFixture::TearDown();
    }
};

TEST_F(Star_Field, SeededStarsRiseByLayerAndAreRenewedAtTheBottom) {
    plat::Visual_Random().Seed(21);
    TPointStar::Add(200);
    ASSERT_EQ(Star_List.size(), 200u);
    for (const TPointStar& s : Star_List) {
        EXPECT_GE(s.X, 1);
        EXPECT_LE(s.X, 800);
        EXPECT_GE(s.Layer, 1);
        EXPECT_LE(s.Layer, 3);
        EXPECT_EQ(s.LumB, 255 - 60 * s.Layer);
        EXPECT_GE(s.LumR, 210 - 60 * s.Layer);
        EXPECT_LE(s.LumG, 240 - 60 * s.Layer);
    }
    const TPointStar first = Star_List.front();
    plat::Set_Blend(plat::Blend::Alpha);
    TPointStar::DrawStarField();
    const double rise[4] = {0, 0.35, 0.30, 0.25};
    EXPECT_DOUBLE_EQ(Star_List.front().Y, first.Y - rise[first.Layer]);
    // The first star's pixel is lit in its colour (or 80 brighter).
    const plat::Rgb lit = Rgb_At(first.X, static_cast<int>(first.Y));
    EXPECT_TRUE(lit.b == first.LumB || lit.b == std::min(255, first.LumB + 80)) << lit.b;

    // Over many frames the field settles: every star leaves at the top,
    // one in 7 frames a new one comes in at the bottom.
    for (int frame = 0; frame < 3000; ++frame) TPointStar::DrawStarField();
    EXPECT_GT(Star_List.size(), 230u);  // about 290
    EXPECT_LT(Star_List.size(), 350u);
    for (const TPointStar& s : Star_List) EXPECT_GE(s.Y, 0);
    TPointStar::Kill();
    EXPECT_TRUE(Star_List.empty());
}

// The intro ends after the frame in which a skip key is held or a button
// pressed; a full run ends after 37.5 s.
class Intro_Run : public ModalFixture {};

TEST_F(Intro_Run, SkippedByAKeyOrAButtonAndOverBy37AndAHalfSeconds) {
    const struct {
        const char* what;
        plat::InputFrame skip;
    } skips[] = {{"Space", {.keys = {plat::Key::Space}}},
                 {"Esc", {.keys = {plat::Key::Escape}}},
                 {"left button", {.left = true}},
                 {"right button", {.right = true}}};
    for (const auto& s : skips) {
        SCOPED_TRACE(s.what);
        std::vector<plat::InputFrame> frames(5);
        frames.push_back(s.skip);
        plat::Set_Input_Script(frames);
        int flips = 0;
        plat::Set_Flip_Hook([&flips] { ++flips; });
        Play_Intro();
        plat::Set_Flip_Hook({});
        EXPECT_EQ(flips, 7);  // six frames, the last one with the skip, and the closing one
        EXPECT_TRUE(Star_List.empty());
    }
    plat::Clear_Input_Script();
    const auto start = plat::Millisecs();
    Play_Intro();
    EXPECT_GT(plat::Millisecs() - start, 38000);
    EXPECT_LT(plat::Millisecs() - start, 39000);
}

// The menu over scripted frames: the preset characters at hand, a new game
// whose setup fails.
class Menu_Run : public ModalFixture {
protected:
    void SetUp() override {
        ModalFixture::SetUp();
        folder_.Enter();
        std::filesystem::copy(std::string(QV_GAME_DIR) + "/data", folder_ / "data",
                              std::filesystem::copy_options::recursive);
        plat::Use_Silent_Audio(true);
        Set_New_Game_Setup([this] {
            ++setups_;
            return false;
        });
    }
    void TearDown() override {
        plat::Set_Flip_Hook({});
        Set_New_Game_Setup({});
        Player.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        ModalFixture::TearDown();
    }
    struct Back_In_The_Menu {};

    TempFolder folder_;
    int setups_ = 0;
};

TEST_F(Menu_Run, CreditsCloseOnAClickAndAFailedNewGameKeepsTheMenu) {
    // The credits (a click at their height, far left), then a click at the
    // new game's height, which only closes them; later a real new game: the
    // fade, the editor's first preset, the setup that fails, its box
    // answered with Enter, and the menu again.
    int flips = 0, editor_frames = 0, frames_after_fail = 0;
    int editor_opened_at = 0;
    plat::Set_Flip_Hook([&] {
        ++flips;
        if (Sys->WINDOW_CHARED != 0 && editor_opened_at == 0) editor_opened_at = flips;
        editor_frames += Sys->WINDOW_CHARED;
        plat::InputFrame next;
        if (flips <= 2) next = {.x = 5, .y = 450, .left = flips == 2};
        else if (flips <= 4) next = {.x = 400, .y = 370, .left = flips == 4};
        else if (flips == 300) next = {.x = 400, .y = 370, .left = true};
        else if (Sys->WINDOW_CHARED != 0) next = {.keys = {plat::Key::F1}};
        else if (setups_ == 1) next = {.keys = {plat::Key::Enter}};
        else next = {.x = 400, .y = 370};
        if (setups_ == 1 && Sys->Game_Prepared == 0 && ++frames_after_fail == 3) throw Back_In_The_Menu{};
        if (flips > 1000) throw Back_In_The_Menu{};
        plat::Set_Input_Script({next});
    });
    bool back = false;
    try {
        Main_Menu();
    } catch (const Back_In_The_Menu&) {
        back = true;
    }
    ASSERT_TRUE(back);
    EXPECT_EQ(setups_, 1);
    // The click that closed the credits started nothing: the editor opened
    // only once the later click's fade (255 frames) was over.
    EXPECT_GT(editor_opened_at, 300 + 250);
    EXPECT_LT(editor_opened_at, 300 + 265);
    EXPECT_GT(editor_frames, 0);
    EXPECT_EQ(frames_after_fail, 3);
    EXPECT_EQ(Sys->AtMainMenu, 1);
    EXPECT_EQ(Player->Class, "Soldat");  // the preset was taken
}

}  // namespace
