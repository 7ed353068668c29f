// A pristine ".map" of the program's "data/" folder, entered by the level
// change (with the sample world's creature file beside it).
#include <vector>

#include "core/level.h"
#include "fuzz_saved_game.h"
#include "fuzz_target.h"
#include "platform/files.h"

namespace {

void Setup() {
    Fuzz_Copy_World_Files();
    Fuzz_Enter_Fixture_Map();
    plat::Copy_File(std::string("data/") + Fuzz_Map_Id + ".ent", "data/fz.ent");
}

}  // namespace

QV_FUZZ_TARGET(map_pristine, Setup) {
    Fuzz_Write("data/fz.map", data, size);
    Fuzz_Guard([] {
        Entry_Point = 0;
        Load_Map("fz", 0);
    });
    return 0;
}
