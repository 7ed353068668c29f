// The player's blow on a map object (Bash_Object) and the spending of
// ammunition and thrown weapons (Use_Up_Item).
#include <string>

#include "rules/hazards.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/grid.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/gear_overlays.h"
#include "platform/audio.h"
#include "rules/combat.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {


constexpr int SKILL_UNARMED = 18;
constexpr int SKILL_BLUDGEONING = 19;
constexpr int SKILL_BOW = 20;
constexpr int SKILL_CLEAVING = 21;
constexpr int SKILL_THROWN = 24;
constexpr int CODE_OWNED_CHEST = 3;

int Object_Damage_Kind(const TEntity& player, const TItem& weapon, bool armed) {
    if (!armed) return player.NET_SKILL[SKILL_UNARMED] > 0 ? OBJECT_DAMAGE_HEAVY : OBJECT_DAMAGE_BARE;
    const std::string& name = weapon.Description;
    if (name == Item_Name::Demon_Oil_1 || name == Item_Name::Demon_Oil_2 || name == Item_Name::Demon_Oil_3)
        return OBJECT_DAMAGE_BLAST;
    if (weapon.Skill_Req == SKILL_CLEAVING || weapon.Skill_Req == SKILL_BLUDGEONING) return OBJECT_DAMAGE_HEAVY;
    return OBJECT_DAMAGE_WEAPON;
}

// A held melee weapon may break on a blow: one in 75 for a plain weapon,
// one in 200 for a heavy one.
void Maybe_Break(TEntity& player, const TItem& weapon, int kind) {
    if (Slot_Is_Empty(SLOT_WEAPON) || weapon.Skill_Req == SKILL_THROWN || weapon.Skill_Req == SKILL_BOW) return;
    const bool breaks = (kind == OBJECT_DAMAGE_WEAPON && Rand(1, 75) == 1) ||
                        (kind == OBJECT_DAMAGE_HEAVY && Rand(1, 200) == 1);
    if (!breaks) return;
    Add_Message("Ton " + weapon.Description + " s'est effondré !!", LOG_YELLOW);
    Play_Sound("SFX_Break");
    if (Rand(1, 2) == 1) {
        Add_Message("Un éclat s'est envolé et t'a frappé l'oeil ! ", LOG_RED);
        player.Trauma(1, 0, 0);
    }
    player.Action = ACTION_IDLE;
    Empty_Slot(SLOT_WEAPON);
    player.Update_Stats();
    Update_Gear_Overlays();
}

}  // namespace

int Use_Up_Item(int slot) {
    if (Slot_Is_Empty(slot)) return 0;
    TItem& item = *Inventory[static_cast<std::size_t>(slot)];
    item.Quantity -= 1;
    if (item.Quantity > 0) return 0;
    Add_Message("La dernière chance " + item.Description + "!", LOG_YELLOW);
    plat::Play(Notice_Sound);
    Empty_Slot(slot);
    if (Player) Player->Update_Stats();
    Update_Gear_Overlays();
    return 0;
}

int Bash_Object() {
    TEntity& player = *Player;
    // The weapon as it was when the blow began (a throw spends it below).
    const TItemPtr weapon = Inventory[SLOT_WEAPON] ? Inventory[SLOT_WEAPON] : std::make_shared<TItem>();
    const bool armed = !Slot_Is_Empty(SLOT_WEAPON);
    const int damage = Rand(1, player.Base_Damage) + player.Bonus_Damage;
    const int kind = Object_Damage_Kind(player, *weapon, armed);

    if (weapon->Skill_Req == SKILL_THROWN) Use_Up_Item(SLOT_WEAPON);
    if (weapon->Skill_Req == SKILL_BOW) Use_Up_Item(SLOT_QUIVER);

    // Held here: the object's script may change the object in use.
    const std::shared_ptr<TTInfo> object = Target_Info;
    if (object) {
        const int tile = object->Tile;
        const TTile* cell = Get_Tile(tile);
        if (cell != nullptr && cell->Obj >= 19 && cell->Obj <= 22 && !object->Script.empty())
            Run_Script(object->Script, tile, 0, 1);
        Damage_Object(object, static_cast<float>(damage), kind);
        Shake_Tile = {tile, Sys->TGTicks};
        Play_Sound_At("SFX_Bash", tile);
        if (kind == OBJECT_DAMAGE_BARE) player.Trauma(1, 0, 0);
    }
    Maybe_Break(player, *weapon, kind);
    if (object) {
        const TTile* cell = Get_Tile(object->Tile);
        // The chest's script may have declared the blow no crime (-1).
        if (cell != nullptr && cell->Tile_Code == CODE_OWNED_CHEST) player.CommitedCrime = player.CommitedCrime == -1 ? 0 : 1;
    }
    player.Bash_Mode = 0;
    return 0;
}
