// Beginning and ending timed effects (Apply_Effect, Remove_Effect).
#include "rules/effects.h"

#include <algorithm>
#include <string>

#include "core/helpers.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "platform/random.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/spells.h"

namespace {

// Gives 0 when there is no player, so the bubble, the blessing's light and the map-sense wave then
// appear at tile 0.
int Player_Tile() { return Player ? Player->Tile : 0; }

// The light bits of effects 6 and 7 and the haste's rounds are the
// player's, whoever gets the effect.
void Light_Player(int bit) {
    // Sets the bit in the player's Light, not this actor's. It does nothing when there is no
    // player.
    if (Player) Bit_Set(Player->Light, bit);
}

}  // namespace

int TEntity::Apply_Effect(int n, int level) {
    // What most effects do: the turns, the level where it is kept, the line,
    // a look on the actor's tile (none without a name) and a sound.
    const auto start = [&](int turns, bool keep_level, const std::string& line, int style, const char* look,
                           int variant, const char* sound) {
        // The counter is overwritten, not added to, so a second cast restarts the effect. For
        // example, night vision at level 2 gives 140 turns whatever was left.
        Effect[static_cast<std::size_t>(n)] = turns;
        // When the level is not kept, Effect_Level[n] keeps whatever value it held before.
        if (keep_level) Effect_Level[static_cast<std::size_t>(n)] = level;
        Add_Message(line, style);
        if (look) Spawn_Effect(look, Tile, variant);
        if (sound) Play_Sound(sound);
    };
    // Effects that end each other: the one running is ended with a red line.
    const auto end_other = [&](int other, const char* line) {
        // When the other effect is not running, there is no line and nothing changes.
        if (Effect[static_cast<std::size_t>(other)] == 0) return;
        Add_Message(line, LOG_RED);
        Effect[static_cast<std::size_t>(other)] = 0;
        Effect_Level[static_cast<std::size_t>(other)] = 0;
    };
    // Only the enchanted and flaming weapon lines use this. A level of 3 shows "6".
    const std::string bonus = std::to_string(2 * level);

    switch (n) {
        case EFFECT_MISSILE_SHIELD:
            // The shield lasts as many turns as the level.
            start(level, false, "Une bulle d'air dense vous entoure, vous protégeant des projectiles. ", LOG_BLUE, nullptr, 0, "SFX_Deflect");
            Spawn_Effect("Bulle", Player_Tile(), 0);
            break;
        case EFFECT_POISON:
            // The roll must beat the resistance. With NET_TOX_RESIST 30, rolls of 31 to 100
            // poison, a 70% chance. A resistance of 100 or more never poisons.
            if (plat::Rules_Random().Int(1, 100) > NET_TOX_RESIST) {
                int& poison = Effect[EFFECT_POISON];
                // The line is chosen before the dose is added, so only the first dose gets the
                // yellow line.
                if (poison == 0)
                    Add_Message("[Anti-toxines : ÉCHEC !]  " + Name + " a été empoisonné !", LOG_YELLOW);
                else
                    Add_Message("[Anti-toxines : ÉCHEC !]  " + Name + " encore plus empoisonné !  ", LOG_RED);
                // Unlike the other effects, poison adds up. The counter is the amount of poison,
                // not a fixed run of turns.
                poison += level;
                // The check uses the total. For example, with MAX_HP 40, poison 35 plus a level of
                // 10 makes 45, so the warning shows.
                if (poison > MAX_HP) Add_Message(Name + " mortellement empoisonné", LOG_RED);
                Spawn_Effect("Blood", Tile, 1);
            } else {
                Add_Message("[Anti-toxines : RÉUSSIE !] " + Name + " a résisté aux effets du poison !   ", LOG_WHITE);
            }
            break;
        case EFFECT_ENCHANTED_WEAPON:
            // The run is always 50 turns, but the level is kept, since the bonus damage follows
            // it.
            start(50, true, "Les armes en main produisent un effet supplémentaire" + bonus + " points de dégâts.       ", LOG_WHITE, "Douche", 2, "SFX_Chimes");
            break;
        case EFFECT_NIGHT_VISION:
            start(70 * level, false, "Votre vue est devenue hypersensible à l'obscurité.   ", LOG_BLUE, "Feu !", 3, "SFX_Positive");
            // The bit goes to the player whoever gets the effect, but Adjust_Light runs on this
            // actor.
            Light_Player(LIGHT_NIGHT_VISION);
            Adjust_Light();
            break;
        case EFFECT_MAGIC_FLAME:
            start(70 * level, false, "Une flamme flotte au-dessus de votre tête, illuminant votre environnement. ", LOG_BLUE, "Feu !", 3, "SFX_TorchOn");
            Light_Player(LIGHT_MAGIC_FLAME);
            Adjust_Light();
            break;
        case EFFECT_BLESSED:
            // The line is picked by this actor's own faith.
            start(100, true, Axiom == "Nefarious" ? "Les dieux vous ont temporairement accordé des compétences de combat accrues.      " : "Vous avez été béni et possédez temporairement des compétences de combat accrues.    ", LOG_BLUE, "Feu !", 4, "SFX_Bless");
            Spawn_Effect("Lumière !   ", Player_Tile(), 0);
            break;
        case EFFECT_HASTE:
            start(4 * level, false, "Vous avez l'impression d'avancer deux fois plus vite que le monde.  ", LOG_BLUE, "Lumière !  ", 4, "SFX_Haste");
            // The counter runs 4 × level turns, for example 12 at level 3. Remove_Effect later
            // puts this actor's RoundsPerTurn, not the player's, back to 1.
            if (Player) Player->RoundsPerTurn = 2;
            break;
        case EFFECT_STRENGTH:
            start(160, true, "Vous avez la force et de la puissance. ", LOG_BLUE, "Lumière !  ", 1, "SFX_Compress");
            break;
        case EFFECT_INVISIBLE:
            start(5 * level, false, "Vous êtes invisible ! ", LOG_BLUE, "Feu !", 4, "SFX_Compress");
            // Every actor that targets this one drops its target here. Each must then pick a
            // target again through Find_Target.
            for (const TEntityPtr& e : Entity_List)
                if (e->Attk_Entity.get() == this) e->Attk_Entity.reset();
            break;
        case EFFECT_HARD_SKIN:
            // The running stoneskin ends first, so its red line appears before the new effect's
            // line.
            end_other(EFFECT_STONESKIN, "Votre protection 'Cuirasse' est neutralisée");
            start(100, true, "Votre chair devient dure et épaisse comme du cuir.  ", LOG_BLUE, "Feu !", 1, "sfx_entangle");
            break;
        case EFFECT_AGILITY:
            start(160, true, "Vous êtes plus agile et plus rapide.", LOG_BLUE, "Lumière !  ", 4, "SFX_Haste");
            break;
        case EFFECT_MAP_SENSE: {
            // The line shows the same 10 × level turns that the counter gets.
            start(10 * level, true, "Vos compétences en cartographie se sont bien aaméliorées.    " + std::to_string(10 * level) + " tours.", LOG_BLUE, nullptr, 0,
                  "SFX_Ping");
            // The wave is as wide as the spell cast; outside a cast (a
            // script, an item) the level given stands for it.
            int wave = Active_Spell ? Active_Spell->Level : 0;
            // A wave of variant 0 would have no length and fade by 1 / 0, so a potion's wave would never show.
            if (wave == 0) wave = std::clamp(level, 1, 6);
            // The wave width is clamped to 1 to 6. For example, a potion of level 9 outside a cast
            // gives 6, and level 0 gives 1.
            Spawn_Effect("Sonic", Player_Tile(), wave);
            // This call does not depend on the level or on whether the actor is the player, so it
            // also runs where the call at the end is skipped.
            Update_Stats();
            break;
        }
        case EFFECT_STONESKIN:
            end_other(EFFECT_HARD_SKIN, "La protection 'Peau Dure' a été neutralisée. ");
            start(160, true, "La peau est dure comme la pierre et vous restez toujours léger et agile.", LOG_BLUE, "Feu !", 1, "sfx_entangle");
            break;
        case EFFECT_PRECISION:
            start(100, true, "Vous avez un sens accru de la précision.               ", LOG_BLUE, "Feu !", 1, "SFX_Positive");
            break;
        case EFFECT_PARALYSED:  // the caller sets the counter
            // Only the line is shown. The counter and its level stay as they were.
            Add_Message("Vous êtes paralysé et ne pouvez faire aucune action. Appuyez [ESPACE] pour passer. ", LOG_WHITE);
            break;
        case EFFECT_FLAMING_WEAPON:
            start(50, true, "Les armes en main produisent un effet supplémentaire" + bonus + " dégâts de feu.        ", LOG_WHITE, "Douche", 2, "SFX_Chimes");
            break;
        case EFFECT_ELEMENT_WARD:
            start(50, true, "Les éléments tels que le feu, le froid et l'électricité, augmentent.             ", LOG_BLUE, "Feu !", 4, "SFX_Compress");
            break;
        case EFFECT_CAMOUFLAGE:
            start(20 * level, false, "Vous êtes plus difficile pour vos ennemis de vous prendre pour cible.                ", LOG_BLUE, "Feu !", 2, "SFX_Compress");
            break;
        case EFFECT_HEAT_SIGHT:
            start(40 * level, false, "Vous voyez les créatures dans l'infrarouge.        ", LOG_BLUE, "Feu !", 3, "SFX_Positive");
            break;
        case EFFECT_OFF_BALANCE:
            // Passing no sound to start leaves the slip sound to Play_Sound_At, which plays it at
            // the actor's own tile.
            start(1, false, Name + " déséquilibré pendant un tour.", LOG_BLUE, "Ébété  ", 0, nullptr);
            Play_Sound_At("sfx_slip", Tile);
            break;
        case EFFECT_MANA_ECONOMY:
            // The run is always 10 turns, whatever the level.
            start(10, false, "Pendant 10 tours, les sorts utilisent la moitié du mana habituel.           ", LOG_BLUE, "Feu !", 2, "SFX_Positive");
            break;
        case EFFECT_GREATER_PROTECTION:
            start(120, false, "Vous avez un niveau de protection accru contre les poisons, les maladies, et la magie.        ", LOG_BLUE, "Lumière !  ", 2, "SFX_Compress");
            break;
        default:  // 1, 5, 14, 19 and 27 to 34: their causes set the counters
            break;
    }
    // A negative level (the grave amulet's flame, from Update_Stats itself)
    // leaves the statistics alone.
    if (level >= 0 && this == Player.get()) Update_Stats();
    // Every effect number, including the ones ignored by the switch, returns 0.
    return 0;
}

int TEntity::Remove_Effect(int n) {
    // None of the cases touches the Effect counters, which the caller resets.
    switch (n) {
        case EFFECT_NIGHT_VISION:
            // Night vision clears the player's bit, since Apply_Effect set it there.
            if (Player) Bit_Clear(Player->Light, LIGHT_NIGHT_VISION);
            Adjust_Light();
            break;
        case EFFECT_MAGIC_FLAME:
            // The magic flame clears this actor's own bit, even though Apply_Effect set it on the
            // player.
            Bit_Clear(Light, LIGHT_MAGIC_FLAME);
            Adjust_Light();
            break;
        case EFFECT_HASTE:
            RoundsPerTurn = 1;
            break;
        case EFFECT_POISON:
            // Ending poison only prints this line and does not run Update_Stats.
            Add_Message("Vous avez neutralisé les toxines présentes dans votre corps.           ", LOG_GREEN);
            break;
        default:
            // Every effect without a case of its own recomputes the statistics, whether or not it
            // changed any.
            Update_Stats();
            break;
    }
    return 0;
}
