// Catching and curing ailments and poison (Catch_Disease, Cure_Poison,
// Remove_Curse, Cure_Disease).
#include <algorithm>
#include <array>
#include <string>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "rules/effects.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

// Every roll here comes from the rules generator.
int Roll(int lo, int hi) { return plat::Rules_Random().Int(lo, hi); }

// The highest disease a random infection may be: disease k + 1 from the
// level below it here.
constexpr std::array<int, Disease_Count - 1> Disease_From_Level{4, 7, 10, 13, 16};

// k is 1 plus the number of thresholds the level reaches; at level 10 the thresholds 4, 7 and 10
// are reached, so k is 4 and Roll(1, 4) picks the disease.
int Random_Disease(int level) {
    int k = 1;
    for (int from : Disease_From_Level)
        if (level >= from) ++k;
    return k == 1 ? 1 : Roll(1, k);
}

// Poison cured by a cure of strength 1 to 6; 0 for any other strength.
int Poison_Cured(int strength) {
    // Each step of strength doubles the cure: strength 1 cures 10, strength 3 cures 40, strength 6
    // cures 320.
    if (strength < 1 || strength > 6) return 0;
    return 10 << (strength - 1);
}

// The index is the disease number itself, the same number used as its FLAG_AILMENT bit.
const std::string& Disease(int i) { return Disease_Name[static_cast<std::size_t>(i)]; }

}  // namespace

// n 0 picks a disease from the current level, 1 to Disease_Count is that disease, AILMENT_CURSE is
// the curse, and any other value only refreshes the stats; the result is always 0.
int TEntity::Catch_Disease(int n) {
    if (this != Player.get()) {  // creatures carry no ailments
        Spawn_Effect("Colored Smoke", Tile, 2);
        Play_Sound("SFX_Disease");
        return 0;
    }
    if (n == 0) n = Random_Disease(Current_Level);
    if (n >= 1 && n <= Disease_Count) {
        // A roll below NET_DIS_RESIST resists the disease, and the flag is left untouched.
        if (Roll(1, 100) < NET_DIS_RESIST) {
            Add_Message("[Protection Anti maladie RÉUSSIE] Vous avez réussi à combattre la maladie '" + Disease(n) + "'!", LOG_WHITE);
            return 0;
        }
        Add_Message("[Protection Anti maladies ÉCHEC] Vous avez '" + Disease(n) + "'!", LOG_RED);
        Add_Message(Disease_Text[static_cast<std::size_t>(n)], LOG_YELLOW);
        Bit_Set(FLAG_AILMENT, n);
        Spawn_Effect("Colored Smoke", Tile, 2);
        Play_Sound("SFX_Disease");
    } else if (n == AILMENT_CURSE) {
        if (Axiom == "Athéiste") {
            Add_Message("Vous recevez une Malédiction. Un Athéiste trouve l'idée absurde et n'en subit aucun effet. ", LOG_WHITE);
            return 0;
        }
        // A larger cap makes the test harder, since it fails only when the roll exceeds the
        // wisdom.
        const int roll = Axiom == "Vertueux" ? Roll(1, 75) : Roll(1, 50);
        if (NET_ATT[ATT_WIS] < roll) {
            Play_Sound("Maudit");
            Spawn_Effect("Douche", Tile, 1);
            Add_Message("[Test de sagesse ÉCHEC] Vous avez été maudit !", LOG_RED);
            Bit_Set(FLAG_AILMENT, AILMENT_CURSE);
        } else {
            Add_Message("[Test de Sagesse RÉUSSIE] Votre grande sagesse vous évite la Malédiction !       ", LOG_WHITE);
        }
    }
    // Runs even when no flag changed, for example after an unknown n.
    Update_Stats();
    return 0;
}

int TEntity::Cure_Poison(int strength) {
    // A reference, so the subtraction below writes back into Effect.
    int& poison = Effect[EFFECT_POISON];
    if (poison <= 0) {
        Add_Message("Aucun effet, vous n'êtes actuellement pas empoisonné.     ", LOG_YELLOW);
        plat::Play(Notice_Sound);
        return 0;
    }
    const int amount = Poison_Cured(strength);
    // The message is chosen before subtracting: poison 50 against strength 3 (40) leaves 10 and
    // reports a reduction, and a strength outside 1 to 6 cures 0 and also reports a reduction.
    if (poison > amount)
        Add_Message("Les effets des toxines ont été réduits, mais vous êtes toujours intoxiqué.   ", LOG_YELLOW);
    else
        Add_Message("Vous avez éliminé toutes les toxines.             ", LOG_WHITE);
    poison = std::max(0, poison - amount);
    Spawn_Effect("Éclairs verts ", Tile, 2);
    Play_Sound("SFX_Bubble");
    return 0;
}

int TEntity::Remove_Curse() {
    // Clears the flag whether or not it was set; the sound and effect play either way.
    Bit_Clear(FLAG_AILMENT, AILMENT_CURSE);
    Play_Sound("dehex");
    Spawn_Effect("Douche", Tile, 2);
    Update_Stats();
    return 0;
}

int TEntity::Cure_Disease(int strength) {
    const char* sound = nullptr;  // the last disease handled chooses it
    for (int i = 1; i <= Disease_Count; ++i) {
        if (Bit_Test(FLAG_AILMENT, i) == 0) continue;
        // A disease is cured only by a strength at least its number: strength 3 cures diseases 1
        // to 3 and fails on the rest.
        if (strength < i) {
            Add_Message("Vous n'êtes pas guéri de la maladie.   " + Disease(i) + ". Essayez une potion puissante, ou demandez à un guérisseur.", LOG_YELLOW);
            sound = "SFX_Negative";
        } else {
            Add_Message("La maladie " + Disease(i) + " a été éliminé de votre corps. ", LOG_WHITE);
            Bit_Clear(FLAG_AILMENT, i);
            Spawn_Effect("Lumière !  ", Tile, 3);
            sound = "SFX_Positive";
        }
    }
    // Without any disease flag set, no sound plays.
    if (sound) Play_Sound(sound);
    Update_Stats();
    return 0;
}
