// PENDING: stand-ins for what the rules read in topics not in the game yet
// (see rules_pending.h). The topic named on each line replaces it.
#include "rules/rules_pending.h"

int Active_Spell_Level() { return 0; }  // spell table and casting
