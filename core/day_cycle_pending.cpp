// PENDING: placeholders for the calls of the turn upkeep and the day cycle
// into topics not built yet (see day_cycle_pending.h). Each does nothing; the
// topic named on its line replaces it and deletes the line.
#include "core/day_cycle_pending.h"


int Damage_Object(const std::shared_ptr<TTInfo>&, float, int) { return 0; }  // damage to objects
int Map_Object_Action(int, int, const std::shared_ptr<TTInfo>&) { return 0; } // map-object states
