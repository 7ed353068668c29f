#pragma once
// PENDING: what the action timelines and the player's step call in world
// rules that are not in the game yet: spells. Each is
// declared with the interface its topic gives it and defined in
// world_pending.cpp as a stand-in; the topic named on its line there
// declares it in its own header, deletes its lines here and there (the link
// fails on the duplicate until it does) and points the includes at its
// header.
#include <memory>
#include <string>

#include "rules/entity.h"

class TTInfo;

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

// (The stand-ins report their calls through core/pending_calls.h.)
