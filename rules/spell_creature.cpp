// Spells on one creature: the target picked when the cast began.
#include <algorithm>

#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "platform/audio.h"
#include "rules/effects.h"
#include "rules/globals.h"
#include "rules/hazards.h"
#include "rules/spell_effects.h"

namespace {

// Indexes into a creature's Effect array.
constexpr int Effect_Stunned_Poison = 3;
constexpr int Effect_Held = 5;
constexpr int Effect_Charmed = 14;
constexpr int Effect_Fear = 19;
constexpr int Damage_Physical = 0;
constexpr int Damage_Fire = 1;
constexpr int Damage_Cold = 2;
constexpr int Damage_Magic = 4;
constexpr int Touch_Reach = 53;  // "Canal" reaches below this distance

// The target creature, or the refusal: the text in style 1 and a sound.
TEntity* Target(TSpell& spell, const std::string& refusal, const std::string& sound) {
    // Returns a raw pointer into spell.XEntity; spells that deal damage take their own TEntityPtr
    // copy instead.
    if (spell.XEntity) return spell.XEntity.get();
    Add_Message(refusal, LOG_YELLOW);
    Play_Sound(sound);
    return nullptr;
}

const std::string Not_Living = "Ce sort doit être lancé à une créature vivante. ";
const std::string Spell_Fail = "SFX_Spellfail";

void Charm(TSpell& spell) {
    TEntity* c = Target(spell, Not_Living, Spell_Fail);
    if (!c) return;
    // Resists when the 1–100 roll falls below its magic resistance; a resistance of 0 never
    // resists.
    if (Rand(1, 100) < c->NET_MAG_RESIST) {
        Add_Message("[Effet Anti-magie RÉUSSI.] " + c->Name + " a échappé au charme !     ", LOG_WHITE);
        return;
    }
    // MAX_HP / 12 must be under the level: 30 HP gives 2, so level 3 charms it. The creature turns
    // friendly, drops its attack target and is charmed for 50.
    if (c->MAX_HP / 12 < spell.Level) {
        Spawn_Effect("Feu !", spell.XTile, 1);
        Spawn_Effect("Douche", spell.XTile, 2);
        Play_Sound("SFX_positive");
        c->Alignment = 1;
        c->Attk_Entity.reset();
        c->Effect[Effect_Charmed] = 50;
        Add_Message("[Effet Anti-magie ÉCHEC.] " + c->Name + " est ensorcelé et prend votre défense un moment.  ", LOG_WHITE);
    } else if (c->MAX_HP <= 72) {
        Add_Message("Cette cible n'a pas été ensorcelée, mais elle pourrait l'être avec un sort de niveau supérieur.i ", LOG_YELLOW);
    } else {
        Add_Message("Cette cible semble ne pas être affectée.          ", LOG_RED);
    }
}

void Dazzle(TSpell& spell) {
    TEntity* c = Target(spell, Not_Living, Spell_Fail);
    if (!c) return;
    Spawn_Effect("Port", spell.XTile, 0);
    Play_Sound_At("SFX_Chimes", spell.XTile);
    // Fear only when MAX_HP is under 5 plus 5 per level, so level 2 frightens below 15; a stronger
    // target gets no message.
    if (c->MAX_HP < 5 + 5 * spell.Level) c->Effect[Effect_Fear] = 50;
}

void Freeze(TSpell& spell) {
    if (!Target(spell, "Ce sort n'a pas d'effet sur les objets. Essayez de le lancer à une créature en vie.", Spell_Fail)) return;
    // A shared copy of the target keeps it alive through the blow and the later Crime_Mark.
    const TEntityPtr c = spell.XEntity;
    Spawn_Effect("Colored Smoke", spell.XTile, 6);
    Spawn_Effect("Froid", spell.XTile, 0);
    const int d = Level_Roll(spell, 5, 8);
    Turn_Hostile(*c);
    // Hostility is set before the damage, and the crime is marked after it.
    Hurt_By_Player(c, d, Damage_Cold);
    Play_Sound_At("SFX_Freeze", spell.XTile);
    Crime_Mark(*c);
}

void Entangle(TSpell& spell) {
    if (!spell.XEntity) {
        Add_Message(Not_Living, LOG_YELLOW);
        // The refusal here plays Notice_Sound directly, not the spell-fail sound that Target uses.
        plat::Play(Notice_Sound);
        return;
    }
    TEntity& c = *spell.XEntity;
    Play_Sound_At("SFX_Entangle", c.Tile);
    Spawn_Effect("Feu !", spell.XTile, 2);
    if (c.MAX_HP / 12 < spell.Level) {
        // Held for four per level: 20 at level 5.
        c.Effect[Effect_Held] = spell.Level * 4;
        Add_Message("Les mauvaises herbes emmêlent votre cible et l'immobilisent temporairement.", LOG_WHITE);
        c.Attk_Entity.reset();
    } else if (c.MAX_HP < 72) {
        Add_Message("La cible n'a pas été affectée, mais elle pourrait l'être si le sort était lancé à un niveau supérieur. ", LOG_YELLOW);
    } else {
        Add_Message("La cible est trop puissante pour être affectée. ", LOG_RED);
    }
}

void Boil(TSpell& spell) {
    if (!Target(spell, Not_Living, Spell_Fail)) return;
    const TEntityPtr c = spell.XEntity;
    const int d = Level_Roll(spell, 2, 4);
    Spawn_Effect("Colored Smoke", c->Tile, 4);
    Spawn_Effect("Lumière !   ", c->Tile, 0);
    Turn_Hostile_With_Crime(*c);
    Hurt_By_Player(c, d, Damage_Magic);
    Play_Sound_At("SFX_Fleshboil", c->Tile);
}

void Poison_Spray(TSpell& spell) {
    if (!Target(spell, Not_Living, Spell_Fail)) return;
    const TEntityPtr c = spell.XEntity;
    // No damage and no crime mark; the effect argument is ten per level.
    c->Apply_Effect(Effect_Stunned_Poison, spell.Level * 10);
    Turn_Hostile(*c);
    Spawn_Effect("Colored Smoke", c->Tile, 1);
    Play_Sound_At("SFX_Poison", c->Tile);
}

void Channel(TSpell& spell) {
    if (!Target(spell, Not_Living, Spell_Fail)) return;
    const TEntityPtr c = spell.XEntity;
    // The player must stand nearer than Touch_Reach to the target, or nothing is done.
    if (Tile_Distance(Player->Tile, c->Tile) >= Touch_Reach) {
        Add_Message("La cible est hors de portée de votre arme. Vous devez vous rapprocher d'elle ou lancez un sort.              ", LOG_YELLOW);
        Play_Sound(Spell_Fail);
        return;
    }
    const int d = Level_Roll(spell, 6, 10);
    Turn_Hostile_With_Crime(*c);
    Hurt_By_Player(c, d, Damage_Magic);
    Spawn_Effect("Feu !", c->Tile, 1);
}

void Rot(TSpell& spell) {
    if (!Target(spell, Not_Living, Spell_Fail)) return;
    const TEntityPtr c = spell.XEntity;
    const int d = Level_Roll(spell, 5, 7);
    Play_Sound_At("SFX_Entangle", spell.XTile);
    Spawn_Effect("Feu !", spell.XTile, 1);
    Turn_Hostile_With_Crime(*c);
    Hurt_By_Player(c, d, Damage_Magic);
}

void Turn_Undead(TSpell& spell) {
    if (!Target(spell, "Ce sort n'a aucun effet aux objets inanimés. ", Spell_Fail)) return;
    const TEntityPtr c = spell.XEntity;
    // Only creatures named Cadavre or Ossature are affected; any other target gets nothing and no
    // message.
    if (c->Name != "Cadavre" && c->Name != "Ossature") return;
    // Success chance by clamped level: 60% at 1, 80% at 2, certain from 3.
    constexpr int Chance[7] = {0, 60, 80, 100, 100, 100, 100};
    const int level = std::clamp(spell.Level, 1, 6);
    if (Rand(1, 100) > Chance[level]) {
        Add_Message("[Anti-divin RÉUSSITE !] Le " + c->Name + " semble avoir annulé l'effet de votre demi-tour.  ", LOG_RED);
        Play_Sound("SFX_Negative");
        return;
    }
    int extra = 0;
    // Extra damage is 1–10 at level 4, 6–15 at level 5 and 11–25 at level 6; it goes through
    // Trauma directly, not Hurt_By_Player.
    if (level == 4) extra = Rand(1, 10);
    if (level == 5) extra = Rand(1, 10) + 5;
    if (level == 6) extra = Rand(1, 15) + 10;
    Add_Message("[ÉCHEC contre le divin !] Le " + c->Name + " flees!", LOG_WHITE);
    Play_Sound("SFX_Level2");
    Spawn_Effect("Lumière !  ", Player->Tile, 1);
    c->Effect[Effect_Fear] = 80;
    Spawn_Effect("Feu !", spell.XTile, 2);
    if (extra > 0) c->Trauma(extra, Damage_Physical, 0);
}

void Flames(TSpell& spell) {
    // Works on a creature, an object or both on the target; with neither, only the effect and the
    // sound happen.
    const int d = Level_Roll(spell, 2, 4);
    Spawn_Effect("Fireball", spell.XTile, 0);
    if (const TEntityPtr c = spell.XEntity) {
        Hurt_By_Player(c, d, Damage_Fire);
        Turn_Hostile_With_Crime(*c);
    }
    if (spell.XObj) {
        Damage_Object(spell.XObj, static_cast<float>(d), 3);
        Object_Script_Step(spell);
    }
    Play_Sound_At("SFX_Fire_Rush", spell.XTile);
    // Casting reveals a hidden player.
    Player->FLAG_HIDDEN = 0;
}

void Fireball(TSpell& spell) {
    // Damage is rolled and the sound played even for a script's cast, which then returns before
    // striking.
    const int d = Level_Roll(spell, 4, 7);
    Play_Sound("Fire_Burst");
    if (spell.XTile == 0) return;  // a script's cast has no tile to strike
    if (spell.XEntity) Turn_Hostile_With_Crime(*spell.XEntity);
    Object_Script_Step(spell);
    Player->FLAG_HIDDEN = 0;
    // Explosion deals the damage at the tile; the target creature's hostility is set before it.
    Explosion(spell.XTile, d);
}

}  // namespace

// Built once on first call; Find_Effect tries it after the caster table.
const std::vector<TSpell_Effect>& Creature_Spell_Effects() {
    static const std::vector<TSpell_Effect> table = {
        {"Charm", Charm},         {"Éblouissement", Dazzle}, {"Congélation", Freeze}, {"Entraver", Entangle},
        {"Bouillir", Boil},       {"Poison Spray", Poison_Spray}, {"Canal", Channel}, {"Pourriture", Rot},
        {"Mort-Vivant", Turn_Undead}, {"Flammes", Flames},  {"Fireball", Fireball},
    };
    return table;
}
