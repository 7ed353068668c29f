// Advance_Turn: the clock and the upkeep of one game minute.
#include <memory>
#include <vector>

#include "rules/hazards.h"
#include "interface/gear_overlays.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "platform/random.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

constexpr int Turns_Per_Day = 1440;

// TTile::Flag and TTile::Light bits.
constexpr int FLAG_BURNING = 3;
// Bit 0 of Light is the fire light, the bit Lit_By_Its_Object keeps from being cleared.
constexpr int LIGHT_FIRE = 0;

constexpr int EFFECT_POISON = 3;
constexpr int Poison_Interval = 8;  // poison bites on every 8th turn

constexpr int AILMENT_CURSE = 7;  // FLAG_AILMENT bits 1 to 6 are diseases
constexpr int Survival = 17;
constexpr int Meditation = 11;

constexpr int Torch_Burn_Turns = 300;

constexpr int TRAUMA_FIRE = 1;         // Trauma's fire type
constexpr int TRAUMA_POISON = 5;

void Burn_Fires() {
    // A fire may spread or be fed while the objects burn, so walk a copy.
    const std::vector<std::shared_ptr<TFire_Tile>> fires(Fire_List.begin(), Fire_List.end());
    // Each fire loses one Duration per turn. A fire on a cell with an interaction code damages
    // that tile's object by 6 to 10 each turn. When Duration reaches 0, the burning flag is
    // cleared, fire light is cleared unless the cell lights itself, and the fire leaves Fire_List.
    for (const auto& fire : fires) {
        --fire->Duration;
        TTile* cell = Get_Tile(fire->Tile);
        if (cell && cell->Tile_Code > 0) {
            const float amount = static_cast<float>(plat::Rules_Random().Int(1, 5) + 5);
            Damage_Object(TTInfo::Get(fire->Tile), amount, OBJECT_DAMAGE_FIRE);
        }
        if (fire->Duration > 0) continue;
        if ((cell = Get_Tile(fire->Tile)) != nullptr) {
            if (!Lit_By_Its_Object(*cell)) Bit_Clear(cell->Light, LIGHT_FIRE);
            Bit_Clear(cell->Flag, FLAG_BURNING);
        }
        Fire_List.remove(fire);
    }
}

void Count_Down_Effects(TEntity& player, int turn) {
    for (int n = 1; n <= Effect_Count; ++n) {
        int& left = player.Effect[static_cast<std::size_t>(n)];
        if (left <= 0) continue;
        // Poison counts down only on turns that are multiples of 8, with 1 trauma each time, so a
        // poison of 3 lasts about 24 turns. Every other effect loses one per turn.
        if (n == EFFECT_POISON) {
            if (turn % Poison_Interval != 0) continue;
            player.Trauma(1, TRAUMA_POISON, 0);
        }
        --left;
        // Remove_Effect runs once, on the turn the count reaches exactly 0.
        if (left == 0) player.Remove_Effect(n);
    }
}

void Regenerate(TEntity& player, int turn) {
    if (Bit_Test(player.FLAG_AILMENT, AILMENT_CURSE)) return;
    // Each disease bit adds 40 to both periods. With no disease, END 10 and Survival 5, hp_period
    // = 1 + 60 - 10 - 5 = 46, so 1 HP comes every 46th turn. One disease makes it 86. Neither
    // period goes below 3 before the Druide factor.
    int c = 1;
    for (int bit = 1; bit <= 6; ++bit)
        if (Bit_Test(player.FLAG_AILMENT, bit)) c += 40;
    int hp_period = c + 60 - player.NET_ATT[ATT_END] - player.NET_SKILL[Survival];
    int mp_period = c + 40 - player.NET_ATT[ATT_PER] - player.NET_SKILL[Meditation];
    if (hp_period < 3) hp_period = 3;
    if (mp_period < 3) mp_period = 3;
    // A Druide's periods shrink to 0.6 outdoors and grow by half indoors.
    if (player.Axiom == "Druide") {
        const float factor = Sys->Map_Outdoors != 0 ? 0.6f : 1.5f;
        hp_period = plat::Mul_Trunc(hp_period, factor);
        mp_period = plat::Mul_Trunc(mp_period, factor);
    }
    if (turn % hp_period == 0 && player.Current_HP < player.MAX_HP) player.Heal(1, 1);
    if (turn % mp_period == 0 && player.Current_MP < player.MAX_MP) ++player.Current_MP;
}

void Burn_Torch(TEntity& player) {
    if (!Bit_Test(player.Light, LIGHT_TORCH)) return;
    // Torch_Time counts lit turns. At the 300th, one torch is used up, the counter restarts and
    // the torch goes out.
    if (++player.Torch_Time < Torch_Burn_Turns) return;
    Add_Message("Vous utilisz une torche. ", LOG_YELLOW);
    --player.Torches;
    player.Torch_Time = 0;
    player.TorchOff();
}

void Burn_Lamp(TEntity& player) {
    const TItemPtr& lamp = Inventory[SLOT_OFF_HAND];
    if (!lamp || lamp->Description != Item_Name::Lamp) return;
    // A lamp in the off hand loses one charge every turn. It goes dark only on the turn the count
    // lands exactly on 0.
    --lamp->Charges;
    if (lamp->Charges == 0) {
        Add_Message("Votre lampe n'a plus d'huile.   ", LOG_YELLOW);
        Play_Sound("SFX_TorchOff");
        Bit_Clear(player.Light, LIGHT_LAMP);
        player.Adjust_Light();
        Update_Gear_Overlays();
    } else if (lamp->Charges < 0) {
        lamp->Charges = 0;  // an empty lamp says so once
    }
}

void Upkeep_Player(TEntity& player, int turn) {
    Count_Down_Effects(player, turn);
    Regenerate(player, turn);
    Burn_Torch(player);
    Burn_Lamp(player);
    const TTile* floor = Get_Tile(player.Tile);
    if (floor && Bit_Test(floor->Flag, FLAG_BURNING)) player.Trauma(5, TRAUMA_FIRE, 0);
    // Cleared on every upkeep, after the player's other rules have run.
    player.CommitedCrime = 0;
}

}  // namespace

void Advance_Turn(int n) {
    TSystem& sys = *Sys;
    sys.TGTurns += n;
    // Cycle is the minute of the day, 0 to 1439. TGDays rises only when TGTurns lands exactly on a
    // multiple of 1440. DayPhase uses integer division, so cycle 1000 gives 250.
    sys.Cycle = sys.TGTurns % Turns_Per_Day;
    if (sys.Cycle == 0) ++sys.TGDays;
    sys.DayPhase = static_cast<float>(sys.Cycle / 4);

    // Fires burn first, so a fire that goes out this turn has already cleared FLAG_BURNING before
    // Upkeep_Player tests the player's floor.
    Burn_Fires();
    // The rules below may replace Player (a death ends the game), so hold it.
    if (const TEntityPtr player = Player) Upkeep_Player(*player, sys.TGTurns);
    // The map colour is updated last, after DayPhase has changed.
    sys.Update_Map_Color();
}
