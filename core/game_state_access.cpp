/*
 * Checks every quest number before Sys is looked at, so a bad number throws even with no
 * game-state object.
 */
#include "core/game_state_access.h"

#include <stdexcept>

#include "core/game_state.h"
#include "core/globals.h"

namespace {

int* Quest_Entry(int n) {
    if (n < 1 || n > Quest_Count) throw std::out_of_range("quest number out of range");
    // Quest element 0 is never reached.
    return Sys ? &Sys->Quest[static_cast<std::size_t>(n)] : nullptr;
}

}  // namespace

int Get_Quest_State(int n) {
    const int* q = Quest_Entry(n);
    return q ? *q : 0;
}

void Set_Quest_State(int n, int state) {
    if (int* q = Quest_Entry(n)) *q = state;
}
