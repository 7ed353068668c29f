// The keywords that act on map objects and tiles: portcullises, doors,
// levers, passable objects, script tiles, powder kegs, traps and keys.
// Without a map object on the tile they name, they do nothing.
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "rules/globals.h"
#include "rules/map_objects.h"
#include "rules/script_keywords.h"
#include "rules/script_run.h"
#include "rules/script_support.h"

namespace {

// Map-object actions.
constexpr int kRaisePortcullis = 6;
constexpr int kLowerPortcullis = 7;
constexpr int kCloseDoor = 9;
constexpr int kUnlock = 10;
constexpr int kLeverUp = 12;    // to State 4
constexpr int kLeverDown = 13;  // to State 5
constexpr int kBlowKeg = 19;

constexpr int kReservedFlagBit = 7;
constexpr int kToggledFlagBit = 5;
constexpr int kScriptTileCode = 12;
constexpr int kKegCode = 15;
constexpr int kCrushDamage = 350;

std::shared_ptr<TTInfo> Object_At(int tile) { return Tile_On_Map(tile) ? TTInfo::Get(tile) : nullptr; }

// Every creature standing still on the tile is crushed, and the player
// there takes the portcullis's weight. A crushed creature's death script may
// take the player to another map: the gate stays behind on the old one, and
// its tile number means nothing on the new one.
void Crush_Under(int tile) {
    const int map_before = Maps_Entered;
    For_Each_Entity([tile, map_before](const TEntityPtr& e) {
        if (Maps_Entered != map_before) return;
        if (e->Tile == tile && e->ToX == 0 && e->ToY == 0) e->Crushed();
    });
    if (Maps_Entered != map_before) return;
    if (Player && Player->Tile == tile) Player->Trauma(kCrushDamage, 0, 0);
}

}  // namespace

void Kw_Toggle_Port(TScript_Run& run) {
    const int tile = run.Number();
    const TTile* cell = Get_Tile(tile);
    if (!cell) return;
    if (Bit_Test(cell->Flag, kReservedFlagBit) != 0) {
        Add_Message("Attendez la fin des tours avant d'effectuer cette action.         ", LOG_YELLOW);
        run.Stop();
        return;
    }
    if (cell->Obj == 215 || cell->Obj == 216) {
        Map_Object_Action(kRaisePortcullis, tile, nullptr);
    } else if (cell->Obj == 217 || cell->Obj == 218) {
        Map_Object_Action(kLowerPortcullis, tile, nullptr);
        Crush_Under(tile);
    }
}

void Kw_Close_Port(TScript_Run& run) {
    const int tile = run.Number();
    if (Tile_On_Map(tile)) Map_Object_Action(kLowerPortcullis, tile, nullptr);
}

void Kw_Close_Door(TScript_Run& run) {
    const int tile = run.Number();
    if (const std::shared_ptr<TTInfo> door = Object_At(tile)) Map_Object_Action(kCloseDoor, tile, door);
}

void Kw_Toggle_Switch(TScript_Run& run) {
    const std::shared_ptr<TTInfo> lever = Object_At(run.Tile);
    if (!lever) return;
    Play_Sound("SFX_Lever");
    Map_Object_Action(lever->State == 4 ? kLeverDown : kLeverUp, run.Tile, lever);
}

void Kw_Toggle_Obj(TScript_Run& run) {
    TTile* cell = Get_Tile(run.Number());
    if (!cell) return;
    Bit_Toggle(cell->Flag, kToggledFlagBit);
    cell->Barrier = Bit_Test(cell->Flag, kToggledFlagBit) != 0 ? 0 : 1;
}

void Kw_Destroy_Script(TScript_Run& run) {
    const std::shared_ptr<TTInfo> object = Object_At(run.Tile);
    if (!object) return;
    object->Script.clear();
    if (TTile* cell = Get_Tile(run.Tile); cell && cell->Tile_Code == kScriptTileCode) cell->Tile_Code = 0;
}

void Kw_Det_Keg(TScript_Run& run) {
    const int tile = run.Number();
    const TTile* cell = Get_Tile(tile);
    if (cell && cell->Tile_Code == kKegCode) Map_Object_Action(kBlowKeg, tile, Object_At(tile));
}

void Kw_Trap(TScript_Run& run) {
    run.Number();
    if (const std::shared_ptr<TTInfo> object = Object_At(run.Tile)) Trigger_Trap(object, nullptr);
}

void Kw_Unlocked_With(TScript_Run& run) {
    const std::string key = run.Text();
    const std::shared_ptr<TTInfo> object = Target_Info;
    if (!object || object->Lock <= 0) return;
    for (int slot = 0; slot < Inventory_Size; ++slot) {
        std::shared_ptr<TItem>& item = Inventory[static_cast<std::size_t>(slot)];
        if (!item || item->Description != key) continue;
        Add_Message(">>> " + key + " ouvre la serrure !", LOG_WHITE);
        Add_Message(key + " retiré de l'inventaire.", LOG_GREEN);
        item = Blank_Item();
        Map_Object_Action(kUnlock, object->Tile, object);
        if (Player) Player->Gain_Experience(50);
        return;
    }
}
