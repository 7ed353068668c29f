// PENDING: operations whose rules belong to other topics. Each body here is a
// placeholder that does nothing and returns 0 (or an empty text); the topic
// named on its line replaces it with the real operation and deletes the line.
#include <string>

#include "core/game_state_access.h"
#include "rules/entity.h"
#include "rules/quests.h"

// The quest operations change the state only; the quests topic adds the
// message, sound, journal glow and experience and moves them to its file.
int Quest_Add(int n) {                                     // quests
    if (Get_Quest_State(n) == 0) Set_Quest_State(n, 1);
    return 0;
}
int Quest_Complete(int n) {                                // quests
    Set_Quest_State(n, 9);
    return 0;
}
