#pragma once
// PENDING: what the main loop calls in topics that are not in the game yet
// (the windows' and the head-up display buttons' own stand-ins are in
// interface/windows_pending.h).
// Each is declared here with the interface its topic gives it and defined in
// main_loop_pending.cpp as a stand-in that does nothing (or the least that
// keeps a pass whole, as its line says). The topic that builds one declares
// it in its own header, deletes its lines here and in main_loop_pending.cpp
// (the link fails on the duplicate until it does) and points the includes
// of the main loop's files at its header.
#include <memory>
#include <string>

class TItem;

// Creature turn: the world phase, every creature's move or attack for the
// turn, ended by End_Round. The stand-in opens the phase (the player silent
// and untargeted, no creature near) and ends it with End_Round: no creature
// acts yet. Returns 0.
int Update_NPCs_Turn();

// Using map objects: the player uses the object under the pointer
// (Hover_Tile). Returns 0.
int Use_Map_Object();

// Item use: drinks, reads, eats... the item of an Inventory slot. Returns 0.
int Use_Item(int slot);

// Spells: TSpell::New_Spell starts casting a spell by name at a level,
// aimed at an item slot (0 none); a cast under way is held in Active_Spell.
// The stand-in starts nothing.
int New_Spell(const std::string& name, int level, int slot);

// Camping: a modal screen of its own.
int Camp();

// Item information panel for an item (none: nothing), price mode 1 in trade.
void Draw_Item_Info(const std::shared_ptr<TItem>& item, int price_mode);

// Spell table: the number of spells read at start-up (0 until the table is
// read).
extern int Spell_Count;
