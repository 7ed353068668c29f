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
#include "rules/rules_pending.h"

namespace {

int Player_Tile() { return Player ? Player->Tile : 0; }

// The light bits of effects 6 and 7 and the haste's rounds are the
// player's, whoever gets the effect.
void Light_Player(int bit) {
    if (Player) Bit_Set(Player->Light, bit);
}

}  // namespace

int TEntity::Apply_Effect(int n, int level) {
    // The common steps of most effects: the turns, the level where kept, the
    // line, the effect on the actor's tile and the sound.
    const auto begin = [&](int turns, bool keep_level) {
        Effect[static_cast<std::size_t>(n)] = turns;
        if (keep_level) Effect_Level[static_cast<std::size_t>(n)] = level;
    };
    const auto show = [&](const char* name, int variant) { Spawn_Effect(name, Tile, variant); };

    switch (n) {
        case EFFECT_MISSILE_SHIELD:
            begin(level, false);
            Add_Message("Une bulle d'air dense vous entoure, vous protégeant des projectiles. ", LOG_BLUE);
            Spawn_Effect("Bulle", Player_Tile(), 0);
            Play_Sound("SFX_Deflect");
            break;
        case EFFECT_POISON:
            if (plat::Rules_Random().Int(1, 100) > NET_TOX_RESIST) {
                int& poison = Effect[EFFECT_POISON];
                if (poison == 0)
                    Add_Message("[Anti-toxines : ÉCHEC !]  " + Name + " a été empoisonné !", LOG_YELLOW);
                else
                    Add_Message("[Anti-toxines : ÉCHEC !]  " + Name + " encore plus empoisonné !  ", LOG_RED);
                poison += level;
                if (poison > MAX_HP) Add_Message(Name + " mortellement empoisonné", LOG_RED);
                show("Blood", 1);
            } else {
                Add_Message("[Anti-toxines : RÉUSSIE !] " + Name + " a résisté aux effets du poison !   ", LOG_WHITE);
            }
            break;
        case EFFECT_ENCHANTED_WEAPON:
            begin(50, true);
            Add_Message("Les armes en main produisent un effet supplémentaire" + std::to_string(2 * level) + " points de dégâts.       ", LOG_WHITE);
            show("Douche", 2);
            Play_Sound("SFX_Chimes");
            break;
        case EFFECT_NIGHT_VISION:
            begin(70 * level, false);
            Add_Message("Votre vue est devenue hypersensible à l'obscurité.   ", LOG_BLUE);
            show("Feu !", 3);
            Play_Sound("SFX_Positive");
            Light_Player(LIGHT_NIGHT_VISION);
            Adjust_Light();
            break;
        case EFFECT_MAGIC_FLAME:
            begin(70 * level, false);
            Add_Message("Une flamme flotte au-dessus de votre tête, illuminant votre environnement. ", LOG_BLUE);
            show("Feu !", 3);
            Play_Sound("SFX_TorchOn");
            Light_Player(LIGHT_MAGIC_FLAME);
            Adjust_Light();
            break;
        case EFFECT_BLESSED:
            begin(100, true);
            Add_Message(Axiom == "Nefarious" ? "Les dieux vous ont temporairement accordé des compétences de combat accrues.      " : "Vous avez été béni et possédez temporairement des compétences de combat accrues.    ", LOG_BLUE);
            show("Feu !", 4);
            Spawn_Effect("Lumière !   ", Player_Tile(), 0);
            Play_Sound("SFX_Bless");
            break;
        case EFFECT_HASTE:
            begin(4 * level, false);
            Add_Message("Vous avez l'impression d'avancer deux fois plus vite que le monde.  ", LOG_BLUE);
            show("Lumière !  ", 4);
            Play_Sound("SFX_Haste");
            if (Player) Player->RoundsPerTurn = 2;
            break;
        case EFFECT_STRENGTH:
            begin(160, true);
            Add_Message("Vous avez la force et de la puissance. ", LOG_BLUE);
            show("Lumière !  ", 1);
            Play_Sound("SFX_Compress");
            break;
        case EFFECT_INVISIBLE:
            begin(5 * level, false);
            Add_Message("Vous êtes invisible ! ", LOG_BLUE);
            show("Feu !", 4);
            Play_Sound("SFX_Compress");
            for (const TEntityPtr& e : Entity_List)
                if (e->Attk_Entity.get() == this) e->Attk_Entity.reset();
            break;
        case EFFECT_HARD_SKIN:
            if (Effect[EFFECT_STONESKIN] != 0) {
                Add_Message("Votre protection 'Cuirasse' est neutralisée", LOG_RED);
                Effect[EFFECT_STONESKIN] = 0;
                Effect_Level[EFFECT_STONESKIN] = 0;
            }
            begin(100, true);
            Add_Message("Votre chair devient dure et épaisse comme du cuir.  ", LOG_BLUE);
            show("Feu !", 1);
            Play_Sound("sfx_entangle");
            break;
        case EFFECT_AGILITY:
            begin(160, true);
            Add_Message("Vous êtes plus agile et plus rapide.", LOG_BLUE);
            show("Lumière !  ", 4);
            Play_Sound("SFX_Haste");
            break;
        case EFFECT_MAP_SENSE: {
            begin(10 * level, true);
            Add_Message("Vos compétences en cartographie se sont bien aaméliorées.    " + std::to_string(10 * level) + " tours.", LOG_BLUE);
            // The wave is as wide as the spell cast; outside a cast (a
            // script, an item) the level given stands for it.
            int wave = Active_Spell_Level();
            if (wave == 0) wave = std::clamp(level, 1, 6);
            Spawn_Effect("Sonic", Player_Tile(), wave);
            Play_Sound("SFX_Ping");
            Update_Stats();
            break;
        }
        case EFFECT_STONESKIN:
            if (Effect[EFFECT_HARD_SKIN] != 0) {
                Add_Message("La protection 'Peau Dure' a été neutralisée. ", LOG_RED);
                Effect[EFFECT_HARD_SKIN] = 0;
                Effect_Level[EFFECT_HARD_SKIN] = 0;
            }
            begin(160, true);
            Add_Message("La peau est dure comme la pierre et vous restez toujours léger et agile.", LOG_BLUE);
            show("Feu !", 1);
            Play_Sound("sfx_entangle");
            break;
        case EFFECT_PRECISION:
            begin(100, true);
            Add_Message("Vous avez un sens accru de la précision.               ", LOG_BLUE);
            show("Feu !", 1);
            Play_Sound("SFX_Positive");
            break;
        case EFFECT_PARALYSED:  // the caller sets the counter
            Add_Message("Vous êtes paralysé et ne pouvez faire aucune action. Appuyez [ESPACE] pour passer. ", LOG_WHITE);
            break;
        case EFFECT_FLAMING_WEAPON:
            begin(50, true);
            Add_Message("Les armes en main produisent un effet supplémentaire" + std::to_string(2 * level) + " dégâts de feu.        ", LOG_WHITE);
            show("Douche", 2);
            Play_Sound("SFX_Chimes");
            break;
        case EFFECT_ELEMENT_WARD:
            begin(50, true);
            Add_Message("Les éléments tels que le feu, le froid et l'électricité, augmentent.             ", LOG_BLUE);
            show("Feu !", 4);
            Play_Sound("SFX_Compress");
            break;
        case EFFECT_CAMOUFLAGE:
            begin(20 * level, false);
            Add_Message("Vous êtes plus difficile pour vos ennemis de vous prendre pour cible.                ", LOG_BLUE);
            show("Feu !", 2);
            Play_Sound("SFX_Compress");
            break;
        case EFFECT_HEAT_SIGHT:
            begin(40 * level, false);
            Add_Message("Vous voyez les créatures dans l'infrarouge.        ", LOG_BLUE);
            show("Feu !", 3);
            Play_Sound("SFX_Positive");
            break;
        case EFFECT_OFF_BALANCE:
            begin(1, false);
            Add_Message(Name + " déséquilibré pendant un tour.", LOG_BLUE);
            show("Ébété  ", 0);
            Play_Sound_At("sfx_slip", Tile);
            break;
        case EFFECT_MANA_ECONOMY:
            begin(10, false);
            Add_Message("Pendant 10 tours, les sorts utilisent la moitié du mana habituel.           ", LOG_BLUE);
            show("Feu !", 2);
            Play_Sound("SFX_Positive");
            break;
        case EFFECT_GREATER_PROTECTION:
            begin(120, false);
            Add_Message("Vous avez un niveau de protection accru contre les poisons, les maladies, et la magie.        ", LOG_BLUE);
            show("Lumière !  ", 2);
            Play_Sound("SFX_Compress");
            break;
        default:  // 1, 5, 14, 19 and 27 to 34: their causes set the counters
            break;
    }
    // A negative level (the grave amulet's flame, from Update_Stats itself)
    // leaves the statistics alone.
    if (level >= 0 && this == Player.get()) Update_Stats();
    return 0;
}

int TEntity::Remove_Effect(int n) {
    switch (n) {
        case EFFECT_NIGHT_VISION:
            if (Player) Bit_Clear(Player->Light, LIGHT_NIGHT_VISION);
            Adjust_Light();
            break;
        case EFFECT_MAGIC_FLAME:
            Bit_Clear(Light, LIGHT_MAGIC_FLAME);
            Adjust_Light();
            break;
        case EFFECT_HASTE:
            RoundsPerTurn = 1;
            break;
        case EFFECT_POISON:
            Add_Message("Vous avez neutralisé les toxines présentes dans votre corps.           ", LOG_GREEN);
            break;
        default:
            Update_Stats();
            break;
    }
    return 0;
}
