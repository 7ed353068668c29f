// The save name record "savename", loaded with its saved game.
#include "fuzz_saved_game.h"
#include "fuzz_target.h"

QV_FUZZ_TARGET(savename, Fuzz_Prepare_Saved_Game) {
    Fuzz_Load_Slot_With("savename", {data, size});
    return 0;
}
