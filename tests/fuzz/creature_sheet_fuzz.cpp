// The creature sheet: the first byte is the creature kind asked for, the
// rest the sheet, from which the creature is made on the fixture map (its
// sprite sheet from the world's pack).
#include "core/creature_sheet.h"
#include "fuzz_saved_game.h"
#include "fuzz_target.h"
#include "platform/stream.h"
#include "rules/entity.h"

namespace {

void Setup() {
    Fuzz_Copy_World_Files();
    Fuzz_Enter_Fixture_Map();
}

}  // namespace

QV_FUZZ_TARGET(creature_sheet, Setup) {
    if (size == 0) return 0;
    Fuzz_Write("entities.csv", data + 1, size - 1);
    const int id = data[0];
    Fuzz_Guard([id] {
        plat::StreamPtr sheet = plat::Read_Stream("entities.csv");
        if (!sheet) return;
        try {
            Spawn_Entity(*sheet, id, 5050);
        } catch (const Creature_Sheet_Error&) {
        }
    });
    return 0;
}
