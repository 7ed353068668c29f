// PENDING: placeholders for the calls of the turn upkeep and the day cycle
// into topics not built yet (see day_cycle_pending.h). Each does nothing but
// report its call (core/pending_calls.h); the topic named on its line
// replaces it and deletes the line.
#include "core/day_cycle_pending.h"

#include "core/pending_calls.h"
#include "core/tinfo.h"

namespace {
std::string Object_Tile(const std::shared_ptr<TTInfo>& object) {
    return object ? std::to_string(object->Tile) : "none";
}
}  // namespace

int Damage_Object(const std::shared_ptr<TTInfo>& object, float amount, int kind) {  // damage to objects
    Report_Pending_Call("Damage_Object " + Object_Tile(object) + " " + std::to_string(static_cast<int>(amount)) + " " +
                        std::to_string(kind));
    return 0;
}
int Map_Object_Action(int action, int tile, const std::shared_ptr<TTInfo>& info) {  // map-object states
    Report_Pending_Call("Map_Object_Action " + std::to_string(action) + " " + std::to_string(tile) + " " +
                        Object_Tile(info));
    return 0;
}
