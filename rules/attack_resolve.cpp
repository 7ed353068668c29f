// Resolve_Attack: one blow or missile between two actors, from the hit
// chance to the defender's retaliation.
#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"  // Spawn_Effect, with the tile effects
#include "platform/random.h"
#include "rules/combat.h"
#include "rules/globals.h"

namespace {

// Effects (Effect index) the attack reads.
constexpr int EFFECT_STUNNED = 1;
constexpr int EFFECT_SHIELD = 2;
constexpr int EFFECT_POISON = 3;
constexpr int EFFECT_ENCHANTED_WEAPON = 4;
constexpr int EFFECT_HELD = 5;
constexpr int EFFECT_INVISIBLE = 11;
constexpr int EFFECT_PARALYSED = 18;
constexpr int EFFECT_FLAMING_WEAPON = 20;
constexpr int EFFECT_CAMOUFLAGED = 22;
constexpr int EFFECT_DARK_SIGHT = 23;
constexpr int EFFECT_OFF_BALANCE = 24;

constexpr int AILMENT_BLINDNESS = 3;
constexpr int AILMENT_CURSE = 7;
constexpr int SKILL_DODGE = 8;
constexpr int SKILL_HIDE = 9;
constexpr int SKILL_UNARMED = 18;
constexpr int ETHEREAL_ID = 20;
constexpr int DAMAGE_PHYSICAL = 0;
constexpr int DAMAGE_MAGIC = 4;
constexpr int ABILITY_MAGIC_BLOW = 3;

// The hit chance's modifiers, in the order they apply: each that holds for
// this pair multiplies the chance by its single-precision factor (then
// truncated) and adds its label to the impact text.
int Apply_Modifiers(const TEntity& a, const TEntity& d, int chance, std::string& impact) {
    const auto apply = [&](bool holds, float factor, const char* label) {
        if (!holds) return;
        chance = plat::Mul_Trunc(chance, factor);
        impact += label;
    };
    apply(d.Effect[EFFECT_STUNNED] > 0, 2.0f, ", Cible étourdie");
    apply(d.Effect[EFFECT_OFF_BALANCE] > 0, 1.5f, ", Cible en décalage ");
    apply(d.Effect[EFFECT_HELD] > 0, 1.5f, ", Cible empêtrée  ");
    apply(d.Effect[EFFECT_INVISIBLE] > 0, 0.1f, ", Cible invisible ");
    apply(d.Effect[EFFECT_CAMOUFLAGED] > 0, 0.6f, ", Cible camouflée   ");
    apply(a.Range > 60 && a.Attk_Range < 60 && a.Action == ACTION_BOW, 0.6f, ", Tir d'arc à bout portant ");
    apply(a.Attk_Range > 325 && a.Attk_Range < 450, 0.75f, ", Longue portée    ");
    apply(a.Attk_Range > 450, 0.4f, ", Attaque très longue portée ");
    apply(Bit_Test(a.FLAG_AILMENT, AILMENT_BLINDNESS) != 0, 0.6f, ", Cécité partielle ");
    // Darkness hides the defender from those who cannot see in it.
    const bool sees_dark = a.Effect[EFFECT_DARK_SIGHT] != 0 || a.ID == 15 || a.ID == 20;
    apply(!sees_dark && d.Lum > 30 && d.Lum < 50, 0.8f, ", Cible partiellement dissimulée        ");
    apply(!sees_dark && d.Lum < 31, 0.5f, ", Cible dissimulée par l'obscurité.   ");
    return chance;
}

// The hit sound of a sound class 1 to 10 (none for others), at the
// defender's tile, or at the attacker's for class 10.
void Play_Hit_Sound(const TEntity& a, const TEntity& d) {
    switch (a.SND_HITMISS) {
        case 1: {
            const int k = Rand(1, 3);
            Play_Sound_At(k == 1 ? "combat_hit1" : k == 2 ? "combat_hit2" : "combat_hit3", d.Tile);
            break;
        }
        case 2:
        case 4:
            Play_Sound_At(Rand(1, 2) == 1 ? "combat_hit5" : "combat_hit6", d.Tile);
            break;
        case 3: Play_Sound_At("combat_arrow_hit", d.Tile); break;
        case 5: Play_Sound_At("SFX_Fleshboil", d.Tile); break;
        case 6: Play_Sound_At("energy", d.Tile); break;
        case 7: Play_Sound_At("sfx_blast1", d.Tile); break;
        case 8: Play_Sound_At("sfx_freeze", d.Tile); break;
        case 9: Play_Sound_At("sfx_bite", d.Tile); break;
        case 10: Play_Sound_At("sfx_polthit", a.Tile); break;
        default: break;
    }
}

// The sound of a blow that did not land, by sound class.
void Play_Miss_Sound(const TEntity& a, const TEntity& d) {
    switch (a.SND_HITMISS) {
        case 1: Play_Sound_At(Rand(1, 2) == 1 ? "combat_sword_miss1" : "combat_sword_miss2", d.Tile); break;
        case 3: Play_Sound_At("combat_range_miss", d.Tile); break;
        default: Play_Sound_At("combat_miss", d.Tile); break;
    }
}

// Hitting a friendly or turned actor is a crime, landed or not.
void Crime(const TEntity& a, TEntity& d) {
    if (&a != Player.get() || d.Alignment <= 0) return;
    Player->CommitedCrime = 1;
    d.Alignment = 2;
    if (d.Mobility == 2) d.Mobility = 1;
}

// The skill a player's blow rolls its critical against: the weapon's skill,
// bare hands the unarmed skill; a weapon that names no skill has none.
int Critical_Skill(const TEntity& player) {
    if (Slot_Is_Empty(SLOT_WEAPON)) return player.NET_SKILL[SKILL_UNARMED];
    const int skill = Slot_Item(SLOT_WEAPON).Skill_Req;
    return skill >= 1 && skill <= 24 ? player.NET_SKILL[static_cast<std::size_t>(skill)] : 0;
}

// The extra damage of the "x2" bonuses: a stunned defender, a savage blow
// of the Nefarious, a critical blow. Each adds the rolled damage once more.
int Double_Damage(const TEntity& a, const TEntity& d, int t, bool by_player, int critical_skill) {
    int extra = 0;
    if (d.Effect[EFFECT_STUNNED] > 0) {
        extra = t;
        Add_Message("       [Cible étourdie, Dégâts x2]     ", by_player ? LOG_WHITE : LOG_YELLOW);
    }
    if (a.Axiom == "Nefarious" && Rand(1, 20) == 1) {
        extra += t;
        Add_Message("       [Attaque sauvage malveillante, Dégâts x2]", LOG_WHITE);
        Spawn_Effect("Power", d.Tile, 0);
        Play_Sound_At("sfx_power", d.Tile);
    }
    const bool critical = by_player ? Rand(1, 150) <= critical_skill : Rand(1, 30) == 1;
    if (critical) {
        Add_Message("       [Coups critique, Dégâts x2]   ", by_player ? LOG_WHITE : LOG_YELLOW);
        extra += t;
        Spawn_Effect("Power", d.Tile, 0);
        Play_Sound_At("sfx_power", d.Tile);
    }
    return extra;
}

// What the attacker's blow carries besides its damage.
void On_Hit(const TEntity& a, TEntity& d) {
    if (a.Effect[EFFECT_ENCHANTED_WEAPON] != 0) {
        Spawn_Effect("Feu !", d.Tile, 2);
        Play_Sound_At("energy", d.Tile);
    }
    if (a.Effect[EFFECT_FLAMING_WEAPON] != 0) {
        Spawn_Effect("Sparks", d.Tile, 2);
        Play_Sound_At("enk", d.Tile);
    }
    switch (a.Ability) {
        case 1:
            if (Rand(1, 3) == 1) d.Apply_Effect(EFFECT_POISON, 10 + Rand(1, 10));
            break;
        case 2:
            if (Rand(1, 3) != 1) break;
            if (Rand(1, 100) > d.NET_TOX_RESIST) {
                Add_Message("[Anti-toxines : ÉCHEC !]  " + d.Name + " est infecté de toxines paralysantes !", LOG_RED);
                d.Effect[EFFECT_PARALYSED] = 2 + Rand(1, 2);
                if (&d == Player.get()) Add_Message("Vous êtes paralysé et incapable de bouger !!! ", LOG_WHITE);
                Spawn_Effect("Blood", d.Tile, 1);
            } else {
                Add_Message("[Anti toxines : SUCCÈS !]   " + d.Name + " a reçu des toxines paralysantes, mais résiste à leurs effets !", LOG_GREEN);
            }
            break;
        case 3:
            if (Rand(1, 3) == 1 && &d == Player.get()) d.Catch_Disease(AILMENT_CURSE);
            break;
        case 4:
            if (Rand(1, 4) == 1) d.Apply_Effect(EFFECT_POISON, 40 + Rand(1, 20));
            break;
        case 5:
            if (Rand(1, 4) == 1) d.Catch_Disease(0);
            break;
        default:
            break;
    }
}

}  // namespace

int Resolve_Attack(const TEntityPtr& attacker, const TEntityPtr& defender) {
    if (!attacker || !defender) return 0;
    TEntity& a = *attacker;
    TEntity& d = *defender;
    // A defender that died meanwhile (a missile still in flight) is spared.
    if (d.Action == ACTION_DYING || d.Action == ACTION_NONE) return 0;
    Start_Combat_Music();

    const bool by_player = attacker == Player;
    const int style = by_player ? LOG_WHITE : LOG_YELLOW;
    int chance = 3 * a.NET_ToHit - 2 * d.NET_AR + 50;
    const int roll = Rand(1, 100);

    if (d.Effect[EFFECT_SHIELD] != 0 && a.Attk_Range > 60) {
        Play_Sound("SFX_Deflect");
        Add_Message("Le bouclier a dévié le projectile. ", LOG_GREEN);
        Spawn_Effect("Bulle", d.Tile, 0);
        return 0;
    }

    std::string impact;
    chance = std::clamp(Apply_Modifiers(a, d, chance, impact), 2, 98);
    Add_Message(a.Name + " attaque " + d.Name + ", Chance de toucher [" + std::to_string(chance) + "%]", style);

    if (d.Effect[EFFECT_PARALYSED] == 0 && d.SKILL[SKILL_DODGE] > 0 && a.Attk_Range < 60 &&
        Rand(1, 100) <= d.SKILL[SKILL_DODGE]) {
        Add_Message(d.Name + " a réussi à esquiver l'attaque !    ", style);
        a.Apply_Effect(EFFECT_OFF_BALANCE, 1);
        return 0;
    }
    if (!impact.empty()) Add_Message("[Impact] :  " + impact.substr(2), style);

    // The blow as it leaves the hand: spending the last arrow or thrown
    // weapon below empties its slot and recomputes the player, yet that
    // missile still flies with the weapon's damage, reach and skill.
    const int base_damage = a.Base_Damage;
    const int bonus_damage = a.Bonus_Damage;
    const int range = a.Range;
    const int critical_skill = by_player ? Critical_Skill(a) : 0;
    const bool armed = !Slot_Is_Empty(SLOT_WEAPON);

    // The player's arrow or thrown weapon is gone, hit or miss.
    if (by_player) {
        if (a.Action == ACTION_BOW) Use_Up_Item(SLOT_QUIVER);
        if (a.Action == ACTION_THROW) Use_Up_Item(SLOT_WEAPON);
    }

    if (d.ID == ETHEREAL_ID && bonus_damage == 0) {
        if (by_player) Add_Message("Votre attaque n'a aucun effet sur les créatures éthérées. Vous devez utiliser une arme ou un sort capable d'atteindre votre cible. ", LOG_RED);
        Play_Sound_At("combat_miss", d.Tile);
        return 0;
    }

    if (chance < roll) {
        const bool clean_miss = Rand(1, 2) == 1;
        Add_Message(clean_miss ? "       Rate!" : "       Coup porté sans aucun dégât.", style);
        if (range > 60) Spawn_Effect("Zut!", d.Tile, 0);
        if (clean_miss)
            Play_Miss_Sound(a, d);
        else if (a.SND_HITMISS != 10)
            Play_Hit_Sound(a, d);
        Crime(a, d);
        return 0;
    }

    if (by_player && a.FLAG_HIDDEN == 1 && Rand(1, a.SKILL[SKILL_HIDE]) == 1) {
        a.FLAG_HIDDEN = 0;
        Add_Message("On vous a vu vous cacher dans l'ombre ! ", LOG_RED);
    }

    int t = std::max(1, Rand(base_damage / 3, base_damage));
    std::string blow = "       Coup ! Dégâts de " + std::to_string(t);
    if (bonus_damage > 0) blow += "  [+" + std::to_string(bonus_damage) + "]";
    Add_Message(blow, style);
    t += bonus_damage;
    if (a.Effect[EFFECT_ENCHANTED_WEAPON] != 0 && armed) Add_Message("       [Bonus d'arme enchantée]", style);
    if (a.Effect[EFFECT_FLAMING_WEAPON] != 0 && armed) Add_Message("       [Bonus Arme enflammée]  ", style);

    t += Double_Damage(a, d, t, by_player, critical_skill);

    if (d.DamageRed > 0 && Rand(1, 100) < d.DamageRed) {
        t = plat::Mul_Trunc(t, 0.5f);
        Add_Message("       [Réduction des Dégâts de moitié]  ", LOG_WHITE);
    }
    d.Trauma(t, a.Ability == ABILITY_MAGIC_BLOW ? DAMAGE_MAGIC : DAMAGE_PHYSICAL, by_player ? 1 : 0);
    Play_Hit_Sound(a, d);
    On_Hit(a, d);
    Crime(a, d);

    // The defender turns on its attacker, or on a nearer one. The player
    // keeps his own target: his drawn arrow must not fly elsewhere.
    if (&d != Player.get()) {
        if (!d.Attk_Entity || a.Attk_Range < d.Attk_Range) d.Attk_Entity = attacker;
    }
    return 0;
}
