#pragma once
// Alchemy's recipes: what a container (an empty vial, a lamp, a weapon, a
// quiver or a piece of armour), a reagent and a reactant give at a level of
// the alchemy skill. Names are compared exactly, blanks included. The
// alchemy window (interface/mixer_window.h) applies the result.
#include <string>

class TItem;

enum class TMix_Outcome {
    No_Recipe,  // explodes
    Too_Low,    // a known potion, the skill below its first tier: fizzles
    Made,       // a potion replaces the vial
    Lamp,       // the lamp is refilled
    Damage,     // the weapon or quiver is imbued with damage
    Accuracy,   // ... with accuracy
    Armour,     // the armour is imbued with protection
    Already,    // the item is imbued already: nothing is used
};

struct TMix_Result {
    TMix_Outcome Outcome = TMix_Outcome::No_Recipe;
    int Needed_Skill = 0;  // a potion's first tier
    std::string Product;   // the potion made
    int Level = 0;         // the imbue level 1 to 3
};

// The outcome of mixing the container with a reagent and a reactant (their
// Descriptions) at an alchemy skill.
TMix_Result Mix_Outcome(const TItem& container, const std::string& reagent, const std::string& reactant, int skill);

// What an imbue level adds to the item's Value, by outcome (Damage,
// Accuracy, Armour) and level 1 to 3; 0 otherwise.
int Imbue_Value(TMix_Outcome outcome, int level);
