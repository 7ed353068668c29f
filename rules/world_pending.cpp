// PENDING: stand-ins for world rules not in the game yet (see
// world_pending.h). The topic named on each line replaces it and deletes
// the line.
#include "rules/world_pending.h"

#include "core/tinfo.h"

std::function<void(const std::string&)> Pending_Call_Hook;

void Report_Pending_Call(const std::string& call) {
    if (Pending_Call_Hook) Pending_Call_Hook(call);
}

int Explosion(int tile, int strength) {                              // fire, acid and explosions
    Report_Pending_Call("Explosion " + std::to_string(tile) + " " + std::to_string(strength));
    return 0;
}
int Fire_Burst(int tile, int radius) {                               // fire, acid and explosions
    Report_Pending_Call("Fire_Burst " + std::to_string(tile) + " " + std::to_string(radius));
    return 0;
}
int Trigger_Trap(const std::shared_ptr<TTInfo>&, const TEntityPtr&) {  // map-object state changes and traps
    Report_Pending_Call("Trigger_Trap");
    return 0;
}
std::shared_ptr<TSpell> Active_Spell;                                 // spells
int Cast_Spell(int) {                                                 // spell effects
    Report_Pending_Call("Cast_Spell");
    return 0;
}
int Run_Script(const std::string& script, int, int, int) {            // script interpreter
    Report_Pending_Call("Run_Script " + script);
    return 0;
}
