// Spells on map objects and backpack items, and the travel anchors.
#include <algorithm>

#include "core/automap.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "interface/screen_fx.h"
#include "rules/globals.h"
#include "rules/script_support.h"
#include "rules/map_objects.h"
#include "rules/spell_effects.h"

namespace {

// Action codes handed to Map_Object_Action together with the target tile and object.
constexpr int Action_Unlock = 10;
constexpr int Action_Trap_Removed = 11;
// First argument of TScreenFX::Create for the sparkle shown over the target item's slot.
constexpr int Sparkle_Burst = 3;

void Lore(TSpell& spell) {
    Play_Sound("Spell_Lore");
    if (spell.XItem <= 0 || spell.XItem >= Inventory_Size) return;  // a script's cast names no item
    TItem& item = *Inventory[static_cast<std::size_t>(spell.XItem)];
    // The cast level must reach the item's Rarity: Rarity 4 refuses level 3 and yields at level 4.
    // Success sets Rarity to 1, so any later level-1 cast passes too.
    if (spell.Level < item.Rarity) {
        Add_Message("Vous devrez lancer ce sort à un niveau supérieur pour voir la nature de cet objet.", LOG_WHITE);
    } else {
        item.Rarity = 1;
        Add_Message("Le sort a permis d'identifier cet objet rare. ", LOG_WHITE);
    }
    // ItemX and ItemY come from Aim_At_Item_Slot, run when New_Spell started the cast.
    TScreenFX::Create(Sparkle_Burst, spell.ItemX, spell.ItemY, 0);
    Pointer->ClearMouse();
}

// The object the spell needs, or the refusal.
TTInfo* Object_Target(TSpell& spell) {
    // The raw pointer stays valid while the spell's XObj holds the object; callers stop on
    // nullptr, the refusal already told.
    if (spell.XObj) return spell.XObj.get();
    Play_Sound("SFX_Spellfail");
    Add_Message("Ce sort ne concerne que les objets inanimés.       ", LOG_YELLOW);
    return nullptr;
}

void Melt_Lock(TSpell& spell) {
    const TTInfo* o = Object_Target(spell);
    if (!o) return;
    if (o->Lock == 0) {
        Play_Sound("SFX_Spellfail");
        Add_Message("Ce sort n'a aucun effet sur les objets déjà identifiés.", LOG_YELLOW);
        return;
    }
    // The lock melts when Level*7+5 reaches it: level 3 gives 26 and opens locks up to 26, and
    // level 6 gives 47, the most any level reaches.
    if (spell.Level * 7 + 5 < o->Lock) {  // a combination lock (99) never melts
        Play_Sound("SFX_Negative");
        Add_Message("Bien que le cadenas commence à rougeoyer, lancer le sort niveau " + std::to_string(spell.Level) + " n'a pas suffi à le fondre.",
                    LOG_YELLOW);
        return;
    }
    Play_Sound("SFX_Positive");
    Play_Sound("SFX_Lock_Open");
    // The tile is read before Map_Object_Action works on the object, so the fire appears where the
    // lock was when the spell arrived.
    const int tile = o->Tile;
    Map_Object_Action(Action_Unlock, spell.XTile, spell.XObj);
    Add_Message("La serrure rougeoie et commence à fondre en gouttes de métal liquide !", LOG_WHITE);
    Spawn_Effect("Feu !", tile, 3);
    Spawn_Effect("Sparks", spell.XTile, 0);
}

void Disarm(TSpell& spell) {
    const TTInfo* o = Object_Target(spell);
    if (!o) return;
    if (o->Trap == 0) {
        Play_Sound("SFX_Spellfail");
        Add_Message("Cet objet n'est pas piégé, ce sort n'a eu aucun effet.  ", LOG_YELLOW);
        return;
    }
    // A percent chance: level 2 against trap 3 gives 30 - 15 = 15, so rolls 1 to 15 disarm. A
    // chance of 0 or less never succeeds, since Rand(1, 100) gives at least 1.
    const int chance = spell.Level * 15 - o->Trap * 5;
    if (Rand(1, 100) <= chance) {
        Play_Sound("SFX_Positive");
        const int tile = o->Tile;
        Map_Object_Action(Action_Trap_Removed, spell.XTile, spell.XObj);
        Add_Message("Ce piège a été désamorcé avec succès !  ", LOG_WHITE);
        Spawn_Effect("Lumière !  ", tile, 3);
        return;
    }
    Play_Sound("SFX_Disarm_Fail");
    Play_Sound("SFX_Negative");
    // The failure line goes by the chance: none at all at 0, a hint to raise the level for 1 to
    // 10, and a plain retry above 10.
    if (chance == 0)
        Add_Message("Ce niveau de lancement n'a absolument aucun effet sur le piège. Essayez de lancer le sort à un niveau supérieur.    ", LOG_YELLOW);
    else if (chance >= 1 && chance <= 10)
        Add_Message("Lancé du sort au niveau " + std::to_string(spell.Level) + " n'a eu que très peu d'effet sur ce piège. Essayez de relancer le sort à un niveau supérieur.", LOG_YELLOW);
    else if (chance > 10)
        Add_Message("Le piège n'est toujours pas désactivé ! Essayez de relancer le sort.   ", LOG_RED);
}

void Set_Anchor(TSpell& spell) {
    TEntity& player = *Player;
    // The anchor slot is the level clamped to 1..Entity_Portals-1, so slot 0 is never used and
    // levels past the last slot share it. Recall_Anchor computes the same slot, so setting and
    // recalling must use the same level.
    const auto n = static_cast<std::size_t>(std::clamp(spell.Level, 1, Entity_Portals - 1));
    Play_Sound("SFX_Positive");
    Spawn_Effect("Douche", player.Tile, 2);
    // A new anchor in a slot replaces the one stored there.
    player.Portal_Tile[n] = player.Tile;
    player.Portal_MapFile[n] = Map_File;
    player.Portal_MapName[n] = Map_Name;
    Add_Message("Un portail a été créé à cet emplacement. Vous pourrez le rappeler en lançant le sort 'Voyage'.   ", LOG_WHITE);
}

void Recall_Anchor(TSpell& spell) {
    TEntity& player = *Player;
    const auto n = static_cast<std::size_t>(std::clamp(spell.Level, 1, Entity_Portals - 1));
    const int tile = player.Portal_Tile[n];
    if (!Tile_On_Map(tile)) return;  // a damaged anchor leads nowhere
    // On the same map file the player is moved and one turn passes; for another map its file is
    // loaded, with the anchor tile given as Entry_Point.
    if (player.Portal_MapFile[n] == Map_File) {
        Move_Player_To(tile);
        Update_Automap();
        Advance_Turn(1);
    } else {
        Entry_Point = tile;
        Load_Map(player.Portal_MapFile[n], 1);
    }
    Play_Sound("SFX_Portal");
    // This is read through Player after the move or load, so the effect shows at the arrival tile.
    Spawn_Effect("Port", Player->Tile, 0);
}

}  // namespace

const std::vector<TSpell_Effect>& Object_Spell_Effects() {
    // The table is built once, on the first call. Names are matched exactly, blanks included, so
    // each name here must equal the one the cast carries.
    static const std::vector<TSpell_Effect> table = {
        {"Lore", Lore},           {"Ouverture", Melt_Lock},       {"Désarmer", Disarm},
        {"Portail OK", Set_Anchor}, {"Appel portail", Recall_Anchor},
    };
    return table;
}
