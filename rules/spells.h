#pragma once
// TSpell: one spell of the spell table, and the working copy of one cast.
//
// The table (Spell_Table, rules/globals.h) is read once at start-up from the
// spell data linked into the program and never changes. A cast lives in
// Active_Spell: New_Spell fills it when the player right-clicks with a
// readied spell, the casting timeline (rules/player_timelines.cpp) releases
// it and Cast_Spell applies it, then it is empty again.
//
// Files of this topic:
//   spells.h             the record and its operations
//   spell_data.inc       the spell data (names and descriptions as they stand)
//   spell_table.cpp      reading the table, Fetch_Spell, skill and mana needs
//   spell_start.cpp      New_Spell: target, checks, disruption, the cast begins
//   spell_effects.h      Cast_Spell and its helpers, shared by the effect files
//   spell_cast.cpp       Cast_Spell: casting line, mana, dispatch; spells on the caster
//   spell_creature.cpp   spells on one creature
//   spell_area.cpp       spells on everything around a tile
//   spell_objects.cpp    spells on map objects and items, the travel anchors
#include <memory>
#include <string>

#include "rules/entity.h"

class TTInfo;

// Targeting kinds (Range).
inline constexpr int RANGE_CASTER = 0;
inline constexpr int RANGE_TOUCH = 1;   // a target on an adjacent tile
inline constexpr int RANGE_SIGHT = 2;   // one target in sight
inline constexpr int RANGE_AREA = 3;    // around the caster
inline constexpr int RANGE_SPECIAL = 4;

// Realms, and the skill that casts each.
inline constexpr int REALM_DIVINE = 1;     // skill 2, Divination
inline constexpr int REALM_ELEMENTAL = 2;  // skill 3, Elements

// One record of the linked spell data; the record named "FIN" ends it.
struct TSpell_Record {
    const char* Name;
    int Realm;
    int Difficulty;
    int Range;
    const char* description;
};

class TSpell {
public:
    virtual ~TSpell() = default;

    int Realm = 0;       // REALM_...; 0 for a name the table does not hold
    int Difficulty = 0;  // 1, 3 or 5
    int Range = 0;       // RANGE_...
    std::string Name;    // the key: compared exactly, blanks included
    std::string description;
    // The working copy of a cast only.
    int Level = 0;       // 1 to 6
    int Failure = 0;     // 1: disrupted by nearby creatures
    TEntityPtr XEntity;  // target creature
    std::shared_ptr<TTInfo> XObj;  // target map object
    int XItem = 0;       // backpack or belt slot of a target item, 0 none
    int XTile = 0;       // target tile; the caster's own for range 0
    int ItemX = 0;       // screen centre of the target item's slot
    int ItemY = 0;

    // The realm skill a cast at level 1..6 needs.
    int Skill_Req(int level) const;
    // level x Difficulty x 2.
    int Mana_Cost(int level) const;

    // A working copy of the table's spell of that exact name at that level,
    // its targets empty. A name the table does not hold gives a copy with
    // only the name and the level (Realm 0).
    static std::shared_ptr<TSpell> Fetch_Spell(const std::string& name, int level);
    // The player's right click with a readied spell (slot: the backpack or
    // belt slot under the pointer, 0 none): picks the target, runs every
    // check and starts the casting action, or refuses. Leaves Active_Spell
    // set without a cast under way only after the friendly-target and the
    // mana refusals (the click then uses no item). Returns 0.
    static int New_Spell(const std::string& name, int level, int slot);
};
using TSpellPtr = std::shared_ptr<TSpell>;

// Whether the player could start a cast now: idle, in his own phase and
// not paralysed.
bool Can_Start_Cast();
// The spell book's travel spell: the player starts casting "Portail OK" (set
// the anchor) or "Appel portail" (recall it) of anchor `level` at once; the
// cast takes 6 mana a level when it is applied.
void Start_Travel_Cast(const std::string& name, int level);

// Fills Spell_Table and Spell_Count from the linked spell data (start-up).
void Read_Spell_Table();

// Whether the player's realm skill allows the spell at that level ("Bénir"
// at level 1 always does for a virtuous player); when not, `refusal` gets
// the line that says which skill value is needed.
bool Player_Skill_Allows(const TSpell& spell, int level, std::string* refusal);

// Applies the spell held in Active_Spell (silent 1: without the casting
// line), then empties Active_Spell. Returns 0.
int Cast_Spell(int silent);
