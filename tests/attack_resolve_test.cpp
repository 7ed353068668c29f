// Resolve_Attack: the hit chance and its modifiers, deflection, dodge,
// ammunition, misses, the damage with its doublings and reduction, on-hit
// abilities, crime and retaliation; Monster_Special_Attack.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "combat_fixture.h"
#include "rules/combat.h"

namespace {

// A defender that records the damage it is dealt instead of taking it.
class Trauma_Spy : public Combat_Spy {
public:
    // One entry per Trauma call, in call order, so a test can read the damage type and the
    // by-player flag that the hit points alone would not show.
    std::vector<std::tuple<int, int, int>> trauma;  // damage, type, by player
    // Returns 0 and leaves Current_HP untouched, so tests using this spy check the recorded tuple,
    // not the hit points.
    int Trauma(int damage, int type, int by_player) override {
        trauma.emplace_back(damage, type, by_player);
        return 0;
    }
};

class Resolve : public Combat {
protected:
    // The tile just east of the player, 52 pixels away, which is why the attack range below is 52.
    static constexpr int kEast = kPlayerTile + 1;

    // Every test starts with the player aimed at a rat 52 pixels away, with a 70 percent chance.
    // The rat has 500 hit points, so no blow of a few points kills it.
    void SetUp() override {
        Combat::SetUp();
        rat_ = Creature(kEast);
        rat_->Lum = 100;  // in plain light
        rat_->Current_HP = rat_->MAX_HP = 500;
        player_->NET_ToHit = 10;  // 30 + 50 - 2 x AR
        rat_->NET_AR = 5;         // chance 70
        player_->Attk_Range = 52;
        // With the player already aimed at the rat, tests that only plan draws can call
        // Resolve_Attack(player_, rat_) as it stands.
        player_->Attk_Entity = rat_;
        player_->Base_Damage = 6;
    }

    // The log's line that starts with a text, "" when none.
    static std::string Line_Starting(const std::string& start) {
        // rfind from position 0 can only match at the start, so this is a prefix test; the first
        // matching line is returned.
        for (const std::string& line : Log())
            if (line.rfind(start, 0) == 0) return line;
        return {};
    }

    Combat_Spy_Ptr rat_;
};

TEST_F(Resolve, ModifiersMultiplyTheChanceInOrderThenItIsHeldToTwoAndNinetyEight) {
    struct Case {
        const char* what;
        std::function<void(TEntity& a, TEntity& d)> set;
        int chance;
        const char* impact;  // "" none
    };
    // The chances follow from 70: stunned 70 x 2 = 140, held to 98; invisible 70 / 10 = 7;
    // camouflaged, half blind and point-blank bow 70 x 0.6 = 42; dim 70 x 0.8 = 56; dark 70 / 2 =
    // 35; long range 52.5 kept as 52; very long range 70 x 0.4 = 28; invisible and camouflaged 7 x
    // 0.6 = 4.2, kept as 4. Armour 60 gives less than 2, held to 2. Stunned and dark gives 140 / 2
    // = 70, not 98 / 2 = 49, because the hold comes after all the factors.
    const Case cases[] = {
        {"none", [](TEntity&, TEntity&) {}, 70, ""},
        {"stunned", [](TEntity&, TEntity& d) { d.Effect[1] = 2; }, 98, "[Impact] :  Cible étourdie"},
        {"off balance", [](TEntity&, TEntity& d) { d.Effect[24] = 1; }, 98, "[Impact] :  Cible en décalage "},
        {"held", [](TEntity&, TEntity& d) { d.Effect[5] = 1; }, 98, "[Impact] :  Cible empêtrée  "},
        {"invisible", [](TEntity&, TEntity& d) { d.Effect[11] = 1; }, 7, "[Impact] :  Cible invisible "},
        {"camouflaged", [](TEntity&, TEntity& d) { d.Effect[22] = 1; }, 42, "[Impact] :  Cible camouflée   "},
        {"invisible and camouflaged", [](TEntity&, TEntity& d) { d.Effect[11] = d.Effect[22] = 1; }, 4,
         "[Impact] :  Cible invisible , Cible camouflée   "},
        {"bow point blank", [](TEntity& a, TEntity&) { a.Range = 600; a.Action = ACTION_BOW; }, 42,
         "[Impact] :  Tir d'arc à bout portant "},
        {"long range", [](TEntity& a, TEntity&) { a.Attk_Range = 400; }, 52, "[Impact] :  Longue portée    "},
        {"at 450 neither", [](TEntity& a, TEntity&) { a.Attk_Range = 450; }, 70, ""},
        {"very long range", [](TEntity& a, TEntity&) { a.Attk_Range = 451; }, 28,
         "[Impact] :  Attaque très longue portée "},
        {"half blind", [](TEntity& a, TEntity&) { a.FLAG_AILMENT = 1 << 3; }, 42, "[Impact] :  Cécité partielle "},
        {"dim", [](TEntity&, TEntity& d) { d.Lum = 40; }, 56,
         "[Impact] :  Cible partiellement dissimulée        "},
        {"dark", [](TEntity&, TEntity& d) { d.Lum = 30; }, 35,
         "[Impact] :  Cible dissimulée par l'obscurité.   "},
        {"dark, seen in the dark", [](TEntity& a, TEntity& d) { d.Lum = 0; a.Effect[23] = 3; }, 70, ""},
        {"dark, the eye", [](TEntity& a, TEntity& d) { d.Lum = 0; a.ID = 15; }, 70, ""},
        {"armoured", [](TEntity&, TEntity& d) { d.NET_AR = 60; }, 2, ""},
        {"stunned and dark", [](TEntity&, TEntity& d) { d.Effect[1] = 1; d.Lum = 10; }, 70,
         "[Impact] :  Cible étourdie, Cible dissimulée par l'obscurité.   "},
    };
    // Each case builds its own attacker and defender, so what one case's lambda sets never reaches
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        // A fresh spy rather than the fixture's player, so the attacker's range, light and effects
        // are exactly the ones set here.
        auto a = std::make_shared<Combat_Spy>();
        a->Name = "Bran";
        a->NET_ToHit = 10;
        a->Attk_Range = 52;
        a->Range = 60;
        Place(*a, kPlayerTile);
        auto d = std::make_shared<Trauma_Spy>();
        d->Name = "Rat";
        d->NET_AR = 5;
        d->Lum = 100;
        d->Action = ACTION_IDLE;
        Place(*d, kEast);
        // Runs after placement, so it overrides the defaults just set. At Lum 0 the dark factor is
        // waived both for an attacker with Effect[23] and for one with ID 15, which leaves 70.
        c.set(*a, *d);
        // Only the logged chance line and impact line are checked, not whether the blow lands.
        Resolve_Attack(a, d);
        EXPECT_EQ(Line_Starting("Bran attaque Rat"),
                  "Bran attaque Rat, Chance de toucher [" + std::to_string(c.chance) + "%]");
        // Cases without a modifier expect no impact line at all.
        EXPECT_EQ(Line_Starting("[Impact]"), c.impact);
    }
}

TEST_F(Resolve, TheRollIsDrawnFirstAndNinetyEightAlwaysHitsAtNinetyEight) {
    // The attack roll is the first draw. With the chance held at 98, a roll of 98 hits and 99
    // misses, so a roll equal to the chance hits.
    for (int roll : {98, 99}) {
        SCOPED_TRACE(roll);
        Message_List.clear();
        rat_->Current_HP = 500;
        rat_->Effect[1] = 1;  // stunned: 140 held to 98
        Plan({{1, 100, roll}});
        Resolve_Attack(player_, rat_);
        EXPECT_EQ(rat_->Current_HP < 500, roll == 98);
        // A miss ends in one of two texts, chosen by a later coin, so either one counts here.
        EXPECT_EQ(Logged("       Rate!") || Logged("       Coup porté sans aucun dégât."), roll == 99);
    }
}

TEST_F(Resolve, DoublingsStackOnTheRolledDamage) {
    struct Case {
        bool stunned;
        bool nefarious;
        int critical_roll;
        int damage;
        std::vector<std::string> bonus_lines;
    };
    // The rolled damage is 4 in every case, and each doubling adds another 4 instead of doubling
    // the running total. One doubling gives 8, two give 4 + 4 + 4 = 12 and three give 16, where
    // compounding would give 16 and 32.
    const Case cases[] = {
        {false, false, 150, 4, {}},
        {true, false, 150, 8, {"       [Cible étourdie, Dégâts x2]     "}},
        {false, false, 1, 8, {"       [Coups critique, Dégâts x2]   "}},
        {true, false, 1, 12, {"       [Cible étourdie, Dégâts x2]     ", "       [Coups critique, Dégâts x2]   "}},
        {true, true, 1, 16,
         {"       [Cible étourdie, Dégâts x2]     ", "       [Attaque sauvage malveillante, Dégâts x2]",
          "       [Coups critique, Dégâts x2]   "}},
    };
    // The bare-handed critical threshold: a critical roll of 1 is a critical and 150 is not.
    player_->NET_SKILL[18] = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Message_List.clear();
        rat_->Current_HP = 500;
        rat_->Effect[1] = c.stunned ? 1 : 0;
        player_->Axiom = c.nefarious ? "Nefarious" : "Vertueux";
        std::vector<TDraw> draws = {{1, 100, 1}, {2, 6, 4}};
        // The Nefarious draw sits between the damage draw and the critical roll, and a 1 on 1..20
        // gives its doubling. A virtuous player makes no such draw, so the plan leaves it out.
        if (c.nefarious) draws.push_back({1, 20, 1});
        draws.push_back({1, 150, c.critical_roll});
        Plan(draws);
        Resolve_Attack(player_, rat_);
        EXPECT_EQ(rat_->Current_HP, 500 - c.damage);
        std::vector<std::string> bonus;
        for (const std::string& line : Log())
            if (line.find("x2]") != std::string::npos) bonus.push_back(line);
        EXPECT_EQ(bonus, c.bonus_lines);
        // The blow line shows the roll before any doubling, so it reads 4 in every case.
        EXPECT_EQ(Line_Starting("       Coup !"), "       Coup ! Dégâts de 4");
    }
}

TEST_F(Resolve, ThePlayersCriticalRollsAgainstTheWeaponsSkill) {
    struct Case {
        const char* weapon;
        int skill_req;
        int roll;
        bool critical;
    };
    const Case cases[] = {
        {"", 0, 30, true},     // bare hands: unarmed combat, 30
        {"", 0, 31, false},
        {"Épée courte", 23, 12, true},
        {"Épée courte", 23, 13, false},
        {"Torche brisée", 0, 1, false},  // a weapon that names no skill has none
    };
    // Bare hands use skill 18 and the short sword its required skill 23. The thresholds are
    // therefore 30 bare-handed and 12 with the sword, and a critical roll at or under the
    // threshold is a critical.
    player_->NET_SKILL[18] = 30;
    player_->NET_SKILL[23] = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + " " + std::to_string(c.roll));
        Message_List.clear();
        // A named weapon wielded with skill 0, like the broken torch, gets no critical even on a
        // roll of 1. The unnamed bare-hand case falls back to skill 18.
        Wield(SLOT_WEAPON, c.weapon, c.skill_req);
        Plan({{1, 100, 1}, Any_Draw(2, 6), {1, 150, c.roll}});
        Resolve_Attack(player_, rat_);
        EXPECT_EQ(Logged("       [Coups critique, Dégâts x2]   "), c.critical);
        if (c.critical) {
            // The player's own critical is logged white; a creature's critical is logged yellow,
            // as the next test shows.
            EXPECT_EQ(Log_Style("       [Coups critique, Dégâts x2]   "), LOG_WHITE);
        }
    }
}

TEST_F(Resolve, ACreaturesCriticalIsOneInThirtyAndShownAsTheDefendersPeril) {
    auto wolf = Creature(kPlayerTile + 200, 2, "Loup");
    wolf->Base_Damage = 3;
    wolf->Attk_Range = 52;
    wolf->NET_ToHit = 30;
    player_->Current_HP = 40;
    // Hit, damage 3 on 1..3, a critical on 1 of 1..30, then one more coin. The doubling adds
    // another 3, so 40 - 6 = 34.
    Plan({{1, 100, 1}, {1, 3, 3}, {1, 30, 1}, Any_Draw(1, 2)});
    Resolve_Attack(wolf, player_);
    EXPECT_EQ(Log_Style("       [Coups critique, Dégâts x2]   "), LOG_YELLOW);
    EXPECT_EQ(player_->Current_HP, 34);
}

TEST_F(Resolve, AShieldTurnsAsideMissilesFromBeyondSixtyPixelsAndSparesTheArrow) {
    // 61 pixels is turned aside by the rat's Effect[2]; at 60 the arrow flies on.
    for (int range : {61, 60}) {
        SCOPED_TRACE(range);
        Message_List.clear();
        Sound_Cache.clear();
        Wield(SLOT_WEAPON, "Arc court en if", 20);
        Wield(SLOT_QUIVER, "Flèch", 20, 3, IC_QUIVER);
        player_->Action = ACTION_BOW;
        player_->Attk_Range = range;
        rat_->Effect[2] = 4;
        // No draws are planned. A missile turned aside is stopped before any chance line is logged
        // and keeps its arrow (3); at 60 the shot is made and one arrow is spent (2).
        Resolve_Attack(player_, rat_);
        const bool turned = range > 60;
        EXPECT_EQ(Logged("Le bouclier a dévié le projectile. "), turned);
        EXPECT_EQ(Slot_Item(SLOT_QUIVER).Quantity, turned ? 3 : 2);
        EXPECT_EQ(Line_Starting("Bran attaque").empty(), turned);
        EXPECT_EQ(Sounded("SFX_Deflect"), turned);
    }
}

TEST_F(Resolve, ADodgeSetsTheAttackerOffBalanceAndSpendsNothing) {
    struct Case {
        const char* what;
        int paralysed;
        int range;
        int dodge_roll;
        bool dodged;
    };
    const Case cases[] = {
        {"dodged", 0, 52, 50, true},
        {"the roll is over the skill", 0, 52, 51, false},
        {"paralysed", 3, 52, 1, false},
        {"from sixty pixels", 0, 60, 1, false},
    };
    // The threshold for the dodge roll: 50 dodges and 51 does not.
    rat_->SKILL[8] = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        // effects keeps growing across calls, so it is emptied for each case.
        player_->effects.clear();
        Wield(SLOT_WEAPON, "Lance", 24, 8);
        player_->Action = ACTION_THROW;
        player_->Attk_Range = c.range;
        rat_->Effect[18] = c.paralysed;
        // Repeats the rule under test so the plan holds exactly the draws the code makes. There is
        // no dodge draw for a paralysed rat, or for a blow from 60 pixels or more.
        const bool may_dodge = c.paralysed == 0 && c.range < 60;
        // The attack roll of 100 comes before the dodge draw, so the dodge is settled even on a
        // roll that would miss.
        std::vector<TDraw> draws = {{1, 100, 100}};
        if (may_dodge) draws.push_back({1, 100, c.dodge_roll});
        Plan(draws);
        Resolve_Attack(player_, rat_);
        EXPECT_EQ(Logged("Rat a réussi à esquiver l'attaque !    "), c.dodged);
        const std::vector<std::pair<int, int>> off_balance{{24, 1}};
        const std::vector<std::pair<int, int>> none;
        // A dodge puts effect 24 at 1 on the thrower and keeps the spear (8). An undodged miss
        // spends the spear (7) and adds no effect.
        EXPECT_EQ(player_->effects, c.dodged ? off_balance : none);
        EXPECT_EQ(Slot_Item(SLOT_WEAPON).Quantity, c.dodged ? 8 : 7);
    }
}

TEST_F(Resolve, ArrowsAndThrownWeaponsAreSpentOnAMiss) {
    struct Case {
        int action;
        int slot;
    };
    // A bow spends from the quiver only (30 to 29) and a throw from the weapon slot only (8 to 7).
    // Wield resets both counts in each round.
    for (const Case& c : {Case{ACTION_BOW, SLOT_QUIVER}, Case{ACTION_THROW, SLOT_WEAPON}}) {
        Wield(SLOT_WEAPON, "Lance", 24, 8);
        Wield(SLOT_QUIVER, "Flèch", 20, 30, IC_QUIVER);
        player_->Action = c.action;
        // A roll of 100 misses, so this shows that ammunition is spent on a miss.
        Plan({{1, 100, 100}});
        Resolve_Attack(player_, rat_);
        EXPECT_EQ(Slot_Item(c.slot).Quantity, c.slot == SLOT_QUIVER ? 29 : 7);
        EXPECT_EQ(Slot_Item(c.slot == SLOT_QUIVER ? SLOT_WEAPON : SLOT_QUIVER).Quantity,
                  c.slot == SLOT_QUIVER ? 8 : 30);
    }
}

TEST_F(Resolve, MissTextsAndSoundsBySoundClass) {
    struct Case {
        int sound_class;
        std::vector<TDraw> draws;  // after the roll: the coin, then the sound's draw
        const char* text;
        const char* sound;  // "" none
    };
    // After the miss roll, a 1..2 coin picks the text: 1 gives the plain miss and 2 the harmless
    // blow. The sound class then picks the sound, some with a draw of their own. Class 1 draws
    // 1..2 on a miss and 1..3 on a harmless blow, and class 4 draws 1..2 on a harmless blow.
    // Classes 3 and 9 draw nothing on a miss, class 9 draws nothing on a harmless blow, and class
    // 10 makes no sound on one.
    const Case cases[] = {
        {1, {{1, 2, 1}, {1, 2, 1}}, "       Rate!", "combat_sword_miss1"},
        {1, {{1, 2, 1}, {1, 2, 2}}, "       Rate!", "combat_sword_miss2"},
        {3, {{1, 2, 1}}, "       Rate!", "combat_range_miss"},
        {9, {{1, 2, 1}}, "       Rate!", "combat_miss"},
        {9, {{1, 2, 2}}, "       Coup porté sans aucun dégât.", "sfx_bite"},
        {1, {{1, 2, 2}, {1, 3, 2}}, "       Coup porté sans aucun dégât.", "combat_hit2"},
        {4, {{1, 2, 2}, {1, 2, 2}}, "       Coup porté sans aucun dégât.", "combat_hit6"},
        {10, {{1, 2, 2}}, "       Coup porté sans aucun dégât.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound_class) + " " + c.sound);
        Message_List.clear();
        Sound_Cache.clear();
        player_->SND_HITMISS = c.sound_class;
        std::vector<TDraw> draws = {{1, 100, 100}};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        Plan(draws);
        Resolve_Attack(player_, rat_);
        // The chosen text is the last line logged, and it is white for either text.
        EXPECT_EQ(Log().back(), c.text);
        EXPECT_EQ(Log_Style(c.text), LOG_WHITE);
        if (*c.sound != '\0') {
            EXPECT_TRUE(Sounded(c.sound));
        }
        // Exactly one sound, or none for class 10's harmless blow.
        EXPECT_EQ(Sound_Cache.size(), *c.sound != '\0' ? 1u : 0u);
        EXPECT_EQ(rat_->Current_HP, 500);
    }
}

TEST_F(Resolve, ARangedAttackerMissesInTheMud) {
    // Range 60 stands for a melee attacker and 600 for a ranged one. Only the ranged miss leaves
    // the mud effect, bitmap 1 tinted 40, 20, on the target's tile.
    for (int range : {60, 600}) {
        FX_List.clear();
        player_->Range = range;
        Plan({{1, 100, 100}, {1, 2, 1}});
        Resolve_Attack(player_, rat_);
        const bool mud = std::any_of(FX_List.begin(), FX_List.end(), [](const Tfx& f) {
            return f.Tile == kEast && f.Bitmap == 1 && f.cR == 40 && f.cG == 20;
        });
        EXPECT_EQ(mud, range > 60) << range;
    }
}

TEST_F(Resolve, AttackingAFriendIsACrimeHitOrMiss) {
    // With rolls 1 and 100, hit or miss, a blow on a rat with Alignment 1 is a crime. It turns the
    // rat to Alignment 2 and drops its Mobility from 2 to 1.
    for (int roll : {1, 100}) {
        SCOPED_TRACE(roll);
        rat_->Alignment = 1;
        rat_->Mobility = 2;
        player_->CommitedCrime = 0;
        Plan({{1, 100, roll}});
        Resolve_Attack(player_, rat_);
        EXPECT_EQ(player_->CommitedCrime, 1);
        EXPECT_EQ(rat_->Alignment, 2);
        EXPECT_EQ(rat_->Mobility, 1);
    }
    // A creature hitting a friend commits nothing.
    auto wolf = Creature(kPlayerTile + 200, 2, "Loup");
    wolf->Attk_Range = 52;
    rat_->Alignment = 1;
    player_->CommitedCrime = 0;
    // No plan: the outcome does not matter, only that a creature's blow leaves the crime flag and
    // the alignment alone.
    Resolve_Attack(wolf, rat_);
    EXPECT_EQ(player_->CommitedCrime, 0);
    EXPECT_EQ(rat_->Alignment, 1);
}

TEST_F(Resolve, TheEtherealAreUntouchedByPlainBlowsAndNoCrime) {
    // A kind-20 creature, hit by a plain blow on roll 1, takes no damage. The blow logs the red
    // no-effect message and the miss sound, and on a friend it is no crime.
    auto ghost = Creature(kPlayerTile - 1, 20, "Spectre");
    ghost->Current_HP = 40;
    ghost->Lum = 100;
    ghost->Alignment = 1;
    Plan({{1, 100, 1}});
    Resolve_Attack(player_, ghost);
    EXPECT_EQ(Log().back(),
              "Votre attaque n'a aucun effet sur les créatures éthérées. Vous devez utiliser une arme ou un sort "
              "capable d'atteindre votre cible. ");
    EXPECT_EQ(Log_Style(Log().back()), LOG_RED);
    EXPECT_TRUE(Sounded("combat_miss"));
    EXPECT_EQ(ghost->Current_HP, 40);
    EXPECT_EQ(player_->CommitedCrime, 0);
    EXPECT_EQ(ghost->Alignment, 1);
    // An enchanted blow reaches it.
    player_->Bonus_Damage = 2;
    Plan({{1, 100, 1}, Any_Draw(2, 6), {1, 150, 150}});
    Resolve_Attack(player_, ghost);
    EXPECT_LT(ghost->Current_HP, 40);
}

TEST_F(Resolve, TheBlowsTextsBonusAndReduction) {
    struct Case {
        int bonus;
        int reduction;
        int reduction_roll;
        int damage;
        std::vector<std::string> lines;
    };
    // The bonus appears in brackets after the rolled 4 and is added to the total. Reduction 50
    // with a roll of 49 halves 4 + 1 = 5 to 2 by integer division and logs its line; a roll of 50
    // leaves 5.
    const Case cases[] = {
        {0, 0, 0, 4, {"       Coup ! Dégâts de 4"}},
        {2, 0, 0, 6, {"       Coup ! Dégâts de 4  [+2]"}},
        {1, 50, 49, 2, {"       Coup ! Dégâts de 4  [+1]", "       [Réduction des Dégâts de moitié]  "}},
        {1, 50, 50, 5, {"       Coup ! Dégâts de 4  [+1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Message_List.clear();
        rat_->Current_HP = 500;
        player_->Bonus_Damage = c.bonus;
        rat_->DamageRed = c.reduction;
        std::vector<TDraw> draws = {{1, 100, 1}, {2, 6, 4}, {1, 150, 150}};
        // The reduction draw is made only when DamageRed is above 0.
        if (c.reduction > 0) draws.push_back({1, 100, c.reduction_roll});
        Plan(draws);
        Resolve_Attack(player_, rat_);
        EXPECT_EQ(rat_->Current_HP, 500 - c.damage);
        std::vector<std::string> lines;
        for (const std::string& line : Log())
            if (line.rfind("       ", 0) == 0) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(Resolve, AnEnchantedOrFlamingWeaponShowsItsBonus) {
    Wield(SLOT_WEAPON, "Épée courte", 23);
    // With both effects set, both bonus lines appear and both sounds are heard.
    player_->Effect[4] = 5;
    player_->Effect[20] = 5;
    Plan({{1, 100, 1}, Any_Draw(2, 6), {1, 150, 150}});
    Resolve_Attack(player_, rat_);
    EXPECT_TRUE(Logged("       [Bonus d'arme enchantée]"));
    EXPECT_TRUE(Logged("       [Bonus Arme enflammée]  "));
    EXPECT_TRUE(Sounded("energy"));
    EXPECT_TRUE(Sounded("enk"));
}

TEST_F(Resolve, AHiddenPlayerIsSeenWhenHeStrikes) {
    player_->FLAG_HIDDEN = 1;
    player_->SKILL[9] = 3;
    // Hit, then a 1 on a 1..3 draw. With this the hiding player is seen: the hidden flag is
    // cleared and the red warning is logged.
    Plan({{1, 100, 1}, {1, 3, 1}});
    Resolve_Attack(player_, rat_);
    EXPECT_EQ(player_->FLAG_HIDDEN, 0);
    EXPECT_EQ(Log_Style("On vous a vu vous cacher dans l'ombre ! "), LOG_RED);
}

TEST_F(Resolve, AMagicBlowDealsMagicDamage) {
    auto target = std::make_shared<Trauma_Spy>();
    target->Name = "Rat";
    target->Action = ACTION_IDLE;
    target->Lum = 100;
    Place(*target, kEast);
    player_->Ability = 3;
    // Ability 3 on the player's blow: hit, damage 5, no critical, then a 2 on 1..3. The spy
    // records damage 5, type 4, by the player 1.
    Plan({{1, 100, 1}, {2, 6, 5}, {1, 150, 150}, {1, 3, 2}});
    Resolve_Attack(player_, target);
    ASSERT_EQ(target->trauma.size(), 1u);
    EXPECT_EQ(target->trauma[0], std::make_tuple(5, 4, 1));
}

TEST_F(Resolve, OnHitAbilities) {
    struct Case {
        int ability;
        bool player_defends;
        std::vector<TDraw> draws;  // after the hit's own draws
        std::vector<std::pair<int, int>> effects;
        std::vector<int> diseases;
        int paralysis;
        std::vector<std::string> lines;
    };
    // Ability 1 fires on a 1 of 1..3, not on a 2, and after a 7 on 1..10 gives effect 3 at 17.
    // Ability 4 fires on a 1 of 1..4 and after a 20 on 1..20 gives effect 3 at 60. Ability 5 gives
    // disease 0 on a 1 of 1..4 and nothing on a 3. Ability 3 gives disease 7 only when the target
    // is the player.
    const Case cases[] = {
        {1, false, {{1, 3, 1}, {1, 10, 7}}, {{3, 17}}, {}, 0, {}},
        {1, false, {{1, 3, 2}}, {}, {}, 0, {}},
        {4, false, {{1, 4, 1}, {1, 20, 20}}, {{3, 60}}, {}, 0, {}},
        {5, false, {{1, 4, 1}}, {}, {0}, 0, {}},
        {5, false, {{1, 4, 3}}, {}, {}, 0, {}},
        {3, true, {{1, 3, 1}}, {}, {7}, 0, {}},
        {3, false, {{1, 3, 1}}, {}, {}, 0, {}},  // only the player is cursed
        {2, false, {{1, 3, 1}, {1, 100, 31}, {1, 2, 2}}, {}, {}, 4,
         {"[Anti-toxines : ÉCHEC !]  Rat est infecté de toxines paralysantes !"}},
        {2, true, {{1, 3, 1}, {1, 100, 31}, {1, 2, 1}}, {}, {}, 3,
         {"[Anti-toxines : ÉCHEC !]  Bran est infecté de toxines paralysantes !",
          "Vous êtes paralysé et incapable de bouger !!! "}},
        {2, false, {{1, 3, 1}, {1, 100, 30}}, {}, {}, 0,
         {"[Anti toxines : SUCCÈS !]   Rat a reçu des toxines paralysantes, mais résiste à leurs effets !"}},
    };
    for (const Case& c : cases) {
        // Ability 2 tests the toxin resistance 30 with a 1..100 draw: 31 fails and 30 resists. On
        // a failure a 1..2 draw sets paralysis, 4 after a 2 and 3 after a 1, and a paralysed
        // player also gets his own line.
        SCOPED_TRACE(std::to_string(c.ability) + (c.player_defends ? " on the player" : ""));
        Message_List.clear();
        // Removes the spiders of earlier cases.
        Entity_List.clear();
        auto spider = Creature(kPlayerTile - 1, 3, "Araignée");
        spider->Ability = c.ability;
        spider->Base_Damage = 3;
        spider->Attk_Range = 52;
        auto target = std::make_shared<Trauma_Spy>();
        target->Name = c.player_defends ? "Bran" : "Rat";
        target->Action = ACTION_IDLE;
        target->Lum = 100;
        target->NET_TOX_RESIST = 30;
        Place(*target, kEast);
        // The curse and the player's paralysis line depend on the target being the global Player.
        // Player is restored at the end of each round.
        if (c.player_defends) Player = target;
        // Hit, damage 1..3, no critical, then the ability's draws.
        std::vector<TDraw> draws = {{1, 100, 1}, Any_Draw(1, 3), {1, 30, 2}};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        Plan(draws);
        Resolve_Attack(spider, target);
        EXPECT_EQ(target->effects, c.effects);
        EXPECT_EQ(target->diseases, c.diseases);
        EXPECT_EQ(target->Effect[18], c.paralysis);
        std::vector<std::string> lines;
        for (const std::string& line : Log())
            if (line.find("toxines") != std::string::npos || line.find("paralysé") != std::string::npos)
                lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        Player = player_;
    }
}

TEST_F(Resolve, TheDefenderTurnsOnItsAttackerButThePlayerKeepsHisTarget) {
    // No target yet: it takes the attacker.
    Plan({{1, 100, 1}});
    Resolve_Attack(player_, rat_);
    EXPECT_EQ(rat_->Attk_Entity, player_);

    // A nearer attacker replaces a farther target; a farther one does not.
    auto wolf = Creature(kPlayerTile + 200, 2, "Loup");
    wolf->Attk_Range = 200;
    wolf->NET_ToHit = 30;
    rat_->Attk_Entity = wolf;
    // The rat's current target is held at range 100, the figure each new attacker's range is
    // compared with.
    rat_->Attk_Range = 100;
    Plan({{1, 100, 1}});
    Resolve_Attack(player_, rat_);  // the player's range 52 is nearer
    EXPECT_EQ(rat_->Attk_Entity, player_);
    Plan({{1, 100, 1}});
    Resolve_Attack(wolf, rat_);  // 200 is not
    EXPECT_EQ(rat_->Attk_Entity, player_);
    // A miss changes no target.
    rat_->Attk_Entity.reset();
    // Roll 100 misses, and a miss leaves the empty target empty.
    Plan({{1, 100, 100}});
    Resolve_Attack(player_, rat_);
    EXPECT_FALSE(rat_->Attk_Entity);

    // The player, hit by a creature, keeps aiming where he aimed.
    player_->Attk_Entity = rat_;
    player_->Attk_Range = 300;
    wolf->Attk_Range = 52;
    Plan({{1, 100, 1}});
    // The wolf hits the player from 52 pixels, yet the player keeps the rat at 300, so the switch
    // to a nearer attacker does not apply to the player.
    Resolve_Attack(wolf, player_);
    EXPECT_EQ(player_->Attk_Entity, rat_);
    wolf->Attk_Entity.reset();
}

TEST_F(Resolve, NothingHappensToADyingOrDeadDefender) {
    for (int action : {ACTION_DYING, ACTION_NONE}) {
        Message_List.clear();
        rat_->Action = action;
        Wield(SLOT_QUIVER, "Flèch", 20, 30, IC_QUIVER);
        player_->Action = ACTION_BOW;
        // A dying or a dead defender ends the call with no log line and no arrow spent.
        Resolve_Attack(player_, rat_);
        EXPECT_TRUE(Log().empty());
        EXPECT_EQ(Slot_Item(SLOT_QUIVER).Quantity, 30);
    }
}

TEST_F(Resolve, TheCastersSpellsByKind) {
    struct Case {
        int id;
        int low, high;  // the damage's bounds
        int type;
        int by_player;
        const char* sound;
    };
    const Case cases[] = {
        {15, 8, 15, 4, 0, "energy"},
        {52, 9, 18, 4, 0, "sfx_fleshboil"},
        {75, 18, 36, 4, 0, "sfx_fleshboil"},
        {80, 6, 12, 1, 1, "SFX_Fire_Rush"},
        {83, 30, 55, 2, 1, "SFX_Freeze"},
        {84, 12, 24, 1, 1, "SFX_Fire_Rush"},
        {87, 12, 24, 2, 1, "SFX_Freeze"},
        {94, 12, 24, 1, 1, "SFX_Fire_Rush"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Sound_Cache.clear();
        // The caster's kind picks its spell.
        auto caster = Creature(kPlayerTile - 2, c.id, "Mage");
        auto target = std::make_shared<Trauma_Spy>();
        Place(*target, kEast);
        // Twenty seeds spread the spell's random damage. Each call must record exactly one Trauma,
        // within the kind's bounds, with its type and by-player flag.
        for (int seed = 1; seed <= 20; ++seed) {
            plat::Rules_Random().Seed(static_cast<std::uint32_t>(seed));
            Monster_Special_Attack(caster, target);
        }
        ASSERT_EQ(target->trauma.size(), 20u);
        for (const auto& [damage, type, by_player] : target->trauma) {
            EXPECT_GE(damage, c.low);
            EXPECT_LE(damage, c.high);
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(by_player, c.by_player);
        }
        EXPECT_TRUE(Sounded(c.sound));
    }
}

TEST_F(Resolve, ACasterWithoutTargetOrSpellDoesNothing) {
    auto target = std::make_shared<Trauma_Spy>();
    Place(*target, kEast);
    auto eye = Creature(kPlayerTile - 2, 15, "Oeil");
    // A null target is accepted, and nothing happens.
    Monster_Special_Attack(eye, nullptr);
    Monster_Special_Attack(rat_, target);  // kind 1 casts nothing
    EXPECT_TRUE(target->trauma.empty());
    EXPECT_TRUE(Sound_Cache.empty());
}

// A thrower whose statistics follow his gear by the real rule, so that
// spending his last spear changes them as it does in the game.
class Gear_Stats_Player : public Combat_Spy {
public:
    // Uses the real TEntity rule, so the thrower's damage, range and critical skill follow what he
    // wields.
    int Update_Stats() override { return TEntity::Update_Stats(); }
};

TEST_F(Resolve, TheLastThrownSpearHitsAndMissesLikeTheOthers) {
    // Spear: (20 + 20) / 5 + 10 / 2 + 6 = 19 damage, range 400, critical on
    // the thrown skill 10. Bare-handed he would have 6, 60 and skill 0.
    struct Case {
        int spears;
        bool hits;
    };
    // Each spear count is thrown once as a miss and once as a hit. With 1 spear the throw empties
    // the slot, and the real rule would then give bare-handed stats.
    for (const Case& c : {Case{3, false}, Case{1, false}, Case{3, true}, Case{1, true}}) {
        SCOPED_TRACE(std::to_string(c.spears) + (c.hits ? " hit" : " miss"));
        auto thrower = std::make_shared<Gear_Stats_Player>();
        thrower->Name = "Bran";
        Place(*thrower, kPlayerTile);
        thrower->ATTRIBUTE[ATT_STR] = thrower->ATTRIBUTE[ATT_DEX] = 20;
        thrower->ATTRIBUTE[ATT_SPD] = thrower->ATTRIBUTE[ATT_CON] = 10;
        thrower->SKILL[24] = 10;
        thrower->Effect[4] = 5;  // an enchanted weapon
        thrower->Effect_Level[4] = 1;
        Wield(SLOT_WEAPON, "Lance", 24, c.spears);
        Inventory[SLOT_WEAPON]->Base_Damage = 6;
        thrower->Update_Stats();
        thrower->Action = ACTION_THROW;
        thrower->Attk_Range = 52;
        thrower->Attk_Entity = rat_;
        // The thrower becomes both the global Player and the fixture's player_ for the rest of the
        // test.
        Player = player_ = thrower;
        Message_List.clear();
        FX_List.clear();
        rat_->Current_HP = 500;
        // Hit: roll 1, damage 19 on 6..19, critical roll 10 against the thrown skill 10, then one
        // coin. Miss: roll 100, then coin 1 for the plain miss text.
        if (c.hits)
            Plan({{1, 100, 1}, {6, 19, 19}, {1, 150, 10}, Any_Draw(1, 2)});
        else
            Plan({{1, 100, 100}, {1, 2, 1}});
        Resolve_Attack(player_, rat_);
        // Every planned draw is used and no more, so the last spear's blow draws exactly like the
        // others.
        EXPECT_EQ(Planned_Left(), 0u);
        EXPECT_EQ(Slot_Item(SLOT_WEAPON).Quantity, c.spears - 1);
        if (c.hits) {
            EXPECT_EQ(Line_Starting("       Coup !"), "       Coup ! Dégâts de 19  [+2]");
            EXPECT_TRUE(Logged("       [Bonus d'arme enchantée]"));
            EXPECT_TRUE(Logged("       [Coups critique, Dégâts x2]   "));
            // The blow is settled with the spear's numbers even when it was the last spear: 19
            // plus the bonus 2, doubled by the critical, is 42.
            EXPECT_EQ(rat_->Current_HP, 500 - 2 * (19 + 2));
        } else {
            EXPECT_TRUE(Logged("       Rate!"));
            const bool mud = std::any_of(FX_List.begin(), FX_List.end(), [](const Tfx& f) {
                return f.Tile == kEast && f.Bitmap == 1 && f.cR == 40 && f.cG == 20;
            });
            EXPECT_TRUE(mud);  // "Zut!": a missile's miss
        }
    }
}

}  // namespace
