#pragma once
// Saving the game in progress into one of the ten slot folders, loading it
// back, forgetting it, and starting a new one. The save and load screens
// choose the slot and the name and then call these.
//
// A save never loses the slot's old game: the cache is copied into a new
// folder beside the slot ("slot3.new"), and only when every file is there
// does it take the slot's place ("slot3" becomes "slot3.old", the new
// folder becomes "slot3", the old one is deleted). The new folder's files
// and then the renames are flushed to the disk as they are made, so a power
// cut, like a kill, leaves the old game or the new one. A load never loses the
// game in progress: the slot is copied into "tmp.load", its "savename",
// "char" and current map are read back whole, and only then does it take
// the cache's place and the game's state change. A slot whose "savename",
// "char" or current map's ".map" header and cells cannot be read is
// refused; a current map without its creature file has no creatures, and
// map objects or creatures that had to be dropped are reported in the log
// while the rest loads.
#include <string>

// Saves into slot 1 to 10 under the name. Folds the play time into
// Sys->TotalSecs first. True when the slot holds the new game; on false the
// slot holds its old game (or nothing, if it held none), the game goes on,
// and the log (and a message box, when the copy fails) says so.
bool Save_Game_To_Slot(int slot, const std::string& name);

// Loads the game of slot 1 to 10. True when it is now the game in progress
// (Game_Serial moves on); on false the game in progress (if any) is as it
// was, the log says why and so does *refusal, when given. The caller must
// not run the main loop after a false with no game running. On true the
// windows of the game left are closed and nothing they or its pointer held
// comes along: the loaded game starts with an empty pointer.
bool Load_Game_From_Slot(int slot, std::string* refusal = nullptr);

// Puts back a slot left half-replaced by an interrupted save (its folder
// gone, "slotN.old" still there), and deletes leftovers of interrupted
// saves. Save_Game_To_Slot and Load_Game_From_Slot call it first; the slot
// screens call it before reading a slot.
void Recover_Slot(int slot);

// Forgets the game in progress (windows and the options menu, player, the
// map as Forget_Map does, records, log, clocks, map id), moves Game_Serial
// on and empties the cache. Called when a game ends and when the options
// menu returns to the main menu.
void Reset_Session();
