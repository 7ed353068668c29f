#pragma once
// PENDING: what the level change, the saved games and the new game call in
// topics that are not in the game yet. Each stand-in here does the least
// that keeps a map change, a save and a load whole (most do nothing); the
// line names the operation that replaces it. When that topic lands, its
// call goes in place of the stand-in at every use and the stand-in goes.
#include <string>

#include "core/item.h"
#include "rules/entity.h"

// Add_Message (message log).
void Pending_Add_Message(const std::string& text, int style);
// Message_Box with one button (message box).
void Pending_Message_Box(const std::string& text, const std::string& button);
// Sys->Xflip: presents the frame and counts the frame tick (game state).
void Pending_Present();
// Forgets Target_Info and Hover_Entity, empties FX_List and LinePlot_List
// and drops Entity_Image 1 to 99 (map objects in use, game screen, effects,
// projectiles, creature sheet).
void Pending_Forget_Map_Views();
// Spawn_Entity (creature sheet). The stand-in makes a bare creature of the
// kind on the tile: ID, column, row, tile, home tile, idle.
TEntityPtr Pending_Spawn_Entity(int id, int tile);
// Preload_Sound (sound engine).
void Pending_Preload_Sound(const std::string& name);
// Sys->MUSIC_INIT(a, b) then Sys->Load_Atmosphere() (sound engine).
void Pending_Start_Map_Sound(const std::string& a, const std::string& b);
// Sys->Pause_Sound / Resume_Sound and Play_Sound (sound engine).
void Pending_Pause_Sound();
void Pending_Resume_Sound();
void Pending_Play_Sound(const std::string& name);
// TItem::Forge_Item by name (loot). The stand-in copies the first master
// record of that exact name, as forging by name does, without its quantity
// rules; nullptr when no record has the name.
TItemPtr Pending_Forge_Item(const std::string& name);
// Advance_Turn (rounds and turns) and Sys->Update_Map_Color (day cycle).
void Pending_Advance_Turn(int turns);
void Pending_Update_Map_Color();
// Closes the container, spell-book, alchemy, character-sheet, backpack and
// equipment windows that are open (windows).
void Pending_Close_Windows();
// Update_Gear_Overlays (player sprite).
void Pending_Update_Gear_Overlays();
// Clears the mouse state and the keys and clicks waiting (pointer, input).
void Pending_Clear_Input();
// Clears Held_Item, the item on the pointer (pointer).
void Pending_Drop_Held_Item();
// Empties Message_List (message log).
void Pending_Clear_Message_Log();
