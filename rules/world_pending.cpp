// PENDING: stand-ins for world rules not in the game yet (see
// world_pending.h). The topic named on each line replaces it and deletes
// the line.
#include "rules/world_pending.h"

#include "core/pending_calls.h"
#include "core/tinfo.h"

int Explosion(int tile, int strength) {                              // fire, acid and explosions
    Report_Pending_Call("Explosion " + std::to_string(tile) + " " + std::to_string(strength));
    return 0;
}
int Fire_Burst(int tile, int radius) {                               // fire, acid and explosions
    Report_Pending_Call("Fire_Burst " + std::to_string(tile) + " " + std::to_string(radius));
    return 0;
}
int Acid_Splash(int tile) {                                           // fire, acid and explosions
    Report_Pending_Call("Acid_Splash " + std::to_string(tile));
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
int Special_Event(int n) {                                            // special events
    Report_Pending_Call("Special_Event " + std::to_string(n));
    return 0;
}
