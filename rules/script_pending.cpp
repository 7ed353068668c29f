// PENDING: stand-ins for the calls of the script keywords into topics not in
// the game yet (see script_pending.h). The topic named on each line replaces
// it and deletes the line.
#include "rules/script_pending.h"

int Special_Event(int) { return 0; }                                           // special events
int Trigger_Trap(const std::shared_ptr<TTInfo>&, const TEntityPtr&) { return 0; } // map-object states
std::shared_ptr<TTInfo> Pending_Target_Info() { return nullptr; }             // map and slot clicks
bool Pending_Spell_Facts(const std::string&, TSpell_Facts&) { return false; } // spell table
void Pending_Cast_Spell(const std::string&, int) {}                           // spell effects
