#pragma once
// Inside the spell topic: what the spell-effect files share. Each file
// lists the spells it applies in a table of names and operations;
// Cast_Spell (spell_cast.cpp) takes the mana and dispatches by exact name.
#include <string>
#include <vector>

#include "rules/spells.h"

struct TSpell_Effect {
    const char* Name;
    void (*Cast)(TSpell& spell);
};

// The tables of the effect files.
const std::vector<TSpell_Effect>& Caster_Spell_Effects();    // spell_cast.cpp
const std::vector<TSpell_Effect>& Creature_Spell_Effects();  // spell_creature.cpp
const std::vector<TSpell_Effect>& Area_Spell_Effects();      // spell_area.cpp
const std::vector<TSpell_Effect>& Object_Spell_Effects();    // spell_objects.cpp

// Every name Cast_Spell applies (tests).
std::vector<std::string> Spell_Effect_Names();

// The sum of the cast's Level dice of low..high.
int Level_Roll(const TSpell& spell, int low, int high);
// A friendly creature turns hostile.
void Turn_Hostile(TEntity& creature);
// A deed against a friendly or turned creature is a crime (unless a script
// declared it none for now: the flag then just returns to 0).
void Crime_Mark(const TEntity& creature);
// Hostile turn, then the crime mark.
void Turn_Hostile_With_Crime(TEntity& creature);
// The creature takes damage of a type, counted as the player's.
void Hurt_By_Player(const TEntityPtr& creature, int damage, int type);
// The target object's own script runs when it reacts to spells (tile code
// 7), unless it is the crystal kind (object image 43).
void Object_Script_Step(const TSpell& spell);
// Whether creature and map object walks may go on: false once a map
// change happened under them.
class TMap_Watch {
public:
    TMap_Watch();
    bool Same_Map() const;

private:
    std::string map_;
    const void* first_cell_;  // a level change makes new cells
};
