// PENDING: stand-ins for the calls of the main loop into topics not in the
// game yet (see main_loop_pending.h). The topic named on each line replaces
// it and deletes the line.
#include "game/main_loop_pending.h"

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/saved_games.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "rules/globals.h"

int Death_Screen() { return 0; }                                            // death screen
int Update_Actors() { return 0; }                                           // action timelines

int Update_NPCs_Turn() {                                                    // creature turn
    if (Player) {
        Player->FLAG_SILENT = 1;
        Player->IsTargeted = 0;
    }
    Sys->NearbyEnt = 0;
    End_Round();
    return 0;
}

void Options_Menu() {}                                                      // options menu
void Do_Map_And_Slot_Clicks(int) {}                                         // map and slot clicks
int Player_Step() { return 0; }                                             // player step
int Camp() { return 0; }                                                    // camping
void Do_Hud_Button() {}                                                     // HUD buttons
void Draw_Item_Info(const std::shared_ptr<TItem>&, int) {}                  // item information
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

int Spell_Count = 0;                                                        // spell table
