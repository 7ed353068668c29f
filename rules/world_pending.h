#pragma once
// PENDING: what the action timelines and the player's step call in world
// rules that are not in the game yet: hazards, traps, spells and story
// events. Each is declared with the interface its topic gives it and
// defined in world_pending.cpp as a stand-in; the topic named on its line
// there declares it in its own header, deletes its lines here and there
// (the link fails on the duplicate until it does) and points the includes
// at its header.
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

// Spells: the working copy of the spell being cast, held in Active_Spell
// (empty except while a cast is under way). The stand-in record holds only
// what the casting timeline reads; the spells topic gives the whole record.
class TSpell {
public:
    virtual ~TSpell() = default;
    int Realm = 0;        // 1 divine, 2 elemental
    std::string Name;     // the spell's name, its key
    int Failure = 0;      // 1 when nearby creatures disrupted the cast
    TEntityPtr XEntity;   // target creature, or none
    int XTile = 0;        // target tile
};
extern std::shared_ptr<TSpell> Active_Spell;
// Applies the spell held in Active_Spell (silent 1: without the casting
// line). The stand-in does nothing.
int Cast_Spell(int silent);

// Special events: the numbered story event n; 1 lets the calling script go
// on, 0 stops it. The stand-in does nothing and returns 0.
int Special_Event(int n);

// (The stand-ins report their calls through core/pending_calls.h.)
