/*
 * Moves a quest's state forward and rewards it. Quest_Add only turns an untouched quest (state 0)
 * active. Quest_Complete pays experience and then seals the quest at state 9, so a second
 * completion returns before paying anything. Both call Mark_Journal for their on-screen signal.
 */
#include "rules/quests.h"

#include <string>

#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "interface/screen_fx.h"
#include "rules/globals.h"

namespace {

constexpr int kQuestBurst = 7;

// The journal button glows and a burst of stars leaves the screen's corner.
void Mark_Journal() {
    HUD_Flash[HUD_FLASH_JOURNAL] = 1.0f;
    TScreenFX::Create(kQuestBurst, 0, 0, 0);
}

}  // namespace

int Quest_Add(int n) {
    if (Get_Quest_State(n) != 0) return 0;
    Set_Quest_State(n, 1);
    Mark_Journal();
    Play_Sound("Quest");
    Add_Message("Une quête est ajoutée à votre journal !", LOG_WHITE);
    return 0;
}

int Quest_Complete(int n) {
    const int state = Get_Quest_State(n);
    if (state == 9) return 0;
    const int reward = Quest_XP[static_cast<std::size_t>(n)];
    // A never-given quest pays half its reward by integer division, so a reward of 75 gives 37.
    if (state == 0) {
        if (Player) Player->Gain_Experience(reward / 2);
        Add_Message("Vos actions ont ajouté de l'expérience !", LOG_WHITE);
    } else {
        Add_Message("[Quête terminée] : '" + Quest_Text[static_cast<std::size_t>(n)] + "'", LOG_WHITE);
        if (Player) Player->Gain_Experience(reward);
        Mark_Journal();
        Play_Sound("Quest_fin");
    }
    Set_Quest_State(n, 9);
    return 0;
}
