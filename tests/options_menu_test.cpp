// The options menu: when it may open, its buttons and the option list over
// scripted frames, the rows' values and clicks with their clamps, the
// render window switched at once, and its end when its game is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/message_log.h"
#include "game_screen_fixture.h"
#include "game/options_menu.h"
#include "platform/input.h"
#include "platform/input_script.h"

namespace {

using plat::InputFrame;
using plat::Key;

TEST(Option_List, ValuesClicksAndClamps) {
    const struct {
        int option, value;
        std::string shown;
        int after_left, after_right;
    } cases[] = {
        {1, 0, "No", 1, 1},        {1, 1, "Oui", 0, 0}, {2, 0, "Haut", 1, 1},  {2, 1, "Bas", 0, 0},
        {3, 2, "Oui", 0, 0},       {4, 0, "No", 1, 1},  {8, 1, "Oui", 0, 0},   {5, 30, "30%", 20, 40},
        {6, 100, "100%", 90, 100}, {7, 0, "0%", 0, 10}, {7, 10, "10%", 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option * 1000 + c.value);
        EXPECT_EQ(Option_Value_Text(c.option, c.value), c.shown);
        EXPECT_EQ(Option_After_Click(c.option, c.value, false), c.after_left);
        EXPECT_EQ(Option_After_Click(c.option, c.value, true), c.after_right);
    }
}

TEST(Option_List, RowsUnderThePointer) {
    // Window at (100, 50), 299 wide.
    const struct {
        int x, y, at;
    } cases[] = {
        {200, 110, OPTIONS_NOTHING},
        {200, 111, 1},
        {200, 127, 1},
        {200, 128, 2},
        {200, 236, 8},
        {200, 254, OPTIONS_NOTHING},
        {200, 289, OPTIONS_NOTHING},
        {200, 306, OPTIONS_CLOSE},
        {200, 340, OPTIONS_NOTHING},
        {100, 150, OPTIONS_NOTHING},
        {399, 150, OPTIONS_NOTHING},
        {398, 150, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(Options_List_At(100, 50, 299, c.x, c.y), c.at) << c.x << ", " << c.y;
    std::array<int, 20> ring{};
    ring[0] = 30;
    ring[7] = 19;
    EXPECT_EQ(Performance_Figure(ring), 2);  // 49 / 20
}

class Options : public GameScreen {
protected:
    void SetUp() override {
        GameScreen::SetUp();
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()) * 6; });
        Sys->WINDOW_OPTIONS = 1;
        Sys->TGTicks = 100;
        Sys->LastEntTick = 40;
        plat::Flush_Keys();
        plat::Flush_Mouse();
        plat::Set_Input_Script_End_Hook([] { throw Still_Open{}; });
    }
    void TearDown() override {
        plat::Set_Input_Script_End_Hook({});
        plat::Clear_Input_Script();
        Held_Item.reset();
        Message_List.clear();
        Set_Log_Text_Measure({});
        GFX_Path = "pak::";
        GameScreen::TearDown();
    }
    struct Still_Open {};

    // "Option_Menu.png" is 300 x 310: the window's corner.
    static constexpr int Left = 251, Top = 146;
    static constexpr int X = 400;
    static int Button_Y(int b) { return Top + 55 + 40 * b; }
    static int Row_Y(int row) { return Top + 51 + 18 * row; }

    static void Click(std::vector<InputFrame>& f, int y, bool right = false) {
        f.push_back({.x = X, .y = y});
        f.push_back({.x = X, .y = y, .left = !right, .right = right});
        f.push_back({.x = X, .y = y});
    }
};

TEST_F(Options, WaitsForTheIdlePlayerAndRefusesAHeldItem) {
    struct Case {
        const char* what;
        int action, ticks;
        bool held;
        int flag_after;
        bool logged;
    };
    const Case cases[] = {
        {"walking", ACTION_WALK, 100, false, 1, false},
        {"a creature acted lately", ACTION_IDLE, 99, false, 1, false},
        {"an item on the pointer", ACTION_IDLE, 100, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        Sys->WINDOW_OPTIONS = 1;
        Player->Action = c.action;
        Sys->TGTicks = c.ticks;
        if (c.held) Held_Item = std::make_shared<TItem>();
        int flips = 0;
        plat::Set_Flip_Hook([&flips] { ++flips; });
        Options_Menu();
        plat::Set_Flip_Hook({});
        Held_Item.reset();
        EXPECT_EQ(flips, 0);
        EXPECT_EQ(Sys->WINDOW_OPTIONS, c.flag_after);
        EXPECT_EQ(!Message_List.empty(), c.logged);
    }
}

TEST_F(Options, TheListChangesEveryOptionAndTheRenderWindowAtOnce) {
    std::vector<InputFrame> f;
    Click(f, Button_Y(1));                                 // the option list
    Click(f, Row_Y(2));                                    // details: low
    Click(f, Row_Y(1), true);                              // grid on
    Click(f, Row_Y(5), true);                              // music + 10
    Click(f, Row_Y(6));                                    // ambience - 10
    for (int i = 0; i < 4; ++i) Click(f, Row_Y(7), true);  // footsteps 30 -> 70
    Click(f, Row_Y(9));                                    // where a ninth row would be: nothing
    Click(f, Top + 270);                                   // close the list
    Click(f, Button_Y(5));                                 // close the menu
    plat::Set_Input_Script(std::move(f));
    std::vector<int> render_x_min;
    plat::Set_Flip_Hook([&render_x_min] { render_x_min.push_back(Sys->RendXmin); });
    Options_Menu();
    plat::Set_Flip_Hook({});
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    const std::array<int, 10> expected{0, 1, 1, 0, 1, 40, 60, 70, 1, 0};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(Sys->GameOption[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(Sys->RendXmin, 2);
    EXPECT_EQ(Sys->RendXmax, 13);
    EXPECT_EQ(Sys->RendYmin, 2);
    EXPECT_EQ(Sys->RendYmax, 39);
    // The lower detail takes effect in the frame of the click (the sixth:
    // two for the button, one to open the list, three for the row).
    ASSERT_GE(render_x_min.size(), 6u);
    EXPECT_EQ(render_x_min[4], 1);
    EXPECT_EQ(render_x_min[5], 2);
}

TEST_F(Options, EscClosesAndAGameGoneEndsTheMenu) {
    plat::Set_Input_Script({{}, {.keys = {Key::Escape}}, {}});
    Options_Menu();
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);

    // Another game begun while the menu was up (a death while camping from
    // its buttons): the menu ends with the flag as that game left it.
    Sys->WINDOW_OPTIONS = 1;
    plat::Set_Input_Script(std::vector<InputFrame>(20));
    int flips = 0;
    plat::Set_Flip_Hook([&flips] {
        if (++flips == 3) ++Game_Serial;
    });
    Options_Menu();
    plat::Set_Flip_Hook({});
    EXPECT_EQ(flips, 3);
}

}  // namespace
