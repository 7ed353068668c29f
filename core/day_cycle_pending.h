#pragma once
// PENDING: what the turn upkeep and the day cycle call in topics that are not
// built yet. Each is declared here with the interface its topic gives it and
// defined in day_cycle_pending.cpp as a placeholder that does nothing. The
// topic that builds one declares it in its own header, deletes its lines
// here and in day_cycle_pending.cpp (the link fails on the duplicate until it
// does) and points the includes of rounds.cpp, turn_upkeep.cpp and
// day_cycle.cpp at its header.
#include <memory>
#include <string>

class TTInfo;

// Damage to objects: wears down a map object (none: nothing happens) by an
// amount of a damage kind (3 fire).
int Damage_Object(const std::shared_ptr<TTInfo>& object, float amount, int kind);

// Map-object state changes: action 1 to 19 on a tile or an object (2 lights
// a wall torch on the tile).
int Map_Object_Action(int action, int tile, const std::shared_ptr<TTInfo>& info);

