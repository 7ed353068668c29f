#pragma once
// The player's use of the map object under the pointer (a left click on
// it): reading, signs and books, the object's script, disarming a
// discovered trap, locks described, picked or opened by their pin, wall
// torches taken or set, containers, remains and chests opened, doors
// opened and closed.
//
// Files of this topic:
//   object_use.h / .cpp   Use_Map_Object
//   lock_screens.cpp      the disarming and lock-picking screens
#include <memory>

class TTInfo;

// Uses the map object on Hover_Tile and keeps it in Target_Info. Out of
// sight or 200 pixels away only a refusal line; 53 to 199 pixels away, or
// on a powder keg, only the reading. A use within reach ends one round,
// except a declined disarming, a wall torch taken or set and a door that
// cannot be closed. Needs Sys, Player and Pointer. Returns 0.
int Use_Map_Object();

// The disarming screen over the game screen (1.5 s of clicks): the roll
// against the player's Ability_Disarm. On success the trap is removed and
// the player gains experience; on failure the trap stays, to go off.
void Disarm_Screen(const std::shared_ptr<TTInfo>& info);

// The lock-picking screen over the game screen: tumblers fall one by one;
// success opens the lock, failure may break the pick. Always a crime, and
// noisy. Returns false when an undiscovered trap went off on the way (the
// use ends at once).
bool Pick_Lock_Screen(const std::shared_ptr<TTInfo>& info);
