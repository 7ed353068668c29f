// Timed effects and ailments: what beginning each effect does, poison's
// resistance roll, the effects that end each other, ending effects, and
// catching and curing diseases, the curse and poison (seeded rolls).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "interface/tile_effects.h"
#include "platform/random.h"
#include "rules/effects.h"
#include "rules_fixture.h"

namespace {

using Effects = Rules;

// Every tile effect particle, each written out whole: its tile, picture,
// colour, motion and lifetime.
std::vector<std::string> Particles() {
    // Writes one string per particle, in list order, with every field joined, so two lists compare
    // equal only when each particle matches field by field and position by position.
    std::vector<std::string> all;
    for (const Tfx& f : FX_List) {
        std::ostringstream out;
        out << f.Tile << " bitmap " << f.Bitmap << " '" << f.text << "' age " << f.Age << " " << f.Birth << "-"
            << f.Death << " glow " << f.Glow << " at " << f.FX_OriginX << "," << f.FX_OriginY << " speed "
            << f.Xspeed << "," << f.Yspeed << " alpha " << f.alpha << "+" << f.Alpha_Tick << " rotation "
            << f.Rotation << "+" << f.Rotation_Tick << " scale " << f.Scale << "+" << f.Scale_Tick << " gravity "
            << f.Gravity << " rgb " << f.cR << "," << f.cG << "," << f.cB;
        all.push_back(out.str());
    }
    return all;
}

// Particle draws start from this seed before a rule runs, so that its
// particles can be told from those of other looks.
constexpr std::uint32_t kParticleSeed = 11;

// A look: a tile effect by its name and variant, on a tile.
struct Look {
    std::string name;
    int variant;
    int tile;
};

// The particles the looks start, in this order, from kParticleSeed; the
// list itself is left as it was.
std::vector<std::string> Particles_Of(const std::vector<Look>& looks) {
    // Copies the live list, then clears it so that only the looks' particles are collected. The
    // clear and the seeding must come before the spawns, and the copy is put back afterwards. The
    // tests then compare against exactly the particles a rule started from kParticleSeed, and the
    // caller's list comes back unchanged.
    const TTile_Effect_List kept = FX_List;
    FX_List.clear();
    plat::Visual_Random().Seed(kParticleSeed);
    for (const Look& look : looks) Spawn_Effect(look.name, look.tile, look.variant);
    std::vector<std::string> all = Particles();
    FX_List = kept;
    return all;
}

// The next roll of the rules' generator from lo to hi, without drawing it.
int Next_Roll(int lo, int hi) {
    // Draws from a copy of the rules' generator, so the real generator still yields this same
    // value on its next draw; the tests use it to set a resistance exactly at, above or below the
    // roll the rule is about to make.
    plat::Random copy = plat::Rules_Random();
    return copy.Int(lo, hi);
}

// Each case starts from empty messages, sounds, particles and entities and a fresh creature,
// applies effect n at level 2, and checks the counter, the kept level, the single log line, the
// single sound and the full particle list. An empty line means no log entry, an empty sound means
// no sound, and no looks means the particle list must stay empty.
TEST_F(Effects, EachEffectBeginsWithItsTurnsLineLookAndSound) {
    // A look on the actor's tile or on the player's.
    struct Case_Look {
        std::string name;
        int variant;
        bool on_player;
    };
    struct Case {
        int n;
        // Set by Apply_Effect itself, so the value is the same turn count for every case, e.g. 50
        // for effect 4 and 8 for effect 9 at level 2.
        int turns;          // Effect[n] afterwards at level 2
        // Zero where the case expects no level to be stored, e.g. effects 2, 6 and 9; 2 where the
        // level given is kept, e.g. 4, 8 and 10.
        int kept_level;     // Effect_Level[n] afterwards
        std::string line;   // "" none
        int style;
        std::vector<Case_Look> looks;
        std::string sound;  // "" none
    };
    const std::string name = "Gobelin";
    const std::string fire = "Feu !", growing = "Lumière !  ", flash = "Lumière !   ";
    const Case cases[] = {
        {2, 2, 0, "Une bulle d'air dense vous entoure, vous protégeant des projectiles. ", 3, {{"Bulle", 0, true}}, "SFX_Deflect"},
        {4, 50, 2, std::string("Les armes en main produisent un effet supplémentaire") + "4" + " points de dégâts.       ", 5, {{"Douche", 2, false}}, "SFX_Chimes"},
        {6, 140, 0, "Votre vue est devenue hypersensible à l'obscurité.   ", 3, {{fire, 3, false}}, "SFX_Positive"},
        {7, 140, 0, "Une flamme flotte au-dessus de votre tête, illuminant votre environnement. ", 3, {{fire, 3, false}}, "SFX_TorchOn"},
        {8, 100, 2, "Vous avez été béni et possédez temporairement des compétences de combat accrues.    ", 3, {{fire, 4, false}, {flash, 0, true}}, "SFX_Bless"},
        {9, 8, 0, "Vous avez l'impression d'avancer deux fois plus vite que le monde.  ", 3, {{growing, 4, false}}, "SFX_Haste"},
        {10, 160, 2, "Vous avez la force et de la puissance. ", 3, {{growing, 1, false}}, "SFX_Compress"},
        {11, 10, 0, "Vous êtes invisible ! ", 3, {{fire, 4, false}}, "SFX_Compress"},
        {12, 100, 2, "Votre chair devient dure et épaisse comme du cuir.  ", 3, {{fire, 1, false}}, "sfx_entangle"},
        {13, 160, 2, "Vous êtes plus agile et plus rapide.", 3, {{growing, 4, false}}, "SFX_Haste"},
        // Outside a cast the wave is as wide as the level given.
        {15, 20, 2, std::string("Vos compétences en cartographie se sont bien aaméliorées.    ") + "20" + " tours.", 3, {{"Sonic", 2, true}}, "SFX_Ping"},
        {16, 160, 2, "La peau est dure comme la pierre et vous restez toujours léger et agile.", 3, {{fire, 1, false}}, "sfx_entangle"},
        {17, 100, 2, "Vous avez un sens accru de la précision.               ", 3, {{fire, 1, false}}, "SFX_Positive"},
        {18, 0, 0, "Vous êtes paralysé et ne pouvez faire aucune action. Appuyez [ESPACE] pour passer. ", 5, {}, ""},
        {20, 50, 2, std::string("Les armes en main produisent un effet supplémentaire") + "4" + " dégâts de feu.        ", 5, {{"Douche", 2, false}}, "SFX_Chimes"},
        {21, 50, 2, "Les éléments tels que le feu, le froid et l'électricité, augmentent.             ", 3, {{fire, 4, false}}, "SFX_Compress"},
        {22, 40, 0, "Vous êtes plus difficile pour vos ennemis de vous prendre pour cible.                ", 3, {{fire, 2, false}}, "SFX_Compress"},
        {23, 80, 0, "Vous voyez les créatures dans l'infrarouge.        ", 3, {{fire, 3, false}}, "SFX_Positive"},
        {24, 1, 0, name + " déséquilibré pendant un tour.", 3, {{"Ébété  ", 0, false}}, "sfx_slip"},
        {25, 10, 0, "Pendant 10 tours, les sorts utilisent la moitié du mana habituel.           ", 3, {{fire, 2, false}}, "SFX_Positive"},
        {26, 120, 0, "Vous avez un niveau de protection accru contre les poisons, les maladies, et la magie.        ", 3, {{growing, 2, false}}, "SFX_Compress"},
        // Begun by their causes, not here.
        {1, 0, 0, "", 0, {}, ""},
        {5, 0, 0, "", 0, {}, ""},
        {14, 0, 0, "", 0, {}, ""},
        {19, 0, 0, "", 0, {}, ""},
        {27, 0, 0, "", 0, {}, ""},
        {34, 0, 0, "", 0, {}, ""},
    };
    for (const Case& c : cases) {
        // Failures inside the loop are tagged with the effect number, since every case shares the
        // same assertions.
        SCOPED_TRACE(c.n);
        Message_List.clear();
        Sound_Cache.clear();
        FX_List.clear();
        // The list is emptied before Creature() so each case's actor is alone and no earlier
        // actor's state leaks into the checks.
        Entity_List.clear();
        const TEntityPtr actor = Creature();
        // The rule's particle draws must start from the same state Particles_Of uses, or the two
        // particle lists would differ even for the right look.
        plat::Visual_Random().Seed(kParticleSeed);
        actor->Apply_Effect(c.n, 2);
        EXPECT_EQ(actor->Effect[static_cast<std::size_t>(c.n)], c.turns);
        EXPECT_EQ(actor->Effect_Level[static_cast<std::size_t>(c.n)], c.kept_level);
        if (c.line.empty())
            EXPECT_TRUE(Log().empty());
        else
            EXPECT_EQ(Log(), std::vector<std::string>{Line(c.style, c.line)});
        EXPECT_EQ(Sounds(), c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
        std::vector<Look> looks;
        // A look marked on_player is expected on kPlayerTile even though the creature took the
        // effect, e.g. case 2's bubble and case 8's second look.
        for (const Case_Look& l : c.looks) looks.push_back({l.name, l.variant, l.on_player ? kPlayerTile : actor->Tile});
        // Both order and every field matter, so a look spawned with the wrong variant, tile or
        // draw order fails here.
        EXPECT_EQ(Particles(), Particles_Of(looks));
    }
    // After every case the player's counter is still 0, so no effect applied to a creature
    // triggered a player recomputation.
    EXPECT_EQ(player->stats_updates, 0) << "a creature's effect leaves the player's statistics alone";
}

// The creature takes all three effects, yet the player's light bits and rounds per turn change,
// while the creature keeps Light 0 and one round per turn.
TEST_F(Effects, NightVisionFlameAndHasteChangeThePlayerWhoeverGetsThem) {
    const TEntityPtr actor = Creature();
    actor->Apply_Effect(EFFECT_NIGHT_VISION, 1);
    actor->Apply_Effect(EFFECT_MAGIC_FLAME, 1);
    actor->Apply_Effect(EFFECT_HASTE, 1);
    EXPECT_EQ(Bit_Test(player->Light, LIGHT_NIGHT_VISION), 1);
    EXPECT_EQ(Bit_Test(player->Light, LIGHT_MAGIC_FLAME), 1);
    EXPECT_EQ(player->RoundsPerTurn, 2);
    EXPECT_EQ(actor->Light, 0);
    EXPECT_EQ(actor->RoundsPerTurn, 1);
}

TEST_F(Effects, TheBlessingSpeaksToTheNefariousOtherwise) {
    // The Nefarious axiom gets its own blessing line, unlike case 8 of the table, which shows the
    // other one.
    player->Axiom = "Nefarious";
    player->Apply_Effect(EFFECT_BLESSED, 3);
    EXPECT_EQ(Log(), std::vector<std::string>{Line(3, "Les dieux vous ont temporairement accordé des compétences de combat accrues.      ")});
}

TEST_F(Effects, PoisonIsResistedUnlessTheRollIsAboveTheResistance) {
    player->MAX_HP = 25;
    // Next_Roll sees the very roll Apply_Effect will draw, so resistance equals the roll here. The
    // counter stays 0 and no particles start, which shows a tie counts as resisted.
    player->NET_TOX_RESIST = Next_Roll(1, 100);  // the roll equals the resistance: resisted
    player->Apply_Effect(EFFECT_POISON, 10);
    EXPECT_EQ(player->Effect[EFFECT_POISON], 0);
    EXPECT_EQ(Log(), std::vector<std::string>{Line(5, "[Anti-toxines : RÉUSSIE !] " + std::string("Aldo") + " a résisté aux effets du poison !   ")});
    EXPECT_TRUE(FX_List.empty());

    Message_List.clear();
    // One below the roll, so the roll is above the resistance. The effect takes hold with its
    // counter set to the level given, 10.
    player->NET_TOX_RESIST = Next_Roll(1, 100) - 1;  // one above: poisoned
    plat::Visual_Random().Seed(kParticleSeed);
    player->Apply_Effect(EFFECT_POISON, 10);
    EXPECT_EQ(player->Effect[EFFECT_POISON], 10);
    EXPECT_EQ(Log(), std::vector<std::string>{Line(1, "[Anti-toxines : ÉCHEC !]  " + std::string("Aldo") + " a été empoisonné !")});
    // The poisoning spawns 30 particles, all on the player's tile.
    EXPECT_EQ(Particles_By_Tile(), (std::map<int, int>{{kPlayerTile, 30}}));  // blood
    EXPECT_EQ(Particles(), Particles_Of({{"Blood", 1, kPlayerTile}})) << "green";

    Message_List.clear();
    // With resistance 0, every roll from 1 to 100 is above it, so the second dose always lands.
    player->NET_TOX_RESIST = 0;
    // The dose adds to the 10 already there: 10 + 20 = 30, above MAX_HP 25. Both lines use style
    // 2: the "even more poisoned" line, then a second line.
    player->Apply_Effect(EFFECT_POISON, 20);  // 30 poison on 25 hit points
    EXPECT_EQ(player->Effect[EFFECT_POISON], 30);
    const std::vector<std::string> want = {Line(2, "[Anti-toxines : ÉCHEC !]  " + std::string("Aldo") + " encore plus empoisonné !  "),
                                           Line(2, std::string("Aldo") + " mortellement empoisonné")};
    EXPECT_EQ(Log(), want);
}

TEST_F(Effects, HardSkinAndStoneskinEndEachOther) {
    // Stoneskin goes on first, then hard skin clears both its counter and its level. The
    // neutralised line comes before hard skin's own line.
    player->Apply_Effect(EFFECT_STONESKIN, 2);
    Message_List.clear();
    player->Apply_Effect(EFFECT_HARD_SKIN, 3);
    EXPECT_EQ(player->Effect[EFFECT_STONESKIN], 0);
    EXPECT_EQ(player->Effect_Level[EFFECT_STONESKIN], 0);
    EXPECT_EQ(player->Effect_Level[EFFECT_HARD_SKIN], 3);
    EXPECT_EQ(Log(), (std::vector<std::string>{Line(2, "Votre protection 'Cuirasse' est neutralisée"), Line(3, "Votre chair devient dure et épaisse comme du cuir.  ")}));

    Message_List.clear();
    // The reverse also holds. Stoneskin at level 1 still gets 160 turns, the same as at level 2 in
    // the table, and it clears hard skin.
    player->Apply_Effect(EFFECT_STONESKIN, 1);
    EXPECT_EQ(player->Effect[EFFECT_HARD_SKIN], 0);
    EXPECT_EQ(player->Effect[EFFECT_STONESKIN], 160);
    EXPECT_EQ(Log(), (std::vector<std::string>{Line(2, "La protection 'Peau Dure' a été neutralisée. "), Line(3, "La peau est dure comme la pierre et vous restez toujours léger et agile.")}));
}

TEST_F(Effects, InvisibilityMakesEveryHunterLoseItsTarget) {
    // The two actors targeting Player lose their target. The bystander, whose target is another
    // creature, keeps it.
    const TEntityPtr hunter = Creature(kPlayerTile + 1);
    const TEntityPtr other = Creature(kPlayerTile + 2);
    const TEntityPtr bystander = Creature(kPlayerTile + 4);
    hunter->Attk_Entity = Player;
    other->Attk_Entity = Player;
    bystander->Attk_Entity = hunter;
    player->Apply_Effect(EFFECT_INVISIBLE, 1);
    EXPECT_FALSE(hunter->Attk_Entity);
    EXPECT_FALSE(other->Attk_Entity);
    EXPECT_EQ(bystander->Attk_Entity, hunter);
}

TEST_F(Effects, MapSenseOutsideACastWavesByTheLevelGiven) {
    // Level 0 and level 1 both give a 15-frame wave, 4 gives 24 and 9 gives 30. Each time exactly
    // one particle is started, on the player's tile.
    const std::pair<int, int> cases[] = {{1, 15}, {4, 24}, {9, 30}, {0, 15}};  // level, the wave's frames
    for (const auto& [level, frames] : cases) {
        FX_List.clear();
        player->Apply_Effect(EFFECT_MAP_SENSE, level);
        ASSERT_EQ(FX_List.size(), 1u) << level;
        EXPECT_EQ(FX_List.front().Tile, kPlayerTile);
        EXPECT_EQ(FX_List.front().Death, frames) << level;
    }
}

TEST_F(Effects, StatisticsFollowOnlyThePlayersEffectsWithALevel) {
    // stats_updates goes up by one for each player effect given a level, including 0.
    player->Apply_Effect(EFFECT_PRECISION, 1);
    EXPECT_EQ(player->stats_updates, 1);
    player->Apply_Effect(EFFECT_STUNNED, 0);  // level 0 counts, even for an effect begun elsewhere
    EXPECT_EQ(player->stats_updates, 2);
    // The grave amulet's flame: a level of -1 gives a counter the clock never
    // runs down and leaves the statistics alone (Update_Stats itself asks for it).
    player->Apply_Effect(EFFECT_MAGIC_FLAME, -1);
    // A level of -1 stores -70 and sets the flame bit with LightR 240, and the statistics count
    // stays at 2.
    EXPECT_EQ(player->Effect[EFFECT_MAGIC_FLAME], -70);
    EXPECT_EQ(Bit_Test(player->Light, LIGHT_MAGIC_FLAME), 1);
    EXPECT_EQ(player->LightR, 240);
    EXPECT_EQ(player->stats_updates, 2);
}

TEST_F(Effects, EndingAnEffectUndoesWhatItDid) {
    const TEntityPtr actor = Creature();
    // The player holds three light bits and double rounds, and the actor holds only the flame bit,
    // so each removal below shows whose fields it touches.
    player->Light = (1 << LIGHT_NIGHT_VISION) | (1 << LIGHT_MAGIC_FLAME) | (1 << LIGHT_TORCH);
    player->RoundsPerTurn = 2;
    actor->Light = 1 << LIGHT_MAGIC_FLAME;

    actor->Remove_Effect(EFFECT_NIGHT_VISION);  // the player's bit, whoever ends it
    EXPECT_EQ(player->Light, (1 << LIGHT_MAGIC_FLAME) | (1 << LIGHT_TORCH));
    actor->Remove_Effect(EFFECT_MAGIC_FLAME);   // the actor's own bit
    EXPECT_EQ(actor->Light, 0);
    player->Remove_Effect(EFFECT_MAGIC_FLAME);
    EXPECT_EQ(player->Light, 1 << LIGHT_TORCH);
    // With the flame gone and the torch still lit, the radius drops to 160 from the 240 the flame
    // gave.
    EXPECT_EQ(player->LightR, 160);
    player->Remove_Effect(EFFECT_HASTE);
    EXPECT_EQ(player->RoundsPerTurn, 1);
    // None of the light or haste removals recomputed the statistics.
    EXPECT_EQ(player->stats_updates, 0);
    player->Remove_Effect(EFFECT_POISON);
    // Ending the poison logs one style 4 line.
    EXPECT_EQ(Log(), std::vector<std::string>{Line(4, "Vous avez neutralisé les toxines présentes dans votre corps.           ")});
    player->Remove_Effect(EFFECT_STRENGTH);
    // Ending strength does recompute the statistics, once.
    EXPECT_EQ(player->stats_updates, 1);
}

// Catch_Disease(0) picks a disease itself. The set of bits seen over many tries shows which
// diseases each level allows: only 1 at level 3, 2 added at 4, up to 5 at 15, and 6 added at 16.
// Bit 7 never appears at these levels.
TEST_F(Effects, RandomDiseasesFollowTheLevel) {
    struct Case {
        int level;
        std::set<int> caught;
    };
    const Case cases[] = {{3, {1}}, {4, {1, 2}}, {15, {1, 2, 3, 4, 5}}, {16, {1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        std::set<int> caught;
        player->Current_Level = c.level;
        player->NET_DIS_RESIST = 0;  // never resisted
        for (int i = 0; i < 200; ++i) {
            // The flags are reset before each try, so every try starts healthy and each bit seen
            // comes from that try alone.
            player->FLAG_AILMENT = 0;
            player->Catch_Disease(0);
            for (int bit = 1; bit <= 7; ++bit)
                if (Bit_Test(player->FLAG_AILMENT, bit)) caught.insert(bit);
        }
        EXPECT_EQ(caught, c.caught) << "level " << c.level;
    }
}

TEST_F(Effects, CatchingADiseaseUnlessResisted) {
    Disease_Name[2] = "Fièvre";
    Disease_Text[2] = "Vous avez chaud.";
    // Resistance one above the roll resists. It gives a success line, no flag and no
    // recomputation.
    player->NET_DIS_RESIST = Next_Roll(1, 100) + 1;  // the roll below the resistance: resisted
    player->Catch_Disease(2);
    EXPECT_EQ(player->FLAG_AILMENT, 0);
    EXPECT_EQ(Log(), std::vector<std::string>{Line(5, "[Protection Anti maladie RÉUSSIE] Vous avez réussi à combattre la maladie '" + std::string("Fièvre") + "'!")});
    EXPECT_EQ(player->stats_updates, 0);

    Message_List.clear();
    // A roll equal to the resistance catches the disease, the opposite of poison, where a tie
    // resists.
    player->NET_DIS_RESIST = Next_Roll(1, 100);  // equal: caught
    plat::Visual_Random().Seed(kParticleSeed);
    player->Catch_Disease(2);
    EXPECT_EQ(player->FLAG_AILMENT, 1 << 2);
    const std::vector<std::string> want = {Line(2, "[Protection Anti maladies ÉCHEC] Vous avez '" + std::string("Fièvre") + "'!"),
                                           Line(1, "Vous avez chaud.")};
    EXPECT_EQ(Log(), want);
    // The disease shows 8 smoke particles of variant 2 on the player's tile, plus one sound.
    EXPECT_EQ(Particles_By_Tile(), (std::map<int, int>{{kPlayerTile, 8}}));
    EXPECT_EQ(Particles(), Particles_Of({{"Colored Smoke", 2, kPlayerTile}}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Disease"});
    EXPECT_EQ(player->stats_updates, 1);
    // Disease_Name and Disease_Text are globals, so the test empties the slots it filled before
    // ending.
    Disease_Name[2].clear();
    Disease_Text[2].clear();
}

TEST_F(Effects, ACreatureOnlyShowsTheSmoke) {
    const TEntityPtr actor = Creature();
    plat::Visual_Random().Seed(kParticleSeed);
    // A creature only gets the smoke and the sound: no flag, no log line.
    actor->Catch_Disease(3);
    EXPECT_EQ(actor->FLAG_AILMENT, 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Particles_By_Tile(), (std::map<int, int>{{actor->Tile, 8}}));
    EXPECT_EQ(Particles(), Particles_Of({{"Colored Smoke", 2, actor->Tile}}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Disease"});
}

TEST_F(Effects, TheCurseSparesAtheistsAndTestsWisdom) {
    // At wisdom 0 the Atheist still escapes the curse, with one style 5 line and no recomputation.
    player->Axiom = "Athéiste";
    player->NET_ATT[ATT_WIS] = 0;
    player->Catch_Disease(AILMENT_CURSE);
    EXPECT_EQ(player->FLAG_AILMENT, 0);
    EXPECT_EQ(Log(), std::vector<std::string>{Line(5, "Vous recevez une Malédiction. Un Athéiste trouve l'idée absurde et n'en subit aucun effet. ")});
    EXPECT_EQ(player->stats_updates, 0);

    // Wisdom 50 is never below a roll of 1 to 50; the virtuous roll up to 75.
    struct Case {
        std::string faith;
        bool ever_cursed;
    };
    const Case cases[] = {{"Druide", false}, {"Vertueux", true}};
    for (const Case& c : cases) {
        player->Axiom = c.faith;
        player->NET_ATT[ATT_WIS] = 50;
        bool cursed = false;
        // The flags are reset for each of 100 tries. The Druide is never cursed, while the
        // Vertueux is cursed at least once.
        for (int i = 0; i < 100; ++i) {
            player->FLAG_AILMENT = 0;
            player->Catch_Disease(AILMENT_CURSE);
            // Counts only the curse bit set by itself, since the flags are cleared before each
            // try.
            cursed = cursed || player->FLAG_AILMENT == 1 << AILMENT_CURSE;
        }
        EXPECT_EQ(cursed, c.ever_cursed) << c.faith;
    }
}

TEST_F(Effects, CuringDiseasesUpToTheStrengthAndTheLastOneChoosesTheSound) {
    Disease_Name[2] = "Fièvre";
    Disease_Name[5] = "Peste";
    // At strength 3, disease 2 is cured and disease 5 is not, and the curse bit is left alone. The
    // remaining Peste gives the uncured line and the negative sound.
    player->FLAG_AILMENT = (1 << 2) | (1 << 5) | (1 << AILMENT_CURSE);
    player->Cure_Disease(3);
    EXPECT_EQ(player->FLAG_AILMENT, (1 << 5) | (1 << AILMENT_CURSE));
    const std::vector<std::string> want = {
        Line(5, "La maladie " + std::string("Fièvre") + " a été éliminé de votre corps. "),
        Line(1, "Vous n'êtes pas guéri de la maladie.   " + std::string("Peste") + ". Essayez une potion puissante, ou demandez à un guérisseur."),
    };
    EXPECT_EQ(Log(), want);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Negative"});
    EXPECT_EQ(player->stats_updates, 1);

    Sound_Cache.clear();
    // Strength 6 cures Peste, the last disease left, and the sound turns positive.
    player->Cure_Disease(6);
    EXPECT_EQ(player->FLAG_AILMENT, 1 << AILMENT_CURSE);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Positive"});

    Sound_Cache.clear();
    // With only the curse left, the call plays no sound at all.
    player->Cure_Disease(6);  // nothing to cure: no sound
    EXPECT_TRUE(Sounds().empty());
    Disease_Name[2].clear();
    Disease_Name[5].clear();
}

TEST_F(Effects, CuringPoisonByStrength) {
    // With no poison, the call only logs that it had no effect.
    player->Cure_Poison(3);
    EXPECT_EQ(Log(), std::vector<std::string>{Line(1, "Aucun effet, vous n'êtes actuellement pas empoisonné.     ")});

    struct Case {
        int poison, strength, left, style;
    };
    // Strength 1 takes 50 down to 40, and strength 3 takes 50 to 10 and clears 40 entirely.
    // Strength 6 clears 300. Strength 7 leaves 5 untouched yet still logs the "reduced" line.
    const Case cases[] = {{50, 1, 40, 1}, {50, 3, 10, 1}, {40, 3, 0, 5}, {300, 6, 0, 5}, {5, 7, 5, 1}};
    for (const Case& c : cases) {
        Message_List.clear();
        player->Effect[EFFECT_POISON] = c.poison;
        player->Cure_Poison(c.strength);
        EXPECT_EQ(player->Effect[EFFECT_POISON], c.left) << c.poison << " " << c.strength;
        EXPECT_EQ(Log(), std::vector<std::string>{Line(c.style, c.style == 1 ? "Les effets des toxines ont été réduits, mais vous êtes toujours intoxiqué.   " : "Vous avez éliminé toutes les toxines.             ")});
    }
}

TEST_F(Effects, LiftingTheCurse) {
    player->FLAG_AILMENT = (1 << AILMENT_CURSE) | (1 << 1);
    // Only the curse bit is cleared; disease bit 1 stays. One "dehex" sound plays and the
    // statistics are recomputed once.
    player->Remove_Curse();
    EXPECT_EQ(player->FLAG_AILMENT, 1 << 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"dehex"});
    EXPECT_EQ(player->stats_updates, 1);
}

}  // namespace
