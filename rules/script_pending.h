#pragma once
// PENDING: what the script keywords call in topics that are not in the game
// yet. Each is declared here with the interface its topic gives it and
// defined in script_pending.cpp as a stand-in that does the least that keeps
// a script whole (its line says what). The topic that builds one declares it
// in its own header, deletes its lines here and in script_pending.cpp (the
// link fails on the duplicate until it does) and points the includes of the
// script files at its header.
#include <string>

// The spell table: what a scroll needs to know of the spell of that exact
// name. The stand-in: the table is not read yet, so no spell has the name.
struct TSpell_Facts {
    int Index = 0;       // 1 to 39, its place in the table
    int Realm = 0;       // 1 divine, 2 elemental
    int Difficulty = 0;  // 1, 3 or 5
    int Skill_Needed = 0;  // the spell's skill need at level 1
};
bool Pending_Spell_Facts(const std::string& name, TSpell_Facts& facts);

// Spell effects: the spell of that name at level L takes effect at once
// (TSpell::Fetch_Spell into Active_Spell, then Cast_Spell with 0). The
// stand-in does nothing.
void Pending_Cast_Spell(const std::string& name, int level);
