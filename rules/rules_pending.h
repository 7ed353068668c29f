#pragma once
// PENDING: what the world rules call in topics that are not in the game yet.
// Each is declared here with the interface its topic gives it and defined in
// rules_pending.cpp as a stand-in that does nothing. The topic that builds
// one declares it in its own header, deletes its lines here and in
// rules_pending.cpp (the link fails on the duplicate until it does) and
// points the includes of its callers at its header.
// (Damage_Object and Map_Object_Action wait in core/day_cycle_pending.h.)
#include <string>

// Script interpreter: runs a script for a tile, an item slot and the
// narrative flag (1: it may show narrative texts). Returns 0.
int Run_Script(const std::string& script, int tile, int slot, int narrative);

// Special events: the numbered story event n; 1 lets the calling script go
// on, 0 stops it. The stand-in returns 0.
int Special_Event(int n);

// Explosions and acid: an explosion of a strength over a tile and the two
// rings around it; acid over a tile and its eight neighbours. Return 0.
int Explosion(int tile, int strength);
int Acid_Splash(int tile);
