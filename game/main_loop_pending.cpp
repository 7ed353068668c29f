// PENDING: stand-ins for the calls of the main loop into topics not in the
// game yet (see main_loop_pending.h). The topic named on each line replaces
// it and deletes the line.
#include "game/main_loop_pending.h"

#include "core/game_state.h"
#include "core/globals.h"
#include "core/pending_calls.h"
#include "core/rounds.h"
#include "interface/globals.h"
#include "rules/globals.h"

int Update_NPCs_Turn() {                                                    // creature turn
    if (Player) {
        Player->FLAG_SILENT = 1;
        Player->IsTargeted = 0;
    }
    Sys->NearbyEnt = 0;
    End_Round();
    return 0;
}

int Camp() { return 0; }                                                    // camping
void Draw_Item_Info(const std::shared_ptr<TItem>&, int) {}                  // item information
int Spell_Count = 0;                                                        // spell table
// The stand-ins below report their calls (core/pending_calls.h).
int New_Spell(const std::string& name, int level, int slot) {               // spell table and casting
    Report_Pending_Call("TSpell::New_Spell " + name + " " + std::to_string(level) + " " + std::to_string(slot));
    return 0;
}
int Use_Map_Object() {                                                      // using map objects
    Report_Pending_Call("Use_Map_Object " + std::to_string(Hover_Tile));
    return 0;
}
int Use_Item(int slot) {                                                    // item use
    Report_Pending_Call("Use_Item " + std::to_string(slot));
    return 0;
}
