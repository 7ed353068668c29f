// PENDING: stand-ins for world rules not in the game yet (see
// world_pending.h). The topic named on each line replaces it and deletes
// the line.
#include "rules/world_pending.h"

#include <string>

#include "core/pending_calls.h"

int Special_Event(int n) {                                            // special events
    Report_Pending_Call("Special_Event " + std::to_string(n));
    return 0;
}
