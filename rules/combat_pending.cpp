// PENDING: stand-ins for the combat topic (see combat_pending.h). The
// combat topic replaces this file.
#include "rules/combat_pending.h"

#include "rules/world_pending.h"

int Resolve_Attack(const TEntityPtr&, const TEntityPtr&) {         // combat
    Report_Pending_Call("Resolve_Attack");
    return 0;
}
int Bash_Object() {                                                 // combat
    Report_Pending_Call("Bash_Object");
    return 0;
}
int Monster_Special_Attack(const TEntityPtr&, const TEntityPtr&) {  // combat
    Report_Pending_Call("Monster_Special_Attack");
    return 0;
}
int TLinePlot::Create(const TEntityPtr& origin, int, const std::string& missile) {  // projectiles
    if (origin) origin->Proj_Impact = 1;
    Report_Pending_Call("TLinePlot::Create " + missile);
    return 0;
}
