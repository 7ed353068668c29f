// PENDING: stand-ins; see rules_pending.h. Each does nothing but record its
// call (core/pending_calls.h); the topic named on its line replaces it.
#include "rules/rules_pending.h"

#include "core/pending_calls.h"

namespace {
std::string Text(int n) { return std::to_string(n); }
}  // namespace

int Run_Script(const std::string& script, int tile, int slot, int narrative) {  // script interpreter
    Record_Pending_Call("Run_Script", {script, Text(tile), Text(slot), Text(narrative)});
    return 0;
}
int Special_Event(int n) {  // special events
    Record_Pending_Call("Special_Event", {Text(n)});
    return 0;
}
int Explosion(int tile, int strength) {  // fire, acid and explosions
    Record_Pending_Call("Explosion", {Text(tile), Text(strength)});
    return 0;
}
int Acid_Splash(int tile) {  // fire, acid and explosions
    Record_Pending_Call("Acid_Splash", {Text(tile)});
    return 0;
}
