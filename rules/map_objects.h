#pragma once
// Map objects changing state: every change of a door, chest, lock, trap,
// lever, portcullis, wall torch or ground decal goes through
// Map_Object_Action, chosen by an action code; Trigger_Trap sets a map
// object's trap off and removes it.
//
// Files of this topic (map objects):
//   map_objects.h / .cpp   state changes and traps (this file)
//   hazards.h              damage to objects, explosions, fire and acid
//   object_damage.cpp      Damage_Object
//   hazards.cpp            Explosion, Fire_Burst, Acid_Splash
//   game/object_use.cpp    the player's use of an object (Use_Map_Object)
#include <memory>

#include "rules/entity.h"

class TTInfo;

// Action codes of Map_Object_Action. Codes 1 to 7 work on the cell of
// `tile`; 8 to 15 on `info` (and the cell of its tile); 16 to 19 on both:
// the cell and effect at `tile`, the sounds at `info`'s tile.
enum Map_Action {
    MAP_TORCH_OUT = 1,         // a lit wall torch goes out (Obj_Decal 17/18 -> 15/16)
    MAP_TORCH_LIT = 2,         // an empty sconce gets a lit torch
    MAP_BLOOD = 3,             // blood spreads on the ground
    MAP_STAIN = 4,             // remains leave a stain
    MAP_FREE = 5,              // the cell no longer blocks
    MAP_PORTCULLIS_UP = 6,
    MAP_PORTCULLIS_DOWN = 7,
    MAP_DOOR_OPEN = 8,
    MAP_DOOR_CLOSE = 9,
    MAP_UNLOCK = 10,
    MAP_TRAP_REMOVED = 11,     // info may be none: the object is found by tile
    MAP_LEVER_ONE_SIDE = 12,
    MAP_LEVER_OTHER_SIDE = 13,
    MAP_CHEST_OPEN = 14,
    MAP_CHEST_CLOSE = 15,
    MAP_BASHED_AWAY = 16,      // the object leaves the map
    MAP_BROKEN = 17,           // the object stays, broken
    MAP_BARREL_BROKEN = 18,    // a barrel becomes remains
    MAP_KEG_BLOWS_UP = 19,     // a powder keg explodes
};

// Applies action `action` (a Map_Action; any other code does nothing).
// The guards: a door opens only when closed (State 1) and closes only
// when open (2); a portcullis or torch already in the wanted state is left
// alone, silently. An object-based action given no object, or a
// tile-based one given a tile off the map, does nothing. Code 19 runs the
// keg's script, then leaves scorch or remains and sets off an Explosion
// of strength 100 at the tile; after the script it stops when the map
// changed. Returns 0.
int Map_Object_Action(int action, int tile, const std::shared_ptr<TTInfo>& info);

// Sets off the trap of a map object on a victim (none: every step on the
// victim is skipped): the trap's sound, log line and effects by its kind 1
// to 8, then the trap is removed (action 11). The trap is taken off the
// object before it goes off, so an explosion that damages the same object
// cannot set it off again. Needs Sys. Returns 0.
int Trigger_Trap(const std::shared_ptr<TTInfo>& info, const TEntityPtr& victim);
