// PENDING: stand-ins for the calls of the script keywords into topics not in
// the game yet (see script_pending.h). The topic named on each line replaces
// it and deletes the line.
#include "rules/script_pending.h"

bool Pending_Spell_Facts(const std::string&, TSpell_Facts&) { return false; }  // spell table
void Pending_Cast_Spell(const std::string&, int) {}                           // spell effects
