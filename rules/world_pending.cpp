// PENDING: stand-ins for world rules not in the game yet (see
// world_pending.h). The topic named on each line replaces it and deletes
// the line.
#include "rules/world_pending.h"

#include "core/pending_calls.h"

std::shared_ptr<TSpell> Active_Spell;                                 // spells
int Cast_Spell(int) {                                                 // spell effects
    Report_Pending_Call("Cast_Spell");
    return 0;
}
