// The start-up run headless in a temporary program folder and home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/save_dir.h"
#include "core/level.h"
#include "game/startup.h"
#include "program_fixture.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "program_fixture.h"
#include "program_road.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "temp_folder.h"

namespace {

class Startup : public ProgramFixture {
protected:
    // Runs the start-up with a player on the road into a new game (the
    // launcher, the intro skipped, the menu's new game, the soldier's
    // preset), up to `game_frames` frames of the game itself or `frames`
    // frames in all. Returns the exit code when the program ended.
    std::optional<int> Run_Startup(int frames, int game_frames = 5) {
        TRoad_Player player;
        int in_game = 0;
        std::optional<int> ended;
        try {
            player.Install([&] {
                if (TRoad_Player::In_Game()) ++in_game;
                if (player.Flips >= frames || in_game >= game_frames) throw FramesDone{};
            });
            Main_Program();
        } catch (const FramesDone&) {
        } catch (const plat::ProgramEnded& e) {
            ended = e.code;
        }
        plat::Set_Flip_Hook({});
        return ended;
    }
};

TEST_F(Startup, WithoutGraphicsPackEndsBeforeAnyFolderOrWindow) {
    ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
    testing::internal::CaptureStderr();
    const auto ended = Run_Startup(5);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended.has_value());
    EXPECT_NE(err.find("ERROR: gfx.pak missing."), std::string::npos);
    EXPECT_EQ(plat::File_Type(Saves()), plat::FileType::None);
}

TEST_F(Startup, WithoutBarColoursSaysNoBarsAndEnds) {
    // A pack holding only a stand-in image: every other image stays empty.
    Copy_World_Pack();
    program_.Write("bar_colors.png", "");  // a loose file replaces the pack's entry with nothing usable
    testing::internal::CaptureStdout();
    const auto ended = Run_Startup(5);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ended.has_value());
    EXPECT_NE(out.find("no bars"), std::string::npos);
    EXPECT_EQ(GFX_OL_Cloak, nullptr);  // loading stopped after the reticle
}

TEST_F(Startup, RunsToTheGameFramesWithFoldersFontsAndImages) {
    ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
    Copy_World_Pack();
    EXPECT_FALSE(Run_Startup(2000).has_value());

    EXPECT_EQ(Save_Dir, Saves());
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(plat::File_Type(Save_Dir + "slot" + std::to_string(n)), plat::FileType::Folder) << n;
    EXPECT_EQ(plat::File_Type(Save_Dir + "tmp"), plat::FileType::Folder);
    EXPECT_EQ(plat::File_Type(Save_Dir + "quorvane.cfg"), plat::FileType::File);

    ASSERT_TRUE(Sys);
    EXPECT_GE(Sys->TGTicks, 1);
    for (const auto* font : {&Font, &Font_Small, &Font_HUD, &Font_Title}) EXPECT_TRUE(*font);
    EXPECT_EQ(Font_Title->Pixel_Size(), 18);
    ASSERT_TRUE(GFX_Player);
    EXPECT_EQ(GFX_Player->Frames(), 216);
    EXPECT_EQ(GFX_Player->Handle_Y(), 26);
    ASSERT_TRUE(GFX_Items_Mastersheet);
    EXPECT_EQ(GFX_Items_Mastersheet->Frames(), 240);
    EXPECT_EQ(GFX_Items_Mastersheet->Handle_X(), 21);
    ASSERT_TRUE(GFX_Torch_Flame);
    EXPECT_EQ(GFX_Torch_Flame->Handle_X(), 9);
    EXPECT_EQ(GFX_Torch_Flame->Handle_Y(), 30);
    ASSERT_TRUE(FX_Image[5]);
    EXPECT_EQ(FX_Image[5]->Handle_X(), 26);
    EXPECT_EQ(FX_Image[5]->Handle_Y(), 52);
    for (const auto& fx : FX_Image) EXPECT_TRUE(fx);
    EXPECT_TRUE(GFX_OL_Cloak);
    EXPECT_GT(Mouse_Map.Width, 0);

    // The new game, through the intro, the menu and the editor: the soldier
    // on the first map.
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Class, "Soldat");
    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Sys->AtMainMenu, 0);
    EXPECT_EQ(Sys->Game_Prepared, 1);
}

TEST_F(Startup, ExistingSavedGamesFolderIsNotRepaired) {
    ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
    ASSERT_TRUE(plat::Create_Folder(Saves()));
    Copy_World_Pack();
    EXPECT_FALSE(Run_Startup(2000).has_value());
    EXPECT_EQ(plat::File_Type(Saves() + "slot1"), plat::FileType::None);
    EXPECT_EQ(plat::File_Type(Saves() + "tmp"), plat::FileType::Folder);
}

// Where the saved games go: the documents folder when it can be listed,
// else the game's data folder (made), else the program's folder; saved
// games an earlier version left in the program's folder are moved there,
// or kept where they are.
TEST_F(Startup, TheSavedGamesFolderIsTheDocumentsElseTheDataElseTheProgramFolder) {
    enum Where { Documents, Named_Documents, Data, Program };
    const struct {
        const char* what;
        bool documents;        // ~/Documents exists
        bool named_documents;  // user-dirs.dirs names ~/Papiers, which exists
        bool data_blocked;     // XDG_DATA_HOME lies under a plain file
        bool old_saves;        // the program's folder holds saved games
        bool new_saves;        // the folder chosen holds saved games already
        Where where;
    } rows[] = {
        {"named documents", true, true, false, false, false, Named_Documents},
        {"~/Documents", true, false, false, false, false, Documents},
        {"neither: the data folder", false, false, false, false, false, Data},
        {"nor a data folder: the program's", false, false, true, false, false, Program},
        {"old saves move to the data folder", false, false, false, true, false, Data},
        {"old saves stay when the data folder has its own", false, false, false, true, true, Data},
        {"old saves stay when there is no data folder", false, false, true, true, false, Program},
        {"old saves move to the documents folder", true, false, false, true, false, Documents},
        {"old saves stay when the documents folder has its own", true, false, false, true, true, Documents},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder home;
        home.Set_Home();
        TempFolder program;
        if (row.documents) {
            ASSERT_TRUE(plat::Create_Folder(home / "Documents"));
        }
        if (row.named_documents) {
            ASSERT_TRUE(plat::Create_Folder(home / "Papiers"));
            home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n");
        }
        if (row.data_blocked) {
            home.Write("plain", "a file, not a folder");
            setenv("XDG_DATA_HOME", (home / "plain/share").c_str(), 1);
        }
        if (row.old_saves) program.Write("Quorvane Varn 1 Saved Games/slot1/char", "old");
        const std::string folder[] = {home / "Documents", home / "Papiers", home / ".local/share/quorvane",
                                      program.Path()};
        if (row.new_saves) home.Write(folder[row.where].substr(home.Path().size() + 1) +
                                          "/Quorvane Varn 1 Saved Games/slot1/char", "new");

        const std::string chosen = Choose_Save_Dir(program.Path());
        unsetenv("XDG_DATA_HOME");

        EXPECT_EQ(chosen, folder[row.where] + "/Quorvane Varn 1 Saved Games/");
        if (row.where == Data) {
            EXPECT_EQ(plat::File_Type(folder[Data]), plat::FileType::Folder);
        }
        const auto read = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        if (row.old_saves) {
            // The old saves are in one place, whole: where they were, or moved.
            const bool moved = row.where != Program && !row.new_saves;
            const std::string old_dir = program / "Quorvane Varn 1 Saved Games/";
            EXPECT_EQ(read((moved ? chosen : old_dir) + "slot1/char"), "old");
            EXPECT_EQ(plat::File_Type(old_dir), moved ? plat::FileType::None : plat::FileType::Folder);
        }
        if (row.new_saves) {
            EXPECT_EQ(read(chosen + "slot1/char"), "new");
        }
    }
}

// What escapes the game's code ends the program with a message; the end of
// the program itself passes through.
TEST_F(Startup, EscapingErrorEndsWithAMessage) {
    const struct {
        const char* what;
        std::function<void()> body;
        std::optional<int> ended;
        const char* message;
    } cases[] = {
        {"out of range", [] { throw std::out_of_range("quest number out of range"); }, 1,
         "Error: quest number out of range"},
        {"damaged record", [] { throw plat::StreamError("character record: skill out of range"); }, 1,
         "Error: character record: skill out of range"},
        {"program ended", [] { plat::End_Program(4); }, 4, ""},
        {"returns", [] {}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        std::optional<int> ended;
        try {
            Run_Guarded(c.body);
        } catch (const plat::ProgramEnded& e) {
            ended = e.code;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(err, *c.message ? std::string(c.message) + "\n" : "");
    }
}

// A game screen that cannot be opened ends the program instead of running
// on unseen.
TEST(GameStateObject, ScreenThatCannotOpenEndsTheProgram) {
    plat::Close_Screen();
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    unsetenv("DISPLAY");  // the message then goes to standard error
    unsetenv("WAYLAND_DISPLAY");
    plat::Set_End_Hook([](int) {});
    testing::internal::CaptureStderr();
    std::optional<int> ended;
    try {
        TSystem::Initialize();
    } catch (const plat::ProgramEnded& e) {
        ended = e.code;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    plat::Set_End_Hook({});
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Sys.reset();
    EXPECT_EQ(ended, std::optional<int>(1));
    EXPECT_NE(err.find("ERROR: unable to open the game screen."), std::string::npos);
}

// The game-state object reads the four screen settings from the
// configuration file in the saved-games folder, opens the screen and sets
// the options to their defaults and labels.
class Initialize : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        saved_dir_ = Save_Dir;
        Save_Dir = folder_.Path() + "/";
    }
    void TearDown() override {
        Sys.reset();
        Save_Dir = saved_dir_;
        ScreenFixture::TearDown();
    }
    TempFolder folder_;
    std::string saved_dir_;
};

TEST_F(Initialize, ReadsTheScreenSettingsAWindowHavingNoDepth) {
    const struct {
        const char* what;
        const char* file;  // nullptr: no file
        int renderer, depth, screen, hz;
    } cases[] = {
        {"no file", nullptr, 0, 0, 0, 0},
        {"full screen", "; r\r\n2\r\n; d\r\n16\r\n; s\r\n1\r\n; h\r\n60\r\n", 2, 16, 1, 60},
        {"a window at depth 32", "; r\r\n1\r\n; d\r\n32\r\n; s\r\n2\r\n; h\r\n75\r\n", 1, 0, 2, 75},
        {"a short file", "; r\r\n2\r\n; d\r\n32\r\n; s\r\n", 2, 32, 0, 0},
        {"values that are no numbers", "; r\r\n  -7xyz\r\n; d\r\nabc\r\n; s\r\n2\r\n; h\r\n+61\r\n", -7, 0, 2, 61},
        {"an empty file", "", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Delete_Path(Save_Dir + "quorvane.cfg");
        if (c.file) folder_.Write("quorvane.cfg", c.file);
        ASSERT_EQ(TSystem::Initialize(), 0);
        ASSERT_TRUE(Sys);
        EXPECT_EQ(Sys->Renderer, c.renderer);
        EXPECT_EQ(Sys->BitDepth, c.depth);
        EXPECT_EQ(Sys->Screen, c.screen);
        EXPECT_EQ(Sys->RefreshHz, c.hz);
        EXPECT_EQ(plat::Screen_Width(), 800);
        EXPECT_EQ(plat::Screen_Height(), 600);
    }
}

TEST_F(Initialize, SetsTheOptionsTheirLabelsAndTheRenderWindow) {
    Sys = std::make_unique<TSystem>();
    Sys->GameOption[5] = 99;  // an earlier object's options are not kept
    ASSERT_EQ(TSystem::Initialize(), 0);
    const struct {
        int k;
        const char* label;
        int value;
    } options[] = {
        {1, "Grille toujours activée ", 0},
        {2, "Détails du graphisme ", 0},
        {3, "Afficher la boussole   ", 0},
        {4, "Phases du jour   ", 1},
        {5, "Musique     ", 30},
        {6, "Embiance         ", 70},
        {7, "Bruits de pas   ", 30},
        {8, "Musique pendant le combat ? ", 1},
        {9, "Additional brightness", 0},
    };
    for (const auto& o : options) {
        EXPECT_EQ(Sys->OptionText[static_cast<std::size_t>(o.k)], o.label) << o.k;
        EXPECT_EQ(Sys->GameOption[static_cast<std::size_t>(o.k)], o.value) << o.k;
    }
    EXPECT_EQ(Sys->RendXmin, 1);
    EXPECT_EQ(Sys->RendXmax, 14);
    EXPECT_EQ(Sys->RendYmin, -2);
    EXPECT_EQ(Sys->RendYmax, 43);
}

class Pacing : public ScreenFixture {};

TEST_F(Pacing, EveryPresentedFrameCountsOneTick) {
    Sys = std::make_unique<TSystem>();
    Sys->RefreshHz = 60;
    EXPECT_EQ(Run_Frames(7, [] { for (;;) Sys->Xflip(); }), 7);
    EXPECT_EQ(Sys->TGTicks, 6);  // the seventh frame's hook stopped the loop before its count
}

// The screen itself presents at 1000 Hz here, faster than any rate under
// test, so only Xflip's own wait can space the frames: none at 60 Hz, more
// than 15 ms above. A frame is presented at the end of that wait, which
// LastLoop notes; the screen's own pacing follows the present.
TEST_F(Pacing, AboveSixtyHertzNeverTwoFramesWithinFifteenMilliseconds) {
    ASSERT_TRUE(plat::Open_Screen(plat::ScreenMode{.refresh_hz = 1000}));
    const struct {
        int hz;
        bool capped;
    } cases[] = {{60, false}, {61, true}, {144, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        Sys = std::make_unique<TSystem>();
        Sys->RefreshHz = c.hz;
        std::vector<std::int64_t> at;
        Run_Frames(8, [] { for (;;) Sys->Xflip(); },
                   [&](int) { at.push_back(c.capped ? Sys->LastLoop : plat::Millisecs()); });
        ASSERT_EQ(at.size(), 8u);
        for (std::size_t i = 1; i < at.size(); ++i) {
            const std::int64_t gap = at[i] - at[i - 1];
            if (c.capped) {
                EXPECT_GT(gap, 15) << i;
            } else {
                EXPECT_LE(gap, 2) << i;  // the screen's own pace
            }
        }
    }
}

}  // namespace
