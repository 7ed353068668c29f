// The road through the menus: from Main_Program with the sample world, the
// intro skipped, a new game through the editor, the quick save, a death
// that opens the menu and a load that brings the game back, and the menu's
// quit; then, on a small map without a screen, twenty deaths each followed
// by a load from the menu, without the program's stack growing, and the
// death screen that takes no input before two seconds.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/level.h"
#include "core/saved_games.h"
#include "game/main_loop.h"
#include "game/startup.h"
#include "game_files_fixture.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "program_fixture.h"
#include "program_road.h"
#include "rules/globals.h"

namespace {

// Holds F2 in the third frame of each game: the quick save.
plat::InputFrame Quick_Save_At_Frame_3(int frame) {
    return frame == 3 ? plat::InputFrame{.keys = {plat::Key::F2}} : plat::InputFrame{};
}

class Road : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
        Copy_World_Pack();
    }
};

TEST_F(Road, FromTheStartThroughADeathBackToTheQuickSave) {
    TRoad_Player player;
    player.In_Game_Input = Quick_Save_At_Frame_3;
    std::vector<std::string> classes;
    bool died = false;
    try {
        player.Install([&] {
            if (TRoad_Player::In_Death_Screen()) died = true;
            if (!TRoad_Player::In_Game() || player.Game_Frames != 8) return;
            classes.push_back(Player->Class);
            if (died) throw FramesDone{};
            player.Preset = plat::Key::F3;  // were the menu to start a new game, a magician
            player.Load_Quick_Save = true;
            Player->Current_HP = 0;
        });
        Main_Program();
    } catch (const FramesDone&) {
    }
    plat::Set_Flip_Hook({});
    EXPECT_EQ(classes, (std::vector<std::string>{"Soldat", "Soldat"}));
    EXPECT_EQ(plat::File_Type(Saves() + "slot1/savename"), plat::FileType::File);
    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Sys->AtMainMenu, 0);
}

TEST_F(Road, QuittingFromTheMenuEndsTheProgram) {
    TRoad_Player player;
    std::optional<int> ended;
    try {
        player.Install([&player] {
            if (TRoad_Player::In_Menu()) plat::Set_Input_Script({{.x = 10, .y = 500, .left = player.Flips % 2 == 0}});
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

// The main loop on a small map with a quick save in slot 1, no screen (so
// frames cost nothing to draw) and no pictures.
class Many_Deaths : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        GFX_Path = "pak::";
        plat::Use_Silent_Audio(true);
        plat::Set_End_Hook([](int) {});
        Sys->Set_Option_Defaults();
        Sys->RefreshHz = 60;
        Pointer = std::make_unique<TPointer>();
        Write_Map(New_Map("s1"), true);
        Player->Name = "Bran";
        Player->Class = "Soldat";
        Player->Current_HP = Player->GROSS_HP = 20;
        ASSERT_TRUE(Load_Map("s1", 0));
        ASSERT_TRUE(Save_Game_To_Slot(1, "QuickSave"));
    }
    void TearDown() override {
        plat::Set_Flip_Hook({});
        plat::Clear_Input_Script();
        plat::Set_End_Hook({});
        Star_List.clear();
        Pointer.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        GameFolders::TearDown();
    }
    struct Enough {};
};

TEST_F(Many_Deaths, TwentyDeathsEachBackThroughTheMenuToTheQuickSave) {
    TRoad_Player player;
    player.Load_Quick_Save = true;
    player.In_Game_Input = Quick_Save_At_Frame_3;
    int deaths = 0, loads = 0;
    bool in_death = false;
    std::set<std::uintptr_t> death_depths;
    try {
        player.Install([&] {
            if (TRoad_Player::In_Death_Screen() && !in_death) {
                in_death = true;
                ++deaths;
                // The depth of the death screen's frame: the same for every death.
                death_depths.insert(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
                // Frames move no clock without a screen: on to the moment
                // the screen takes a key.
                clock_->Advance(2100);
            }
            if (player.Flips > 5000) throw Enough{};
            if (!TRoad_Player::In_Game()) return;
            if (in_death) ++loads;
            in_death = false;
            if (player.Game_Frames == 8) {
                if (deaths == 20) throw Enough{};
                Player->Current_HP = 0;
            }
        });
        Main_Loop();
    } catch (const Enough&) {
    }
    EXPECT_EQ(deaths, 20);
    EXPECT_EQ(loads, 20);
    EXPECT_EQ(death_depths.size(), 1u);
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Bran");
    EXPECT_GT(Player->Current_HP, 0);
    EXPECT_EQ(Map_File, "s1");
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    EXPECT_EQ(Sys->AtMainMenu, 0);
}

TEST_F(Many_Deaths, TheDeathScreenTakesInputOnlyFromTwoSecondsOn) {
    // Each frame 100 ms apart; the milliseconds since the screen began at the
    // frame the main menu follows it.
    std::vector<plat::InputFrame> click_let_go_early = {{}, {.left = true}, {}};
    click_let_go_early.resize(40);
    click_let_go_early.push_back({.text = u8"x"});
    const struct {
        const char* what;
        std::vector<plat::InputFrame> input;
        int earliest, latest;
    } cases[] = {
        {"a key typed at once waits", {{.text = u8"x"}}, 2000, 2600},
        {"a button still held at two seconds ends it", std::vector<plat::InputFrame>(30, {.left = true}), 2000, 2600},
        {"a click let go before is lost; a later key ends it", click_let_go_early, 3900, 4600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Player) Player = std::make_shared<TEntity>();
        ASSERT_TRUE(Load_Map("s1", 0));
        Sys->AtMainMenu = 0;
        Player->Current_HP = 0;
        plat::Set_Input_Script(c.input);
        const auto start = plat::Millisecs();
        std::optional<std::int64_t> menu_at;
        plat::Set_Flip_Hook([&] {
            if (Sys->AtMainMenu == 1) {
                menu_at = plat::Millisecs() - start;
                throw Enough{};
            }
            clock_->Advance(100);
            if (plat::Millisecs() - start > 10000) throw Enough{};
        });
        try {
            Death_Screen();
        } catch (const Enough&) {
        }
        plat::Set_Flip_Hook({});
        ASSERT_TRUE(menu_at);
        EXPECT_GT(*menu_at, c.earliest);
        EXPECT_LT(*menu_at, c.latest);
        EXPECT_TRUE(Star_List.empty());
        EXPECT_FALSE(Player);  // the dead game is gone
    }
}

}  // namespace
