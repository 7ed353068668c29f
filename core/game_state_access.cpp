#include "core/game_state_access.h"

#include <array>
#include <stdexcept>

namespace {

std::array<int, 101> quest_states{};

int& Quest_Entry(int n) {
    if (n < 1 || n > 100) throw std::out_of_range("quest number out of range");
    return quest_states[static_cast<std::size_t>(n)];
}

}  // namespace

int Get_Quest_State(int n) { return Quest_Entry(n); }

void Set_Quest_State(int n, int state) { Quest_Entry(n) = state; }
