// PENDING: stand-ins for operations of topics not in the game yet; see
// core/level_pending.h.
#include "core/level_pending.h"

#include "core/globals.h"
#include "interface/globals.h"
#include "rules/globals.h"

void Pending_Forget_Map_Views() {                                      // objects in use, projectiles
    Target_Info.reset();
    Hover_Entity.reset();
    FX_List.clear();
}
