// The story's endings: their sequences stepped at chosen milliseconds, and
// the whole ending played until the program ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "core/game_state_access.h"
#include "core/resources.h"
#include "interface/story_endings.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "rules/special_events.h"
#include "temp_folder.h"

namespace {

// Steps the dark sequence frame by frame, one frame every ms milliseconds,
// up to (not including) the time `until`.
TDark_Ending Dark_At(std::int64_t until, int ms, int h1, int h2) {
    TDark_Ending s;
    for (std::int64_t t = 0; t < until; t += ms) Dark_Ending_Frame(s, t, h1, h2, nullptr, false);
    return s;
}

TEST(StoryEndings, TheDarkSequenceFadesInThenScrollsAfterThreeSeconds) {
    struct Case {
        std::int64_t until;
        float a, b, y, g;
    };
    // 16 ms a frame; a text of 400 and credits of 600 pixels.
    const Case cases[] = {
        {16 * 100, 0.5f, 0.0f, 600.0f, 255.0f},                    // fading in, nothing moves yet
        {3008, 0.94f, 0.0f, 600.0f, 255.0f},                      // the last frame before three seconds
        {3008 + 16 * 400, 1.0f, 0.4f, 600.0f - 0.25f * 400, 255.0f},  // 400 frames past three seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.until);
        const TDark_Ending s = Dark_At(c.until, 16, 400, 600);
        EXPECT_NEAR(s.A, c.a, 0.01f);
        EXPECT_NEAR(s.B, c.b, 0.01f);
        EXPECT_NEAR(s.Y, c.y, 0.01f);
        EXPECT_NEAR(s.G, c.g, 0.01f);
    }
    // Once the text has left the top, the grey keeps falling by 0.1 a frame,
    // and the thank-you fades in once the credits have passed.
    TDark_Ending s;
    s.Y = -1;
    Dark_Ending_Frame(s, 4000, 400, 600, nullptr, false);
    EXPECT_NEAR(s.G, 254.9f, 0.001f);
    EXPECT_EQ(s.C, 0.0f);
    s.Y = -961;
    Dark_Ending_Frame(s, 4000, 400, 600, nullptr, false);
    EXPECT_NEAR(s.C, 0.005f, 0.0001f);
}

TEST(StoryEndings, TheGoodSequenceFollowsItsTimeWindowsAndEndsAlone) {
    TGood_Ending s;
    std::int64_t t = 0;
    const auto run_to = [&](std::int64_t until) {
        bool over = false;
        for (; t < until; t += 16) over = Good_Ending_Frame(s, t, nullptr);
        return over;
    };
    run_to(4000);
    EXPECT_EQ(s.L, 250);  // one level a frame from black
    EXPECT_NEAR(s.Text_Alpha, 1.0075f, 0.01f);
    EXPECT_EQ(s.Town_Alpha, 0.0f);
    run_to(27000);  // the first text faded out, the town fading in
    EXPECT_LT(s.Text_Alpha, 0.01f);
    EXPECT_GT(s.Town_Alpha, 0.5f);
    run_to(30000);
    EXPECT_NEAR(s.Text_Alpha, 1.0f, 0.01f);
    EXPECT_EQ(s.L, 255);
    run_to(55008);
    EXPECT_EQ(s.Credits_Top, 600.0f);
    EXPECT_EQ(s.Thanks_Alpha, 0.0f);
    run_to(96000);  // dusk: the light falls and the credits rise
    EXPECT_LT(s.L, 0);
    EXPECT_LT(s.Credits_Top, 0.0f);
    EXPECT_EQ(s.Thanks_Alpha, 0.0f);
    EXPECT_FALSE(run_to(150000));
    EXPECT_GT(s.Thanks_Alpha, 1.0f);
    EXPECT_TRUE(Good_Ending_Frame(s, 150001, nullptr));
}

class EndingsPlayed : public Combat {
protected:
    void SetUp() override {
        Combat::SetUp();
        Player->Gold = 12;
        plat::Set_End_Hook([](int) {});
    }
    void TearDown() override {
        plat::Clear_Input_Script();
        plat::Set_End_Hook(nullptr);
        Combat::TearDown();
    }
};

TEST_F(EndingsPlayed, AKeyInTheFirstFrameEndsTheProgramAtOnceWithoutSaving) {
    // A saved-games folder of its own: the endings write nothing there.
    TempFolder home;
    home.Set_Home();
    const std::string save_dir = Save_Dir;
    Save_Dir = home.Path() + "/";
    const auto files_before = std::distance(std::filesystem::recursive_directory_iterator(home.Path()), {});
    for (const int event : {6, 8}) {
        SCOPED_TRACE(event);
        plat::Set_Input_Script({{.text = u8"x"}});
        const auto ticks = Sys->TGTicks;
        EXPECT_THROW(Special_Event(event), plat::ProgramEnded);
        EXPECT_EQ(Sys->TGTicks - ticks, 2);  // the frame, then the cleared screen
    }
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(home.Path()), {}), files_before);
    Save_Dir = save_dir;
    EXPECT_EQ(Player->Gold, 12);
}

TEST_F(EndingsPlayed, AHeldButtonEndsTheLoopAtTheFirstPresentAfterIt) {
    struct Script_Used_Up {};
    plat::Set_Input_Script_End_Hook([] { throw Script_Used_Up{}; });
    // Every frame an ending presents names it as the one shown.
    std::set<std::string> shown;
    plat::Set_Flip_Hook([&shown] { shown.insert(Ending_Shown()); });
    struct Case {
        const char* what;
        int event;
        std::vector<plat::InputFrame> frames;
        const char* name;
    };
    // The last frame is taken by the cleared screen after the loop.
    const Case cases[] = {
        {"dark, left button", 6, {{}, {}, {.left = true}, {.left = true}}, "dark"},
        {"good, right button", 8, {{}, {.right = true}, {.right = true}}, "good"},
        // The box takes two frames and the one after its hot key; a button
        // held through it is read again only once pressed anew.
        {"massacre after its box", 11, {{}, {.text = u8"a"}, {.right = true}, {.right = true}, {}, {.right = true}, {}}, "massacre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sound_Cache.clear();
        shown.clear();
        plat::Set_Input_Script(c.frames);
        EXPECT_THROW(Special_Event(c.event), plat::ProgramEnded);
        EXPECT_EQ(plat::Input_Script_Left(), 0u);
        EXPECT_EQ(Sounded("SFX_Positive"), c.event == 11);
        EXPECT_EQ(shown, std::set<std::string>{c.name});
        EXPECT_STREQ(Ending_Shown(), "");  // no longer once it has ended
    }
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script_End_Hook({});
}

TEST_F(EndingsPlayed, TheSixteenthGuardToFallStartsTheMassacre) {
#ifdef QV_WORLD_DIR
    GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";  // the guards' sprite sheet
#endif
    Set_Quest_State(60, 0);
    EXPECT_EQ(Special_Event(9), 0);
    std::vector<TEntityPtr> guards(Entity_List.begin(), Entity_List.end());
    ASSERT_EQ(guards.size(), Guard_Tiles.size());
    for (std::size_t k = 0; k + 1 < guards.size(); ++k) guards[k]->Death();
    EXPECT_EQ(Get_Quest_State(60), 15);
    // The box's hot key, then a click: the program ends.
    plat::Set_Input_Script({{}, {.text = u8"a"}, {}, {.left = true}, {.left = true}});
    EXPECT_THROW(guards.back()->Death(), plat::ProgramEnded);
    EXPECT_EQ(Get_Quest_State(60), 16);
    EXPECT_TRUE(Sounded("SFX_Positive"));
    GFX_Path = "pak::";
}

}  // namespace
