// Monster_Special_Attack: the spell of a casting creature or person lands.
#include "core/helpers.h"
#include "core/sound_engine.h"
#include "interface/globals.h"  // Spawn_Effect, with the tile effects
#include "rules/combat.h"

namespace {

constexpr int DAMAGE_FIRE = 1;
constexpr int DAMAGE_COLD = 2;
constexpr int DAMAGE_MAGIC = 4;

// A burst of light and boiling flesh (the priests' spell).
void Smite(TEntity& t, int dice) {
    Spawn_Effect("Colored Smoke", t.Tile, 4);
    Spawn_Effect("Lumière !   ", t.Tile, 0);
    Play_Sound_At("sfx_fleshboil", t.Tile);
    t.Trauma(Roll_Dice(dice, 3, 6), DAMAGE_MAGIC, 0);
}

// A fire bolt: the damage first, then its burst and roar.
void Fire_Bolt(TEntity& t, int dice, int lo, int hi) {
    t.Trauma(Roll_Dice(dice, lo, hi), DAMAGE_FIRE, 1);
    Spawn_Effect("Fireball", t.Tile, 0);
    Play_Sound_At("SFX_Fire_Rush", t.Tile);
}

// A frost bolt: smoke and frost, the damage, then the freezing sound.
void Frost_Bolt(TEntity& t, int dice, int lo, int hi) {
    Spawn_Effect("Colored Smoke", t.Tile, 6);
    Spawn_Effect("Froid", t.Tile, 0);
    t.Trauma(Roll_Dice(dice, lo, hi), DAMAGE_COLD, 1);
    Play_Sound_At("SFX_Freeze", t.Tile);
}

}  // namespace

int Monster_Special_Attack(const TEntityPtr& attacker, const TEntityPtr& target) {
    if (!attacker || !target) return 0;
    TEntity& t = *target;
    switch (attacker->ID) {
        case 15:
            Spawn_Effect("MagSparks", t.Tile, 0);
            Play_Sound_At("energy", t.Tile);
            t.Trauma(Rand(8, 15), DAMAGE_MAGIC, 0);
            break;
        case 52: Smite(t, 3); break;
        case 75: Smite(t, 6); break;
        case 80: Fire_Bolt(t, 2, 3, 6); break;
        case 83: Frost_Bolt(t, 5, 6, 11); break;
        case 84:
        case 94: Fire_Bolt(t, 3, 4, 8); break;
        case 87: Frost_Bolt(t, 3, 4, 8); break;
        default: break;
    }
    return 0;
}
