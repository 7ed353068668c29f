/*
 * Shared helpers for the script keywords: finding a carried item by name, making blank items,
 * dropping bags as new TTInfo map objects on a marked tile, putting forged items in the backpack,
 * moving the player together with the view and tile ownership, and removing creatures. Every bag
 * is built by Drop_Bag_Of; Drop_Near and Drop_Item_Near first ask Drop_Place for a free tile,
 * while Drop_Beside_Player tries the player's eight neighbours before falling back to
 * Drop_Item_Near. The helpers work directly on the shared Inventory, TInfo_List, Entity_List,
 * Player and view position.
 */
#include "rules/script_support.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "rules/drop_place.h"
#include "rules/globals.h"

namespace {

constexpr int kBagImage = 56;
constexpr int kItemBagCode = 1;
constexpr int kLootBagCode = 4;
constexpr int kBackpackLast = 69;

void Announce_Drop(int tile) {
    Add_Message("Quelque chose est tombé !  ", LOG_BLUE);
    Spawn_Effect("Feu !", tile, 4);
}

}  // namespace

int Carried_Slot(const std::string& name) {
    // Slot 0 is never searched, so 0 is free to mean not found.
    for (int slot = 1; slot < Inventory_Size; ++slot) {
        const std::shared_ptr<TItem>& item = Inventory[static_cast<std::size_t>(slot)];
        if (item && item->Description == name) return slot;
    }
    return 0;
}

std::shared_ptr<TItem> Blank_Item() { return std::make_shared<TItem>(); }

namespace {

void Drop_Bag_Of(int tile, std::shared_ptr<TItem> content, bool loot) {
    auto bag = std::make_shared<TTInfo>();
    bag->Tile = tile;
    bag->Description = loot ? "butin jeté.  " : "jette l'objet";
    // Every place of the bag starts as a blank item before the content takes place 0, so no place
    // is left null.
    for (auto& item : bag->Item) item = Blank_Item();
    bag->Item[0] = std::move(content);
    bag->Remove_if_Empty = 1;
    TInfo_List.push_back(bag);
    if (TTile* cell = Get_Tile(tile)) {
        cell->Obj = kBagImage;
        cell->Tile_Code = loot ? kLootBagCode : kItemBagCode;
    }
}

}  // namespace

void Drop_Bag(int tile, const std::string& name, bool loot) {
    auto named = Blank_Item();
    named->Description = name;
    Drop_Bag_Of(tile, std::move(named), loot);
}

bool Drop_Near(int tile, const std::string& name, bool loot) {
    const int free = Drop_Place(tile);
    if (free == Off_Map) return false;
    Drop_Bag(free, name, loot);
    Announce_Drop(free);
    Play_Sound_At("sfx_loot", free);
    return true;
}

void Drop_Item_Near(int tile, std::shared_ptr<TItem> item) {
    const int free = Drop_Place(tile);
    if (free == Off_Map) {
        Add_Message("ERREUR... AUCUN EMPLACEMENT LIBRE... VEUILLEZ RECHARGER LA DERNIÈRE SAUVEGARDE.", LOG_RED);
        // With no free tile the bag is still made, on tile 0, so the item is kept rather than
        // lost.
        Drop_Bag_Of(0, std::move(item), false);
        return;
    }
    Drop_Bag_Of(free, std::move(item), false);
    Announce_Drop(free);
    Play_Sound_At("sfx_loot", free);
}

void Drop_Item_Near(int tile, const std::string& name) {
    auto named = Blank_Item();
    named->Description = name;
    Drop_Item_Near(tile, std::move(named));
}

int Put_In_Backpack(const std::string& name) {
    const TItemPtr item = TItem::Forge_Item(name, 0);
    if (!item) return -1;
    for (int slot = 1; slot <= kBackpackLast; ++slot) {
        std::shared_ptr<TItem>& place = Inventory[static_cast<std::size_t>(slot)];
        // A slot counts as empty when it is null or its item has an empty Description.
        if (!place || place->Description.empty()) {
            place = item;
            return slot;
        }
    }
    return 0;
}

void Drop_Beside_Player(const std::string& name) {
    Add_Message("Votre sac est plein.   ", LOG_RED);
    const int from = Player ? Player->Tile : 0;
    for (int direction = 1; direction <= 8; ++direction) {
        const int tile = Neighbor_Tile(from, direction);
        const TTile* cell = Get_Tile(tile);
        // A neighbour is skipped when it has no cell, holds an object or has any tile code.
        if (!cell || cell->Obj != 0 || cell->Tile_Code != 0) continue;
        Drop_Bag(tile, name, false);
        Announce_Drop(tile);
        return;
    }
    Drop_Item_Near(from, name);
}

void Move_Player_To(int tile) {
    if (!Player) return;
    // Set down elsewhere, he is out of reach of the chest he had open.
    if (tile != Player->Tile) Close_Container();
    // The old tile is released before the new one is occupied, so moving onto the same tile leaves
    // it marked.
    Release_Player_Tile(Player->Tile);
    // The view is set so the player sits 8 columns and 18 rows into it: a tile at column 20, row
    // 30 gives view 12, 12.
    View_X = Tile_Column(tile) - 8;
    View_Y = Tile_Row(tile) - 18;
    Place_Overlay();
    Player->X = Tile_Column(tile);
    Player->Y = Tile_Row(tile);
    Player->Tile = tile;
    Player->UpdateZones();
    Occupy_Player_Tile(tile);
}

void Remove_Creatures_If(const std::function<bool(const TEntity&)>& test) {
    constexpr int kCreatureFlagBit = 4;
    for (auto it = Entity_List.begin(); it != Entity_List.end();) {
        if (!test(**it)) {
            ++it;
            continue;
        }
        if (TTile* cell = Get_Tile((*it)->Tile)) Bit_Clear(cell->Flag, kCreatureFlagBit);
        // The tile bit is cleared before the erase, while the iterator is still valid; erase
        // returns the next element, so none is skipped.
        it = Entity_List.erase(it);
    }
}
