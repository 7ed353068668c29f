// The start of a cast: the player's right click with a readied spell.
#include <algorithm>
#include <array>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/line_of_sight.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "rules/globals.h"
#include "rules/spells.h"

namespace {

// The refusals of a cast, in the order they are noted: a later one replaces
// an earlier one, so the last that applies is the one the player gets.
enum class Refusal { None, Hidden, Skill, Hand_Weight, Item, No_Target, Silent };

// The bit of a tile's Flag that marks a creature standing on it.
constexpr int Flag_Creature = 4;
constexpr int Disruption_Per_Creature = 2;
// The farthest Tile_Distance at which a touch spell reaches its target from the player.
constexpr int Touch_Reach = 52;
// The pixel side of one backpack or belt slot.
constexpr int Slot_Size = 42;

// The top-left corners of the belt slots 85 to 92.
constexpr std::array<std::array<int, 2>, 8> Belt_Corner{{
    {587, 482}, {639, 482}, {692, 482}, {744, 482}, {587, 537}, {639, 537}, {692, 537}, {744, 537}}};

// Idle creatures next to the player press on the cast: 2 each.
int Disruption_Pressure(const TEntity& player) {
    int pressure = 0;
    // AreaTile 1 to 8 are scanned, and a cell without the creature bit is skipped before
    // Entity_List is walked. Only idle creatures count: two idle neighbours give 4, whatever their
    // alignment.
    for (int d = 1; d <= 8; ++d) {
        const int tile = player.AreaTile[static_cast<std::size_t>(d)];
        const TTile* cell = Get_Tile(tile);
        if (!cell || !Bit_Test(cell->Flag, Flag_Creature)) continue;
        for (const TEntityPtr& e : Entity_List)
            if (e->Tile == tile && e->Action == ACTION_IDLE) pressure += Disruption_Per_Creature;
    }
    return pressure;
}

bool Hands_Too_Heavy(const TEntity& player) {
    // The weapon, off-hand and hands slots together are weighed against a third of Strength:
    // Strength 30 allows 10, so 10.5 refuses. The limit holds only while Sys->NearbyEnt is
    // nonzero.
    const double weight = Slot_Item(SLOT_WEAPON).Weight + Slot_Item(SLOT_OFF_HAND).Weight + Slot_Item(SLOT_HANDS).Weight;
    return weight > player.NET_ATT[ATT_STR] / 3 && Sys->NearbyEnt != 0;
}

// The screen centre of the target item's slot, for the identification sparkle.
void Aim_At_Item_Slot(TSpell& spell) {
    const TPointer& pointer = *Pointer;
    int wx = 0, wy = 0;
    if (pointer.Focus == FOCUS_BACKPACK && Backpack_Corner(wx, wy)) {
        // Snaps the pointer to its slot's centre: with corner 100 and pointer 190, 90/42 gives 2
        // slots, so the result is 100 + 84 + 21 = 205. With neither focus, ItemX and ItemY keep
        // their values.
        spell.ItemX = (pointer.X - wx) / Slot_Size * Slot_Size + wx + Slot_Size / 2;
        spell.ItemY = (pointer.Y - wy) / Slot_Size * Slot_Size + wy + Slot_Size / 2;
    } else if (pointer.Focus >= SLOT_BELT_FIRST && pointer.Focus <= SLOT_BELT_LAST) {
        const auto& corner = Belt_Corner[static_cast<std::size_t>(pointer.Focus - SLOT_BELT_FIRST)];
        spell.ItemX = corner[0] + Slot_Size / 2;
        spell.ItemY = corner[1] + Slot_Size / 2;
    }
}

void Tell_Refusal(Refusal refusal, const TSpell& spell, int level) {
    switch (refusal) {
        case Refusal::Hidden:
            Add_Message("Cette cible est masquée.", LOG_YELLOW);
            break;
        case Refusal::Item:
            Add_Message("Ce sort doit être lancé sur un objet du sac. ", LOG_YELLOW);
            Play_Sound("SFX_SpellFail");
            break;
        case Refusal::Hand_Weight:
            plat::Play(Notice_Sound);
            Message_Box("En raison des exigences liées au lancement d'un sort et de votre ^Force, vous ne pouvez maintenir que ^" + std::to_string(Player->NET_ATT[ATT_STR] / 3) + " ^livres pendant le lancement. Retirez les objets de vos emplacements principaux puis réessayez de lancer le sort. ||Remarque : cette limitation s'applique uniquement aux PNJ à proximité.     ",
                        "Ok", "XXX");
            break;
        case Refusal::No_Target:
            Add_Message("Il faut cibler un ennemi ou un objet pour lancer un sort.", LOG_YELLOW);
            Play_Sound("SFX_Notice");
            break;
        case Refusal::Skill: {
            std::string line;
            // Runs the skill check again only to get the line that names the needed value.
            Player_Skill_Allows(spell, level, &line);
            Add_Message(line, LOG_YELLOW);
            plat::Play(Notice_Sound);
            break;
        }
        case Refusal::Silent:
        case Refusal::None:
            break;
    }
}

}  // namespace

bool Can_Start_Cast() {
    constexpr int Effect_Paralysed = 18;
    // Player is tested first, so the later reads never follow a null pointer.
    return Player && Player->Action == ACTION_IDLE && Sys->STAGE == 1 && Player->Effect[Effect_Paralysed] == 0;
}

void Start_Travel_Cast(const std::string& name, int level) {
    // Skips Fetch_Spell and every New_Spell check. Difficulty 3 makes Mana_Cost 6 a level, and
    // Realm and Range stay 0.
    constexpr int Travel_Difficulty = 3;
    Active_Spell = std::make_shared<TSpell>();
    Active_Spell->Name = name;
    Active_Spell->Level = level;
    Active_Spell->Difficulty = Travel_Difficulty;
    Active_Spell->XTile = Player->Tile;
    // Setting Event_Point to the current tick starts the casting timeline at e = 0.
    Player->Event_Point = Sys->TGTicks;
    Player->Action = ACTION_CAST;
}

int TSpell::New_Spell(const std::string& name, int level, int slot) {
    TEntity& player = *Player;
    // A player already acting ignores the click, and Active_Spell is left as it was.
    if (player.Action > ACTION_IDLE) return 0;
    Active_Spell = Fetch_Spell(name, level);
    TSpell& spell = *Active_Spell;
    // A readied name the table does not know (an old saved character).
    if (spell.Realm == 0) {
        Active_Spell.reset();
        return 0;
    }
    if (slot != 0) spell.XItem = slot;

    Refusal refusal = Refusal::None;
    // Targets are picked only above caster range. A hovered creature is taken first, then a
    // hovered tile; with both, XTile ends as the tile, and a blocked line to either one notes
    // Hidden.
    if (spell.Range > RANGE_CASTER) {
        if (Hover_Entity) {
            if (Line_Blocked(player.Tile, Hover_Entity->Tile, 0)) {
                refusal = Refusal::Hidden;
            } else if (Hover_Entity->Alignment == 1 && Sys->ForceAttack == 0) {
                Add_Message("Maintenez Maj-gauche enfoncée pour lancer un sort sur une cible amie. ", LOG_YELLOW);
                plat::Play(Notice_Sound);
                Pointer->ClearMouse();
                return 0;
            } else {
                spell.XEntity = Hover_Entity;
                spell.XTile = Hover_Entity->Tile;
            }
        }
        if (Hover_Tile != 0) {
            if (Line_Blocked(player.Tile, Hover_Tile, 0)) {
                refusal = Refusal::Hidden;
            } else {
                spell.XObj = TTInfo::Get(Hover_Tile);
                spell.XTile = Hover_Tile;
            }
        }
    }
    // This is only noted, not final: a later refusal replaces it.
    if (!Player_Skill_Allows(spell, level, nullptr)) refusal = Refusal::Skill;
    if (spell.Range == RANGE_CASTER) spell.XTile = player.Tile;

    // Touch reach is checked on both kinds of target. This refusal is told at once and empties
    // Active_Spell.
    if (spell.Range == RANGE_TOUCH &&
        ((spell.XObj && Tile_Distance(player.Tile, spell.XObj->Tile) > Touch_Reach) ||
         (spell.XEntity && Tile_Distance(player.Tile, spell.XEntity->Tile) > Touch_Reach))) {
        Add_Message("Vous devez vous tenir dans un carré adjacent à l'objet cible pour lancer ce sort. ", LOG_YELLOW);
        plat::Play(Notice_Sound);
        Active_Spell.reset();
        plat::Flush_Mouse();
        return 0;
    }

    if (const int pressure = Disruption_Pressure(player); pressure > 0) {
        const bool divine = spell.Realm == REALM_DIVINE;
        const int resist = player.NET_SKILL[divine ? 2 : 3] + player.NET_ATT[ATT_CON] / 5;
        // Resistance is the realm skill plus Constitution/5. Pressure 4, skill 8 and Constitution
        // 15 give 4 + 10 - 11 = 3, so rolls 1 and 2 of 20 disrupt. A disrupted cast still starts,
        // with Failure set in the copy.
        if (Rand(1, 20) < pressure + 10 - resist) spell.Failure = 1;
    }

    // The player's own lore knows the item: the click uses it instead.
    if (slot != 0 && player.Ability_ID(Slot_Item(slot).Rarity) != 0) {
        Active_Spell.reset();
        return 0;
    }

    // Mana is only checked here, at the cast level, and this refusal keeps Active_Spell. The mana
    // is taken when Cast_Spell applies the spell.
    if (player.Current_MP < spell.Mana_Cost(spell.Level)) {
        plat::Play(Notice_Sound);
        Add_Message("Impossible de lancer le sort ! Sa puissance dépasse vos points de mana.   ", LOG_YELLOW);
        return 0;
    }

    const bool lore = spell.Name == "Lore";
    // The refusals noted below override earlier ones: with too little skill and no target, only
    // the no-target line is told. Lore is exempt from the silent refusal, since its target is a
    // bag slot and not on the map.
    if (Hands_Too_Heavy(player)) refusal = Refusal::Hand_Weight;
    if (lore && slot == 0) refusal = Refusal::Item;
    // Touch and sight spells need a hovered creature or tile.
    if (!Hover_Entity && Hover_Tile == 0 && (spell.Range == RANGE_TOUCH || spell.Range == RANGE_SIGHT))
        refusal = Refusal::No_Target;
    if (Pointer->Focus != FOCUS_MAP && !lore) refusal = Refusal::Silent;

    if (refusal != Refusal::None) {
        Tell_Refusal(refusal, spell, level);
        Active_Spell.reset();
        return 0;
    }
    if (lore) Aim_At_Item_Slot(spell);
    player.Event_Point = Sys->TGTicks;
    player.Action = ACTION_CAST;
    // The player first faces the pointer's angle, then turns toward a target tile other than his
    // own.
    player.Facing = Pointer->Angle;
    if (spell.XTile != 0 && spell.XTile != player.Tile) player.Face(spell.XTile);
    // Every path returns 0, so only Active_Spell and the player's action show whether a cast
    // began.
    return 0;
}
