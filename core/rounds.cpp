#include "core/rounds.h"

#include <array>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "platform/random.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

constexpr int Move_Silently = 13;  // skill number
constexpr int Light_Armour_Skill = 4;
constexpr int Heavy_Armour_Skill = 5;

// The armour the player wears on torso, legs and feet makes him louder:
// heavy armour anywhere wins over light armour.
float Armour_Noise_Factor() {
    bool light = false;
    for (int slot : {SLOT_TORSO, SLOT_LEGS, SLOT_FEET}) {
        const TItemPtr& item = Inventory[static_cast<std::size_t>(slot)];
        if (!item) continue;
        if (item->Skill_Req == Heavy_Armour_Skill) return 1.3f;
        if (item->Skill_Req == Light_Armour_Skill) light = true;
    }
    return light ? 1.15f : 1.0f;
}

struct Noise {
    int base;    // pixels, before the armour factor
    int per_skill;  // pixels less per point of Move Silently
};

// By the player's last action; a zero base leaves the radius unchanged.
constexpr std::array<Noise, 8> Noise_By_Action{{
    {0, 0},      // 0
    {80, 3},     // 1 waited or handled a container
    {300, 13},   // 2 walked
    {450, 13},   // 3 melee
    {150, 13},   // 4 threw
    {300, 13},   // 5 shot a bow
    {0, 0},      // 6
    {400, 13},   // 7 cast
}};

void Set_Noise_Range(TEntity& player) {
    const int action = player.ActionLastTurn;
    if (action < 0 || action >= static_cast<int>(Noise_By_Action.size())) return;
    const Noise& noise = Noise_By_Action[static_cast<std::size_t>(action)];
    if (noise.base == 0) return;
    player.NoiseRange = plat::Mul_Trunc(noise.base, Armour_Noise_Factor()) -
                        noise.per_skill * player.NET_SKILL[Move_Silently];
}

}  // namespace

void End_Round() {
    TSystem& sys = *Sys;
    ++sys.RoundCount;
    if (sys.STAGE == 1) {
        const int rounds = Player->RoundsPerTurn;
        const bool world_turn = rounds == 1 || (rounds == 2 && sys.RoundCount == 2) ||
                                (rounds == 3 && sys.RoundCount == 3);
        if (world_turn) {
            sys.STAGE = 2;
            Set_Noise_Range(*Player);
        }
    } else if (sys.STAGE == 2) {
        Advance_Turn(1);
        sys.STAGE = 1;
        sys.RoundCount = 0;
    }
}
