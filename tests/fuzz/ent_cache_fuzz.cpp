// A cached ".ent" (creature records with their state), loaded with its saved game.
#include "fuzz_saved_game.h"
#include "fuzz_target.h"

QV_FUZZ_TARGET(ent_cache, Fuzz_Prepare_Saved_Game) {
    Fuzz_Load_Slot_With("35.ent", {data, size});
    return 0;
}
