#pragma once
// What hurts the world rather than one creature: wear on a map object,
// explosions, fire and acid. The tile lists follow the staggered grid
// (core/grid.h); tiles that lie off the map are skipped.
#include <memory>

class TTInfo;

// Damage kinds of Damage_Object and their factors.
enum Object_Damage_Kinds {
    OBJECT_DAMAGE_HEAVY = 1,   // a cleaving or bludgeoning blow, a trained fist (x 1)
    OBJECT_DAMAGE_WEAPON = 2,  // any other weapon (x 0.5)
    OBJECT_DAMAGE_FIRE = 3,    // a burning tile, fire spells (x 1)
    OBJECT_DAMAGE_BLAST = 4,   // explosions, the oil weapons (x 2)
    OBJECT_DAMAGE_BARE = 5,    // an untrained fist (x 0.75)
};

// Wears a map object down by `amount` of a damage kind: nothing for none,
// an object at Condition 0 or broken (State 3). The damage is the amount
// times the kind's factor times the factor of the object's frame (Obj),
// in single precision, truncated and capped at 100; frames without a
// factor take none. At Condition below 1 the object breaks by its tile
// code (Map_Object_Action 16 to 19); while it stands a trap goes off one
// time in 4 and the log shows the condition. Returns 0.
int Damage_Object(const std::shared_ptr<TTInfo>& object, float amount, int kind);

// The damage Damage_Object deals for an amount and kind on an object frame
// (before the cap of 100).
int Object_Damage(float amount, int kind, int obj);

// An explosion: the tile, its four diagonal neighbours, its four straight
// neighbours and the outer ring, with the strength falling to 3/4
// (truncated) before the 2nd, 6th and 10th of them; the player, the
// creatures and the map objects on each are hurt, and a frame of the game
// screen is presented for each of the 13 places. Stops when a script it
// sets off loads another map. Returns 0.
int Explosion(int tile, int strength);

// Sets the tile on fire, with its diagonal neighbours at radius 1 or more,
// its straight neighbours at 2 or more and the outer ring at 3 or more.
// Ground that cannot burn is skipped; a tile already burning burns 20
// turns again. Returns 0.
int Fire_Burst(int tile, int radius);

// Acid over a tile and its eight neighbours: hurts the creatures there
// and, unless he dodges, eats a piece of the player's worn gear (or him).
// Returns 0.
int Acid_Splash(int tile);

// The 13 places of an explosion around a tile, in order (Off_Map where
// they lie off the map).
struct TBlast_Places {
    int Tile[13];
};
TBlast_Places Blast_Places(int tile);
