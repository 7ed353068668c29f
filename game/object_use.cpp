/*
 * Carries out the player's use of the map object under the pointer: signs and books, containers
 * and remains, doors, wall torches, and the locks and traps in the way. Use_Map_Object checks
 * sight and distance, shows the descriptions, runs the object's script, then asks about a
 * discovered trap or a lock. Next it runs the disarm or pick screen, sets off any trap left and
 * acts by the tile code. Scripts and screens may change the map, so Still_There is checked after
 * each. A guard calls End_Round at most once per use.
 */
#include "game/object_use.h"

#include <string>

#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/line_of_sight.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "interface/quantity_slider.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "rules/globals.h"
#include "rules/hazards.h"
#include "rules/map_objects.h"
#include "rules/script.h"
#include "rules/world_pending.h"

namespace {

// Tile_Distance must be below 53 to use an object and below 200 to read it: at 60 pixels a sign's
// text shows but a chest does not open.
constexpr int Reach = 53;       // pixels: nearer, the object can be used
constexpr int Read_Range = 200;  // pixels: nearer, it can be read

constexpr int CODE_ROCK_CONTAINER = 1;
constexpr int CODE_REMAINS = 2;
constexpr int CODE_OWNED_CHEST = 3;
constexpr int CODE_CONTAINER = 4;
constexpr int CODE_DOOR = 5;
constexpr int CODE_SIGN = 9;
constexpr int CODE_BOOK = 10;
constexpr int CODE_WALL_TORCH = 13;
constexpr int CODE_KEG = 15;

constexpr int LOCK_SLIDER = 99;
constexpr int Slider_Trap_Tile = 3472;
constexpr int SKILL_LOCKPICKING = 14;
constexpr int CHEST_IMAGE = 1, ROCK_IMAGE = 2;

// MODE_NOTHING ends the use; MODE_PICK and MODE_DISARM lead to their screens before the object is
// used.
enum Use_Mode { MODE_NOTHING = 0, MODE_USE = 1, MODE_PICK = 2, MODE_DISARM = 3 };

// A kind outside 1 to 8 gives an empty name in the trap question.
std::string Trap_Name(int kind) {
    switch (kind) {
        case 1: return "Fléchette";
        case 2: return "Nuage toxique";
        case 3: return "Explosion";
        case 4: return "Cuisson infect";
        case 5: return "Morsure";
        case 6: return "Acide";
        case 7: return "FeuDémon";
        case 8: return "Pestilence";
        default: return "";
    }
}

// Bands of five above 10: a lock of 12 gets the second line, and any lock above 50 the last.
const char* Lock_Line(int lock) {
    if (lock <= 10) return "[VERROUILLÉ] Le cadenas simple en fer rouillé semble assez fragile. ";
    if (lock <= 15) return "[VERROUILLÉ] Cela ressemble à un simple verrou en fer.  ";
    if (lock <= 20) return "[VERROUILLÉ] Cette serrure en fer semble de bonne qualité.   ";
    if (lock <= 25) return "[VERROUILLÉ] La serrure à gâchette d'acier semble spéciale et complexe.";
    if (lock <= 30) return "[VERROUILLÉ] C'est une serrure solide à goupilles en acier.";
    if (lock <= 35) return "[VERROUILLÉ] Une serrure à goupilles acier très complexe et rare. ";
    if (lock <= 40) return "[VERROUILLÉ] Une serrure à goupille très rare, faite par les nains. ";
    if (lock <= 45) return "[VERROUILLÉ] Une serrure unique, faite par les nains, au design magnifique. ";
    if (lock <= 50) return "[VERROUILLÉ] Vous êtes perplexe devant cette serrure ???. ";
    return "[VERROUILLÉ] Vous êtes perplexe devant cette belle serrure au design inconnu, elle est liée par la magie.";
}

void Refuse(const char* line) {
    Add_Message(line, LOG_YELLOW);
    plat::Play(Notice_Sound);
}

// Every inventory slot is scanned; the first non-empty slot holding a lockpick gives true.
bool Has_Lock_Pick() {
    for (int slot = 0; slot < Inventory_Size; ++slot)
        if (Slot_Item(slot).Item_Category == IC_LOCKPICK && !Slot_Is_Empty(slot)) return true;
    return false;
}

// Whether the map is the one the use began on and the object still on it
// (a script may load another map or remove the object).
bool Still_There(const std::string& map, const std::shared_ptr<TTInfo>& info) {
    // The map name is compared first, then the same shared object is sought in TInfo_List, so a
    // new object made on the same tile does not count.
    if (Map_File != map) return false;
    for (const auto& o : TInfo_List)
        if (o == info) return true;
    return false;
}

// The combination lock: the player chooses a pin.
void Slider_Lock(const std::shared_ptr<TTInfo>& info) {
    Play_Sound("SFX_Container_Latch");
    Add_Message("[VERROUILLÉ] C'est un verrou à glissière incrochetable. Déplacez le curseur sur la goupille appropriée.    ", LOG_YELLOW);
    const int pin = Ask_Quantity(nullptr, 0, 3);
    Play_Sound("sfx_tumbler_fall");
    plat::Delay(300);
    // A pin of 0 or below is taken as giving up: nothing opens and nothing explodes.
    if (pin <= 0) return;
    if (pin == info->Value) {
        Add_Message("Ouvert ! ", LOG_WHITE);
        Map_Object_Action(MAP_UNLOCK, 0, info);
        Play_Sound("SFX_Container_Open");
        return;
    }
    Play_Sound("SFX_Container_Latch");
    Add_Message("Mauvaise goupille de verrouillage !!! ", LOG_WHITE);
    plat::Delay(200);
    // Only the slider at tile 3472 explodes on a wrong pin.
    if (info->Tile == Slider_Trap_Tile) Explosion(Slider_Trap_Tile, 100);
}

// A lock of 1 to 98 described, and picking it offered when he has a pick.
int Describe_Lock(TEntity& p, const std::shared_ptr<TTInfo>& info, const TTile& cell) {
    Play_Sound("SFX_Container_Latch");
    Add_Message(Lock_Line(info->Lock), LOG_YELLOW);
    // Without a pick or without the skill, MODE_USE comes back; the lock is still above 0, so the
    // use then ends at the lock check with a round passed.
    if (!Has_Lock_Pick()) return MODE_USE;
    if (p.NET_SKILL[SKILL_LOCKPICKING] == 0) {
        Add_Message("Vous avez des crochets, mais vous ne savez pas vous en servir. Pour crocheter une serrure, vous devez d'abord connaître la compétence 'Crochetage'. ", LOG_YELLOW);
        return MODE_USE;
    }
    // Doors get their own opening words; the chance comes from Ability_PickLock for this lock's
    // value.
    const std::string offer = std::string(cell.Tile_Code == CODE_DOOR ? "La ^porte ^est ^verrouillée, mais vous pouvez utiliser un crochet" : "Cet objet est verrouillé et vous avez des crochets dans votre sac.") +
                              "||Vos chances pour crocheter cette serrure : &" + std::to_string(p.Ability_PickLock(info->Lock)) +
                              "% ||Voulez-vous essayer ?";
    // Declining the offer also returns MODE_USE, so the use ends locked, with a round passed.
    return Message_Box(offer, "Oui", "No") == 1 ? MODE_PICK : MODE_USE;
}

// The three story hooks of the use.
void Quest_Hooks(const std::shared_ptr<TTInfo>& info) {
    struct Hook {
        const char* map;
        int tile;
        int quest;
        const char* script;
    };
    // A hook runs only on its map and tile while its quest is at state 1.
    static constexpr Hook hooks[] = {
        {"34", 6958, 23, "quest 23 9"}, {"to", 3472, 52, "quest 52 9"}, {"goblin_cit_l1", 6742, 59, "quest 59 9"}};
    for (const Hook& h : hooks)
        if (Map_File == h.map && info->Tile == h.tile && Get_Quest_State(h.quest) == 1)
            Run_Script(h.script, info->Tile, 0, 1);
}

// A wall torch taken or set; nothing from the closed side of its wall.
void Wall_Torch(TEntity& p, int tile, const TTile& cell) {
    // Direction is the neighbour of the player's tile that equals the torch's tile; it stays 0
    // when he is not beside it.
    int direction = 0;
    for (int d = 1; d <= 8; ++d)
        if (Neighbor_Tile(p.Tile, d) == tile) direction = d;
    const int decal = cell.Obj_Decal;
    // Direction 5 falls in both ranges, so from there every holder decal from 15 to 18 refuses.
    if (direction >= 3 && direction <= 5 && (decal == 15 || decal == 17)) return;
    if (direction >= 5 && direction <= 7 && (decal == 16 || decal == 18)) return;
    // Decals 15 and 16 take a torch from the bag, and 17 and 18 give one back.
    if (decal == 15 || decal == 16) {
        if (p.Torches < 1) return;
        Map_Object_Action(MAP_TORCH_LIT, tile, nullptr);
        --p.Torches;
        Play_Sound("SFX_EQP_ARMM");
        Add_Message("Une torche a été retirée de votre sac et posée sur le support.   ", LOG_WHITE);
        // The player's own torch is put out once one is placed on the holder.
        p.TorchOff();
        p.Update_Stats();
    } else if (decal == 17 || decal == 18) {
        Map_Object_Action(MAP_TORCH_OUT, tile, nullptr);
        ++p.Torches;
        Play_Sound("SFX_Stash");
        HUD_Flash[HUD_FLASH_TORCH] = 1.0f;
        Add_Message("Torche rangée dans le sac", LOG_BLUE);
        p.Update_Stats();
    }
}

void Open_Window(const TEntity& p, int image) {
    // The window opens only while the player is idle or hurt; otherwise nothing opens, though the
    // round still passes.
    if (p.Action == ACTION_IDLE || p.Action == ACTION_HURT) TContainer::Create(image);
}

// The door: opened, or closed unless something stands in it. False when
// closing was refused (no round passes).
bool Door(const TEntity& p, const std::shared_ptr<TTInfo>& info, const TTile& cell) {
    // State 1 opens the door; any other state tries to close it.
    if (info->State == 1) {
        Map_Object_Action(MAP_DOOR_OPEN, 0, info);
        return true;
    }
    // A creature, a projectile or a reservation blocks the doorway; a tile
    // effect or a shown trap does not.
    if (Bit_Test(cell.Flag, 4) != 0 || Bit_Test(cell.Flag, 6) != 0 || Bit_Test(cell.Flag, 7) != 0) {
        Refuse("Vous ne pouvez pas fermer la porte, l'entrée est bloquée.");
        return false;
    }
    // Standing in the doorway blocks closing even when no flag is set.
    if (p.Tile == info->Tile) {
        Refuse("Vous êtes devant la porte, il est impossible de la fermer.");
        return false;
    }
    Map_Object_Action(MAP_DOOR_CLOSE, 0, info);
    return true;
}

}  // namespace

int Use_Map_Object() {
    // Cleared first, so the click that started the use is not read again by the screens and
    // questions that follow.
    Pointer->ClearMouse();
    TEntity& p = *Player;
    const int tile = Hover_Tile;
    const int distance = Tile_Distance(p.Tile, tile);
    // Target_Info is set and the player faces the tile before any check, so both hold even when
    // the use ends early.
    Target_Info = TTInfo::Get(tile);
    p.Face(tile);
    const std::shared_ptr<TTInfo> info = Target_Info;
    const TTile* cell = Get_Tile(tile);
    if (!info || !cell) return 0;

    if (Line_Blocked(p.Tile, tile, 0) != 0) {
        Add_Message("Hors d'ateinte.", LOG_YELLOW);
        return 0;
    }
    if (distance >= Read_Range) {
        Add_Message("Vous êtes trop loin pour lire ce qui est écrit. Rapprochez-vous...  ", LOG_YELLOW);
        return 0;
    }
    if (!info->Description.empty()) Add_Message(">>> " + info->Description, LOG_BLUE);
    // A sign or book without a second description runs its script or gives the effaced line at any
    // distance under 200, and never goes on to a use.
    if (info->Description2.empty() && (cell->Tile_Code == CODE_SIGN || cell->Tile_Code == CODE_BOOK)) {
        if (!info->Script.empty()) Run_Script(info->Script, info->Tile, 0, 1);
        else Add_Message("Le temps a effacé ce qui était écrit ici.  ", LOG_BLUE);
        return 0;
    }
    if (!info->Description2.empty()) Add_Message(info->Description2, LOG_WHITE);
    // Kegs never get past their descriptions, whatever the distance.
    if (distance >= Reach || cell->Tile_Code == CODE_KEG) return 0;

    // The map name is copied before any script, for Still_There to compare against.
    const std::string map = Map_File;
    if (!info->Script.empty()) {
        Run_Script(info->Script, info->Tile, 0, 1);
        if (!Still_There(map, info)) return 0;
    }
    int mode = MODE_USE;
    // Only a discovered trap is asked about; an undiscovered one is set off later, at the trap
    // step.
    if (info->Trap > 0 && info->Discovered == 1) {
        const std::string question = "^Cet ^objet ^est ^piégé... ||*Piège *: ??? " + Trap_Name(info->Trap) + " |*Probabilité de *désarmorçage : " +
                                     std::to_string(p.Ability_Disarm(info->Trap)) + "% ||Êtes-vous sûr de vouloir désamorcer ce piège ?";
        mode = Message_Box(question, "Oui", "No") == 1 ? MODE_DISARM : MODE_NOTHING;
    }
    if (Sys->DEVHELP == 1) {
        info->Lock = 0;
        Add_Message("Developer Mode LOCKED OBJECT UNLOCKED!", LOG_RED);
    }
    // Mode stays MODE_USE after the slider, so the later lock check decides whether the use goes
    // on.
    if (info->Lock == LOCK_SLIDER && mode == MODE_USE) Slider_Lock(info);
    // Asked only in MODE_USE: a trap answered either way skips the lock question.
    if (info->Lock >= 1 && info->Lock < LOCK_SLIDER && mode == MODE_USE) mode = Describe_Lock(p, info, *cell);

    if (mode == MODE_NOTHING) return 0;
    if (mode == MODE_DISARM) Disarm_Screen(info);
    // A failed pick ends the use without a round.
    if (mode == MODE_PICK && !Pick_Lock_Screen(info)) return 0;
    if (!Still_There(map, info)) return 0;

    // One round for the whole use, however it ends.
    bool round_ended = false;
    // The flag makes later calls do nothing, so a trap followed by a lock or an object still ends
    // only one round.
    const auto end_round = [&round_ended] {
        if (!round_ended) End_Round();
        round_ended = true;
    };
    // A trap still set after disarming, or one never discovered, goes off here; the use stops if
    // the player falls below 1 HP.
    if (info->Trap > 0) {
        Trigger_Trap(info, Player);
        end_round();
        if (!Still_There(map, info) || !Player || Player->Current_HP < 1) return 0;
    }
    // Still locked: the use ends here with its round.
    if (info->Lock > 0) {
        end_round();
        return 0;
    }
    Quest_Hooks(info);
    if (!Still_There(map, info)) return 0;
    // Fetched again: the hooks' scripts may have changed the tile.
    cell = Get_Tile(tile);
    if (!cell) return 0;
    switch (cell->Tile_Code) {
        case CODE_WALL_TORCH:
            // Returns before the final end_round, so taking or setting a torch passes no round
            // unless a trap already ended one.
            if (cell->Obj_Decal >= 15 && cell->Obj_Decal <= 18) {
                Wall_Torch(p, tile, *cell);
                return 0;
            }
            break;
        case CODE_CONTAINER:
            Play_Sound("SFX_Window");
            Open_Window(p, CHEST_IMAGE);
            break;
        case CODE_ROCK_CONTAINER:
            Play_Sound("SFX_Window");
            // An Obj above 160 shows the rock picture.
            Open_Window(p, cell->Obj > 160 ? ROCK_IMAGE : CHEST_IMAGE);
            break;
        case CODE_REMAINS:
            // One chance in 15 of disease, except on base decals 62 and 63.
            if (cell->Base_Decal != 62 && cell->Base_Decal != 63 && Rand(1, 15) == 1) {
                Add_Message("Un cadavre porteur de maladie !  ", LOG_YELLOW);
                p.Catch_Disease(0);
            }
            Play_Sound("SFX_Stash");
            Open_Window(p, CHEST_IMAGE);
            break;
        case CODE_OWNED_CHEST:
            // State 1 opens the chest and its window, 2 closes both, 3 opens only the window; any
            // other state does nothing, though the round passes.
            if (info->State == 1) {
                Map_Object_Action(MAP_CHEST_OPEN, 0, info);
                Open_Window(p, CHEST_IMAGE);
            } else if (info->State == 2) {
                Map_Object_Action(MAP_CHEST_CLOSE, 0, info);
                Close_Container();
            } else if (info->State == 3) {
                Open_Window(p, CHEST_IMAGE);
            }
            break;
        case CODE_DOOR:
            // A refused close passes no round.
            if (!Door(p, info, *cell)) return 0;
            break;
        default: break;
    }
    end_round();
    return 0;
}
