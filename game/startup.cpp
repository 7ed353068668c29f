#include "game/startup.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/item.h"
#include "core/inventory.h"
#include "core/item_sheet.h"
#include "game/launcher.h"
#include "game/main_loop.h"
#include "core/pak_error.h"
#include "core/pak_manager.h"
#include "core/pak_protocol.h"
#include "core/resources.h"
#include "core/save_dir.h"
#include "core/saved_games.h"
#include "game/new_game.h"
#include "interface/intro.h"
#include "interface/main_menu.h"
#include "core/sound_engine.h"
#include "core/tables.h"
#include "interface/pointer.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input_record.h"
#include "platform/screen.h"
#include "platform/stop_signals.h"
#include "platform/system.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/spells.h"

namespace {

bool entered = false;

void Require_Graphics_Pack() {
    if (plat::File_Type("gfx.pak") != plat::FileType::File) {
        plat::Message_Box("Error", "ERROR: gfx.pak missing.", true);
        plat::End_Program(1);
    }
}

void Read_Item_Sheet() {
    try {
        Read_Master_Item_Sheet();
    } catch (const Item_Sheet_Error& e) {
        plat::Message_Box("Error", e.what(), true);
        plat::End_Program(1);
    }
}

// Every pack and loose file of the program's folder. A bad pack leaves
// nothing to draw with: its error goes to standard error and the program ends.
TPakFileManagerPtr Open_Packs() {
    try {
        return TPakFileManager::Create("", ".pak");
    } catch (const TPakError& e) {
        plat::Print_Error(e.what());
        plat::End_Program(1);
    }
}

// A developer's switch, never shown to a player: with QV_RECORD_INPUT set
// to a file name, everything played is written there for a replay
// (tests/playthrough/). The name is taken from the folder the game was
// started in, before the program's folder becomes the current one.
void Record_Input_When_Asked() {
    const char* path = std::getenv("QV_RECORD_INPUT");
    if (!path || !*path) return;
    std::error_code ec;
    const std::string file = std::filesystem::absolute(path, ec).string();
    if (ec || !plat::Start_Input_Recording(file)) plat::Print_Error("QV_RECORD_INPUT: cannot write " + std::string(path));
}

void Make_Empty_Inventory() {
    for (auto& slot : Inventory) slot = std::make_shared<TItem>();
}

}  // namespace

void Main_Program() {
    // 1-3: embedded files, then the packs and every loose file.
    plat::Register_Embedded_Files();
    Require_Graphics_Pack();
    RegisterPakProtocol(Open_Packs(), "pak");
    GFX_Path = "pak::";

    // 4-8: fonts, tables, items, images.
    Load_Startup_Fonts();
    Fill_Start_Tables();
    Read_Item_Sheet();
    if (!Load_Startup_Images()) {
        plat::Print("no bars");
        plat::End_Program(1);
    }

    // 9-11: the saved-games folder and the launcher.
    Prepare_Save_Dir();
    Launch_Menu(Save_Dir);

    // 12: the game screen.
    plat::Set_Window_Title("Quorvane: Varn I");
    TSystem::Initialize();
    Read_Spell_Table();
    Set_Window_Icon();
    plat::Show_System_Pointer(false);

    // 14-15: the player's item slots (the map's cells wait for the first
    // map), the heartbeat, footsteps and interface sounds.
    Make_Empty_Inventory();
    Load_Startup_Sounds();

    // 16: the pointer; the cache of the game in progress starts empty.
    TPointer::Create();
    Reset_Cache_Dir();

    // 17: the intro, then the main menu until a new game is set up (through
    // the character editor and New_Game_Setup) or a saved one loaded.
    Set_New_Game_Setup(New_Game_Setup);
    Play_Intro();
    Main_Menu();

    // 18: the game's frames.
    Main_Loop();
}

void Run_Guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        plat::Message_Box("Error", e.what(), true);
        plat::End_Program(1);
    }
}

int Game_Entry(int, char**) {
    if (entered) return 0;
    entered = true;
    plat::Catch_Stop_Signals();
    Record_Input_When_Asked();
    plat::Enter_Program_Folder();
    Run_Guarded(Main_Program);
    return 0;
}
