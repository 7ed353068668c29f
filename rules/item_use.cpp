/*
 * Checks the slot and whether the item is known, runs the item's script at the player's tile, then
 * recomputes stats and ends the round even when no script ran.
 */
#include "rules/item_use.h"

#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "platform/audio.h"
#include "rules/globals.h"
#include "rules/script.h"

int Use_Item(int slot) {
    // Slot 0 and any slot from Inventory_Size up are refused.
    if (slot < 1 || slot >= Inventory_Size) return 0;
    const TItem& item = Slot_Item(slot);
    if (Player->Ability_ID(item.Rarity) == 0) {
        Add_Message("Cet objet est inconnu. Vous devez le faire identifier avant de l'utiliser.     ", LOG_BLUE);
        plat::Play(Notice_Sound);
        return 0;
    }
    // The script may change or empty the slot: keep its own copy.
    if (const std::string script = item.Script; !script.empty()) Run_Script(script, Player->Tile, slot, 1);
    Player->Update_Stats();
    End_Round();
    return 0;
}
