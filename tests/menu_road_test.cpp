// The road through the menus: from Main_Program with the sample world, the
// intro skipped, a new game through the editor, the quick save, a death
// that opens the menu and a load that brings the game back, and the menu's
// quit; then, on a small map without a screen, twenty deaths each followed
// by a load from the menu, without the program's stack growing, the
// death screen that takes no input before two seconds and closes the
// windows container first, and the hand-over from the menu to the next
// game (loaded, new, or after the options menu's quit) with nothing of the
// title screens pending, nor left waiting in the queue; and the editor
// opened by the menu with nothing of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/level.h"
#include "core/opening.h"
#include "core/saved_games.h"
#include "core/sound_engine.h"
#include "game/main_loop.h"
#include "game/options_menu.h"
#include "game/startup.h"
#include "game_files_fixture.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/main_menu.h"
#include "interface/mixer_window.h"
#include "interface/open_windows.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/save_load_screens.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"
#include "platform/audio.h"
#include "program_fixture.h"
#include "program_road.h"
#include "platform/input.h"
#include "rules/globals.h"
#include "test_wav.h"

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

// The windows a death finds open close in the order a game ends them:
// the container, the spell book, the alchemy window, the character sheet,
// the backpack, the equipment window; their sounds follow that order.
TEST_F(Many_Deaths, TheDeathScreenClosesTheWindowsContainerFirst) {
    ASSERT_TRUE(plat::Create_Folder("sound"));
    const std::string wav = Test_Wav(50);
    for (const char* name : {"SFX_Hurt3", "SFX_CloseWin", "SFX_Stats_Close", "MouseClick"})
        Put_File(std::string("sound/") + name + ".wav", std::vector<std::uint8_t>(wav.begin(), wav.end()));
    Sound_Cache.clear();
    Click_Sound = plat::Load_Sound("sound/MouseClick.wav", false);

    Target_Info = TTInfo::Get(5050) ? TTInfo::Get(5050) : std::make_shared<TTInfo>();
    TContainer::Create(1);
    TSpell_Selector::Create();
    TMixer::Create();
    TStats::Create();
    TInventory::Create();
    TPaperdoll::Create(0, 0);

    std::vector<std::string> played;
    plat::Set_Start_Hook([&played](const plat::SoundPtr& sound) {
        if (sound == Click_Sound) played.push_back("click");
        for (const auto& e : Sound_Cache)
            if (e->wav == sound) played.push_back(e->file);
    });
    plat::Set_Flip_Hook([] { throw Enough{}; });  // the first frame of the screen: every window is closed
    try {
        Death_Screen();
    } catch (const Enough&) {
    }
    plat::Set_Start_Hook({});
    plat::Set_Flip_Hook({});
    Sound_Cache.clear();
    Click_Sound.reset();

    EXPECT_EQ(played, (std::vector<std::string>{"SFX_Hurt3", "SFX_CloseWin", "click", "click", "SFX_Stats_Close",
                                                "SFX_CloseWin", "SFX_CloseWin"}));
    EXPECT_FALSE(Open_Container || Open_Spell_Selector || Open_Mixer || Open_Stats || Open_Inventory ||
                 Open_Paperdoll);
}

// The same small game, with the world's pictures (the options window's
// place on the screen comes from its picture) and the preset characters,
// for the menu's hand-over to a game.
class Menu_Hand_Over : public Many_Deaths {
protected:
    void SetUp() override {
        Many_Deaths::SetUp();
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        ASSERT_TRUE(plat::Copy_File(std::string(QV_GAME_DIR) + "/data/fighter", "data/fighter"));
    }
    void TearDown() override {
        Set_New_Game_Setup({});
        Many_Deaths::TearDown();
    }
    // One pass of the game that follows, with nothing pressed: whether a
    // key or a button left from before acts in it.
    static void Play_One_Pass() {
        plat::Set_Flip_Hook({});
        plat::Set_Input_Script({{}});
        Main_Loop_Pass();
    }
};

// The pointer that notes its left button (1: pressed in that update) at
// each update while Watching says so.
class TWatched_Pointer : public TPointer {
public:
    std::function<bool()> Watching = [] { return true; };
    std::vector<int> Left;
    void UpdatePointer() override {
        TPointer::UpdatePointer();
        if (Watching()) Left.push_back(M1);
    }
};

TWatched_Pointer& Watch_Pointer() {
    auto pointer = std::make_unique<TWatched_Pointer>();
    TWatched_Pointer& watched = *pointer;
    Pointer = std::move(pointer);
    return watched;
}

// Nothing typed or held before a game begins acts in it: an Escape
// pressed on the menu (or during a new game's opening) does not open the
// options over the game, a button held does not act on the map. The menu
// also clears the quick start as it opens.
TEST_F(Menu_Hand_Over, NoKeyOrButtonOfTheTitleScreensReachesTheGame) {
    for (const bool load : {true, false}) {
        SCOPED_TRACE(load ? "Escape on the menu, then the quick save loaded" : "Escape during a new game's opening");
        Quick_Start = 1;
        Sys->WINDOW_OPTIONS = 0;
        Set_New_Game_Setup([this] {
            if (!Load_Map("s1", 0)) return false;
            // The opening's frames read what the player does meanwhile.
            plat::Set_Input_Script({{.x = 300, .y = 200, .left = true, .keys = {plat::Key::Escape}}});
            plat::Poll_Input();
            return true;
        });
        TRoad_Player road;
        road.Load_Quick_Save = load;
        bool slot_chosen = false;
        plat::Set_Flip_Hook([&] {
            if (slot_chosen) {
                // The loading plaque: the button stays down.
                plat::Set_Input_Script({{.x = 400, .y = 205, .left = true}});
                return;
            }
            clock_->Advance(17);  // frames move no clock without a screen (the editor's roll is timed)
            plat::InputFrame next = road.Next();
            if (load && TRoad_Player::In_Menu() && road.Menu_Frames == 1) next.keys.push_back(plat::Key::Escape);
            plat::Set_Input_Script({next});
            slot_chosen = load && Pointer->M1 == 1 && Slot_At(Pointer->X, Pointer->Y) == 1;
            if (road.Flips > 2000) throw Enough{};
        });
        plat::Set_Input_Script({{}});
        Main_Menu();

        EXPECT_EQ(Quick_Start, 0);
        EXPECT_EQ(Sys->AtMainMenu, 0);
        EXPECT_EQ(Pointer->M1, 0);
        EXPECT_FALSE(plat::Mouse_Down(plat::MouseButton::Left));
        Play_One_Pass();
        EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
        EXPECT_EQ(Player->Class, "Soldat");  // the quick save's, or the first preset's
    }
}

// What the player does after the last poll before the game begins waits
// unread in the queue (while the loading plaque shows, before the saved game
// is read; after the new game's opening has shown its last frame): none of
// it acts in the game's first frames, not even the key or button still held
// in them.
TEST_F(Menu_Hand_Over, NothingLeftWaitingInTheQueueActsInTheGame) {
    const struct {
        const char* what;
        plat::InputFrame typed;
    } inputs[] = {
        {"Escape", {.x = 300, .y = 200, .keys = {plat::Key::Escape}}},
        {"a letter", {.x = 300, .y = 200, .text = u8"o"}},
        {"the left button", {.x = 300, .y = 200, .left = true}},
    };
    for (const bool load : {true, false}) {
        for (const auto& input : inputs) {
            SCOPED_TRACE(std::string(load ? "during the loading plaque: " : "after the opening: ") + input.what);
            plat::InputFrame held = input.typed;
            held.text.clear();
            const std::vector<plat::InputFrame> waiting = {input.typed, held, held, held};

            TWatched_Pointer& pointer = Watch_Pointer();
            Sys->WINDOW_OPTIONS = 0;
            Set_New_Game_Setup([&] {
                if (!Load_Map("s1", 0)) return false;
                plat::Set_Flip_Hook([this] {
                    clock_->Advance(17);
                    plat::Set_Input_Script({{}});
                });
                Play_Opening_Animation();
                plat::Set_Flip_Hook({});
                plat::Set_Input_Script(waiting);
                return true;
            });
            TRoad_Player road;
            road.Load_Quick_Save = load;
            bool slot_chosen = false, plaque_shown = false;
            plat::Set_Flip_Hook([&] {
                if (plaque_shown) return;
                if (slot_chosen) {
                    plaque_shown = true;
                    plat::Set_Input_Script(waiting);
                    return;
                }
                clock_->Advance(17);  // frames move no clock without a screen (the editor's roll is timed)
                plat::Set_Input_Script({road.Next()});
                slot_chosen = load && Pointer->M1 == 1 && Slot_At(Pointer->X, Pointer->Y) == 1;
                if (slot_chosen) plat::Set_Input_Script({{}});  // the button let go before the plaque
                if (road.Flips > 2000) throw Enough{};
            });
            plat::Set_Input_Script({{}});
            Main_Menu();
            plat::Set_Flip_Hook({});
            ASSERT_EQ(plaque_shown, load);

            pointer.Left.clear();
            std::vector<int> typed;
            for (int pass = 0; pass < 2; ++pass) {
                Main_Loop_Pass();
                typed.push_back(Sys->KeyPress);
            }
            EXPECT_EQ(typed, (std::vector<int>{0, 0}));
            EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
            EXPECT_EQ(std::count(pointer.Left.begin(), pointer.Left.end(), 1), 0) << "a click in the game";
            EXPECT_FALSE(plat::Mouse_Down(plat::MouseButton::Left));
            EXPECT_EQ(Player->Class, "Soldat");
        }
    }
}

// The new game's click opens the character editor clean: an Escape typed
// with it asks no question there (the preset then ends the editor), a
// letter typed with it goes into no name, a button pressed during the fade
// and held is no click in the editor.
TEST_F(Menu_Hand_Over, TheEditorOpensWithNothingOfTheMenu) {
    const struct {
        const char* what;
        plat::InputFrame click;
        bool held_from_the_fade;
    } cases[] = {
        {"Escape with the click", {.keys = {plat::Key::Escape}}, false},
        {"a letter with the click", {.text = u8"o"}, false},
        {"a button pressed during the fade", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sys->WINDOW_CHARED = 0;  // a case that failed left the editor open
        TWatched_Pointer& pointer = Watch_Pointer();
        pointer.Watching = [] { return TRoad_Player::In_Editor(); };
        bool game_began = false;
        Set_New_Game_Setup([&game_began] {
            game_began = true;
            return Load_Map("s1", 0);
        });
        int flips = 0, menu_frames = 0, editor_frames = 0;
        std::vector<std::string> names;  // at each frame of the editor
        plat::Set_Flip_Hook([&] {
            clock_->Advance(17);
            if (++flips > 2000) throw Enough{};
            plat::InputFrame next{.x = 400, .y = 370};  // over the new game
            if (TRoad_Player::In_Editor()) {
                names.push_back(Player->Name);
                // A few frames, then the first preset.
                next = ++editor_frames < 4 ? plat::InputFrame{.left = c.held_from_the_fade}
                                           : plat::InputFrame{.keys = {plat::Key::F1}};
            } else if (++menu_frames == 3) {
                next = c.click;
                next.x = 400;
                next.y = 370;
                next.left = true;
            } else if (c.held_from_the_fade && menu_frames >= 10) {
                next.left = true;
            }
            plat::Set_Input_Script({next});
        });
        plat::Set_Input_Script({{}});
        try {
            Main_Menu();
        } catch (const Enough&) {
        }
        plat::Set_Flip_Hook({});

        EXPECT_TRUE(game_began) << "the editor still open after " << editor_frames << " frames";
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names, std::vector<std::string>(names.size(), ""));
        EXPECT_EQ(std::count(pointer.Left.begin(), pointer.Left.end(), 1), 0) << "a click in the editor";
    }
}

// Quitting from the options menu: once the main menu has started the next
// game, the options menu's frame ends over it, and what the player typed
// or held in that frame is dropped before the game goes on.
TEST_F(Menu_Hand_Over, QuittingFromTheOptionsEndsTheirFrameOverTheNextGame) {
    Sys->WINDOW_OPTIONS = 1;
    Player->Action = ACTION_IDLE;
    Sys->TGTicks = 100;
    Sys->LastEntTick = 0;
    const std::vector<plat::InputFrame> options = TRoad_Player::Options_Quit();
    std::size_t option_frame = 0;
    TRoad_Player road;
    road.Load_Quick_Save = true;
    bool menu_seen = false, slot_chosen = false;
    int frames_after_menu = 0;
    plat::Set_Input_Script({options[option_frame++]});
    plat::Set_Flip_Hook([&] {
        if (Sys->AtMainMenu == 1) {
            menu_seen = true;
            if (slot_chosen) {
                // The loading plaque: the next frame is the first over the game.
                plat::Set_Input_Script({{.x = 300, .y = 200, .left = true, .keys = {plat::Key::Escape}}});
                return;
            }
            plat::Set_Input_Script({road.Next()});
            slot_chosen = Pointer->M1 == 1 && Slot_At(Pointer->X, Pointer->Y) == 1;
            return;
        }
        if (!menu_seen) {
            plat::Set_Input_Script({option_frame < options.size() ? options[option_frame++] : plat::InputFrame{}});
            return;
        }
        ++frames_after_menu;
        Hover_Tile = 4242;  // what the game screen drawn afterwards picks anew
        if (frames_after_menu > 3) throw Enough{};
        plat::Set_Input_Script({{}});
    });
    Options_Menu();
    plat::Set_Flip_Hook({});

    EXPECT_TRUE(menu_seen);
    EXPECT_EQ(Player->Name, "Bran");
    EXPECT_EQ(frames_after_menu, 1);
    EXPECT_NE(Hover_Tile, 4242);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    EXPECT_EQ(Pointer->M1, 0);
    EXPECT_FALSE(plat::Mouse_Down(plat::MouseButton::Left));
    Play_One_Pass();
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
}

}  // namespace
