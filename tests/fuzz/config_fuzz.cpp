// "quorvane.cfg" of the saved-games folder, read when the game-state object
// is made and the screen opened with its values.
#include "core/config_file.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "fuzz_target.h"

namespace {

void Setup() {}

}  // namespace

QV_FUZZ_TARGET(config, Setup) {
    Fuzz_Write(Save_Dir + Config_File_Name, data, size);
    Fuzz_Guard([] { TSystem::Initialize(); });
    return 0;
}
