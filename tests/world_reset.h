#pragma once
// Takes down the world a test or a fuzz target made: the map, its objects
// and creatures, the player, the log and the sheets, so the next one starts
// from nothing. Shared by the test fixtures and the fuzz world.
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "rules/entity.h"
#include "rules/globals.h"

inline void Reset_World_Globals() {
    for (auto& cell : Map_Tile) cell.reset();
    TInfo_List.clear();
    // Actors that target each other hold each other: break the rings.
    if (Player) Player->Attk_Entity.reset();
    for (const TEntityPtr& e : Entity_List) e->Attk_Entity.reset();
    Entity_List.clear();
    Fire_List.clear();
    Message_List.clear();
    Player.reset();
    Sys.reset();
    Map_File.clear();
    Entry_Point = 0;
    for (auto& slot : Inventory) slot.reset();
    for (auto& sheet : Entity_Image) sheet.reset();
    Set_Log_Text_Measure(nullptr);
}
