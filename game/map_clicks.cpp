#include "game/clicks.h"
#include "game/object_use.h"

#include <string>

#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/line_of_sight.h"
#include "core/message_log.h"
#include "interface/gear_overlays.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "rules/globals.h"
#include "rules/player_step.h"
#include "rules/script.h"

namespace {

constexpr int UNIQUE_RARITY = 9;
constexpr int TALK_RANGE = 201;  // pixels, excluded
constexpr int LOG_SCROLL_MAX = 420;
constexpr int CRUCIBLE_QUEST = 24;

void Destroy_Held_Item() {
    Held_Item.reset();
    Update_Gear_Overlays();
}

// A quest item is never thrown away: the hand keeps it.
void Keep_Quest_Item() {
    Add_Message("Avant de jeter cet objet sur le sol, vous êtes soudainement poussé à le garder. Vous devriez le remettre dans votre inventaire ou trouver un coffre vide pour le ranger.  ", LOG_WHITE);
    plat::Play(Notice_Sound);
}

// A click on the map with an item on the pointer asks whether to throw it
// away for good (it does not land on the map).
void Throw_Away_Held_Item() {
    const TItemPtr item = Held_Item;
    if (item->Rarity == UNIQUE_RARITY) {
        if (Message_Box("^Cet objet est unique, vous devrez donc le ^conserver ^! ||Si vous devez le retirer de votre inventaire, trouvez un coffre ou un tonneau avec de l'espace libre et rangez-le là-bas afin de pouvoir le récupérer plus tard. ", "KEEP", "DROP") != 2) return;
        if (item->Item_Category == IC_QUEST) {
            Keep_Quest_Item();
            return;
        }
        if (item->Description == Item_Name::Crucible && Get_Quest_State(CRUCIBLE_QUEST) == 1) Run_Script("kill_quest 24", 0, 0, 0);
        Destroy_Held_Item();
        return;
    }
    if (Message_Box("Cet objet sera définitivement perdu ! Êtes-vous sûr ?   ", "Oui", "No") != 1) return;
    if (item->Item_Category == IC_QUEST)
        Keep_Quest_Item();
    else
        Destroy_Held_Item();
}

// A friendly person near enough and in sight is spoken to.
void Talk_To(const TEntityPtr& person) {
    TEntity& player = *Player;
    if (Tile_Distance(player.Tile, person->Tile) >= TALK_RANGE) {
        Add_Message("Tu es trop loin pour parler.  ", LOG_YELLOW);
        plat::Play(Notice_Sound);
        return;
    }
    if (Line_Blocked(player.Tile, person->Tile, 0) == 1) {
        Add_Message("Vous ne pouvez pas parler d'ici. Rapprochez-vous.", LOG_YELLOW);
        return;
    }
    Converse(person);
}

void Left_Click_Map() {
    if (Held_Item) Throw_Away_Held_Item();
    // What lies under the pointer now (a question above drew new frames).
    const TEntityPtr creature = Hover_Entity;
    if (Sys->ForceAttack != 0) {
        if (creature)
            Player->Attack_INIT(creature);
        else
            Player->Bash_INIT();
        return;
    }
    if (Hover_Tile > 0) Use_Map_Object();
    if (!creature) return;
    if (creature->Alignment == 0 || creature->Alignment == 2)
        Player->Attack_INIT(creature);
    else
        Talk_To(creature);
}

void Left_Held(int focus) {
    if (focus == FOCUS_MAP) Player_Step();
    if (focus == FOCUS_LOG_UP && Log_Scroll_Target < LOG_SCROLL_MAX) ++Log_Scroll_Target;
    if (focus == FOCUS_LOG_DOWN && Log_Scroll_Target > 0) --Log_Scroll_Target;
}

}  // namespace

void Do_Map_And_Slot_Clicks(int hovered_slot) {
    const TPointer& pointer = *Pointer;
    // Whether the player is idle is read where each button asks, not once:
    // a left press may have set him acting (a blow, a bash) before the right
    // press of the same pass is read.
    const auto idle = [] { return Player->Action == ACTION_IDLE; };
    if (pointer.M1 == 1) {
        Sys->ConstWalk = 0;
        if (idle()) {
            if (pointer.Focus == FOCUS_MAP) Left_Click_Map();
            if (hovered_slot != 0) Left_Click_Slot(hovered_slot);
        }
    }
    if (pointer.M1 == 2) Left_Held(pointer.Focus);
    if (pointer.M2 == 1 && idle() && !Held_Item) {
        Sys->ConstWalk = 0;
        Right_Click_Slot(hovered_slot);
    }
    if (pointer.M3 == 1) {
        if (pointer.Focus == FOCUS_MAP)
            Sys->ConstWalk = Sys->ConstWalk != 0 ? 0 : 1;
        else if (!Held_Item && hovered_slot != 0 && Slot_Item(hovered_slot).Quantity > 1)
            Split_Stack(hovered_slot);
    }
}
