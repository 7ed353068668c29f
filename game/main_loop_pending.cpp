// PENDING: stand-ins for the calls of the main loop into topics not in the
// game yet (see main_loop_pending.h). The topic named on each line replaces
// it and deletes the line.
#include "game/main_loop_pending.h"

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/message_log.h"
#include "core/pending_calls.h"
#include "core/rounds.h"
#include "core/saved_games.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "game/startup.h"
#include "interface/open_windows.h"
#include "rules/globals.h"

// Death screen: the dead player's game is forgotten and a new one starts at
// once, as at start-up.
int Death_Screen() {
    Close_Open_Windows();
    Reset_Session();
    Start_Preset_Game("data/fighter");
    return 0;
}

void Options_Menu() { Sys->WINDOW_OPTIONS = 0; }                           // options menu
// Save screen: its quick save; the screen itself (quick 0) is the save
// screen's.
void Save_Game(int quick) {
    if (Held_Item) {
        Add_Message("Cet objet sera perdu à jamais si vous ne le remettez pas dans votre inventaire avant de "
                    "sauvegarder !         ",
                    LOG_YELLOW);
        plat::Play(Notice_Sound);
        plat::Flush_Keys();
        Pointer->ClearMouse();
        return;
    }
    if (quick == 1) Save_Game_To_Slot(Quick_Save_Slot, "QuickSave");
}

// The stand-ins below report their calls (core/pending_calls.h).
void Character_Editor(int mode) {                                           // character editor
    Report_Pending_Call("Character_Editor " + std::to_string(mode));
}
