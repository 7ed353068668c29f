// Cast_Spell: the casting line, the mana, the dispatch by name; the spells
// that act on the caster; and the helpers the effect files share.
#include <algorithm>

#include "core/automap.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "rules/effects.h"
#include "rules/experience.h"
#include "rules/globals.h"
#include "rules/script.h"
#include "rules/spell_effects.h"

namespace {

// Effect index that halves the mana cost in Cast_Spell.
constexpr int Effect_Mana_Fortified = 25;
// Tile code of a cell whose object runs its script when a spell hits it; Obj_Crystal marks an
// object image that is excluded.
constexpr int Code_Spell_Object = 7;
constexpr int Obj_Crystal = 43;
// Bit of FLAG_AILMENT that marks a curse.
constexpr int Curse_Bit = 7;

// Spells that put a timed effect on the caster: effect number, and the
// argument per level.
struct TSelf_Effect {
    const char* Name;
    int Effect;
    int Per_Level;
};
// Names must match the cast's name exactly, trailing spaces included.
constexpr TSelf_Effect Self_Effects[] = {
    {"Anti-Air", 2, 25},        {"Bénir", 8, 1},           {"Oeil vif  ", 6, 1},
    {"Caméléon", 22, 1},        {"Anti-Élément", 21, 1},   {"Arme Enchantée", 4, 1},
    {"Arme enflammée", 20, 1},  {"Flamme du Fossoyeur", 7, 1}, {"Hâte", 9, 1},
    {"Invisibilité", 11, 1},    {"Peau Dure", 12, 1},      {"Agilité", 13, 1},
    {"Force d'Ogre", 10, 1},    {"Visée Précise", 23, 1},  {"Carte", 15, 1},
    {"Cuirasse", 16, 1},
};

// Only reached through Caster_Table, which registers it under these same names, so the search
// always finds a row. Anti-Air at level 3 gives argument 75; every other row gives the level
// itself.
void Self_Effect(TSpell& spell) {
    TEntity& player = *Player;
    const auto it = std::find_if(std::begin(Self_Effects), std::end(Self_Effects),
                                 [&](const TSelf_Effect& e) { return spell.Name == e.Name; });
    // Checked before any effect is applied; Cast_Spell has already taken the mana by then.
    if (spell.Name == "Bénir" && player.Axiom == "Athéiste") {
        Play_Sound("SFX_negative");
        Add_Message("La Bénédiction n'a aucun effet sur les athées.", LOG_YELLOW);
        return;
    }
    player.Apply_Effect(it->Effect, spell.Level * it->Per_Level);
    // The automap is updated after effect 15 is in place, so it reflects the new effect.
    if (spell.Name == "Carte") Update_Automap();
}

void Detox(TSpell& spell) { Player->Cure_Poison(spell.Level); }
void Cure_Disease(TSpell& spell) { Player->Cure_Disease(spell.Level); }

void Dehex(TSpell& spell) {
    TEntity& player = *Player;
    if (!Bit_Test(player.FLAG_AILMENT, Curse_Bit)) {
        Add_Message("Vous n'êtes ni maudit ni ensorcelé. Ce sort n'a aucun effet sur vous.", LOG_WHITE);
        return;
    }
    // Level 1 lifts the curse of a player below level 3, each level two more.
    if (spell.Level < 6 && player.Level() >= spell.Level * 2 + 1) {
        Add_Message("Vous n'êtes actuellement ni maudit ni ensorcelé. Ce sort n'a aucun effet sur vous.   ", LOG_YELLOW);
        Play_Sound("sfx_negative");
        return;
    }
    player.Remove_Curse();
}

void Divine_Healing(TSpell& spell) {
    const int hp = Level_Roll(spell, 3, 6);
    Spawn_Effect("Lumière !   ", Player->Tile, 0);
    Add_Message("La lumière divine vous illumine et vous guérit." + std::to_string(hp) + " Pt. de vie.", LOG_GREEN);
    Player->Heal(hp, 0);
    Play_Sound("SFX_Bless");
}

// All sixteen self-effect rows map to Self_Effect, which finds its row again by name.
std::vector<TSpell_Effect> Caster_Table() {
    std::vector<TSpell_Effect> table;
    for (const TSelf_Effect& e : Self_Effects) table.push_back({e.Name, Self_Effect});
    table.push_back({"Detox", Detox});
    table.push_back({"Cure Maladie", Cure_Disease});
    table.push_back({"Dehex", Dehex});
    table.push_back({"Soin Divin", Divine_Healing});
    return table;
}

// Tables are searched in this order and the first match wins, so a name repeated in a later table
// is never cast.
const TSpell_Effect* Find_Effect(const std::string& name) {
    for (const auto* table : {&Caster_Spell_Effects(), &Creature_Spell_Effects(), &Area_Spell_Effects(),
                              &Object_Spell_Effects()})
        for (const TSpell_Effect& e : *table)
            if (name == e.Name) return &e;
    return nullptr;
}

}  // namespace

const std::vector<TSpell_Effect>& Caster_Spell_Effects() {
    static const std::vector<TSpell_Effect> table = Caster_Table();
    return table;
}

// Same table order as Find_Effect.
std::vector<std::string> Spell_Effect_Names() {
    std::vector<std::string> names;
    for (const auto* table : {&Caster_Spell_Effects(), &Creature_Spell_Effects(), &Area_Spell_Effects(),
                              &Object_Spell_Effects()})
        for (const TSpell_Effect& e : *table) names.emplace_back(e.Name);
    return names;
}

int Level_Roll(const TSpell& spell, int low, int high) { return Roll_Dice(spell.Level, low, high); }

void Turn_Hostile(TEntity& creature) {
    // Only alignment 1 becomes 2; any other value is left as it is.
    if (creature.Alignment == 1) creature.Alignment = 2;
}

void Crime_Mark(const TEntity& creature) {
    if (creature.Alignment <= 0) return;
    // Only creatures with positive alignment count: a CommitedCrime of -1 becomes 0 and any other
    // value becomes 1.
    Player->CommitedCrime = Player->CommitedCrime == -1 ? 0 : 1;
}

void Turn_Hostile_With_Crime(TEntity& creature) {
    Turn_Hostile(creature);
    Crime_Mark(creature);
}

void Hurt_By_Player(const TEntityPtr& creature, int damage, int type) {
    const TEntityPtr keep = creature;  // the blow may take it off the map's list
    keep->Trauma(damage, type, 1);
}

void Object_Script_Step(const TSpell& spell) {
    if (!spell.XObj) return;
    const TTile* cell = Get_Tile(spell.XObj->Tile);
    if (!cell || cell->Tile_Code != Code_Spell_Object || cell->Obj == Obj_Crystal) return;
    const std::string script = spell.XObj->Script;  // the script may forget its object
    Run_Script(script, spell.XObj->Tile, 0, 1);
}

// Records the map file and the address of the first cell; a reload that rebuilds Map_Tile changes
// that address even under the same file name.
TMap_Watch::TMap_Watch() : map_(Map_File), first_cell_(Map_Tile[0].get()) {}

bool TMap_Watch::Same_Map() const { return Map_File == map_ && Map_Tile[0].get() == first_cell_; }

int Cast_Spell(int silent) {
    if (!Active_Spell || !Player) return 0;
    const TSpellPtr keep = Active_Spell;  // a spell's work may start another cast
    TSpell& spell = *keep;
    if (silent == 0)
        Add_Message("Lancer " + spell.Name + " Niveau " + std::to_string(spell.Level) + "...", LOG_WHITE);
    int cost = spell.Mana_Cost(spell.Level);
    // Integer halving: a cost of 7 becomes 3.
    if (Player->Effect[Effect_Mana_Fortified] != 0) cost /= 2;
    Player->Current_MP -= cost;

    // A target that died and left the map's list on the way is no target.
    if (spell.XEntity && std::find(Entity_List.begin(), Entity_List.end(), spell.XEntity) == Entity_List.end())
        spell.XEntity.reset();

    if (const TSpell_Effect* effect = Find_Effect(spell.Name))
        effect->Cast(spell);
    else
        Add_Message("ERREUR Sort " + spell.Name, LOG_RED);
    // Cleared only if it is still the same spell, so a cast started inside the effect stays
    // active.
    if (Active_Spell == keep) Active_Spell.reset();
    return 0;
}
