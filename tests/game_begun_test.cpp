// A game loaded or begun sounds and hides as its own, not as the game left:
// the music plays at the loaded game's music option, or is paused below 5,
// without restarting a track both games play when loaded from inside a
// game, and starting afresh when loaded from the main menu after the options
// menu's quit; the ambience loop is that of the hour of the game begun, and
// so are the shadows its player hides in and its first map's wall torches
// (a new game after a death at night or by day; a night save loaded over a
// day game and a day save over a night one, which enter their map in the
// saved hour). Played through the real save, load, death screen, menus and
// new game, on the silent audio output, with two small outdoor maps ("s1",
// and "35" where a new game begins) that name the same two tracks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level.h"
#include "core/rounds.h"
#include "core/saved_games.h"
#include "game/new_game.h"
#include "game/options_menu.h"
#include "game_files_fixture.h"
#include "interface/open_windows.h"
#include "interface/globals.h"
#include "interface/main_menu.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "program_road.h"
#include "test_wav.h"

namespace {

constexpr double Day_Loop_Ms = 1000;
constexpr double Night_Loop_Ms = 3000;
constexpr int Skill_Hide = 9;
// A wall torch on each map, unlit; the day cycle lights such torches at
// minute 760.
constexpr int Torch_Tile = 10242;

class Game_Begun : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        plat::Use_Silent_Audio(true);
        plat::Set_End_Hook([](int) {});
        Sys->Set_Option_Defaults();
        Sys->RefreshHz = 60;
        Pointer = std::make_unique<TPointer>();
        ASSERT_TRUE(plat::Copy_File(std::string(QV_GAME_DIR) + "/data/fighter", "data/fighter"));
        ASSERT_TRUE(plat::Create_Folder("music"));
        ASSERT_TRUE(plat::Create_Folder("sound"));
        Put_Sound("music/tune_a.wav", 60000);
        Put_Sound("music/tune_b.wav", 60000);
        Put_Sound("sound/atmos_field.wav", static_cast<int>(Day_Loop_Ms));
        Put_Sound("sound/ATMOS_Night.wav", static_cast<int>(Night_Loop_Ms));
        for (const char* id : {"s1", "35"}) {
            TTest_Map map = New_Map(id);
            map.Header.Music = {"tune_a.wav", "tune_b.wav"};
            map.Header.Ambience = "atmos_field.wav";
            map.Cells[Torch_Tile].Tile_Code = 13;
            map.Cells[Torch_Tile].Obj_Decal = 15;
            TTInfo torch;
            torch.Tile = Torch_Tile;
            torch.Value = 1;
            map.Objects.push_back(torch);
            Write_Map(map, true);
        }
        Player->Name = "Bran";
        Player->Class = "Soldat";
        Player->Current_HP = Player->GROSS_HP = 20;
        Player->Action = ACTION_IDLE;
        Play_At(300);
    }
    void TearDown() override {
        plat::Set_Flip_Hook({});
        plat::Clear_Input_Script();
        plat::Set_End_Hook({});
        Set_New_Game_Setup({});
        Star_List.clear();
        Pointer.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        GameFolders::TearDown();
    }
    struct Enough {};

    static void Put_Sound(const std::string& path, int ms) {
        const std::string wav = Test_Wav(ms);
        Put_File(path, std::vector<std::uint8_t>(wav.begin(), wav.end()));
    }

    // The game on "s1" at this minute of the first day, its map entered by
    // that hour (its colouring, its ambience).
    static void Play_At(int minute) {
        Sys->TGTurns = minute - 1;
        Advance_Turn(1);
        ASSERT_TRUE(Load_Map("s1", 0));
    }

    // The music option as the options list sets it.
    static void Set_Music_Option(int percent) {
        Sys->GameOption[5] = percent;
        Sys->Adjust_Music_Volume();
    }

    static void Expect_Music_At(int option) {
        const plat::Channel& music = Sys->Music_Channel;
        ASSERT_TRUE(music);
        if (option < 5) {
            EXPECT_TRUE(music.Paused());
            return;
        }
        EXPECT_TRUE(music.Playing());
        EXPECT_FLOAT_EQ(music.Volume(), static_cast<float>(option) * 0.01f);
    }

    static bool Night_At(int minute) { return minute >= 750 && minute < 1390; }
    static double Ambience_Loop_Ms() { return Sys->Game_Atmosphere ? Sys->Game_Atmosphere->Length_Ms() : 0; }
    static bool Torch_Lit() { return Get_Tile(Torch_Tile)->Obj_Decal != 15; }

    // From the options menu of the game on "s1": its quit, "OK" to the
    // question, then the main menu's load of slot 1.
    void Quit_And_Load_From_The_Menu() {
        Sys->WINDOW_OPTIONS = 1;
        Sys->TGTicks = 100;
        Sys->LastEntTick = 0;
        const std::vector<plat::InputFrame> options = TRoad_Player::Options_Quit();
        std::size_t option_frame = 0;
        TRoad_Player road;
        road.Load_Quick_Save = true;
        bool menu_seen = false;
        plat::Set_Input_Script({options[option_frame++]});
        plat::Set_Flip_Hook([&] {
            clock_->Advance(17);
            if (road.Flips > 2000) throw Enough{};
            if (Sys->AtMainMenu == 1) {
                menu_seen = true;
                plat::Set_Input_Script({road.Next()});
                return;
            }
            const bool in_options = !menu_seen && option_frame < options.size();
            plat::Set_Input_Script({in_options ? options[option_frame++] : plat::InputFrame{}});
        });
        Options_Menu();
        plat::Set_Flip_Hook({});
        EXPECT_TRUE(menu_seen);
    }

    // The player dies: the death screen, the main menu's new game, the
    // first preset in the editor and the new game's opening. The new
    // character can hide in shadows.
    void Die_And_Begin_Again() {
        Set_New_Game_Setup([] {
            Player->SKILL[Skill_Hide] = 10;
            Player->Update_Stats();
            return New_Game_Setup();
        });
        Player->Current_HP = 0;
        TRoad_Player road;
        plat::Set_Input_Script({road.Next()});
        plat::Set_Flip_Hook([&] {
            clock_->Advance(20);
            if (road.Flips > 3000) throw Enough{};
            plat::Set_Input_Script({road.Next()});
        });
        Death_Screen();
        plat::Set_Flip_Hook({});
        ASSERT_TRUE(Player);
        EXPECT_EQ(Map_File, "35");
    }
};

TEST_F(Game_Begun, ALoadFromInsideAGamePlaysTheMusicAtTheLoadedOption) {
    struct Case {
        const char* road;
        int saved, left;  // option 5 of the saved game and of the game left
    };
    const Case cases[] = {
        {"off loaded over 30", 0, 30},
        {"30 loaded over off", 30, 0},
        {"30 loaded over 100", 30, 100},
        {"100 loaded over 30", 100, 30},
        {"4 (too low to play) loaded over 30", 4, 30},
        {"30 loaded over 30", 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        Set_Music_Option(c.saved);
        ASSERT_TRUE(Save_Game_To_Slot(2, "Musique"));
        Set_Music_Option(c.left);
        const plat::Channel playing = Sys->Music_Channel;
        ASSERT_EQ(Sys->CurrentTrack, "tune_a.wav");

        ASSERT_TRUE(Load_Game_From_Slot(2));
        EXPECT_EQ(Sys->GameOption[5], c.saved);
        EXPECT_EQ(Sys->Music_Channel, playing) << "the track both games play was restarted";
        Expect_Music_At(c.saved);
    }
}

TEST_F(Game_Begun, AGameLoadedFromTheMenuAfterTheOptionsQuitPlaysItsOwnMusicOption) {
    struct Case {
        int saved, left;
    };
    for (const Case& c : {Case{30, 100}, Case{0, 30}, Case{4, 30}}) {
        SCOPED_TRACE(testing::Message() << c.saved << " loaded over " << c.left);
        Set_Music_Option(c.saved);
        ASSERT_TRUE(Save_Game_To_Slot(1, "QuickSave"));
        Set_Music_Option(c.left);
        const plat::Channel left = Sys->Music_Channel;

        Quit_And_Load_From_The_Menu();
        EXPECT_NE(Sys->Music_Channel, left) << "the music did not start afresh";
        EXPECT_EQ(Player->Name, "Bran");
        EXPECT_EQ(Sys->AtMainMenu, 0);
        EXPECT_EQ(Sys->GameOption[5], c.saved);
        EXPECT_EQ(Sys->CurrentTrack, "tune_a.wav");
        Expect_Music_At(c.saved);
    }
}

// Outdoors on a white map: by night the shade (0, 25, 50) is dark enough
// for a hiding skill of 10 (4 x 10 above its average of 25); by day it is
// not. A new game begins in the morning: its first map's wall torches are
// not lit, whatever the hour of the game left.
TEST_F(Game_Begun, TheAmbienceAndTheShadowsAreThoseOfTheHourOfTheGameBegun) {
    struct Case {
        const char* road;
        int left;   // the minute the game left was at
        int saved;  // the minute of the save loaded; 0: a new game, after a death
        bool night;
    };
    const Case cases[] = {
        {"a new game after a death at night", 800, 0, false},
        {"a new game after a death by day", 300, 0, false},
        {"a new game after a death at the minute wall torches are lit", 760, 0, false},
        {"a night save loaded over a day game", 300, 800, true},
        {"a day save loaded over a night game", 800, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        if (c.saved != 0) {
            Play_At(c.saved);
            Player->SKILL[Skill_Hide] = 10;
            Player->Update_Stats();
            ASSERT_TRUE(Save_Game_To_Slot(3, "Heure"));
        }
        Play_At(c.left);
        ASSERT_EQ(Ambience_Loop_Ms(), Night_At(c.left) ? Night_Loop_Ms : Day_Loop_Ms);

        if (c.saved != 0)
            ASSERT_TRUE(Load_Game_From_Slot(3));
        else
            Die_And_Begin_Again();
        EXPECT_EQ(Ambience_Loop_Ms(), c.night ? Night_Loop_Ms : Day_Loop_Ms);
        EXPECT_TRUE(Sys->Atmosphere_Channel.Playing());
        EXPECT_EQ(Player->FLAG_HIDDEN, c.night ? 1 : 0);
        EXPECT_FALSE(Torch_Lit());
    }
}

}  // namespace
