#include "core/startup.h"

#include "core/pak_error.h"
#include "platform/system.h"

int Game_Entry(int, char**) {
    try {
        return 0;
    } catch (const TPakError& e) {
        // A broken pack is nothing the game can go on without.
        plat::Print_Error(e.what());
        plat::End_Program(1);
    }
}
