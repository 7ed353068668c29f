// Spell effects: what Cast_Spell does with the working copy of a cast, by
// group: the opening, the caster, one creature, objects and items, the
// travel anchors, the areas; and whole casts through the timelines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "interface/open_windows.h"
#include "platform/clock.h"
#include "spell_fixture.h"

namespace {

// A caster who records the timed effects put on him.
struct Recording_Caster : Spy_Actor {
    // Each pair is (effect number, level) in call order, so a test can compare the whole list of
    // effects one cast asked for.
    std::vector<std::pair<int, int>> effects;
    // Records the call and returns 0 without calling Spy_Actor::Apply_Effect, so the caster's
    // state is not changed by the effect itself.
    int Apply_Effect(int n, int level) override {
        effects.emplace_back(n, level);
        return 0;
    }
};

class Spell_Effects : public Spell_World {
protected:
    // A hostile creature with the hit points given, on a tile.
    std::shared_ptr<Spy_Actor> Foe(int tile, int max_hp, const char* name = "Gobelin") {
        // Maximum and current hit points are set equal so the creature starts unhurt; the name is
        // what the expected log lines quote.
        auto c = Add_Creature(tile);
        c->MAX_HP = max_hp;
        c->Current_HP = max_hp;
        c->Name = name;
        return c;
    }
};

// The mana taken depends on level and fortification: Charm at level 3 costs 18 (100 to 82), and
// with Effect[25] set it costs 9 (100 to 91). The cost is taken even from an empty pool: Portail
// OK at level 1 takes 0 down to -6.
TEST_F(Spell_Effects, TheOpeningWritesTheLineAndTakesTheManaEvenBelowZero) {
    struct Case {
        const char* name;
        int level;
        bool fortified;
        int mana_before, mana_after;
        std::string first_line;
    };
    const Case cases[] = {
        {"Charm", 3, false, 100, 82, "5:Lancer Charm Niveau 3..."},
        {"Charm", 3, true, 100, 91, "5:Lancer Charm Niveau 3..."},
        {"Portail OK", 1, false, 0, -6, "5:Lancer Portail OK Niveau 1..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's fresh world, so mana, effects and the log of one
        // case cannot leak into the next.
        SetUp_Again();
        player_->Current_MP = c.mana_before;
        player_->Effect[25] = c.fortified ? 10 : 0;
        Ready(c.name, c.level);
        // Ready has already fetched the working copy, so the difficulty is changed on the copy
        // that Cast_Spell reads.
        if (std::string(c.name) == "Portail OK") Active_Spell->Difficulty = 3;
        Cast_Spell(0);
        EXPECT_EQ(player_->Current_MP, c.mana_after);
        ASSERT_FALSE(Log().empty());
        EXPECT_EQ(Log().front(), c.first_line);
        // Every cast ends with the working copy released.
        EXPECT_EQ(Active_Spell, nullptr);
    }
}

// A name the effects do not handle still costs mana: level 2 with difficulty 1 takes 4, leaving
// 96. The log then holds only the error line.
TEST_F(Spell_Effects, AnUnknownNameIsAnErrorAfterTheMana) {
    Active_Spell = TSpell::Fetch_Spell("Boule", 2);
    Active_Spell->Difficulty = 1;
    Cast_Spell(1);
    EXPECT_EQ(Log(), std::vector<std::string>{"2:ERREUR Sort Boule"});
    EXPECT_EQ(player_->Current_MP, 96);
    EXPECT_EQ(Active_Spell, nullptr);
}

TEST_F(Spell_Effects, SpellsOnTheCasterPutTheirEffectOnHim) {
    struct Case {
        const char* name;
        int level;
        int effect, argument;
    };
    // The argument is the cast level for every spell except Anti-Air, which passes 50 at level 2.
    const Case cases[] = {
        {"Anti-Air", 2, 2, 50},     {"Bénir", 3, 8, 3},        {"Oeil vif  ", 1, 6, 1},   {"Caméléon", 4, 22, 4},
        {"Anti-Élément", 2, 21, 2}, {"Arme Enchantée", 1, 4, 1}, {"Arme enflammée", 5, 20, 5},
        {"Flamme du Fossoyeur", 2, 7, 2}, {"Hâte", 6, 9, 6}, {"Invisibilité", 1, 11, 1}, {"Peau Dure", 3, 12, 3},
        {"Agilité", 2, 13, 2},      {"Force d'Ogre", 2, 10, 2}, {"Visée Précise", 1, 23, 1}, {"Carte", 2, 15, 2},
        {"Cuirasse", 3, 16, 3},
    };
    // The recording caster gets the fixture's prepared player copied into its Spy_Actor part, so
    // it has the same skills and mana, and it replaces Player for these casts.
    auto caster = std::make_shared<Recording_Caster>();
    static_cast<Spy_Actor&>(*caster) = *player_;
    Player = caster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so each comparison sees only the one effect of that cast.
        caster->effects.clear();
        Ready(c.name, c.level);
        Cast_Spell(1);
        EXPECT_EQ(caster->effects, (std::vector<std::pair<int, int>>{{c.effect, c.argument}}));
    }
    // An atheist gets no blessing.
    caster->effects.clear();
    // An "Athéiste" axiom makes Bénir put no effect on the caster; it writes a style-1 line and
    // plays the negative sound instead.
    caster->Axiom = "Athéiste";
    Ready("Bénir", 1);
    Cast_Spell(1);
    EXPECT_TRUE(caster->effects.empty());
    EXPECT_EQ(Last_Line(), "1:La Bénédiction n'a aucun effet sur les athées.");
    EXPECT_TRUE(Sound_Played("SFX_negative"));
    // Player is pointed back at the fixture's own actor so later code does not keep the recording
    // copy.
    Player = player_;
}

TEST_F(Spell_Effects, DehexLiftsACurseOnlyBelowTheLevelItReaches) {
    struct Case {
        int cast, player_level;
        bool cursed, lifted;
        std::string line;
    };
    // Casting at level 3 lifts the curse from a level-6 player but not a level-7 one, and casting
    // at level 6 still reaches level 21. An uncursed player gets a different, style-5 line. An
    // empty expected line means the line is not checked.
    const Case cases[] = {
        {3, 6, true, true, ""},
        {3, 7, true, false, "1:Vous n'êtes actuellement ni maudit ni ensorcelé. Ce sort n'a aucun effet sur vous.   "},
        {6, 21, true, true, ""},
        {1, 1, false, false, "5:Vous n'êtes ni maudit ni ensorcelé. Ce sort n'a aucun effet sur vous."},
    };
    for (const Case& c : cases) {
        // Encodes the case as cast*100+player level, e.g. 306 for cast 3 on a level-6 player.
        SCOPED_TRACE(c.cast * 100 + c.player_level);
        SetUp_Again();
        player_->Current_XP = player_->Experience_Levels(c.player_level);
        // Bit 7 of FLAG_AILMENT is the curse this spell removes.
        if (c.cursed) Bit_Set(player_->FLAG_AILMENT, 7);
        Ready("Dehex", c.cast);
        Cast_Spell(1);
        // The bit must end up clear exactly when the player was never cursed or the curse was
        // lifted.
        EXPECT_EQ(Bit_Test(player_->FLAG_AILMENT, 7) == 0, !c.cursed || c.lifted);
        if (!c.line.empty()) {
            EXPECT_EQ(Last_Line(), c.line);
        }
    }
}

TEST_F(Spell_Effects, DivineHealingRollsLevelDiceAndHeals) {
    player_->Current_HP = 10;
    // Level 2 rolls two dice of 3 to 6; drawing 4 and 6 heals 10, taking 10 hit points to 20,
    // which is still under the maximum of 40.
    Plan({{3, 6, 4}, {3, 6, 6}});
    Ready("Soin Divin", 2);
    Cast_Spell(1);
    EXPECT_EQ(player_->Current_HP, 20);
    EXPECT_EQ(Log().front(), "4:La lumière divine vous illumine et vous guérit.10 Pt. de vie.");
    EXPECT_TRUE(Sound_Played("SFX_Bless"));
}

TEST_F(Spell_Effects, CharmAndEntraverHoldWeakCreaturesAndHintAtStrongerOnes) {
    struct Case {
        const char* spell;
        int level, max_hp;
        std::vector<plat::Random::Planned_Draw> draws;
        int alignment, charmed, held;
        std::string line;
    };
    const std::string charmed = "5:[Effet Anti-magie ÉCHEC.] Gobelin est ensorcelé et prend votre défense un moment.  ";
    const std::string higher = "1:Cette cible n'a pas été ensorcelée, mais elle pourrait l'être avec un sort de niveau supérieur.i ";
    // Charm at level 6 charms a creature of 71 hit points (alignment 1, Effect[14] 50). At 72 it
    // only hints at a higher level, and at 73 it has no effect. Entraver at level 2 holds one of
    // 20 (Effect[5] 8), hints at 24, and at level 6 calls 72 too strong. The Entraver cases plan
    // no draws.
    const Case cases[] = {
        {"Charm", 6, 71, {{1, 100, 1}}, 1, 50, 0, charmed},
        {"Charm", 6, 72, {{1, 100, 1}}, 0, 0, 0, higher},
        {"Charm", 6, 73, {{1, 100, 1}}, 0, 0, 0, "2:Cette cible semble ne pas être affectée.          "},
        {"Entraver", 2, 20, {}, 0, 0, 8, "5:Les mauvaises herbes emmêlent votre cible et l'immobilisent temporairement."},
        {"Entraver", 2, 24, {}, 0, 0, 0,
         "1:La cible n'a pas été affectée, mais elle pourrait l'être si le sort était lancé à un niveau supérieur. "},
        {"Entraver", 6, 72, {}, 0, 0, 0, "2:La cible est trop puissante pour être affectée. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spell) + " " + std::to_string(c.max_hp));
        SetUp_Again();
        auto foe = Foe(kTile + 3, c.max_hp);
        // The foe starts out attacking the player so the test can see the attack dropped when the
        // creature is charmed or held.
        foe->Attk_Entity = player_;
        Plan(c.draws);
        Ready(c.spell, c.level, foe);
        Cast_Spell(1);
        // Every planned draw must have been used, so the number of rolls each case makes is part
        // of what is checked.
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        EXPECT_EQ(foe->Alignment, c.alignment);
        EXPECT_EQ(foe->Effect[14], c.charmed);
        EXPECT_EQ(foe->Effect[5], c.held);
        EXPECT_EQ(foe->Attk_Entity == nullptr, c.charmed != 0 || c.held != 0);
        EXPECT_EQ(Last_Line(), c.line);
    }
    // Magic resistance lets it escape the charm.
    SetUp_Again();
    auto foe = Foe(kTile + 3, 10);
    // With resistance 30, a resistance draw of 29 lets the creature escape the charm and stay
    // hostile. In the table above, resistance is 0 and the draw is 1.
    foe->NET_MAG_RESIST = 30;
    Plan({{1, 100, 29}});
    Ready("Charm", 6, foe);
    Cast_Spell(1);
    EXPECT_EQ(foe->Alignment, 0);
    EXPECT_EQ(Last_Line(), "5:[Effet Anti-magie RÉUSSI.] Gobelin a échappé au charme !     ");
}

TEST_F(Spell_Effects, SpellsOnACreatureNeedOne) {
    struct Case {
        const char* spell;
        std::string line;
        const char* sound;
    };
    const Case cases[] = {
        {"Charm", "1:Ce sort doit être lancé à une créature vivante. ", "SFX_Spellfail"},
        {"Entraver", "1:Ce sort doit être lancé à une créature vivante. ", "SFX_Notice"},
        {"Congélation", "1:Ce sort n'a pas d'effet sur les objets. Essayez de le lancer à une créature en vie.",
         "SFX_Spellfail"},
        {"Mort-Vivant", "1:Ce sort n'a aucun effet aux objets inanimés. ", "SFX_Spellfail"},
        {"Canal", "1:Ce sort doit être lancé à une créature vivante. ", "SFX_Spellfail"},
        {"Éblouissement", "1:Ce sort doit être lancé à une créature vivante. ", "SFX_Spellfail"},
    };
    // A short silent sound is installed as the notice sound so Entraver has one to play; its
    // playing is not checked by name below.
    Notice_Sound = std::make_shared<plat::Sound>(std::vector<std::int16_t>(10, 0), 1, 1000, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        SetUp_Again();
        // Aimed at an object and no creature, so the spell's tile is the object's tile.
        Ready(c.spell, 1, nullptr, Add_Object(kTile + 3));
        Cast_Spell(1);
        EXPECT_EQ(Log(), std::vector<std::string>{c.line});
        if (std::string(c.sound) != "SFX_Notice") {
            EXPECT_TRUE(Sound_Played(c.sound));
        }
    }
    // Removed again so later tests start without a notice sound.
    Notice_Sound.reset();
}

TEST_F(Spell_Effects, HarmfulSpellsTurnTheTargetAndMarkACrimeByTheSharedRule) {
    struct Case {
        const char* spell;
        int alignment_before, crime_before;
        int alignment_after, crime_after;
        std::vector<std::pair<int, int>> trauma;
    };
    // Each trauma pair is (damage, type). A friendly creature (alignment 1) turns to 2, and a
    // crime is marked from 0 to 1. A crime value of -1 stops the marking and ends as 0. A hostile
    // creature (alignment 0) neither turns nor marks a crime.
    const Case cases[] = {
        {"Bouillir", 1, 0, 2, 1, {{3, 4}}},      // 3 on one die of 2 to 4
        {"Bouillir", 1, -1, 2, 0, {{3, 4}}},     // a script said no crime
        {"Bouillir", 0, 0, 0, 0, {{3, 4}}},      // a hostile creature: no crime
        {"Congélation", 2, 0, 2, 1, {{6, 2}}},
        {"Pourriture", 1, 0, 2, 1, {{6, 4}}},
        {"Poison Spray", 1, 0, 2, 0, {}},        // turns it, no crime
        {"Canal", 1, 0, 2, 1, {{7, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spell) + " " + std::to_string(c.alignment_before) + std::to_string(c.crime_before));
        SetUp_Again();
        // The foe stands on the next tile because Canal only reaches adjacent targets; see the
        // test below.
        auto foe = Foe(kTile + 1, 30);
        foe->Alignment = c.alignment_before;
        // Toxic resistance is set high for the Poison Spray case, whose expected trauma list is
        // empty.
        foe->NET_TOX_RESIST = 100;
        player_->CommitedCrime = c.crime_before;
        Plan({{2, 4, 3}, {5, 8, 6}, {5, 7, 6}, {6, 10, 7}});  // one die: each spell draws its own
        const std::string name = c.spell;
        if (name == "Congélation") Plan({{5, 8, 6}});
        if (name == "Pourriture") Plan({{5, 7, 6}});
        if (name == "Canal") Plan({{6, 10, 7}});
        if (name == "Bouillir") Plan({{2, 4, 3}});
        if (name == "Poison Spray") Plan({{1, 100, 100}});
        Ready(c.spell, 1, foe);
        Cast_Spell(1);
        EXPECT_EQ(foe->Alignment, c.alignment_after);
        EXPECT_EQ(player_->CommitedCrime, c.crime_after);
        EXPECT_EQ(foe->trauma, c.trauma);
    }
}

// A target two tiles away is out of reach when the spell takes effect: no damage, and the
// weapon-range line is written.
TEST_F(Spell_Effects, CanalMeasuresTheDistanceAgain) {
    auto foe = Foe(kTile + 2, 30);
    Ready("Canal", 1, foe);
    Cast_Spell(1);
    EXPECT_TRUE(foe->trauma.empty());
    EXPECT_EQ(Last_Line(), "1:La cible est hors de portée de votre arme. Vous devez vous rapprocher d'elle ou lancez un sort.              ");
}

TEST_F(Spell_Effects, MortVivantTurnsOnlyTheUndead) {
    struct Case {
        const char* name;
        int level;
        std::vector<plat::Random::Planned_Draw> draws;
        int fear;
        std::vector<std::pair<int, int>> trauma;
        std::string line;
    };
    // Only undead names are affected. Against Cadavre at level 1, a draw of 61 resists and 60
    // fails, giving fear 80 and no damage. Ossature also takes a damage roll whose die grows with
    // level: 3 on 1 to 10 at level 5 gives 8, and 15 on 1 to 15 at level 6 gives 25. Gobelin draws
    // nothing and writes nothing.
    const Case cases[] = {
        {"Cadavre", 1, {{1, 100, 61}}, 0, {}, "2:[Anti-divin RÉUSSITE !] Le Cadavre semble avoir annulé l'effet de votre demi-tour.  "},
        {"Cadavre", 1, {{1, 100, 60}}, 80, {}, "5:[ÉCHEC contre le divin !] Le Cadavre flees!"},
        {"Ossature", 5, {{1, 100, 100}, {1, 10, 3}}, 80, {{8, 0}}, "5:[ÉCHEC contre le divin !] Le Ossature flees!"},
        {"Ossature", 6, {{1, 100, 100}, {1, 15, 15}}, 80, {{25, 0}}, "5:[ÉCHEC contre le divin !] Le Ossature flees!"},
        {"Gobelin", 6, {}, 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + std::to_string(c.level));
        SetUp_Again();
        // The third argument is the name the spell and its messages go by.
        auto foe = Foe(kTile + 3, 30, c.name);
        Plan(c.draws);
        Ready("Mort-Vivant", c.level, foe);
        Cast_Spell(1);
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        EXPECT_EQ(foe->Effect[19], c.fear);
        EXPECT_EQ(foe->trauma, c.trauma);
        EXPECT_EQ(Last_Line(), c.line);
    }
}

TEST_F(Spell_Effects, OuvertureMeltsLocksUpToItsLevel) {
    struct Case {
        int level, lock;
        bool melted;
        std::string line;
    };
    const std::string too_weak = "1:Bien que le cadenas commence à rougeoyer, lancer le sort niveau 6 n'a pas suffi à le fondre.";
    // A lock of 0 gets the "already identified" line and is left alone. At level 6 a lock of 47
    // melts but 48 and 99 do not; at level 1 a lock of 12 melts. A melted lock becomes 0.
    const Case cases[] = {
        {6, 0, false, "1:Ce sort n'a aucun effet sur les objets déjà identifiés."},
        {6, 47, true, "5:La serrure rougeoie et commence à fondre en gouttes de métal liquide !"},
        {6, 48, false, too_weak},
        {6, 99, false, too_weak},
        {1, 12, true, "5:La serrure rougeoie et commence à fondre en gouttes de métal liquide !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        SetUp_Again();
        auto door = Add_Object(kTile + 1);
        door->Lock = c.lock;
        Ready("Ouverture", c.level, nullptr, door);
        Cast_Spell(1);
        EXPECT_EQ(door->Lock, c.melted ? 0 : c.lock);
        EXPECT_EQ(Last_Line(), c.line);
    }
    SetUp_Again();
    // Aimed at a creature, the spell only writes that it concerns inanimate objects.
    Ready("Ouverture", 1, Foe(kTile + 1, 10));
    Cast_Spell(1);
    EXPECT_EQ(Last_Line(), "1:Ce sort ne concerne que les objets inanimés.       ");
}

TEST_F(Spell_Effects, DesarmerRemovesTrapsByChance) {
    struct Case {
        int level, trap, draw;
        bool removed;
        std::string line;
    };
    // At level 2 against trap 5, a draw of 5 disarms and 6 does not. The level-1, trap-4 case
    // writes nothing at all, so the last line is the empty string that Last_Line gives for an
    // empty log.
    const Case cases[] = {
        {1, 4, 1, false, ""},  // chance -5: the two sounds only
        {2, 5, 5, true, "5:Ce piège a été désamorcé avec succès !  "},
        {2, 5, 6, false, "1:Lancé du sort au niveau 2 n'a eu que très peu d'effet sur ce piège. Essayez de relancer le sort à un niveau supérieur."},
        {1, 3, 1, false, "1:Ce niveau de lancement n'a absolument aucun effet sur le piège. Essayez de lancer le sort à un niveau supérieur.    "},
        {3, 1, 41, false, "2:Le piège n'est toujours pas désactivé ! Essayez de relancer le sort.   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.trap) + " " + std::to_string(c.draw));
        SetUp_Again();
        auto chest = Add_Object(kTile + 1);
        chest->Trap = c.trap;
        Plan({{1, 100, c.draw}});
        Ready("Désarmer", c.level, nullptr, chest);
        Cast_Spell(1);
        EXPECT_EQ(chest->Trap, c.removed ? 0 : c.trap);
        EXPECT_EQ(Last_Line(), c.line);
        // The disarm-fail sound plays exactly when the trap stays.
        EXPECT_EQ(Sound_Played("SFX_Disarm_Fail"), !c.removed);
    }
}

TEST_F(Spell_Effects, FlamesRunTheScriptOfASpellObjectButNotOfTheCrystal) {
    struct Case {
        int code, obj;
        bool runs;
    };
    // The script runs only on tile code 7 with no object kind 43 on the cell. A cell holding kind
    // 43, or tile code 3, leaves the script in place.
    for (const Case c : {Case{7, 0, true}, Case{7, 43, false}, Case{3, 0, false}}) {
        SetUp_Again();
        auto stone = Add_Object(kTile + 3);
        stone->Script = "toggle_port 9000 ; destroy_script";
        Cell(kTile + 3).Tile_Code = c.code;
        Cell(kTile + 3).Obj = c.obj;
        // One damage die of 2 to 4 is planned for the flames' roll.
        Plan({{2, 4, 2}});
        Ready("Flammes", 1, nullptr, stone);
        Cast_Spell(1);
        // The script's last keyword takes the script away once it ran.
        EXPECT_EQ(stone->Script.empty(), c.runs) << c.code << " " << c.obj;
    }
}

TEST_F(Spell_Effects, DazzleFrightensCreaturesBelowTheLevelsThresholdSilently) {
    // Below 10 hit points at level 1, 5 more a level up to 35 at level 6.
    struct Case {
        int level, max_hp;
        int fear;
    };
    const Case cases[] = {
        {1, 9, 50}, {1, 10, 0}, {3, 19, 50}, {3, 20, 0}, {6, 34, 50}, {6, 35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.max_hp));
        SetUp_Again();
        auto person = Foe(kTile + 3, c.max_hp);
        // A friendly person is used so the test can show the spell neither turns it nor marks a
        // crime.
        person->Alignment = 1;
        Ready("Éblouissement", c.level, person);
        Cast_Spell(1);
        // At or above the threshold, fear stays 0; below it, fear is 50.
        EXPECT_EQ(person->Effect[19], c.fear);
        EXPECT_TRUE(Log().empty());  // nothing is written either way
        EXPECT_TRUE(Sound_Played("SFX_Chimes"));
        EXPECT_EQ(person->Alignment, 1);  // it does not turn, and no crime
        EXPECT_EQ(player_->CommitedCrime, 0);
    }
}

TEST_F(Spell_Effects, FireballTurnsItsTargetThenBlastsItWithTheLevelRoll) {
    struct Case {
        const char* what;
        int alignment_before, crime_before;
        int alignment_after, crime_after;
    };
    const Case cases[] = {
        {"a friend", 1, 0, 2, 1},
        {"one turned already", 2, 0, 2, 1},
        {"a foe", 0, 0, 0, 0},
        {"a friend where a script said no crime", 1, -1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp_Again();
        auto target = Foe(kTile + 3, 60);
        target->Alignment = c.alignment_before;
        // The neighbour is hit by the explosion only, so its alignment shows the spell turns just
        // the creature aimed at.
        auto beside = Foe(kTile + 3 + 100, 60);  // a diagonal neighbour (even row)
        player_->CommitedCrime = c.crime_before;
        // The caster starts hidden so the test can see the cast reveal him.
        player_->FLAG_HIDDEN = 1;
        // The level-2 roll is 5 + 7 = 12, which the explosion uses as its strength; 12 * 3 / 4 = 9
        // on the neighbouring ring.
        Plan({{4, 7, 5}, {4, 7, 7}});  // level 2: two dice of 4 to 7
        Ready("Fireball", 2, target);
        Cast_Spell(1);
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        EXPECT_EQ(target->Alignment, c.alignment_after);
        EXPECT_EQ(player_->CommitedCrime, c.crime_after);
        // The explosion of strength 12 does the hurt: all of it at the
        // centre, three quarters on the first ring; none of the spell's own.
        EXPECT_EQ(target->trauma, (std::vector<std::pair<int, int>>{{12, 0}}));
        EXPECT_EQ(beside->trauma, (std::vector<std::pair<int, int>>{{9, 0}}));
        EXPECT_EQ(beside->Alignment, 0);
        EXPECT_EQ(player_->FLAG_HIDDEN, 0);
        EXPECT_TRUE(Sound_Played("Fire_Burst"));
    }
}

TEST_F(Spell_Effects, PoisonSprayPoisonsByTenALevel) {
    for (int level : {1, 4, 6}) {
        SCOPED_TRACE(level);
        SetUp_Again();
        // A recording actor is used as the target so the poison effect's number and argument can
        // be read back, e.g. (3, 40) at level 4.
        auto target = std::make_shared<Recording_Caster>();  // records the effects put on it
        target->Tile = kTile + 3;
        target->MAX_HP = target->Current_HP = 30;
        // Added to the creature list by hand, since it is not made through Add_Creature.
        Entity_List.push_back(target);
        Ready("Poison Spray", level, target);
        Cast_Spell(1);
        EXPECT_EQ(target->effects, (std::vector<std::pair<int, int>>{{3, level * 10}}));
        EXPECT_TRUE(Sound_Played("SFX_Poison"));
    }
}

TEST_F(Spell_Effects, FlamesOnAnObjectBurnItByTheLevelRoll) {
    // Fire counts once (kind 3), then the object's own factor.
    struct Case {
        int obj, level;
        std::vector<plat::Random::Planned_Draw> draws;
        int condition;
    };
    // The barrel case rolls 3 + 4 = 7, and 7 * 2.5 = 17.5 takes 17 off, leaving 83. Kind 7 rolls
    // 4, and 4 * 0.5 = 2 leaves 98.
    const Case cases[] = {
        {5, 2, {{2, 4, 3}, {2, 4, 4}}, 83},  // a barrel: 7 x 2.5
        {7, 1, {{2, 4, 4}}, 98},             // 4 x 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obj);
        SetUp_Again();
        auto object = Add_Object(kTile + 3);
        object->Condition = 100;
        // The cell's Obj value is the object kind whose damage factor applies.
        Cell(kTile + 3).Obj = c.obj;
        player_->FLAG_HIDDEN = 1;
        Plan(c.draws);
        Ready("Flammes", c.level, nullptr, object);
        Cast_Spell(1);
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        EXPECT_EQ(object->Condition, c.condition);
        // The object's new condition is reported in a style-4 line.
        EXPECT_EQ(Last_Line(), Line(4, "État de l'objet : " + std::to_string(c.condition) + "%"));
        EXPECT_TRUE(Sound_Played("SFX_Fire_Rush"));
        EXPECT_EQ(player_->FLAG_HIDDEN, 0);
    }
}

TEST_F(Spell_Effects, ScriptCastsWithoutATileOnlySound) {
    for (const char* name : {"Fireball", "Air Comprimé"}) {
        SetUp_Again();
        Foe(kTile + 1, 30);
        // Cleared so only effects of this cast are looked at.
        FX_List.clear();
        // Fetched without Ready, so no creature, object or tile is set on the working copy.
        Active_Spell = TSpell::Fetch_Spell(name, 3);
        Cast_Spell(0);
        // No blast: the picture of an explosion's flash, fire and sparks.
        EXPECT_TRUE(std::none_of(FX_List.begin(), FX_List.end(), [](const Tfx& f) { return f.Bitmap == 4; })) << name;
        // SetUp_Again emptied the creature list, so its front is the foe just added.
        EXPECT_TRUE(std::static_pointer_cast<Spy_Actor>(Entity_List.front())->trauma.empty()) << name;
    }
    SetUp_Again();
    Inventory[5]->Rarity = 3;
    Active_Spell = TSpell::Fetch_Spell("Lore", 6);
    Cast_Spell(0);
    // Without a chosen item, Lore identifies nothing even at level 6, though its sound still
    // plays.
    EXPECT_EQ(Inventory[5]->Rarity, 3);
    EXPECT_TRUE(Sound_Played("Spell_Lore"));
}

TEST_F(Spell_Effects, LoreIdentifiesUpToItsLevel) {
    for (const int rarity : {3, 4}) {
        SetUp_Again();
        Inventory[12]->Rarity = rarity;
        // XItem selects inventory slot 12 as the item to identify.
        Ready("Lore", 3).XItem = 12;
        Cast_Spell(1);
        // At level 3 rarity 3 becomes 1, while rarity 4 is left alone with a hint to cast higher.
        EXPECT_EQ(Inventory[12]->Rarity, rarity == 3 ? 1 : 4);
        EXPECT_EQ(Last_Line(), rarity == 3 ? "5:Le sort a permis d'identifier cet objet rare. "
                                           : "5:Vous devrez lancer ce sort à un niveau supérieur pour voir la nature de cet objet.");
    }
}

TEST_F(Spell_Effects, TravelAnchorsAreSetAndRecalled) {
    Ready("Portail OK", 2);
    Cast_Spell(1);
    // The anchor slot is the cast level, 2, and it keeps the tile, map file and map name of the
    // cast.
    EXPECT_EQ(player_->Portal_Tile[2], kTile);
    EXPECT_EQ(player_->Portal_MapFile[2], "35");
    EXPECT_EQ(player_->Portal_MapName[2], "Village");

    // Recalled on the same map: a move, no map load, one turn.
    Place_Player(kColumn + 4, kRow - 10);
    // A barrier is put under the player so the recall can be seen moving it.
    Cell(player_->Tile).Barrier = 4;
    const int left = player_->Tile;
    const int turn = Sys->TGTurns;
    Ready("Appel portail", 2);
    Cast_Spell(1);
    EXPECT_EQ(player_->Tile, kTile);
    EXPECT_EQ(player_->X, kColumn);
    EXPECT_EQ(player_->Y, kRow);
    // After the recall the view is set at 8 columns left and 18 rows above the player's tile.
    EXPECT_EQ(View_X, kColumn - 8);
    EXPECT_EQ(View_Y, kRow - 18);
    EXPECT_EQ(Cell(kTile).Barrier, 4);
    // The barrier moves with the player: it is set on the anchor tile and cleared from the tile he
    // left.
    EXPECT_EQ(Cell(left).Barrier, 0);
    EXPECT_EQ(Sys->TGTurns, turn + 1);
    EXPECT_TRUE(Sound_Played("SFX_Portal"));

    // A damaged anchor leads nowhere.
    player_->Portal_Tile[3] = 20000;
    player_->Portal_MapFile[3] = "35";
    Ready("Appel portail", 3);
    Cast_Spell(1);
    EXPECT_EQ(player_->Tile, kTile);
}

TEST_F(Spell_Effects, SonicWaveStunsWithinItsRadius) {
    struct Case {
        const char* what;
        int level, tile, max_hp;
        std::vector<plat::Random::Planned_Draw> draws;
        bool stunned;
    };
    // At level 1 the wave reaches the next tile but not the one after it; at level 2 it reaches
    // both. The 1-to-5 draw always comes first. A creature of 11 hit points can be stunned at
    // level 1, but one of 12 gets no further draw. With resistance 20, a draw of 20 resists and
    // 100 does not; the last 1-to-3 draw is the number of turns.
    const Case cases[] = {
        {"11 hit points at level 1", 1, kTile + 1, 11, {{1, 5, 1}, {1, 100, 100}, {1, 3, 2}}, true},
        {"12 never at level 1", 1, kTile + 1, 12, {{1, 5, 1}}, false},
        {"beyond the radius of level 1", 1, kTile + 2, 5, {}, false},
        {"within the radius of level 2", 2, kTile + 2, 5, {{1, 5, 5}, {1, 100, 100}, {1, 3, 1}}, true},
        {"magic resistance", 2, kTile + 1, 5, {{1, 5, 5}, {1, 100, 20}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp_Again();
        auto foe = Foe(c.tile, c.max_hp);
        foe->NET_MAG_RESIST = 20;
        Plan(c.draws);
        Ready("Onde Sonore", c.level);
        Cast_Spell(1);
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        EXPECT_EQ(foe->Action, c.stunned ? ACTION_STUNNED : ACTION_IDLE);
        // The stun effect is one more than the turns drawn, e.g. a draw of 2 stores 3.
        EXPECT_EQ(foe->Effect[1], c.stunned ? c.draws.back().Value + 1 : 0);
        if (c.stunned) {
            EXPECT_EQ(Last_Line(), "5:[Anti-magie ÉCHEC !]     Gobelin est étourdi pendant " +
                                       std::to_string(c.draws.back().Value) + (c.draws.back().Value == 1 ? " tour !" : " tours !"));
        } else if (!c.draws.empty()) {
            EXPECT_EQ(Last_Line(), "1:[Anti-Magie RÉUSSITE !]   Gobelin résiste à l'étourdissement.");
        }
    }
}

TEST_F(Spell_Effects, SonicWaveSkipsTheDyingAndStopsAWalkerOnItsTile) {
    auto dying = Foe(kTile + 1, 5);
    dying->Action = ACTION_DYING;
    // The walker is mid-step toward the tile left of it, with a slide offset and that tile
    // reserved.
    auto walker = Foe(kTile - 1, 5);
    walker->Action = ACTION_WALK;
    walker->Travel_Dir = 7;
    walker->ToX = kColumn - 2;
    walker->ToY = kRow;
    walker->Ent_Slide_X = -20;
    Cell(kTile - 2).Flag |= 1 << 7;  // reserved
    // Only one set of draws is planned, for the walker; the dying creature is passed over.
    Plan({{1, 5, 1}, {1, 100, 100}, {1, 3, 3}});
    Ready("Onde Sonore", 2);
    Cast_Spell(1);
    EXPECT_EQ(dying->Action, ACTION_DYING);
    EXPECT_EQ(walker->Action, ACTION_STUNNED);
    EXPECT_EQ(walker->Travel_Dir, 0);
    EXPECT_EQ(walker->Ent_Slide_X, 0);
    // Stunning cancels the step: the direction, the slide and the reservation on the tile it was
    // heading for are cleared, and it stays on its own tile.
    EXPECT_EQ(Cell(kTile - 2).Flag & (1 << 7), 0);
    EXPECT_EQ(walker->Tile, kTile - 1);
    EXPECT_EQ(Last_Line(), "5:[Anti-magie ÉCHEC !]     Gobelin est étourdi pendant 3 tours !");
}

// The tiles nearest to 600 pixels from the player: the farthest below and
// the nearest at or beyond.
std::pair<int, int> Tiles_Around_600(int from) {
    // The tile at distance 0 is never chosen as below, because a tile must beat 0. Ties keep the
    // first tile found, and -1 means no tile met that side.
    int below = -1, beyond = -1, best_below = 0, best_beyond = 1 << 30;
    for (int t = 0; t < Map_Size; ++t) {
        const int d = Tile_Distance(from, t);
        if (d < 600 && d > best_below) best_below = d, below = t;
        if (d >= 600 && d < best_beyond) best_beyond = d, beyond = t;
    }
    return {below, beyond};
}

TEST_F(Spell_Effects, ChaleurReachesEveryCreatureBelow600) {
    // Both tiles are measured from the player's tile, the spell's centre.
    const auto [below, beyond] = Tiles_Around_600(kTile);
    auto near = Foe(below, 30);
    auto far = Foe(beyond, 30);
    auto dying = Foe(kTile + 1, 30);
    // A dying creature inside the range takes no damage.
    dying->Action = ACTION_DYING;
    Ready("Chaleur", 1);
    Cast_Spell(1);
    EXPECT_EQ(near->trauma.size(), 1u);
    EXPECT_TRUE(far->trauma.empty());
    EXPECT_TRUE(dying->trauma.empty());
}

TEST_F(Spell_Effects, SupernovaShowsEachBlastAndPausesThroughTheClock) {
    const auto [below, beyond] = Tiles_Around_600(kTile);
    auto a = Foe(kTile + 3, 30);
    auto b = Foe(below, 30);
    auto far = Foe(beyond, 30);
    // Objects on a frame that takes damage, in full condition.
    auto keg = Add_Object(kTile + 5);
    auto far_object = Add_Object(beyond);
    for (const auto& o : {keg, far_object}) {
        Cell(o->Tile).Obj = 3;
        o->Condition = 100;
    }
    int frames = 0;
    // The frame presenter only counts frames, so the test can see one frame plus one per blast: 1
    // + 3 = 4.
    Use_Game_Frame_Presenter([&] { ++frames; });
    auto clock = std::make_shared<plat::VirtualClock>();
    // A virtual clock takes the spell's pauses, so three pauses of 20 ms add up to 60 ms without
    // real waiting.
    plat::Use_Clock(clock);
    Ready("Supernova", 2);
    Cast_Spell(1);
    // Clock and presenter are uninstalled before the expectations, so later code does not keep the
    // test's ones.
    plat::Use_Clock(nullptr);
    Use_Game_Frame_Presenter({});
    EXPECT_EQ(a->trauma.size(), 1u);
    // The supernova's damage on the nearest creature is of type 1.
    EXPECT_EQ(a->trauma[0].second, 1);
    EXPECT_EQ(b->trauma.size(), 1u);
    EXPECT_TRUE(far->trauma.empty());
    EXPECT_LT(keg->Condition, 100);
    EXPECT_EQ(far_object->Condition, 100);
    EXPECT_EQ(frames, 1 + 3);
    EXPECT_EQ(clock->Millisecs(), 3 * 20);
}

TEST_F(Spell_Effects, CompressedAirStrikesTheNineTiles) {
    // Centred on kTile+3, the blast reaches kTile+2 and kTile+4 but not kTile+5 or kTile+6.
    auto on = Foe(kTile + 3, 30);
    auto next = Foe(kTile + 4, 30);
    auto far = Foe(kTile + 5, 30);
    auto struck = Add_Object(kTile + 2);
    auto spared = Add_Object(kTile + 6);
    for (const auto& o : {struck, spared}) {
        Cell(o->Tile).Obj = 3;
        o->Condition = 100;
    }
    Ready("Air Comprimé", 1, on);
    Cast_Spell(1);
    EXPECT_EQ(on->trauma.size(), 1u);
    EXPECT_EQ(next->trauma.size(), 1u);
    EXPECT_TRUE(far->trauma.empty());
    EXPECT_LT(struck->Condition, 100);
    EXPECT_EQ(spared->Condition, 100);
}

TEST_F(Spell_Effects, CompressedAirStrikesObjectsAsTheyStandWhenItsBlastReachesTheirTile) {
    // The first blow, on the centre tile, drops a bag on a neighbour and
    // may take an object away first: the bag is struck when the blast
    // reaches its tile, the object gone is not.
    struct Hit_Hook : Spy_Actor {
        std::function<void()> on_hit;
        int Trauma(int damage, int type, int n) override {
            Spy_Actor::Trauma(damage, type, n);
            // std::exchange empties on_hit before calling it, so the hook runs once, on the first
            // blow only.
            if (on_hit) std::exchange(on_hit, nullptr)();
            return 0;
        }
    };
    for (const bool removes : {false, true}) {
        // The lists are emptied by hand on each pass, and the creature is built by hand as a
        // Hit_Hook rather than through Foe.
        Entity_List.clear();
        TInfo_List.clear();
        auto on = std::make_shared<Hit_Hook>();
        on->Tile = kTile + 3;
        on->X = on->Tile % 100;
        on->Y = on->Tile / 100;
        on->MAX_HP = on->Current_HP = 30;
        on->Action = ACTION_IDLE;
        Entity_List.push_back(on);
        // Sets bit 4 of the flags on the creature's own tile.
        Cell(on->Tile).Flag |= 1 << 4;
        auto old = Add_Object(kTile + 4);
        std::shared_ptr<TTInfo> bag;
        // Captures by reference, so bag and removes are the ones of this pass when the first blow
        // lands.
        on->on_hit = [&] {
            if (removes) TInfo_List.remove(old);
            bag = Add_Object(kTile + 4);
            bag->Condition = 100;
        };
        // Kind 3 on the neighbour's cell makes objects there take damage.
        Cell(kTile + 4).Obj = 3;
        old->Condition = 100;
        Ready("Air Comprimé", 1, on);
        Cast_Spell(1);
        ASSERT_TRUE(bag) << removes;
        EXPECT_LT(bag->Condition, 100) << removes;
        // The old object is struck only if it is still on the list when the blast reaches its
        // tile.
        EXPECT_EQ(old->Condition < 100, !removes) << removes;
    }
}

TEST_F(Spell_Effects, AFlameFliesToItsTargetAndBurnsIt) {
    auto rat = Foe(kTile + 3, 30);
    Hover_Entity = rat;
    // New_Spell starts the cast at level 2 at the creature under the pointer, with the player in
    // the casting action.
    TSpell::New_Spell("Flammes", 2, 0);
    ASSERT_EQ(player_->Action, ACTION_CAST);
    // Frames run until the cast ends, with a limit of 200 frames so a cast that never finishes
    // fails instead of hanging.
    for (int frame = 0; frame < 200 && player_->Action == ACTION_CAST; ++frame) Frame();
    EXPECT_EQ(player_->Action, ACTION_IDLE);
    ASSERT_EQ(rat->trauma.size(), 1u);
    // The flame reaches the rat once, with damage type 1, and level 2 has cost 4 mana.
    EXPECT_EQ(rat->trauma[0].second, 1);
    EXPECT_EQ(player_->Current_MP, 96);
}

TEST_F(Spell_Effects, AFlameWhoseTargetDiedOnTheWayFindsNoCreature) {
    auto rat = Foe(kTile + 3, 30);
    Hover_Entity = rat;
    TSpell::New_Spell("Flammes", 2, 0);
    // After 40 frames the flame is still in flight when the target is taken off the list.
    for (int frame = 0; frame < 40; ++frame) Frame();  // the missile is in flight
    Entity_List.clear();
    Hover_Entity.reset();
    for (int frame = 0; frame < 200 && player_->Action == ACTION_CAST; ++frame) Frame();
    EXPECT_EQ(player_->Action, ACTION_IDLE);
    // The local pointer keeps the rat alive, so its empty trauma list shows the flame found no
    // creature when it landed, while the cast still ended.
    EXPECT_TRUE(rat->trauma.empty());
}

}  // namespace
