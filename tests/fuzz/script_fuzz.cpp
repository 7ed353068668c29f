// The script interpreter: the input is a script, run for the player's tile
// on the fixture map entered afresh (the program ending and modal screens
// are intercepted by the fuzz world).
#include <string>

#include "core/globals.h"
#include "fuzz_saved_game.h"
#include "fuzz_target.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {

void Setup() { Fuzz_Copy_World_Files(); }

}  // namespace

QV_FUZZ_TARGET(script, Setup) {
    Fuzz_Enter_Fixture_Map();
    const std::string script(reinterpret_cast<const char*>(data), size);
    Fuzz_Guard([&script] { Run_Script(script, Player->Tile, 0, 1); });
    return 0;
}
