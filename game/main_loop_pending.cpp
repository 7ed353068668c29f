// PENDING: stand-ins for the calls of the main loop into topics not in the
// game yet (see main_loop_pending.h). The topic named on each line replaces
// it and deletes the line.
#include "game/main_loop_pending.h"

#include "core/game_state.h"
#include "core/globals.h"
#include "core/rounds.h"
#include "rules/globals.h"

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

void Do_Map_And_Slot_Clicks(int) {}                                         // map and slot clicks
int Player_Step() { return 0; }                                             // player step
void Show_Journal() {}                                                      // journal
int Camp() { return 0; }                                                    // camping
void Draw_Item_Info(const std::shared_ptr<TItem>&, int) {}                  // item information
int Run_Script(const std::string&, int, int, int) { return 0; }             // script interpreter
int Spell_Count = 0;                                                        // spell table
