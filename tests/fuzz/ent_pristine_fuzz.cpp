// A pristine ".ent" of the program's "data/" folder, read by the level
// change beside the sample world's map.
#include <vector>

#include "core/level.h"
#include "fuzz_saved_game.h"
#include "fuzz_target.h"
#include "platform/files.h"

namespace {

void Setup() {
    Fuzz_Copy_World_Files();
    Fuzz_Enter_Fixture_Map();
    plat::Copy_File(std::string("data/") + Fuzz_Map_Id + ".map", "data/fz.map");
}

}  // namespace

QV_FUZZ_TARGET(ent_pristine, Setup) {
    Fuzz_Write("data/fz.ent", data, size);
    Fuzz_Guard([] {
        Entry_Point = 0;
        Load_Map("fz", 0);
    });
    return 0;
}
