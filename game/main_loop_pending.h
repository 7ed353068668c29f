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

// Action timelines: the player's and the creatures' actions of this frame
// (walking, attacks landing, deaths). Returns 0.
int Update_Actors();

// Creature turn: the world phase, every creature's move or attack for the
// turn, ended by End_Round. The stand-in opens the phase (the player silent
// and untargeted, no creature near) and ends it with End_Round: no creature
// acts yet. Returns 0.
int Update_NPCs_Turn();

// Clicks on the map and on the player's item slots, with the item slot under
// the pointer (0 none). The main loop calls it only in the player phase
// while the player is not paralysed.
void Do_Map_And_Slot_Clicks(int hovered_slot);

// Player step: walks the player one step toward the pointer when he may.
// Returns 0.
int Player_Step();

// Journal and camping: modal screens of their own.
void Show_Journal();
int Camp();

// Item information panel for an item (none: nothing), price mode 1 in trade.
void Draw_Item_Info(const std::shared_ptr<TItem>& item, int price_mode);

// Script interpreter: runs a script for a tile, an item slot and the
// narrative flag. Returns 0.
int Run_Script(const std::string& script, int tile, int slot, int narrative);

// Spell table: the number of spells read at start-up (0 until the table is
// read).
extern int Spell_Count;
