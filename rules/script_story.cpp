// The keywords of the story: quest states, narrative and book texts, quick
// travel destinations, moving between maps and tiles, creatures made,
// changed and removed, conversations started, sounds and the time of day.
#include <cstdio>
#include <memory>
#include <string>

#include "core/creature_sheet.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/opening.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/draw.h"
#include "rules/globals.h"
#include "rules/quests.h"
#include "rules/script.h"
#include "rules/script_keywords.h"
#include "rules/script_run.h"
#include "rules/script_support.h"
#include "rules/travel_destinations.h"

namespace {

constexpr int kNarrativeSource = 0;
constexpr int kBookSource = 1;
constexpr int kNoteSheet = 1;
constexpr int kLargeWindow = 2;

// Reads the entry number and shows it from the book source, in the style the caller passes.
void Show_Book(TScript_Run& run, int style) {
    const int n = run.Number();
    Show_Text_Entry(n, kBookSource, style);
}

}  // namespace

void Kw_Quest(TScript_Run& run) {
    const int quest = run.Number();
    const int state = run.Number();
    if (!Quest_In_Range(quest)) return;
    // State 1 adds the quest and 9 completes it; 2 to 8 are stored as they are, and any other
    // state, 0 or negative included, is ignored.
    if (state == 1) {
        Quest_Add(quest);
    } else if (state == 9) {
        Quest_Complete(quest);
    } else if (state >= 2 && state <= 8) {
        Set_Quest_State(quest, state);
    }
}

void Kw_Quest_Step(TScript_Run& run) {
    const int quest = run.Number();
    // Raises the current state by one, whatever it is.
    if (Quest_In_Range(quest)) Set_Quest_State(quest, Get_Quest_State(quest) + 1);
}

void Kw_Kill_Quest(TScript_Run& run) {
    const int quest = run.Number();
    if (!Quest_In_Range(quest)) return;
    const int state = Get_Quest_State(quest);
    // The warning shows only for a quest in progress, states 1 to 8; the state becomes -1 either
    // way.
    if (state >= 1 && state <= 8) {
        Play_Sound("SFX_Negative");
        Add_Message("La quête dans votre journal de quêtes a été supprimée car elle ne peut plus être terminée. Vous pouvez toujours terminer le jeu.", LOG_YELLOW);
        TScreenFX::Create(7, 0, 0, 0);
    }
    Set_Quest_State(quest, -1);
}

void Kw_All_Quests(TScript_Run&) {
    // Each of quests 1 to 30 is added through its own script run of "quest k 1", so Kw_Quest's
    // state-1 path runs for each.
    for (int k = 1; k <= 30; ++k) Run_Script("quest " + std::to_string(k) + " 1", 0, 0, 0);
}

void Kw_Narrative(TScript_Run& run) {
    const int n = run.Number();
    // Nothing shows unless the run was started with its narrative flag at 1 and the number is
    // within 0 to 255.
    if (run.Narrative == 1 && Narrative_In_Range(n)) Show_Text_Entry(n, kNarrativeSource, 0);
}

void Kw_Book(TScript_Run& run) { Show_Book(run, kNoteSheet); }

void Kw_Notebox(TScript_Run& run) { Show_Book(run, kLargeWindow); }

void Kw_Kill_Narrative(TScript_Run& run) {
    const int n = run.Number();
    // Only marks the entry in Sys->Narrative_Exp; nothing is shown.
    if (Sys && Narrative_In_Range(n)) Sys->Narrative_Exp[static_cast<std::size_t>(n)] = 1;
}

void Kw_Activate_Qt(TScript_Run& run) {
    const int n = run.Number();
    if (!Sys || n < 1 || n > 8) return;
    // A destination already unlocked stops the script, so the keywords after it in the same script
    // do not run again.
    if (Bit_Test(Sys->QuickTravel, n) != 0) {
        run.Stop();
        return;
    }
    Bit_Set(Sys->QuickTravel, n);
    const TTravel_Destination& d = Travel_Destination(n);
    // The message is padded with as many spaces as the destination's Blanks.
    Add_Message(std::string(d.Local_Name) + " a été ajouté au menu Voyage rapide." +
                    std::string(static_cast<std::size_t>(d.Blanks), ' '),
                LOG_WHITE);
    Play_Sound("sfx_positive");
}

void Kw_Map(TScript_Run& run) {
    const std::string id = run.Text();
    plat::Set_Color(255, 255, 255);
    Show_Loading_Plaque(285);
    // Unlike Kw_Map_Port, this path shows the loading plaque, loads with 0 as the second argument
    // and runs the area check.
    Load_Map(id, 0);
    if (Player) Player->AreaCheck();
}

void Kw_Map_Port(TScript_Run& run) {
    const std::string id = run.Text();
    Load_Map(id, 1);
    if (Sys) Sys->Update_Map_Color();
}

void Kw_Move_Player(TScript_Run& run) {
    const int tile = run.Number();
    if (Player && Tile_On_Map(tile)) Move_Player_To(tile);
}

void Kw_Port_To(TScript_Run& run) {
    const int tile = run.Number();
    if (!Player || !Tile_On_Map(tile)) return;
    // After the move the effect and sound play at the new tile, the pointer is cleared, the player
    // is set idle and the round is ended.
    Move_Player_To(tile);
    Spawn_Effect("Port", tile, 0);
    Play_Sound("SFX_Portal");
    if (Pointer) Pointer->ClearMouse();
    Player->Action = ACTION_IDLE;
    End_Round();
}

void Kw_Drop_Ent(TScript_Run& run) {
    const int id = run.Number();
    const int tile = run.Number();
    if (!Tile_On_Map(tile)) return;
    // The creature joins Entity_List only when Spawn_Entity returns one.
    if (TEntityPtr creature = Spawn_Entity(id, tile)) Entity_List.push_back(std::move(creature));
}

void Kw_Npc_Die(TScript_Run& run) {
    const int id = run.Number();
    for (const TEntityPtr& e : Entity_List) {
        // Every creature with the id is killed, not just the first; each stays in Entity_List with
        // 0 HP.
        if (e->ID != id) continue;
        e->Action = ACTION_NONE;
        e->Current_HP = 0;
    }
}

void Kw_Npc_Disp_Change(TScript_Run& run) {
    const int id = run.Number();
    const int alignment = run.Number();
    for (const TEntityPtr& e : Entity_List)
        if (e->ID == id) e->Alignment = alignment;
}

void Kw_Remove_Npc(TScript_Run& run) {
    const int id = run.Number();
    // Goes through Remove_Creatures_If so the tiles of the removed creatures are freed as well.
    Remove_Creatures_If([id](const TEntity& e) { return e.ID == id; });
}

void Kw_Trigger_Talk(TScript_Run& run) {
    const int id = run.Number();
    for (const TEntityPtr& e : Entity_List) {
        if (e->ID != id) continue;
        // The pointer is copied out of the list before Converse, and the loop returns right after,
        // so only the first creature with the id is talked to.
        const TEntityPtr person = e;
        Converse(person);
        return;
    }
}

void Kw_Sound(TScript_Run& run) {
    const std::string name = run.Text();
    // The sound plays at the script's tile; a script with no tile plays nothing.
    if (run.Tile != 0) Play_Sound_At(name, run.Tile);
}

void Kw_Time(TScript_Run&) {
    if (!Sys) return;
    // The 480 offset makes turn 0 read as 8:00am; the added 1440 keeps a negative TGTurns in
    // range, so -100 gives minute 380, 6:20am.
    const int minute_of_day = (Sys->TGTurns % 1440 + 1440 + 480) % 1440;
    int hour = minute_of_day / 60;
    const int minute = minute_of_day % 60;
    const char* suffix = hour < 12 ? "am" : "pm";
    // Afternoon hours drop by 12: minute 780 is hour 13, shown as 1:00pm.
    if (hour > 12) hour -= 12;
    char minutes[3];
    // Three chars hold two digits and the terminating null, enough for minutes 0 to 59.
    std::snprintf(minutes, sizeof minutes, "%02d", minute);
    Add_Message("Heure actuelle " + std::to_string(hour) + ":" + minutes + suffix, LOG_WHITE);
}
