// The automap picture ".opq" of a cached map, loaded with its saved game.
#include "fuzz_saved_game.h"
#include "fuzz_target.h"

QV_FUZZ_TARGET(automap, Fuzz_Prepare_Saved_Game) {
    Fuzz_Load_Slot_With("35.opq", {data, size});
    return 0;
}
