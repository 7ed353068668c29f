#include "core/startup.h"

int Game_Entry(int, char**) {
    return 0;
}
