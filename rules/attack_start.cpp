// The player starts an attack: on a creature (Attack_INIT) or on the map
// object or floor under the pointer (Bash_INIT). Both check the situation,
// store the target and start the attack's action; its timeline lands it.
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/line_of_sight.h"
#include "core/message_log.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "rules/combat.h"
#include "rules/globals.h"

namespace {

constexpr int SKILL_BOW = 20;
constexpr int SKILL_THROWN = 24;

const TItem& Weapon() { return Slot_Item(SLOT_WEAPON); }
bool Has_Bow() { return Weapon().Skill_Req == SKILL_BOW; }
bool Has_Thrown() { return Weapon().Skill_Req == SKILL_THROWN; }
bool Quiver_Empty() { return Slot_Item(SLOT_QUIVER).Quantity < 1; }

// The thrown flasks that may be aimed at the floor.
bool Holds_Oil() {
    namespace N = Item_Name;
    const std::string& name = Weapon().Description;
    return name == N::Demon_Oil_1 || name == N::Demon_Oil_2 || name == N::Demon_Oil_3 || name == N::Incinerator_Fuel;
}

void Refuse(const std::string& text, int style) {
    Add_Message(text, style);
    plat::Play(Notice_Sound);
}

// The attack's action by the weapon: bow, throw or blow.
int Attack_Action() {
    if (Has_Bow()) return ACTION_BOW;
    if (Has_Thrown()) return ACTION_THROW;
    return ACTION_MELEE;
}

// Whether the target's action lets the player attack it now; other actions
// (walking, hurt, resting) leave the player's own readiness.
bool Open_To_Attack(int target_action, bool ready) {
    switch (target_action) {
        case ACTION_IDLE:
        case ACTION_STUNNED:
        case ACTION_HELD:
            return true;
        case ACTION_NONE:
        case ACTION_DYING:
        case ACTION_MELEE:
        case ACTION_BOW:
        case ACTION_THROW:
        case ACTION_CAST:
            return false;
        default:
            return ready;
    }
}

}  // namespace

int TEntity::Attack_INIT(const TEntityPtr& target) {
    if (!target) return 0;
    if (Open_Inventory) {
        Refuse("Vous devez fermer votre inventaire du sac avant d'attaquer ou interagir avec quelqu'un. ", LOG_GREEN);
        return 0;
    }
    Face(target->Tile);
    if (!Open_To_Attack(target->Action, Action == ACTION_IDLE)) return 0;

    Attk_Entity = target;
    Attk_Tile = target->Tile;
    if (Line_Blocked(Tile, Attk_Tile, 0) != 0) {
        Refuse("La cible est masquée !  ", LOG_RED);
        return 0;
    }
    Attk_Range = Tile_Distance(Tile, Attk_Tile);
    if (Has_Bow()) {
        if (Quiver_Empty()) {
            Refuse("Plus de flèches dans le carquois !", LOG_RED);
            return 0;
        }
        if (Bit_Test(Light, LIGHT_TORCH) != 0) {
            TorchOff();
            Add_Message("Impossible avec une torche et un arc !", LOG_RED);
        }
    }
    if (Attk_Range > Range) {
        if (target->ID < 50) {
            if (target->Attk_Entity.get() == this)
                Add_Message("Tu vois : " + target->Name + " vous a repéré, mais cependant hors de votre portée d'attaque.  ", LOG_YELLOW);
            else
                Add_Message("Tu vois : " + target->Name + " n'a pas remarqué votre présence et se trouve hors de votre portée d'attaque.", LOG_WHITE);
        } else {
            Add_Message("Ce personnage est hors de votre portée d'attaque. ", LOG_YELLOW);
        }
        plat::Play(Notice_Sound);
        return 0;
    }
    Event_Point = Sys->TGTicks;
    Action = Attack_Action();
    Pointer->ClearMouse();
    return 0;
}

int TEntity::Bash_INIT() {
    Close_Container();
    Target_Info.reset();
    const bool oil = Holds_Oil();
    if (Hover_Tile == 0) {
        // Nothing under the pointer: only a flask is thrown, at the floor.
        if (!oil || !Pointer || !Tile_On_Map(Pointer->Tile)) return 0;
        Hover_Tile = Pointer->Tile;
    } else {
        Target_Info = TTInfo::Get(Hover_Tile);
    }
    if (Hover_Tile == Tile) {
        Refuse("Impossible de le frapper depuis votre position.", LOG_YELLOW);
        return 0;
    }
    Face(Hover_Tile);
    if (Line_Blocked(Tile, Hover_Tile, 0) != 0) {
        Refuse("Cible obstruée !   ", LOG_RED);
        return 0;
    }
    const int distance = Tile_Distance(Tile, Hover_Tile);
    if (Has_Bow()) {
        if (Quiver_Empty()) {
            Refuse("Plus de flèches dans le carquois !", LOG_RED);
            return 0;
        }
        if (Bit_Test(Light, LIGHT_TORCH) != 0) TorchOff();
    }
    const bool ranged = Has_Bow() || Has_Thrown();
    if (!ranged && distance > 52) {
        Refuse("Cible hors de portée ! ", LOG_RED);
        return 0;
    }
    Attk_Tile = Hover_Tile;
    Bash_Mode = 1;
    Event_Point = Sys->TGTicks;
    Action = Attack_Action();
    return 0;
}
