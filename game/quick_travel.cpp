/*
 * Decides whether the player may quick-travel to destination k and, if so, plays the journey and
 * moves him there. Each refusal goes through Refuse, which closes the list and logs a line; the
 * walled-town refusal is red with its own sound, the others yellow with the notice sound. Before
 * the journey the open container and inventory windows close, then 15 bare frames are presented.
 * The destination tile goes to Move_Player_To on the same map, or into Entry_Point before Load_Map
 * on another.
 */
#include "game/quick_travel.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "rules/effects.h"
#include "rules/globals.h"
#include "rules/script_support.h"

namespace {

// The five maps of the walled town, where travelling is refused.
constexpr std::array<const char*, 5> Walled_Town_Maps{"41", "42", "51", "52", "53"};
// Used only in the refusal line.
constexpr const char* Walled_Town_Name = "Hautemure";

constexpr int Enemy_Columns = 9;  // a creature nearer than this many columns...
constexpr int Enemy_Rows = 25;    // ...and rows bars travelling
// Bare frames presented as the journey, with no input handled.
constexpr int Travel_Frames = 15;
// Any other Alignment counts as an enemy for Enemy_Near.
constexpr int Friendly = 1;

void Refuse(const std::string& line, int style) {
    // Cleared before the line is logged, so every refusal closes the list.
    Sys->QTMenu = 0;
    Add_Message(line, style);
}

bool Carries_Crucible() {
    // Matched by description text; slots beyond SLOT_BELT_LAST and the item on the pointer are not
    // searched.
    for (int slot = 1; slot <= SLOT_BELT_LAST; ++slot)
        if (Slot_Item(slot).Description == "Creuset en verre") return true;
    return false;
}

bool Enemy_Near() {
    return std::any_of(Entity_List.begin(), Entity_List.end(), [](const TEntityPtr& e) {
        // Null entries and the player himself are skipped.
        return e && e != Player && e->Alignment != Friendly && std::abs(e->X - Player->X) < Enemy_Columns &&
               std::abs(e->Y - Player->Y) < Enemy_Rows;
    });
}

}  // namespace

int Quick_Travel(int k) {
    TSystem& sys = *Sys;
    // An out-of-range k or a busy player returns without closing the list, unlike a locked
    // destination below.
    if (k < 1 || k > Travel_Destinations || Player->Action != ACTION_IDLE) return 0;
    if (Bit_Test(sys.QuickTravel, k) == 0) {
        sys.QTMenu = 0;
        return 0;
    }
    if (std::find(Walled_Town_Maps.begin(), Walled_Town_Maps.end(), Map_File) != Walled_Town_Maps.end()) {
        Refuse("C'est dangereux d'utiliser un voyage rapide dans " + std::string(Walled_Town_Name) +
                   ". Vous devez vous rendre à la porte sud ou utiliser un téléporteur.",
               LOG_RED);
        Play_Sound("SFX_Negative");
        return 0;
    }
    // Returns 0 so each check can return its result directly.
    const auto refuse_with_notice = [](const std::string& line) {
        Refuse(line, LOG_YELLOW);
        plat::Play(Notice_Sound);
        return 0;
    };
    if (Carries_Crucible()) return refuse_with_notice("Voyage rapide impossible quand vous transportez le creuset. ");
    if (sys.Map_Outdoors == 0) return refuse_with_notice("Voyage rapide impossible quand vous êtes dans un donjon. Trouvez la sortie pour l'utiliser. ");
    if (Enemy_Near()) return refuse_with_notice("Voyage rapide impossible, ennemis proches !   ");
    if (Player->FLAG_OVERBURD != 0) return refuse_with_notice("Déplacement rapide impossible, vous êtes surchargé");
    if (Player->Effect[EFFECT_POISON] >= 1) return refuse_with_notice("Le déplacement rapide est impossible lorsque vous êtes empoisonné.");

    // Closed before the journey frames.
    if (Open_Container) TContainer::Close();
    if (Open_Inventory) TInventory::Close();
    // The journey's frames are not the player's: what he presses meanwhile
    // is forgotten on arrival.
    const TModal_Exit clean_exit;
    Play_Sound("sfx_qt");
    const TTravel_Destination& to = Travel_Destination(k);
    Add_Message("Voyage rapide vers " + std::string(to.Name) + "...", LOG_WHITE);
    for (int frame = 0; frame < Travel_Frames; ++frame) {
        plat::Cls();
        Present_Game_Frame();
    }
    // Same map: no load, no turn passes and QTMenu stays as it was.
    if (Map_File == to.Map) {
        Move_Player_To(to.Tile);
        return 0;
    }
    // Set first, so the destination tile is in place when the map loads.
    Entry_Point = to.Tile;
    if (!Load_Map(to.Map, 1)) return 0;
    sys.QTMenu = 0;
    // One turn passes, then the player's area is checked on the new map.
    Advance_Turn(1);
    Player->AreaCheck();
    return 0;
}
