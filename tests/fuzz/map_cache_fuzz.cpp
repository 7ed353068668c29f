// A cached ".map" (item records in its map objects), loaded with its saved game.
#include "fuzz_saved_game.h"
#include "fuzz_target.h"

QV_FUZZ_TARGET(map_cache, Fuzz_Prepare_Saved_Game) {
    Fuzz_Load_Slot_With("35.map", {data, size});
    return 0;
}
