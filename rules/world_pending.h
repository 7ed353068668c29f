#pragma once
// PENDING: what the action timelines and the player's step call in world
// rules that are not in the game yet: hazards, traps and scripts.
// Each is declared with the interface its topic gives it and defined in
// world_pending.cpp as a stand-in; the topic named on its line there
// declares it in its own header, deletes its lines here and there (the link
// fails on the duplicate until it does) and points the includes at its
// header.
#include <memory>
#include <string>

#include "rules/entity.h"

class TTInfo;

// Hazards: an explosion over a tile and two rings around it; a fire over a
// tile and up to three rings around it (radius 0 to 3); acid over a tile and
// its eight neighbours. The stand-ins do nothing.
int Explosion(int tile, int strength);
int Fire_Burst(int tile, int radius);
int Acid_Splash(int tile);

// Map objects: sets off the object's trap on the victim (or on nobody) and
// removes it. The stand-in does nothing.
int Trigger_Trap(const std::shared_ptr<TTInfo>& info, const TEntityPtr& victim);

// Script interpreter: runs a script for a tile, an item slot, and whether
// narrative texts may show. The stand-in does nothing. Returns 0.
int Run_Script(const std::string& script, int tile, int slot, int narrative);

// Special events: the numbered story event n; 1 lets the calling script go
// on, 0 stops it. The stand-in does nothing and returns 0.
int Special_Event(int n);

// (The stand-ins report their calls through core/pending_calls.h.)
