// The character editor's rules, without its screen: the roll and the
// origin's bonus, the class's free skill point, the prices and limits of
// points, taking points back, the leaving checks and what the level-up
// commits.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "interface/character_editor.h"
#include "platform/random.h"
#include "rules/entity.h"

namespace {

using R = TPoint_Result;

// A character whose experience gives a chosen level.
class Leveled : public TEntity {
public:
    int level = 1;
    // Returns the chosen level field instead of working it out from experience, and sets a fixed
    // title, so tests pick the level directly.
    int Level() override {
        Level_Title = "Compagnon";
        return level;
    }
};

// Mode 1 after the roll: attributes 10, pools 15 and 20, no choice yet.
struct Rolled {
    Leveled who;
    // who is declared first, and members are built in declaration order, so rules gets a reference
    // to an already constructed character.
    TEditor_Rules rules{who, 1, 0};
    Rolled() {
        // While Rolling is true every point click is refused, as the roll test checks, so the
        // fixture ends the roll by hand.
        rules.Rolling = false;
        for (int k = 1; k <= 8; ++k) who.ATTRIBUTE[k] = rules.W[k] = 10;
        who.Available_Attribute_Points = 15;
        who.Available_Skill_Points = 20;
    }
};

// Sword is the Soldat's free skill and Lock_Picking the Paria's, as the class tests below show.
constexpr int Sword = 23;
constexpr int Lock_Picking = 14;
constexpr int Soldat = 1, Paria = 2, Pretre = 4;

// Learning costs 3, taking the pool from 20 to 17; once Soldat makes the sword a class skill, its
// free point lifts it to 2 and the purchase is repriced as a 1-point raise, so 2 of the 3 come
// back: 19.
TEST(Editor_Rules, ClassSkillBoughtBeforeTheClassGetsTheFreePointAndTwoBack) {
    Rolled r;
    EXPECT_EQ(r.rules.Click_Skill(Sword), R::Learned);
    EXPECT_EQ(r.who.Available_Skill_Points, 17);
    r.rules.Choose_Class(Soldat);
    r.rules.Settle();
    EXPECT_EQ(r.who.SKILL[Sword], 2);
    EXPECT_EQ(r.who.Available_Skill_Points, 19);  // the skill cost 1 net
}

// With Soldat the sword is free at 1 and two raises cost 1 each (pool 18); under Paria it loses
// the free point and is repriced as learned (3) plus one raise (1), so 20 - 4 = 16, while lock
// picking gets Paria's free point.
TEST(Editor_Rules, LeavingAClassTakesItsFreePointAndRepricesWhatWasBought) {
    Rolled r;
    r.rules.Choose_Class(Soldat);
    r.rules.Settle();
    EXPECT_EQ(r.who.SKILL[Sword], 1);
    EXPECT_EQ(r.who.Available_Skill_Points, 20);
    EXPECT_EQ(r.rules.Click_Skill(Sword), R::Raised);
    EXPECT_EQ(r.rules.Click_Skill(Sword), R::Raised);
    EXPECT_EQ(r.who.SKILL[Sword], 3);
    r.rules.Choose_Class(Paria);
    r.rules.Settle();
    EXPECT_EQ(r.who.SKILL[Sword], 2);
    EXPECT_EQ(r.who.SKILL[Lock_Picking], 1);
    EXPECT_EQ(r.who.Available_Skill_Points, 16);
    // Taking the sword back to nothing returns every point it cost.
    EXPECT_EQ(r.rules.Take_Back_Skill(Sword), R::Returned);
    EXPECT_EQ(r.rules.Take_Back_Skill(Sword), R::Returned);
    EXPECT_EQ(r.who.SKILL[Sword], 0);
    EXPECT_EQ(r.who.Available_Skill_Points, 20);
}

// Learning costs 3 and each raise 1, and C counts the levels added here, capped at 5: learning
// plus four raises costs 3 + 4 = 7 (pool 13), and five raises of a known skill cost 5 (pool 15).
TEST(Editor_Rules, SkillPricesAndTheFivePointLimit) {
    struct Case {
        const char* what;
        int pool;
        int start_skill;  // SKILL and S0 on entry
        std::vector<R> results;
        int skill_after, pool_after, c_after;
    };
    const Case cases[] = {
        {"two points cannot learn", 2, 0, {R::Refused}, 0, 2, 0},
        {"three points learn", 3, 0, {R::Learned}, 1, 0, 1},
        {"a skill learned here goes to 5", 20, 0,
         {R::Learned, R::Raised, R::Raised, R::Raised, R::Raised, R::Refused}, 5, 13, 5},
        {"a known skill takes 5 more", 20, 2,
         {R::Raised, R::Raised, R::Raised, R::Raised, R::Raised, R::Refused}, 7, 15, 5},
        {"an empty pool refuses a raise", 0, 2, {R::Refused}, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Leveled who;
        // SKILL is set before the rules are built, so it becomes the entry value that taking back
        // stops at.
        who.SKILL[5] = c.start_skill;
        TEditor_Rules rules(who, 1, 0);
        rules.Rolling = false;
        who.Available_Skill_Points = c.pool;
        for (const R expected : c.results) EXPECT_EQ(rules.Click_Skill(5), expected);
        EXPECT_EQ(who.SKILL[5], c.skill_after);
        EXPECT_EQ(who.Available_Skill_Points, c.pool_after);
        EXPECT_EQ(rules.C[5], c.c_after);
    }
}

TEST(Editor_Rules, TakingBackStopsAtTheEntryValueAndKeepsTheClassPoint) {
    Rolled r;
    r.who.SKILL[7] = 2;  // known before this call
    // A second rules object over the same character, built after SKILL[7] = 2, so its entry value
    // for skill 7 is 2.
    TEditor_Rules rules(r.who, 1, 0);
    rules.Rolling = false;
    rules.Choose_Class(Soldat);
    rules.Settle();
    // The class's free point cannot be taken back and a skill at its entry value has nothing to
    // return; a raise made here does come back, restoring the pool to 20.
    EXPECT_EQ(rules.Take_Back_Skill(Sword), R::Class_Locked);
    EXPECT_EQ(r.who.SKILL[Sword], 1);
    EXPECT_EQ(rules.Take_Back_Skill(7), R::Nothing);
    EXPECT_EQ(r.who.SKILL[7], 2);
    EXPECT_EQ(rules.Click_Skill(7), R::Raised);
    EXPECT_EQ(rules.Take_Back_Skill(7), R::Returned);
    EXPECT_EQ(r.who.SKILL[7], 2);
    EXPECT_EQ(r.who.Available_Skill_Points, 20);
}

TEST(Editor_Rules, AttributesGoDownToTheirFloorOnly) {
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Leveled who;
        who.ATTRIBUTE[3] = 12;
        // Current_Level equals the level, so the level-up mode gains no levels and the only point
        // is the one set above; the entry value 12 is the floor in both modes.
        who.Current_Level = who.level = 3;
        who.Available_Attribute_Points = 1;
        TEditor_Rules rules(who, mode, 0);
        rules.Rolling = false;
        EXPECT_EQ(rules.Lower_Attribute(3), R::Refused);
        EXPECT_EQ(rules.Raise_Attribute(3), R::Raised);
        EXPECT_EQ(rules.Raise_Attribute(3), R::Refused);  // the pool is empty
        EXPECT_EQ(rules.W[3], 13);
        EXPECT_EQ(rules.Lower_Attribute(3), R::Lowered);
        EXPECT_EQ(rules.Lower_Attribute(3), R::Refused);
        EXPECT_EQ(rules.W[3], 12);
        EXPECT_EQ(who.Available_Attribute_Points, 1);
    }
}

// Frames of the roll 16 ms apart from its start, with the clicks of some
// frames in between, as the editor's frame makes them: the roll's step
// first, the bookkeeping after the clicks of the frame before.
TEST(Editor_Rules, EachAttributeIsItsLastDrawPlusTheChosenOriginPlusItsPoints) {
    Leveled who;
    TEditor_Rules rules(who, 1, 0);
    // twin gets the same seed as dice and replays its draws, eight Int(1, 8) + 6 per roll, so last
    // holds each attribute's latest roll in 7 to 14; this holds only while Roll_Step takes exactly
    // those eight values from dice per draw.
    plat::Random dice(7), twin(7);
    std::array<int, 9> last{};
    rules.Choose_Origin(1);  // before the first draw
    int draws = 0;
    for (std::int64_t now = 10; rules.Rolling; now += 16) {
        const double before = rules.D;
        rules.Roll_Step(now, dice);
        // A change of D marks a frame in which the roll drew.
        if (rules.D != before) {
            ++draws;
            for (int k = 1; k <= 8; ++k) last[k] = twin.Int(1, 8) + 6;
            if (rules.Rolling) {
                EXPECT_EQ(rules.Raise_Attribute(1), R::Refused);  // no points while rolling
                EXPECT_EQ(rules.Click_Skill(4), R::Refused);
            }
        }
        if (draws == 10) rules.Choose_Origin(2);  // during the roll
        rules.Settle();
        // A roll that never stops fails here instead of looping forever.
        ASSERT_LT(now, 5000);
    }
    EXPECT_EQ(draws, 25);
    rules.Choose_Origin(5);  // after it
    rules.Settle();
    EXPECT_EQ(rules.Raise_Attribute(3), R::Raised);
    EXPECT_EQ(rules.Raise_Attribute(3), R::Raised);
    // Only the last origin counts: ATTRIBUTE holds the roll plus origin 5's bonus, and W adds the
    // two points bought for attribute 3, which take the pool from 15 to 13.
    const std::array<int, 9> bonus = Origin_Bonus(Origins[5].Name);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(who.ATTRIBUTE[k], last[k] + bonus[k]);
        EXPECT_EQ(rules.W[k], last[k] + bonus[k] + (k == 3 ? 2 : 0));
    }
    EXPECT_EQ(who.Available_Attribute_Points, 13);

    // The dice: everything chosen goes, and the next roll carries no bonus.
    rules.Choose_Class(Soldat);
    rules.Settle();
    // Reset at time 1000 clears the origin, the class's sword point and the spent points, and
    // starts a new roll.
    rules.Reset(1000);
    EXPECT_TRUE(rules.Rolling);
    EXPECT_TRUE(who.Origin.empty());
    // No origin is chosen this time, so the raw roll must come out unchanged.
    for (std::int64_t now = 1010; rules.Rolling; now += 16) {
        const double before = rules.D;
        rules.Roll_Step(now, dice);
        if (rules.D != before)
            for (int k = 1; k <= 8; ++k) last[k] = twin.Int(1, 8) + 6;
        rules.Settle();
    }
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(who.ATTRIBUTE[k], last[k]) << k;
        EXPECT_EQ(rules.W[k], last[k]) << k;
    }
    EXPECT_EQ(who.SKILL[Sword], 0);
    EXPECT_EQ(who.Available_Skill_Points, 20);
    EXPECT_EQ(who.Available_Attribute_Points, 15);
}

// Failed_Leaving_Check returns the number of the first failing check from `first` on, or 0: an
// over-spent pool (1) comes before origin, faith, class and name (2 to 5), then skill points left
// (6) and attribute points left (7); starting at 7 skips the skills check.
TEST(Editor_Rules, LeavingChecksInTheirOrder) {
    struct Case {
        const char* what;
        int skill_pool, attribute_pool;
        const char *origin, *faith, *klass, *name;
        int first, expected;
    };
    const Case cases[] = {
        {"over-spent first", -1, 3, "", "", "", "", 1, 1},
        {"no origin", 0, 0, "", "Druide", "Archer", "Ena", 1, 2},
        {"no faith", 0, 0, "Clerval", "", "Archer", "Ena", 1, 3},
        {"no class", 0, 0, "Clerval", "Druide", "", "Ena", 1, 4},
        {"no name", 0, 0, "Clerval", "Druide", "Archer", "", 1, 5},
        {"skills left", 2, 4, "Clerval", "Druide", "Archer", "Ena", 1, 6},
        {"then attributes left", 2, 4, "Clerval", "Druide", "Archer", "Ena", 7, 7},
        {"all spent", 0, 0, "Clerval", "Druide", "Archer", "Ena", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Leveled who;
        TEditor_Rules rules(who, 1, 0);
        who.Available_Skill_Points = c.skill_pool;
        who.Available_Attribute_Points = c.attribute_pool;
        who.Origin = c.origin;
        who.Axiom = c.faith;
        who.Class = c.klass;
        who.Name = c.name;
        EXPECT_EQ(rules.Failed_Leaving_Check(c.first), c.expected);
    }
}

TEST(Editor_Rules, LevelUpOfTwoLevelsGrantsSixAndSixAndTheClassShiftOnce) {
    struct Case {
        const char* klass;
        int hp_gain, mp_gain;
    };
    // Endurance 15, strength 12, perception 10, intelligence 8, wisdom 14:
    // hit points (3 + 1) x 2, mana (2 + 0) x 2 or (2 + 1) x 2.
    const Case cases[] = {{"Soldat", 9, 3}, {"Paria", 9, 3}, {"Archer", 9, 5}, {"Magicien", 7, 5}, {"Prêtre", 7, 7}};
    // Two levels give six attribute and six skill points; the base 8 hit points move by one per
    // class, Soldat's 9 being 8 + 1 and Magicien's 7 being 8 - 1, and Commit's line reports both
    // gains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klass);
        Leveled who;
        who.Name = "Bran";
        who.Class = c.klass;
        who.Current_Level = 3;
        who.level = 5;
        who.ATTRIBUTE = {0, 12, 10, 15, 10, 8, 14, 10, 10};
        who.GROSS_HP = 40;
        who.GROSS_MP = 20;
        // Mode 2 with Current_Level 3 and level 5 counts two levels gained at construction.
        TEditor_Rules rules(who, 2, 0);
        EXPECT_EQ(rules.Levels_Gained, 2);
        EXPECT_EQ(who.Available_Attribute_Points, 6);
        EXPECT_EQ(who.Available_Skill_Points, 6);
        const std::string line = rules.Commit();
        EXPECT_EQ(who.GROSS_HP, 40 + c.hp_gain);
        EXPECT_EQ(who.GROSS_MP, 20 + c.mp_gain);
        EXPECT_EQ(line, "Bran a augmenté ses points de vie maximum de " + std::to_string(c.hp_gain) +
                            ". Votre mana maximum a augmenté de " + std::to_string(c.mp_gain));
    }
}

// In creation Commit returns no line, copies W into ATTRIBUTE and sets hit points to twice W[3]
// plus W[1] (42) and mana to twice W[7] plus W[5] (30).
TEST(Editor_Rules, CreationSetsHitPointsAndManaFromTheAttributes) {
    Rolled r;
    r.rules.W = {0, 12, 10, 15, 10, 8, 14, 11, 10};
    EXPECT_EQ(r.rules.Commit(), "");
    EXPECT_EQ(r.who.ATTRIBUTE[3], 15);
    EXPECT_EQ(r.who.GROSS_HP, 2 * 15 + 12);
    EXPECT_EQ(r.who.GROSS_MP, 2 * 11 + 8);
}

// Clamp_First_Known lowers the first shown row until ten rows stay filled, never below 1: 12
// skills from 3 fill rows 3 to 12, while 11 push it to 2; Known_Skill_On_Row reads the skill at
// first - 1 + row and gives 0 past either end, so from 2, row 9 is the eleventh, 11.
TEST(Editor_Rules, AKnownListThatShrankKeepsItsRowsFilled) {
    const std::vector<int> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<int> eleven(twelve.begin(), twelve.end() - 1);
    struct Case {
        int first, count, clamped;
    };
    for (const Case& c : {Case{3, 12, 3}, Case{3, 11, 2}, Case{3, 4, 1}, Case{1, 0, 1}, Case{0, 12, 1}})
        EXPECT_EQ(Clamp_First_Known(c.first, c.count), c.clamped) << c.first << " of " << c.count;
    EXPECT_EQ(Known_Skill_On_Row(eleven, 2, 9), 11);
    EXPECT_EQ(Known_Skill_On_Row(eleven, 3, 9), 0);  // past the end: no row
    EXPECT_EQ(Known_Skill_On_Row(twelve, 3, 9), 12);
    EXPECT_EQ(Known_Skill_On_Row(twelve, 1, -1), 0);
}

}  // namespace
