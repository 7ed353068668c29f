/*
 * Carries out the state changes of map objects and their cells. Map_Object_Action picks a case by
 * action code and edits the cell's frame, barrier, decals, flags and light, along with the
 * object's State, Lock, Trap and Description, then plays sounds and effects. Bashing an object
 * away, or blowing up a keg with no contents, takes the object out of TInfo_List. Trigger_Trap
 * removes the trap through action 11 before applying its kind's damage, poison, disease,
 * explosion, fire or acid.
 */
#include "rules/map_objects.h"

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "rules/hazards.h"
#include "rules/script.h"
#include "rules/world_pending.h"

namespace {

// Bit 2 of a cell's Flag marks a trap shown on the map; action 11 clears it.
constexpr int FLAG_TRAP_SHOWN = 2;
constexpr int LIGHT_FIRE = 0;

// A shown trap's ground decal 54 turns into 53 when the trap is removed.
constexpr int DECAL_TRAP_SHOWN = 54;
constexpr int DECAL_TRAP_DISARMED = 53;
constexpr int DECAL_BASHED = 78;
constexpr int DECAL_SCORCH = 23;
constexpr int DECAL_REMAINS = 62;
constexpr int DECAL_STAIN = 19;
constexpr int OBJ_BROKEN = 6;
constexpr int OBJ_OPEN_WINDOWED_CHEST = 50;  // a chest that opens with the window's sound
constexpr int CODE_REMAINS = 2;

constexpr int STATE_CLOSED = 1;
constexpr int STATE_OPEN = 2;
constexpr int STATE_BROKEN = 3;
constexpr int STATE_LEVER_ONE = 4;
constexpr int STATE_LEVER_OTHER = 5;

constexpr int Keg_Strength = 100;
constexpr int EFFECT_POISON = 3;
constexpr int TRAUMA_PHYSICAL = 0;

// Membership is by pointer identity, so only this very object counts, not an equal copy.
bool Object_Listed(const std::shared_ptr<TTInfo>& info) {
    return std::find(TInfo_List.begin(), TInfo_List.end(), info) != TInfo_List.end();
}

void Leave_Map(const std::shared_ptr<TTInfo>& info) { TInfo_List.remove(info); }

// The breakage of codes 16 to 18: smoke at the cell, the sound at the object.
void Break_Effects(int tile, const std::shared_ptr<TTInfo>& info) {
    // For code 16 the object has already left TInfo_List, but the caller's shared pointer keeps it
    // alive for the sound.
    Spawn_Effect("Colored Smoke", tile, 4);
    Play_Sound_At("SFX_Bash_Break", info->Tile);
}

void Powder_Keg(TTile& cell, int tile, const std::shared_ptr<TTInfo>& info) {
    Play_Sound_At("SFX_Bash_Break", info->Tile);
    if (!info->Script.empty()) {
        const std::string map = Map_File;
        Run_Script(info->Script, info->Tile, 0, 0);
        // The script may have loaded another map or taken the keg away.
        if (Map_File != map || !Object_Listed(info)) return;
    }
    // A missing first item counts as empty: the keg then vanishes with a scorch mark, as it does
    // for "Random"; any other description keeps it as remains holding its contents.
    const std::string first = info->Item[0] ? info->Item[0]->Description : std::string();
    cell.Obj = 0;
    cell.Barrier = 0;
    if (first.empty() || first == "Random") {
        cell.Tile_Code = 0;
        cell.Base_Decal = DECAL_SCORCH;
        Leave_Map(info);
    } else {
        Add_Message("Il semble que quelque chose se trouve dans les restes de la poudrière.", LOG_WHITE);
        cell.Tile_Code = CODE_REMAINS;
        cell.Base_Decal = DECAL_REMAINS;
        info->Description = "les restes d'un baril de poudre.";
    }
    Explosion(tile, Keg_Strength);
}

}  // namespace

int Map_Object_Action(int action, int tile, const std::shared_ptr<TTInfo>& info_in) {
    // A local copy, so action 11 can look the object up by tile, and the object stays alive after
    // Leave_Map.
    std::shared_ptr<TTInfo> info = info_in;
    if (action == MAP_TRAP_REMOVED && !info) info = TTInfo::Get(tile);
    const bool by_object = action >= MAP_DOOR_OPEN && action <= MAP_CHEST_CLOSE;
    const bool by_both = action >= MAP_BASHED_AWAY && action <= MAP_KEG_BLOWS_UP;
    // Action 11 with no object found at the tile also stops here, since 11 is object-based.
    if ((by_object || by_both) && !info) return 0;
    // Codes 8 to 15 edit the cell under the object; all other codes edit the cell of `tile`.
    TTile* cell = Get_Tile(by_object ? info->Tile : tile);
    if (!cell) return 0;
    TTile& c = *cell;

    switch (action) {
        case MAP_TORCH_OUT:
            // Frames 15 and 16 are unlit; otherwise the frame drops by 2, so 17 becomes 15 and 18
            // becomes 16.
            if (c.Obj_Decal == 15 || c.Obj_Decal == 16) break;
            c.Obj_Decal -= 2;
            Bit_Clear(c.Light, LIGHT_FIRE);
            break;
        case MAP_TORCH_LIT:
            // Frames 17 and 18 are already lit; 15 becomes 17.
            if (c.Obj_Decal == 17 || c.Obj_Decal == 18) break;
            c.Obj_Decal += 2;
            Bit_Set(c.Light, LIGHT_FIRE);
            break;
        case MAP_BLOOD:
            // Blood thickens one step per call, 0 to 13 to 14 to 15, and stops at 15; any other
            // decal is left as it is.
            if (c.Base_Decal == 0) c.Base_Decal = 13;
            else if (c.Base_Decal == 13) c.Base_Decal = 14;
            else if (c.Base_Decal == 14) c.Base_Decal = 15;
            break;
        // Raises the decal to at least 19 and never lowers it: 13 becomes 19, while 23 stays 23.
        case MAP_STAIN: c.Base_Decal = std::max(c.Base_Decal, DECAL_STAIN); break;
        case MAP_FREE: c.Barrier = 0; break;
        case MAP_PORTCULLIS_UP:
            // Frames 217 and 218 are already raised; 215 becomes 217 and the cell stops blocking.
            if (c.Obj == 217 || c.Obj == 218) break;
            c.Obj += 2;
            c.Barrier = 0;
            Play_Sound_At("SFX_Port_Up", tile);
            break;
        case MAP_PORTCULLIS_DOWN:
            if (c.Obj == 215 || c.Obj == 216) break;
            c.Obj -= 2;
            c.Barrier = 1;
            Play_Sound_At("SFX_Port_Down", tile);
            Spawn_Effect("Colored Smoke", tile, 4);
            break;
        case MAP_DOOR_OPEN:
            if (info->State != STATE_CLOSED) break;
            c.Barrier = 0;
            c.Obj += 1;
            info->State = STATE_OPEN;
            Play_Sound_At("SFX_Door_Open", info->Tile);
            break;
        case MAP_DOOR_CLOSE:
            if (info->State != STATE_OPEN) break;
            c.Barrier = 1;
            c.Obj -= 1;
            info->State = STATE_CLOSED;
            Play_Sound_At("SFX_Door_Close", info->Tile);
            break;
        case MAP_UNLOCK:
            info->Lock = 0;
            Play_Sound_At("SFX_Lock_Open", info->Tile);
            break;
        case MAP_TRAP_REMOVED:
            info->Trap = 0;
            info->Discovered = 0;
            Bit_Clear(c.Flag, FLAG_TRAP_SHOWN);
            if (c.Base_Decal == DECAL_TRAP_SHOWN) c.Base_Decal = DECAL_TRAP_DISARMED;
            break;
        case MAP_LEVER_ONE_SIDE:
            info->State = STATE_LEVER_ONE;
            c.Obj -= 1;
            break;
        case MAP_LEVER_OTHER_SIDE:
            info->State = STATE_LEVER_OTHER;
            c.Obj += 1;
            break;
        case MAP_CHEST_OPEN:
            info->State = STATE_OPEN;
            c.Obj += 1;
            // The sound is picked after the frame moves: a chest whose closed frame is 49 opens to
            // 50 and plays the window sound.
            Play_Sound_At(c.Obj == OBJ_OPEN_WINDOWED_CHEST ? "SFX_Window" : "SFX_Chest_Open", info->Tile);
            break;
        case MAP_CHEST_CLOSE:
            info->State = STATE_CLOSED;
            c.Obj -= 1;
            Play_Sound_At("SFX_Chest_Close", info->Tile);
            break;
        case MAP_BASHED_AWAY:
            // Clears the cell entirely and drops the object from TInfo_List before the effects
            // run.
            c.Tile_Code = 0;
            c.Obj = 0;
            c.Barrier = 0;
            c.Base_Decal = DECAL_BASHED;
            Leave_Map(info);
            Break_Effects(tile, info);
            break;
        case MAP_BROKEN:
            // The object stays listed, with no lock or trap left to use.
            c.Obj = OBJ_BROKEN;
            c.Barrier = 0;
            info->Lock = 0;
            info->Trap = 0;
            info->Description = "un objet cassé. ";
            info->State = STATE_BROKEN;
            Break_Effects(tile, info);
            break;
        case MAP_BARREL_BROKEN:
            // Unlike code 16, the barrel stays listed, and its cell becomes remains (code 2, decal
            // 62).
            c.Tile_Code = CODE_REMAINS;
            c.Obj = 0;
            c.Base_Decal = DECAL_REMAINS;
            c.Barrier = 0;
            info->Description = "un baril cassé. ";
            info->State = STATE_BROKEN;
            Break_Effects(tile, info);
            break;
        case MAP_KEG_BLOWS_UP: Powder_Keg(c, tile, info); break;
        default: break;
    }
    return 0;
}

int Trigger_Trap(const std::shared_ptr<TTInfo>& info, const TEntityPtr& victim) {
    // No object: nothing happens, not even a sound.
    if (!info) return 0;
    const int tile = info->Tile;
    // Off first, so that damage it does to its own object cannot set it off again.
    const int kind = info->Trap;
    // Tile 0 goes unused here: with an object given, the cell comes from the object's own tile.
    Map_Object_Action(MAP_TRAP_REMOVED, 0, info);

    // Without a victim these do nothing, but the sounds, smoke, explosions, fire and acid still go
    // off.
    const auto hurt = [&victim](int d) {
        if (victim) victim->Trauma(d, TRAUMA_PHYSICAL, 1);
    };
    const auto poison = [&victim](int level) {
        if (victim) victim->Apply_Effect(EFFECT_POISON, level);
    };
    const auto disease = [&victim] {
        if (victim) victim->Catch_Disease(0);
    };

    // Every call plays this, even for a kind outside 1 to 8, which does nothing more.
    Play_Sound_At("SFX_Disarm_Fail", tile);
    switch (kind) {
        case 1:
            Add_Message("Le piège s'est déclenché ! [Fléchette]", LOG_YELLOW);
            Play_Sound_At("SFX_Trap_Dart", tile);
            hurt(Rand(1, 5) + 5);
            break;
        case 2:
            Add_Message("Le piège s'est déclenché ! [Nuage toxique]     ", LOG_YELLOW);
            Play_Sound_At("SFX_Poison", tile);
            poison(20);
            Spawn_Effect("Colored Smoke", tile, 2);
            break;
        case 3:
            Add_Message("Le piège s'est déclenché ! [Explosion]", LOG_YELLOW);
            Explosion(tile, 20);
            break;
        case 4:
            Add_Message("[Le piège s'est déclenché ! [Brûlures]   ", LOG_YELLOW);
            disease();
            Spawn_Effect("Gibs", tile, 1);
            Play_Sound_At("wet_trap", tile);
            break;
        case 5:
            Add_Message("Le piège s'est déclenché. [Morsure]", LOG_YELLOW);
            Play_Sound_At("SFX_Trap_Dart", tile);
            hurt(Rand(1, 10) + 10);
            poison(80);
            break;
        case 6:
            Add_Message("Le piège s'est déclenché. [Acide]  ", LOG_YELLOW);
            Acid_Splash(tile);
            break;
        case 7:
            Add_Message("Le piège s'est déclenché. [Flamme]", LOG_YELLOW);
            Explosion(tile, 60);
            // Radius 2 burns the tile, its diagonal and its straight neighbours, but not the outer
            // ring.
            Fire_Burst(tile, 2);
            break;
        case 8:
            Add_Message("Le piège s'est déclenché. [Maladie] ", LOG_YELLOW);
            Spawn_Effect("Gibs", tile, 1);
            Spawn_Effect("Colored Smoke", tile, 1);
            // This kind deals damage and disease together with poison 100, against 20 for the
            // toxic cloud and 80 for the bite.
            hurt(Rand(1, 10) + 20);
            disease();
            poison(100);
            Play_Sound_At("wet_trap", tile);
            break;
        default: break;
    }
    return 0;
}
