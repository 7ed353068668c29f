// The road through the menus, run from Main_Program with the sample world:
// the intro skipped, a new game through the editor, the quick save, deaths
// that open the menu and loads that bring the game back, again and again
// without the program's stack growing; the menu's quit.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/level.h"
#include "game/startup.h"
#include "interface/globals.h"
#include "program_fixture.h"
#include "program_road.h"
#include "rules/globals.h"

namespace {

class Road : public ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
        Copy_World_Pack();
    }
};

TEST_F(Road, TwentyDeathsEachBackThroughTheMenuToTheQuickSave) {
    TRoad_Player player;
    // Once in the first game: F2 saves quickly.
    player.In_Game_Input = [](int frame) {
        return frame == 3 ? plat::InputFrame{.keys = {plat::Key::F2}} : plat::InputFrame{};
    };
    int deaths = 0;
    bool in_death = false;
    std::set<std::uintptr_t> death_depths;
    std::vector<std::string> classes;
    try {
        player.Install([&] {
            // The depth of the death screen's frame: the same for every death.
            if (TRoad_Player::In_Death_Screen() && !in_death) {
                in_death = true;
                ++deaths;
                death_depths.insert(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
            }
            if (!TRoad_Player::In_Game()) return;
            in_death = false;
            if (player.Game_Frames == 8) {
                classes.push_back(Player->Class);
                if (deaths == 20) throw FramesDone{};
                player.Load_Quick_Save = true;  // from now on the menu loads slot 1
                Player->Current_HP = 0;
            }
            if (player.Flips > 20000) throw FramesDone{};
        });
        Main_Program();
    } catch (const FramesDone&) {
    }
    plat::Set_Flip_Hook({});
    EXPECT_EQ(deaths, 20);
    EXPECT_EQ(death_depths.size(), 1u);
    ASSERT_EQ(classes.size(), 21u);
    for (const std::string& c : classes) EXPECT_EQ(c, "Soldat");
    ASSERT_TRUE(Player);
    EXPECT_GT(Player->Current_HP, 0);
    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    EXPECT_EQ(Sys->AtMainMenu, 0);
}

TEST_F(Road, QuittingFromTheMenuEndsTheProgram) {
    TRoad_Player player;
    std::optional<int> ended;
    try {
        player.Install([&player] {
            if (TRoad_Player::In_Menu())
                plat::Set_Input_Script({{.x = 10, .y = 500, .left = player.Flips % 2 == 0}});
            if (player.Flips > 400) throw FramesDone{};
        });
        Main_Program();
    } catch (const plat::ProgramEnded& e) {
        ended = e.code;
    } catch (const FramesDone&) {
    }
    plat::Set_Flip_Hook({});
    EXPECT_EQ(ended, std::optional<int>(0));
    EXPECT_FALSE(Player);
}

}  // namespace
