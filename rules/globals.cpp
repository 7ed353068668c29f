/*
 * Defines the globals of rules/globals.h, the spell table and the active spell, along with the
 * snapshot walk over the actors.
 */
#include "rules/globals.h"

#include <vector>

#include "core/tinfo.h"
#include "rules/spells.h"

TEntityPtr Player;
std::list<TEntityPtr> Entity_List;
std::shared_ptr<TTInfo> Target_Info;
std::array<int, 2> Shake_Tile{};

void For_Each_Entity(const std::function<void(const TEntityPtr&)>& fn) {
    // The copied references keep each actor alive and the loop valid whatever fn does to
    // Entity_List.
    const std::vector<TEntityPtr> snapshot(Entity_List.begin(), Entity_List.end());
    for (const TEntityPtr& actor : snapshot) fn(actor);
}
std::array<std::shared_ptr<TSpell>, Spell_Table_Places> Spell_Table{};
int Spell_Count = 0;
std::shared_ptr<TSpell> Active_Spell;
