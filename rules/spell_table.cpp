// The spell table: reading it at start-up, fetching a working copy, and the
// skill and mana a spell's difficulty asks for.
#include <algorithm>
#include <array>

#include "rules/globals.h"
#include "rules/spells.h"

namespace {

#include "rules/spell_data.inc"

// The row is picked by difficulty and the column by level: difficulty 3 at level 4 needs 14.
constexpr std::array<std::array<int, 6>, 3> Skill_Rows{{
    {1, 3, 5, 7, 9, 11},      // difficulty 1 (and any other)
    {5, 8, 11, 14, 17, 20},   // difficulty 3
    {11, 15, 19, 23, 27, 31}, // difficulty 5
}};

// Indices into NET_SKILL of the two realm skills.
constexpr int Skill_Divination = 2;
constexpr int Skill_Elements = 3;

}  // namespace

void Read_Spell_Table() {
    Spell_Table.fill(nullptr);
    // Index 0 holds an empty spell, and the spells read fill 1..Spell_Count.
    Spell_Table[0] = std::make_shared<TSpell>();
    Spell_Count = 0;
    for (const TSpell_Record& record : Spell_Data) {
        // Reading stops at the record named FIN, or once the last index, Spell_Table_Places - 1,
        // is filled. A second call rebuilds the table from scratch.
        if (std::string(record.Name) == "FIN" || Spell_Count + 1 >= Spell_Table_Places) break;
        auto spell = std::make_shared<TSpell>();
        spell->Name = record.Name;
        spell->Realm = record.Realm;
        spell->Difficulty = record.Difficulty;
        spell->Range = record.Range;
        spell->description = record.description;
        Spell_Table[static_cast<std::size_t>(++Spell_Count)] = spell;
    }
}

int TSpell::Skill_Req(int level) const {
    // Any difficulty other than 3 or 5 uses the first row, and levels outside 1 to 6 are clamped:
    // level 9 reads the level 6 column.
    const std::size_t row = Difficulty == 3 ? 1 : Difficulty == 5 ? 2 : 0;
    return Skill_Rows[row][static_cast<std::size_t>(std::clamp(level, 1, 6) - 1)];
}

// Level 2 at difficulty 5 costs 20.
int TSpell::Mana_Cost(int level) const { return level * Difficulty * 2; }

std::shared_ptr<TSpell> TSpell::Fetch_Spell(const std::string& name, int level) {
    auto copy = std::make_shared<TSpell>();
    copy->Name = name;
    copy->Level = level;
    // A linear search: the first entry with the exact name wins, and no match leaves Realm at 0.
    for (int n = 1; n <= Spell_Count; ++n) {
        const TSpell& entry = *Spell_Table[static_cast<std::size_t>(n)];
        if (entry.Name != name) continue;
        copy->Realm = entry.Realm;
        copy->Difficulty = entry.Difficulty;
        copy->Range = entry.Range;
        copy->description = entry.description;
        break;
    }
    return copy;
}

bool Player_Skill_Allows(const TSpell& spell, int level, std::string* refusal) {
    const TEntity& player = *Player;
    const int needed = spell.Skill_Req(level);
    const bool divine = spell.Realm == REALM_DIVINE;
    const int skill = player.NET_SKILL[divine ? Skill_Divination : Skill_Elements];
    if (skill >= needed) return true;
    // The one exception: a divine caster whose Axiom is Vertueux always gets Bénir at level 1.
    if (divine && player.Axiom == "Vertueux" && spell.Name == "Bénir" && level == 1) return true;
    // The line is written only on a refusal.
    if (refusal)
        *refusal = std::string(divine ? "Une Divination de [" : "Un Élémentaire de [") + std::to_string(needed) +
                   "] requis pour lancer " + spell.Name + " Niveau " + std::to_string(level) + ".";
    return false;
}
