// The character record "char", loaded with its saved game.
#include "fuzz_saved_game.h"
#include "fuzz_target.h"

QV_FUZZ_TARGET(char, Fuzz_Prepare_Saved_Game) {
    Fuzz_Load_Slot_With("char", {data, size});
    return 0;
}
