#pragma once
// The set-up of the benchmarks that run the real start-up: headless drivers
// and a fresh program folder in a temporary folder, holding a copy of the
// built world's gfx.pak and data/, made the current folder and $HOME (with
// its own Documents folder for the saved games). The process is made fresh
// first (fresh_process.h: no game left by an earlier run); the current
// folder and $HOME are restored, the folder removed and the process made
// fresh again when the object goes.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../program_road.h"
#include "../temp_folder.h"
#include "fresh_process.h"
#include "game/startup.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"

class Bench_Program_Folder {
public:
    Bench_Program_Folder() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        root_.Enter();
        root_.Set_Home();
        Refill();
    }

    // Empties the folder and copies the world in again, for a run that
    // must start from nothing (no saved-games folder, no cache).
    void Refill() {
        namespace fs = std::filesystem;
        const fs::path root = root_.Path();
        for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
        fs::create_directories(root / "Documents");
        fs::copy_file(fs::path(QV_GAME_DIR) / "gfx.pak", root / "gfx.pak");
        fs::copy(fs::path(QV_GAME_DIR) / "data", root / "data", fs::copy_options::recursive);
    }

private:
    Fresh_Process fresh_;  // made first, gone last
    TempFolder root_;
};

// The real start-up, intro, main menu and a new game by a preset character
// on the sample world, in the program folder made current, played by the
// road player and stopped at the game's first present (on a virtual clock):
// the pointer then rests over the map view. In a window, the launcher's
// display choice is clicked first; else the game opens in full screen, the
// launcher's default, where each frame is also scaled to the desktop.
inline void Start_Bench_Game(bool windowed = false) {
    struct GameReady {};
    plat::Clear_Stream_Factories();  // a start-up earlier in the run registered its packs
    plat::Use_Clock(std::make_shared<plat::VirtualClock>());
    plat::Set_End_Hook([](int) {});
    TRoad_Player player;
    player.Windowed = windowed;
    player.Install([] {
        if (TRoad_Player::In_Game()) throw GameReady{};
    });
    try {
        Main_Program();
    } catch (const GameReady&) {
    }
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script({{.x = 300, .y = 200}});
}
