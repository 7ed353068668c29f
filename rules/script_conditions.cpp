// The condition keywords: each tests and, when the test fails, stops the
// script; numbers outside their tables fail the test.
#include <memory>
#include <string>

#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/tinfo.h"
#include "interface/message_box.h"
#include "interface/globals.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "rules/globals.h"
#include "rules/script_keywords.h"
#include "rules/script_run.h"
#include "rules/script_support.h"
#include "rules/world_pending.h"

// All three tokens are read before the box opens, so a refused box still consumed them. Any answer
// other than 1 ends the script.
void Kw_Condition(TScript_Run& run) {
    const std::string text = run.Text();
    const std::string first = run.Text();
    const std::string second = run.Text();
    if (Message_Box(text, first, second) != 1) run.Stop();
}

// Reads no tokens and never stops the run, so this test always passes.
void Kw_Cond_Detected(TScript_Run&) {}

void Kw_Cond_Gold(TScript_Run& run) {
    const int gold = run.Number();
    // Without a player the test passes. With 40 gold, a need of 50 fails and a need of 40 passes.
    if (!Player || Player->Gold >= gold) return;
    Add_Message("Vous n'avez pas assez d'or !", LOG_YELLOW);
    run.Stop();
}

void Kw_Cond_Health(TScript_Run& run) {
    // Passes only while the player is hurt; at full health the script ends with a notice sound.
    if (!Player || Player->Current_HP != Player->MAX_HP) return;
    Add_Message("Vos points de vie sont au maximum.       ", LOG_GREEN);
    plat::Play(Notice_Sound);
    run.Stop();
}

void Kw_Cond_Mana(TScript_Run& run) {
    if (!Player || Player->Current_MP != Player->MAX_MP) return;
    Add_Message("Vos points de mana sont au maximum.       ", LOG_GREEN);
    plat::Play(Notice_Sound);
    run.Stop();
}

void Kw_Cond_Item(TScript_Run& run) {
    // A slot of 0 means the named item is not carried.
    if (Carried_Slot(run.Text()) == 0) run.Stop();
}

void Kw_Cond_Quest(TScript_Run& run) {
    const int quest = run.Number();
    const int state = run.Number();
    // Both numbers are read before the range check, so a bad quest number still consumes its state
    // token.
    if (!Quest_In_Range(quest) || Get_Quest_State(quest) != state) run.Stop();
}

void Kw_Cond_Not_Quest(TScript_Run& run) {
    const int quest = run.Number();
    const int state = run.Number();
    if (!Quest_In_Range(quest) || Get_Quest_State(quest) == state) run.Stop();
}

void Kw_Cond_State(TScript_Run& run) {
    const int tile = run.Number();
    const int state = run.Number();
    const std::shared_ptr<TTInfo> object = Tile_On_Map(tile) ? TTInfo::Get(tile) : nullptr;
    if (!object || object->State != state) run.Stop();
}

void Kw_Cond_Special(TScript_Run& run) {
    if (Special_Event(run.Number()) == 0) run.Stop();
}

void Kw_Cond_Spot(TScript_Run& run) {
    // Without a player the test passes without any roll.
    if (!Player) return;
    // Fails when the spot ability is below the roll from Int(1, 30). Spot 20 passes on any roll up
    // to 20, and the success is announced and marked on the script's tile.
    if (Player->Ability_Spot() < plat::Rules_Random().Int(1, 30)) {
        run.Stop();
        return;
    }
    Add_Message("[Spot caché SUCCÈS !] ", LOG_WHITE);
    Spawn_Effect("Feu !", run.Tile, 4);
}
