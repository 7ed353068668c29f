// The keywords that give, drop, take and change items. The script's slot
// is the item that runs the script (a potion, a scroll, food).
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "interface/gear_overlays.h"
#include "rules/globals.h"
#include "rules/script_keywords.h"
#include "rules/script_run.h"
#include "rules/script_support.h"

namespace {

// The item in the script's slot; nullptr for a slot outside 0..92.
std::shared_ptr<TItem>* Script_Slot(const TScript_Run& run) {
    if (run.Slot < 0 || run.Slot >= Inventory_Size) return nullptr;
    return &Inventory[static_cast<std::size_t>(run.Slot)];
}

}  // namespace

void Kw_Give_Item(TScript_Run& run) {
    const std::string name = run.Text();
    const int slot = Put_In_Backpack(name);
    if (slot > 0) {
        Add_Message(name + " a été ajouté à votre inventaire. ", LOG_WHITE);
    } else if (slot == 0) {
        Drop_Beside_Player(name);
    }
}

void Kw_Drop_Item(TScript_Run& run) { Drop_Item_Near(run.Tile, run.Text()); }

void Kw_Drop_Loot(TScript_Run& run) {
    if (!Drop_Near(run.Tile, "Random", true)) run.Stop();
}

void Kw_Remove_Item(TScript_Run& run) {
    const std::string name = run.Text();
    bool removed = false;
    for (int slot = 1; slot < Inventory_Size; ++slot) {
        std::shared_ptr<TItem>& item = Inventory[static_cast<std::size_t>(slot)];
        if (!item || item->Description != name) continue;
        item = Blank_Item();
        Add_Message(name + " a été retiré de votre inventaire.    ", LOG_GREEN);
        removed = true;
    }
    if (!removed) {
        run.Stop();
        return;
    }
    if (Player) Player->Update_Stats();
}

void Kw_Remove(TScript_Run& run) {
    if (std::shared_ptr<TItem>* slot = Script_Slot(run)) *slot = Blank_Item();
}

void Kw_Convert(TScript_Run& run) {
    const std::string name = run.Text();
    std::shared_ptr<TItem>* slot = Script_Slot(run);
    if (!slot) return;
    if (TItemPtr item = TItem::Forge_Item(name, 0)) *slot = std::move(item);
}

void Kw_Rename_Item(TScript_Run& run) {
    const std::string from = run.Text();
    const std::string to = run.Text();
    for (int slot = 1; slot < Inventory_Size; ++slot) {
        const std::shared_ptr<TItem>& item = Inventory[static_cast<std::size_t>(slot)];
        if (item && item->Description == from) item->Description = to;
    }
}

void Kw_Strip_Items(TScript_Run&) {
    for (int slot = 1; slot < Inventory_Size; ++slot) Inventory[static_cast<std::size_t>(slot)] = Blank_Item();
    if (!Player) return;
    Player->TorchOff();
    Player->Torches = 0;
    Update_Gear_Overlays();
    Player->Update_Stats();
}

// The potion's last command: one dose used, its empty flask kept. A flask
// that joins a carried stack of flasks stops the script there. A new flask
// goes onto an empty pointer; when the pointer holds an item, that item
// stays and the flask goes into the backpack, else beside the player.
void Kw_To_Flask(TScript_Run& run) {
    std::shared_ptr<TItem>* slot = Script_Slot(run);
    if (!slot || !*slot) return;
    const std::string flask = "Fiole vide ";
    if (--(*slot)->Quantity < 1) {
        *slot = TItem::Forge_Item(flask, 0);
        if (!*slot) *slot = Blank_Item();
        return;
    }
    if (const int stack = Carried_Slot(flask)) {
        ++Inventory[static_cast<std::size_t>(stack)]->Quantity;
        run.Stop();
        return;
    }
    if (!Held_Item) {
        Held_Item = TItem::Forge_Item(flask, 0);
        if (Held_Item) return;
    }
    if (Put_In_Backpack(flask) == 0) Drop_Beside_Player(flask);
}
