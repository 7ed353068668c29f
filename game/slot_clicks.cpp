// Clicks on the player's item slots: the left button picks an item up onto
// the pointer, splits a stack or puts the held item down (into an empty
// slot, onto a stack of the same item, or in exchange for the slot's item);
// the right button casts the readied quick spell or uses, mixes or takes
// the slot's item; the middle button splits a stack.
#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "game/clicks.h"
#include "rules/item_use.h"
#include "interface/gear_overlays.h"
#include "interface/globals.h"
#include "interface/mixer_window.h"
#include "interface/paperdoll_window.h"
#include "interface/quantity_slider.h"
#include "platform/audio.h"
#include "rules/globals.h"
#include "rules/spells.h"

namespace {

constexpr int SKILL_BOW = 20;
constexpr int SPLIT_MODE = 4;  // Ask_Quantity: taking part of a stack

bool Worn_Slot(int slot) { return slot >= SLOT_QUIVER && slot <= SLOT_SECOND_WEAPON; }

TItem& Item_In(int slot) {
    auto& item = Inventory[static_cast<std::size_t>(slot)];
    if (!item) item = std::make_shared<TItem>();
    return *item;
}

void Picked_Up() {
    Play_Sound("SFX_Pickup");
    Player->Update_Stats();
}

// The slot is empty now: the player's look changes when it was worn.
void Slot_Emptied(int slot) {
    Empty_Slot(slot);
    if (Worn_Slot(slot)) Update_Gear_Overlays();
}

// The slot's item goes onto the pointer, whole.
void Take_Whole(int slot) {
    Held_Item = Inventory[static_cast<std::size_t>(slot)];
    Slot_Emptied(slot);
}

// n of the slot's stack go onto the pointer as a new item.
void Take_Part(int slot, int n) {
    TItem& item = Item_In(slot);
    auto part = std::make_shared<TItem>();
    part->Clone(item);
    part->Quantity = n;
    Held_Item = part;
    item.Quantity -= n;
    if (item.Quantity <= 0) Slot_Emptied(slot);
}

// One unit onto the pointer: the item itself when it is the last.
void Take_One(int slot) {
    if (Item_In(slot).Quantity == 1)
        Take_Whole(slot);
    else
        Take_Part(slot, 1);
}

// Whether the held item may go into the slot; each refusal that applies
// says why (a category that does not fit says nothing).
bool May_Put_Down(int slot, const TItem& held) {
    bool refused = false;
    const auto refuse = [&refused](const char* text) {
        Add_Message(text, LOG_YELLOW);
        plat::Play(Notice_Sound);
        refused = true;
    };
    if (Worn_Slot(slot) && Slot_Category[static_cast<std::size_t>(slot - 70)] != held.Item_Category) refused = true;
    if (slot == SLOT_OFF_HAND && Slot_Item(SLOT_WEAPON).Skill_Req == SKILL_BOW) refuse("Impossible d'utilisez une arme à deux mains et un bouclier en même temps.            ");
    if (slot == SLOT_OFF_HAND && Bit_Test(Player->Light, LIGHT_TORCH) != 0) refuse("Avec une torche, il est impossible d'utiliser un bouclier en même temps. ");
    if (slot == SLOT_WEAPON && !Slot_Item(SLOT_OFF_HAND).Description.empty() && held.Skill_Req == SKILL_BOW)
        refuse("Vous tenez un bouclier, vous ne pouvez pas utiliser d'arme à deux mains en même temps. ");
    if (Worn_Slot(slot) && Player->Ability_ID(held.Rarity) == 0) refuse("Impossible d'utiliser un objet inconnu. ");
    return !refused;
}

void Put_Down(int slot) {
    if (!May_Put_Down(slot, *Held_Item)) return;
    if (!Put_Held_Item(Inventory[static_cast<std::size_t>(slot)])) return;
    Player->Update_Stats();
    Update_Gear_Overlays();
}

}  // namespace

void Split_Stack(int slot) {
    const int n = Ask_Quantity(Inventory[static_cast<std::size_t>(slot)], 0, SPLIT_MODE);
    if (n <= 0) return;
    Take_Part(slot, n);
    Picked_Up();
}

void Left_Click_Slot(int slot) {
    if (Held_Item) {
        Put_Down(slot);
        return;
    }
    const TItem& item = Slot_Item(slot);
    if (item.Item_Category == 0) return;
    if (Sys->ForceAttack != 0 && item.Quantity > 1) {
        Split_Stack(slot);
        return;
    }
    Take_Whole(slot);
    Picked_Up();
}

void Right_Click_Slot(int slot) {
    const int quick = std::clamp(Sys->SelectQuickSpell, 0, Entity_Quick_Slots - 1);
    const std::string& spell = Player->Readied_Spell[static_cast<std::size_t>(quick)];
    if (!spell.empty()) TSpell::New_Spell(spell, Player->Readied_Spell_Level[static_cast<std::size_t>(quick)], slot);
    if (Active_Spell) {
        // A copy left without a cast (a friendly target, too little mana):
        // this click uses no item, and the next one is free to.
        if (Player->Action != ACTION_CAST) Active_Spell.reset();
        return;
    }
    if (slot == 0) return;

    const TItem& item = Slot_Item(slot);
    if (!item.Script.empty()) {
        Use_Item(slot);
        return;
    }
    if (item.Item_Category == IC_REAGENT || item.Item_Category == IC_REACTANT) {
        if (!Open_Mixer) TMixer::Create();
        Take_One(slot);
        Picked_Up();
        return;
    }
    if (item.Description.empty()) return;
    // A piece of gear opens the equipment window to show where it goes.
    if (!Open_Paperdoll && item.Item_Category <= IC_RING) TPaperdoll::Create(15, 20);
    if (item.Description == Item_Name::Empty_Flask)
        Take_One(slot);
    else
        Take_Whole(slot);
    Picked_Up();
}
