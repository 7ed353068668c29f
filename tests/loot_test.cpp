// Loot: forging by name, gold piles, random loot by tier and grade, and
// filling containers by their rules, on a small sheet with a seeded
// generator.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/item.h"
#include "core/loot.h"
#include "sheet_fixture.h"

namespace {

// ---- Tier rows and grades ------------------------------------------------------

struct TierCase {
    int level;
    std::array<int, 4> places;
};

TEST(LootTable, TierRowsByLevel) {
    const TierCase cases[] = {
        {1, {10, 0, 0, 0}}, {2, {10, 0, 0, 0}}, {3, {9, 1, 0, 0}},  {4, {9, 1, 0, 0}},
        {5, {8, 2, 0, 0}},  {6, {8, 2, 0, 0}},  {7, {7, 3, 0, 0}},  {8, {7, 3, 0, 0}},
        {9, {4, 5, 1, 0}},  {10, {4, 5, 1, 0}}, {11, {3, 5, 2, 0}}, {12, {2, 6, 2, 0}},
        {13, {2, 5, 3, 0}}, {14, {2, 5, 2, 1}}, {15, {2, 4, 3, 1}}, {40, {2, 4, 3, 1}},
        {0, {2, 4, 3, 1}},  {-2, {2, 4, 3, 1}},
    };
    for (const TierCase& c : cases) EXPECT_EQ(Loot_Tier_Counts(c.level), c.places) << "level " << c.level;
}

TEST(LootTable, PlacesHoldTheTiersInAscendingOrder) {
    // Level 9: 4 places of tier 1, 5 of tier 2, 1 of tier 3.
    const std::array<int, 10> level9{1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
    // Level 0 and 15 and above: 2, 4, 3, 1.
    const std::array<int, 10> level0{1, 1, 2, 2, 2, 2, 3, 3, 3, 4};
    for (int place = 0; place < 10; ++place) {
        EXPECT_EQ(Loot_Tier(9, place), level9[static_cast<std::size_t>(place)]) << place;
        EXPECT_EQ(Loot_Tier(0, place), level0[static_cast<std::size_t>(place)]) << place;
        EXPECT_EQ(Loot_Tier(1, place), 1) << place;
    }
    EXPECT_EQ(Loot_Tier(14, 9), 4);
}

TEST(LootTable, GradeByRarityAndRoll) {
    const int P = Loot_Grade_Poor;
    // d = 1 .. 10 for each Rarity.
    const std::array<std::array<int, 10>, 4> grades{{
        {1, 1, 1, 1, 1, 1, 1, 1, 2, 2},
        {P, 1, 1, 2, 2, 2, 2, 2, 2, 3},
        {1, 2, 2, 2, 3, 3, 3, 3, 3, 4},
        {1, 2, 3, 3, 3, 3, 4, 4, 4, 4},
    }};
    for (int rarity = 1; rarity <= 4; ++rarity)
        for (int d = 1; d <= 10; ++d)
            EXPECT_EQ(Loot_Grade(rarity, d), grades[static_cast<std::size_t>(rarity - 1)][static_cast<std::size_t>(d - 1)])
                << "rarity " << rarity << " d " << d;
    EXPECT_EQ(Loot_Grade(5, 10), 0);
    EXPECT_EQ(Loot_Grade(0, 1), 0);
}

struct GradeCase {
    int category;
    int skill;
    int value;
    int grade;
    std::string name;
    int value_after;
    int damage_mod;
    int ar_mod;
};

TEST(LootTable, GradeChangesNameModifierAndValue) {
    const GradeCase cases[] = {
        {IC_WEAPON, 23, 30, Loot_Grade_Poor, "Mauvais état Dague", 15, -1, 0},
        {IC_TORSO, 4, 30, Loot_Grade_Poor, "Mauvais état Dague", 15, 0, -1},
        {IC_TORSO, 5, 100, 2, "Dague +2", 400, 0, 2},
        {IC_WEAPON, 23, 100, 1, "Dague +1", 200, 1, 0},
        {IC_WEAPON, 23, 100, 3, "Dague +3", 700, 3, 0},
        {IC_SHIELD, 5, 7, 4, "Dague +4", 1207, 0, 4},
        {IC_WEAPON, 23, 31, Loot_Grade_Poor, "Mauvais état Dague", 15, -1, 0},
        {IC_WEAPON, 23, 30, 0, "Dague", 30, 0, 0},
    };
    for (const GradeCase& c : cases) {
        TItem item;
        item.Item_Category = c.category;
        item.Skill_Req = c.skill;
        item.Value = c.value;
        item.Description = "Dague";
        Apply_Loot_Grade(item, c.grade);
        EXPECT_EQ(item.Description, c.name);
        EXPECT_EQ(item.Value, c.value_after) << c.name;
        EXPECT_EQ(item.Damage_Mod, c.damage_mod) << c.name;
        EXPECT_EQ(item.AR_Mod, c.ar_mod) << c.name;
    }
}

// ---- Forging ---------------------------------------------------------------------

struct GoldCase {
    int amount;
    int icon;
};

TEST_F(SmallSheet, GoldPileOfAnAmount) {
    const GoldCase cases[] = {{1, 197}, {15, 197}, {16, 198}, {99, 198}, {100, 199}, {5000, 199}};
    for (const GoldCase& c : cases) {
        const TItemPtr gold = TItem::Forge_Item("-Or-", c.amount);
        ASSERT_TRUE(gold);
        EXPECT_EQ(gold->Item_Category, IC_GOLD);
        EXPECT_EQ(gold->Description, std::to_string(c.amount) + " Pièces d'or");
        EXPECT_EQ(gold->Value, c.amount);
        EXPECT_EQ(gold->Icon, c.icon) << c.amount;
    }
}

TEST_F(SmallSheet, GoldPileWithoutAnAmountHoldsTwoToFifteen) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const TItemPtr gold = TItem::Forge_Item("-Or-", 0);
        seen.insert(gold->Value);
        EXPECT_EQ(gold->Icon, 197);
    }
    EXPECT_EQ(*seen.begin(), 2);
    EXPECT_EQ(*seen.rbegin(), 15);
    EXPECT_EQ(seen.size(), 14u);
}

TEST_F(SmallSheet, ByNameCopiesTheFirstRecordWithStackAndCharges) {
    TItem second = Record(IC_WEAPON, "Dague", 2, 22, 99);
    Use_Sheet({Record(IC_WEAPON, "Dague", 1, 22, 12), second, Record(IC_SHIELD, "Lampe", 1),
               Record(IC_QUIVER, "Flèch", 1, 0, 1, 1), Record(IC_LOCKPICK, "Crochet", 1, 0, 5, 1),
               Record(IC_POTION, "Potion", 1, 0, 5, 1), Record(IC_RING, "Anneau", 3)});
    EXPECT_EQ(TItem::Forge_Item("Dague", 0)->Value, 12);
    EXPECT_EQ(TItem::Forge_Item("Dague", 3)->Quantity, 0);  // n is not used
    EXPECT_EQ(TItem::Forge_Item("Lampe", 0)->Charges, 500);
    EXPECT_EQ(TItem::Forge_Item("Potion", 0)->Quantity, 1);
    EXPECT_EQ(TItem::Forge_Item("Anneau", 0)->Quantity, 0);
    std::set<int> arrows, picks;
    for (int i = 0; i < 200; ++i) {
        arrows.insert(TItem::Forge_Item("Flèch", 0)->Quantity);
        picks.insert(TItem::Forge_Item("Crochet", 0)->Quantity);
    }
    EXPECT_EQ(arrows, (std::set<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(picks, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(SmallSheet, ByNameGivesNoneForANameTheSheetLacks) {
    Use_Sheet({Record(IC_WEAPON, "Dague", 1)});
    EXPECT_EQ(TItem::Forge_Item("Dague ", 0), nullptr);  // blanks count
    EXPECT_EQ(TItem::Forge_Item("Outil", 0), nullptr);
}

TEST_F(SmallSheet, RandomLootDrawsOnlyFittingRecords) {
    Use_Sheet({Record(IC_WEAPON, "Arme 4", 4, 23), Record(IC_HELM, "Casque 4", 4), Record(IC_RING, "Anneau 1", 1),
               Record(IC_WEAPON, "Arme 1", 1, 23), Record(IC_REAGENT, "Ambre 1", 1, 0, 10, 1),
               Record(IC_REACTANT, "Brome 2", 2, 0, 10, 1), Record(IC_POTION, "Potion 3", 3)});
    At_Level(15);  // the last row: every tier can come
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const TItemPtr item = TItem::Forge_Item("", 0);
        if (item) seen.insert(item->Description.substr(0, item->Description.find(" +")));
    }
    for (const char* name : {"Arme 4", "Casque 4", "Anneau 1", "Arme 1", "Ambre 1", "Brome 2", "Potion 3"})
        EXPECT_TRUE(seen.count(name) != 0 || seen.count(std::string("Mauvais état ") + name) != 0) << name;
    // Group 1 only: weapons.
    for (int i = 0; i < 300; ++i) {
        const TItemPtr item = TItem::Forge_Item("", 1);
        if (item) {
            EXPECT_EQ(item->Item_Category, IC_WEAPON);
        }
    }
}

// The tiers that random loot of any group gives at a level, over many
// draws, on a sheet with a record of every tier and kind.
class LevelledSheet : public SmallSheet {
protected:
    void SetUp() override {
        SmallSheet::SetUp();
        Use_Sheet({Record(IC_WEAPON, "Arme 1", 1, 23), Record(IC_WEAPON, "Arme 2", 2, 23),
                   Record(IC_WEAPON, "Arme 3", 3, 23), Record(IC_WEAPON, "Arme 4", 4, 23),
                   Record(IC_REAGENT, "Ambre 1", 1, 0, 1, 1), Record(IC_REAGENT, "Ambre 2", 2, 0, 1, 1)});
    }
    std::set<int> Tiers(int level, int draws = 2000) {
        At_Level(level);
        EXPECT_EQ(Player->Level(), level);
        std::set<int> tiers;
        for (int i = 0; i < draws; ++i) tiers.insert(TItem::Forge_Item("", 0)->Rarity);
        return tiers;
    }
};

TEST_F(LevelledSheet, TiersDrawnByThePlayersLevel) {
    EXPECT_EQ(Tiers(1), (std::set<int>{1}));
    EXPECT_EQ(Tiers(9), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Tiers(14), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(Tiers(15), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(Tiers(21), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(LevelledSheet, TheChestUnderThePointerRaisesTheLevel) {
    struct Case {
        int obj;
        int level;
        std::set<int> tiers;
    };
    // A small chest raises by 0 or 1: at level 1 (1 or 2) tier 1 only, at
    // level 2 (2 or 3) a tier 2 one place in ten. A great chest raises by 1
    // or 2: already at level 1 (3 or 4) a tier 2 comes. Other objects and
    // none leave the level as it is.
    const Case cases[] = {
        {0, 1, {1}},  {0, 2, {1}},     {10, 2, {1}},    {11, 1, {1}},    {11, 2, {1, 2}},
        {14, 2, {1, 2}}, {15, 1, {1, 2}}, {18, 1, {1, 2}}, {19, 2, {1}},
    };
    for (const Case& c : cases) {
        Cell(2020).Obj = c.obj;
        Hover_Tile = 2020;
        EXPECT_EQ(Tiers(c.level), c.tiers) << "obj " << c.obj << " level " << c.level;
    }
}

TEST_F(LevelledSheet, RandomLootDrawsInItsOrder) {
    // Records: 2 "Arme 1", 3 "Arme 2", 4 "Arme 3", 5 "Arme 4", 6 "Ambre 1",
    // 7 "Ambre 2". The chest under the pointer's raise comes before the
    // place of the tier row, then the kind, the record, the grade.
    using D = plat::Random::Planned_Draw;
    struct Case {
        const char* what;
        int obj;
        std::vector<D> draws;
        const char* made;
    };
    const Case cases[] = {
        {"no chest: the place, then the kind", 0, {{0, 9, 9}, {1, 7, 1}, {1, 7, 2}, {1, 20, 1}}, "Arme 1"},
        // Level 1 + 1: place 9 of the row of level 2 is tier 1.
        {"a small chest raising by one", 12, {{0, 1, 1}, {0, 9, 9}, {1, 7, 3}, {1, 7, 2}, {1, 20, 1}}, "Arme 1"},
        // Level 1 + 2: place 9 of the row of level 3 is tier 2.
        {"a great chest raising by two", 16, {{1, 2, 2}, {0, 9, 9}, {1, 7, 3}, {1, 7, 2}, {1, 7, 3}, {1, 20, 1}},
         "Arme 2"},
        // The grade: a 10 of 20, then its roll (Rarity 2: 4 to 9 is +2).
        {"a graded one", 16, {{1, 2, 2}, {0, 9, 9}, {1, 7, 3}, {1, 7, 3}, {1, 20, 10}, {1, 10, 5}}, "Arme 2 +2"},
    };
    At_Level(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cell(2020).Obj = c.obj;
        Hover_Tile = 2020;
        plat::Rules_Random().Plan(c.draws);
        const TItemPtr item = TItem::Forge_Item("", 0);
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        EXPECT_EQ(item ? item->Description : "(none)", c.made);
    }
    plat::Rules_Random().Plan({});
}

TEST_F(SmallSheet, RandomLootWithNoFittingRecordForgesNothing) {
    // Only tier 1 and group 1: a tier-2 draw or a group-2 request has no record.
    Use_Sheet({Record(IC_WEAPON, "Arme 1", 1, 23)});
    At_Level(9);
    int none = 0, made = 0;
    for (int i = 0; i < 400; ++i) {
        if (TItem::Forge_Item("", 0)) ++made;
        else ++none;
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(made, 0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(TItem::Forge_Item("", 2), nullptr);
    Use_Sheet({});
    EXPECT_EQ(TItem::Forge_Item("", 0), nullptr);
}

TEST_F(SmallSheet, RandomLootQuantities) {
    Use_Sheet({Record(IC_LOCKPICK, "Crochet", 1, 0, 5, 1), Record(IC_QUIVER, "Flèch", 2, 0, 1, 1),
               Record(IC_WEAPON, "Lance", 3, 24, 5, 1), Record(IC_FOOD, "Pain", 4, 0, 1, 1),
               Record(IC_RING, "Anneau", 4)});
    At_Level(15);
    std::set<int> picks, arrows, spears, bread, rings;
    for (int i = 0; i < 3000; ++i) {
        const TItemPtr item = TItem::Forge_Item("", 0);
        if (!item) continue;
        if (item->Item_Category == IC_LOCKPICK) picks.insert(item->Quantity);
        if (item->Item_Category == IC_QUIVER) arrows.insert(item->Quantity);
        if (item->Skill_Req == 24) spears.insert(item->Quantity);
        if (item->Item_Category == IC_FOOD) bread.insert(item->Quantity);
        if (item->Item_Category == IC_RING) rings.insert(item->Quantity);
    }
    EXPECT_EQ(picks, (std::set<int>{1, 2, 3}));
    // (11 to 30) div Rarity 2.
    EXPECT_EQ(*arrows.begin(), 5);
    EXPECT_EQ(*arrows.rbegin(), 15);
    EXPECT_EQ(spears, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(bread, (std::set<int>{1}));
    EXPECT_EQ(rings, (std::set<int>{0}));
}

TEST_F(SmallSheet, RandomGradesOnlyWeaponsAndArmour) {
    Use_Sheet({Record(IC_RING, "Anneau", 1, 0, 30), Record(IC_TORSO, "Gilet", 1, 4, 30),
               Record(IC_WEAPON, "Dague", 1, 22, 30)});
    std::set<std::string> names;
    for (int i = 0; i < 20000; ++i) {
        const TItemPtr item = TItem::Forge_Item("", 0);
        if (!item) continue;
        names.insert(item->Description);
        if (item->Item_Category == IC_RING) {
            EXPECT_EQ(item->Description, "Anneau");
            EXPECT_EQ(item->Value, 30);
        }
    }
    // Rarity 1 grades +1 or +2 only.
    for (const char* graded : {"Gilet +1", "Gilet +2", "Dague +1", "Dague +2"}) EXPECT_EQ(names.count(graded), 1u) << graded;
    EXPECT_EQ(names.size(), 7u);
}

TEST_F(SmallSheet, AlchemyKindKeepsToTierTwo) {
    // Reagents of tier 3 and 4 are never drawn as reagents; tier 1 and 2 are.
    Use_Sheet({Record(IC_REAGENT, "Ambre 1", 1, 0, 1, 1), Record(IC_REACTANT, "Brome 2", 2, 0, 1, 1),
               Record(IC_REAGENT, "Ambre 3", 3, 0, 1, 1), Record(IC_WEAPON, "Arme 3", 3, 23),
               Record(IC_WEAPON, "Arme 4", 4, 23)});
    At_Level(15);
    std::set<std::string> seen;
    int reagents_3 = 0;
    for (int i = 0; i < 3000; ++i) {
        const TItemPtr item = TItem::Forge_Item("", 0);
        if (!item) continue;
        seen.insert(item->Description);
        if (item->Description == "Ambre 3") ++reagents_3;
    }
    EXPECT_EQ(seen.count("Ambre 1"), 1u);
    EXPECT_EQ(seen.count("Brome 2"), 1u);
    // Ambre 3 comes only by the other kinds' draw of tier 3 (with Arme 3).
    EXPECT_GT(reagents_3, 0);

    // Draw by draw: the kind 5 draw and what it holds to.
    // Records: 2 "Arme 1", 3 "Ambre 1", 4 "Brome 2", 5 "Arme 4", 6 "Ambre 4".
    Use_Sheet({Record(IC_WEAPON, "Arme 1", 1, 23), Record(IC_REAGENT, "Ambre 1", 1, 0, 1, 1),
               Record(IC_REACTANT, "Brome 2", 2, 0, 1, 1), Record(IC_WEAPON, "Arme 4", 4, 23),
               Record(IC_REAGENT, "Ambre 4", 4, 0, 1, 1)});
    At_Level(15);  // the row 2, 4, 3, 1: place 0 is tier 1, place 9 tier 4
    using D = plat::Random::Planned_Draw;
    struct Case {
        const char* what;
        std::vector<D> draws;  // the place, the kind, then the records drawn
        const char* made;
    };
    const Case cases[] = {
        // Kind 5 passes over the weapon of the tier for its reagent.
        {"kind 5 at tier 1", {{0, 9, 0}, {1, 7, 5}, {1, 6, 2}, {1, 6, 3}}, "Ambre 1"},
        // Tier 4 is held to 2: the tier 4 reagent and the weapon are passed over.
        {"kind 5 at tier 4", {{0, 9, 9}, {1, 7, 5}, {1, 6, 6}, {1, 6, 5}, {1, 6, 4}}, "Brome 2"},
        // Another kind takes any record of the tier, a reagent too.
        {"kind 4 at tier 4", {{0, 9, 9}, {1, 7, 4}, {1, 6, 3}, {1, 6, 6}}, "Ambre 4"},
        {"kind 6 at tier 1", {{0, 9, 0}, {1, 7, 6}, {1, 6, 2}}, "Arme 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<D> draws = c.draws;
        draws.push_back({1, 20, 1});  // no grade
        plat::Rules_Random().Plan(draws);
        const TItemPtr item = TItem::Forge_Item("", 0);
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        EXPECT_EQ(item ? item->Description : "(none)", c.made);
    }
    plat::Rules_Random().Plan({});
}

// ---- Filling containers --------------------------------------------------------------

TEST_F(SmallSheet, EmptyRuleClearsPlaceZeroOnly) {
    Use_Sheet({Record(IC_WEAPON, "Dague", 1, 22)});
    const auto chest = Container(1510, 4, 11, {"Empty", "", "", "", "", "Dague"});
    Fill_Container();
    EXPECT_EQ(chest->Item[0]->Description, "");
    EXPECT_EQ(chest->Item[0]->Item_Category, 0);
    // The other places are left as they were.
    EXPECT_EQ(chest->Item[5]->Description, "Dague");
    EXPECT_EQ(chest->Item[5]->Item_Category, 0);
}

TEST_F(SmallSheet, NamedPlacesAreForgedOnceAndUnknownNamesBecomeTheTool) {
    Use_Sheet({Record(IC_WEAPON, "Dague", 1, 22), Record(IC_MISC, "Outil", 9)});
    const auto chest = Container(1510, 4, 11, {"Dague", "Inconnu ici", "-Or-", "", "Dague"});
    Fill_Container();
    EXPECT_EQ(chest->Item[0]->Item_Category, IC_WEAPON);
    EXPECT_EQ(chest->Item[1]->Description, "Outil");
    EXPECT_EQ(chest->Item[2]->Item_Category, IC_GOLD);
    EXPECT_EQ(chest->Item[3]->Description, "");
    EXPECT_NE(chest->Item[0], chest->Item[4]);
    // Filled once: a second fill keeps the very same items.
    const TItemPtr first = chest->Item[0];
    Fill_Container();
    EXPECT_EQ(chest->Item[0], first);
}

TEST_F(SmallSheet, UnknownNameWithoutTheToolLeavesThePlaceEmpty) {
    Use_Sheet({Record(IC_WEAPON, "Dague", 1, 22)});
    const auto chest = Container(1510, 4, 11, {"Inconnu ici", "Dague"});
    Fill_Container();
    EXPECT_EQ(chest->Item[0]->Description, "");
    EXPECT_EQ(chest->Item[1]->Description, "Dague");
}

// What each place of a filled "Random" container holds, in short:
// 'g' gold, 'r' a random item, 's' a skull, 'f' a femur, '.' empty.
std::string Contents(const TTInfo& info) {
    std::string s;
    for (const auto& item : info.Item) {
        if (item->Description.empty()) s += '.';
        else if (item->Item_Category == IC_GOLD) s += 'g';
        else if (item->Description == "Crâne") s += 's';
        else if (item->Description == "Fémur") s += 'f';
        else s += 'r';
    }
    return s;
}

struct RandomRuleCase {
    int code;
    int obj;
    std::set<std::string> possible;  // every Contents the rule can give
};

TEST_F(SmallSheet, RandomRuleByTileCode) {
    Use_Sheet({Record(IC_WEAPON, "Dague", 1, 22), Record(IC_HELM, "Casque", 2), Record(IC_RING, "Anneau", 3),
               Record(IC_MISC, "Pierre", 4), Record(IC_REAGENT, "Ambre", 1, 0, 1, 1),
               Record(IC_REAGENT, "Brome", 2, 0, 1, 1), Record(IC_MISC, "Crâne", 9),
               Record(IC_MISC, "Fémur", 9)});
    const RandomRuleCase cases[] = {
        {4, 11, {"gr......", "grr.....", "grrr...."}},
        {3, 11, {"r.......", "rr......", "rrr.....", "rg......", "rrg.....", "rrrg...."}},
        {11, 11, {"r.......", "rr......"}},
        {2, 0, {"........", "g.......", "r.......", "gr......", "rr......", "grr....."}},
        {1, 0, {"........", "g.......", "r.......", "gr......"}},
        {1, 62, {"........", "g.......", "r.......", "s.......", "f.......", "gr......", "gs......", "gf......",
                 "rs......", "rf......", "sf......", "grs.....", "grf.....", "gsf.....", "rsf.....", "grsf...."}},
        {5, 11, {"........"}},
        {0, 11, {"........"}},
    };
    for (const RandomRuleCase& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 600; ++i) {
            Container(1510, c.code, c.obj, {"Random", "Dague", "Dague"});
            Fill_Container();
            seen.insert(Contents(*Target_Info));
        }
        EXPECT_EQ(seen, c.possible) << "code " << c.code << " obj " << c.obj;
    }
}

TEST_F(SmallSheet, WeaponRemainsHoldWeapons) {
    Use_Sheet({Record(IC_WEAPON, "Dague", 1, 22), Record(IC_HELM, "Casque", 1), Record(IC_RING, "Anneau", 1)});
    for (int i = 0; i < 300; ++i) {
        Container(1510, 1, 58, {"Random"});
        Fill_Container();
        for (const auto& item : Target_Info->Item)
            if (!item->Description.empty() && item->Item_Category != IC_GOLD) {
                EXPECT_EQ(item->Item_Category, IC_WEAPON);
            }
    }
}

TEST_F(SmallSheet, NothingToFillWithoutAnObjectInUse) {
    Target_Info.reset();
    Fill_Container();  // nothing happens, nothing breaks
    SUCCEED();
}

}  // namespace
