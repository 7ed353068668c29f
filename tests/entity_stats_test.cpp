/*
 * Checks how the player's statistics recomputation, Update_Stats, derives net attributes, combat
 * values, resistances, weight, light and some quest states from attributes, skills, ailments,
 * effects and the global Inventory. Recording_Entity overrides the effect and light calls so that
 * they only log their arguments, letting the tests see which calls the recomputation makes. The
 * fixture gives every inventory slot an empty item and sets attributes 1..8 to 10. Put then places
 * a named item in one slot, and cases with a loop call SetUp again so that the inventory and
 * attributes start fresh each time.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/globals.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state_access.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "rules/entity.h"

namespace {

// The player with the operations of other topics recorded instead of run.
struct Recording_Entity : TEntity {
    // One (effect, level) pair per Apply_Effect call, in call order.
    std::vector<std::pair<int, int>> applied;
    std::vector<int> removed;
    int light_adjusted = 0;
    // Returns without touching Effect, so a counter stays at whatever the test set. This is why
    // the amulet's "put on" case still reads 0 afterwards.
    int Apply_Effect(int n, int level) override {
        applied.emplace_back(n, level);
        return 0;
    }
    int Remove_Effect(int n) override {
        removed.push_back(n);
        return 0;
    }
    // Only counts calls, so the lamp test can tell whether the recomputation asked for a light
    // update.
    int Adjust_Light() override {
        ++light_adjusted;
        return 0;
    }
};

class Player_Stats : public ::testing::Test {
protected:
    void SetUp() override {
        // The system object is created once and kept for every later test.
        if (!Sys) Sys = std::make_unique<TSystem>();
        // Every slot gets its own fresh empty item, so the recomputation reads real items, and the
        // items left by the previous test or case are dropped.
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        // Index 0 is left as it is; with all eight at 10, every derived value in the tests starts
        // from the same baseline.
        for (int a = 1; a <= 8; ++a) p.ATTRIBUTE[a] = 10;
    }
    // Puts a named item into an inventory slot and returns it to be shaped.
    TItem& Put(int slot, std::string name, int skill_req = 0) {
        // The Inventory slot shares ownership of the item, so the returned reference stays valid
        // until that slot is replaced or SetUp runs again.
        auto item = std::make_shared<TItem>();
        item->Item_Category = 18;
        item->Description = std::move(name);
        item->Skill_Req = skill_req;
        Inventory[static_cast<std::size_t>(slot)] = item;
        return *item;
    }
    Recording_Entity p;
};

TEST_F(Player_Stats, AilmentsScaleNetAttributesWithSinglePrecisionFactors) {
    struct Case {
        int bits;
        std::array<int, 9> want;  // NET_ATT 1..8 (Str Dex End Spd Int Wis Per Con)
    };
    const Case cases[] = {
        {0, {0, 10, 10, 10, 10, 10, 10, 10, 10}},
        {1 << 1, {0, 8, 10, 10, 10, 10, 10, 10, 10}},
        {1 << 2, {0, 10, 6, 10, 6, 10, 10, 10, 10}},  // 10 * 0.7 is 6
        {1 << 3, {0, 10, 10, 10, 10, 10, 10, 10, 5}},
        {1 << 4, {0, 5, 10, 4, 10, 10, 10, 10, 10}},
        {1 << 5, {0, 10, 10, 10, 10, 2, 3, 10, 5}},   // 10 * 0.3 is 3
        {1 << 6, {0, 2, 3, 3, 10, 10, 10, 10, 10}},
        {1 << 7, {0, 5, 5, 5, 5, 5, 5, 5, 5}},
        // In table order: Str * 0.8 then * 0.5; Str * 0.2 then the curse's * 0.5.
        {(1 << 1) | (1 << 4), {0, 4, 10, 4, 10, 10, 10, 10, 10}},
        {(1 << 6) | (1 << 7), {0, 1, 1, 1, 5, 5, 5, 5, 5}},
        {1, {0, 10, 10, 10, 10, 10, 10, 10, 10}},  // bit 0 is no ailment
    };
    for (const Case& c : cases) {
        // Each case sets the bits and recomputes from the same ATTRIBUTE values, so the results
        // never carry over between cases.
        p.FLAG_AILMENT = c.bits;
        p.Update_Stats();
        for (int a = 1; a <= 8; ++a) EXPECT_EQ(p.NET_ATT[a], c.want[a]) << "bits " << c.bits << " attribute " << a;
    }
}

TEST_F(Player_Stats, WeaponSetsDamageToHitRangeAndSound) {
    // Distinct attributes tell the formulas apart: (Str + Spd) / 5 = 6,
    // (Con + Dex) / 5 = 8, (Str + Dex) / 5 = 5, to-hit (Dex + Con) / 5 = 8.
    p.ATTRIBUTE[ATT_STR] = 10;
    p.ATTRIBUTE[ATT_DEX] = 15;
    p.ATTRIBUTE[ATT_SPD] = 20;
    p.ATTRIBUTE[ATT_CON] = 25;
    p.SKILL[18] = 4;  // unarmed combat
    struct Case {
        const char* what;
        int skill_req;  // 0: no weapon
        int skill;      // the weapon's skill
        int damage, to_hit, range, hitmiss, weapon_pen;
    };
    const Case cases[] = {
        {"bare hands", 0, 0, 6 + 2, 8 + 2, 60, 2, 0},
        {"sword", 23, 6, 6 + 3 + 5, 8 + 3, 60, 1, 0},
        {"cleaving", 21, 2, 6 + 1 + 5, 8 + 1, 60, 1, 0},
        {"short blade", 22, 2, 6 + 1 + 5, 8 + 1, 60, 1, 0},
        {"bludgeon", 19, 2, 6 + 1 + 5, 8 + 1, 60, 2, 0},
        {"bow", 20, 4, 8 + 2 + 5, 8 + 2, 600, 3, 0},
        {"thrown", 24, 4, 5 + 2 + 5, 8 + 2, 400, 2, 0},
        // Without the weapon's skill: three quarters of both, truncated.
        {"sword unskilled", 23, 0, 8, 6, 60, 1, 1},  // (6 + 5) * 0.75, 8 * 0.75
        {"bow unskilled", 20, 0, 9, 6, 600, 3, 1},   // (8 + 5) * 0.75
    };
    for (const Case& c : cases) {
        // SetUp resets the attributes to 10, so the four distinct values are set again.
        // SND_HITMISS starts at 7, which lets each case show whether the weapon replaced it.
        SetUp();
        p.ATTRIBUTE[ATT_STR] = 10;
        p.ATTRIBUTE[ATT_DEX] = 15;
        p.ATTRIBUTE[ATT_SPD] = 20;
        p.ATTRIBUTE[ATT_CON] = 25;
        p.SND_HITMISS = 7;
        // A zero skill_req leaves slot 76 with the empty item from SetUp, which is the bare-hands
        // case.
        if (c.skill_req != 0) {
            Put(76, "Arme", c.skill_req).Base_Damage = 5;
            p.SKILL[c.skill_req] = c.skill;
        }
        p.Update_Stats();
        EXPECT_EQ(p.Base_Damage, c.damage) << c.what;
        EXPECT_EQ(p.NET_ToHit, c.to_hit) << c.what;
        EXPECT_EQ(p.Range, c.range) << c.what;
        EXPECT_EQ(p.SND_HITMISS, c.hitmiss) << c.what;
        EXPECT_EQ(p.FLAG_WEAPON_PEN, c.weapon_pen) << c.what;
    }
}

TEST_F(Player_Stats, AWeaponOfAnotherSkillKeepsTheSoundClass) {
    // A weapon needing skill 14 is not one of the weapon skills tested above, and SND_HITMISS
    // keeps its 7.
    Put(76, "Outil", 14);
    p.SND_HITMISS = 7;
    p.Update_Stats();
    EXPECT_EQ(p.SND_HITMISS, 7);
}

TEST_F(Player_Stats, BowAddsTheQuiverAndIdentifiesIt) {
    Put(76, "Arc", 20);
    p.SKILL[20] = 4;
    TItem& arrows = Put(71, "Flèch");
    arrows.ToHit_Mod = 3;
    arrows.Damage_Mod = 2;
    arrows.Rarity = 9;
    p.Update_Stats();
    // Base to-hit 4, from Dex 10 and Con 10, plus 2 from bow skill 4 and 3 from the arrows in slot
    // 71.
    EXPECT_EQ(p.NET_ToHit, 4 + 2 + 3);
    EXPECT_EQ(p.Bonus_Damage, 2);
    // The quiver's rarity drops from 9 to 1 during the recomputation.
    EXPECT_EQ(arrows.Rarity, 1);

    // Without a bow the quiver's bonuses do not count.
    Put(76, "Épée", 23);
    p.Update_Stats();
    EXPECT_EQ(p.Bonus_Damage, 0);
}

TEST_F(Player_Stats, ArmourWithoutItsSkillCutsArmourAndToHit) {
    // Base: NET_AR (Dex + Spd) / 5 = 4 (+ the item's armour), to-hit 4.
    struct Case {
        const char* what;
        int slot, skill_req, skill;
        int ar, to_hit, flag;
    };
    const Case cases[] = {
        {"light armour, skilled", 75, 4, 1, 4 + 10, 4, 0},
        // The cut applies before the items' own armour: 4 * 0.7 + 10, 4 * 0.9.
        {"light armour, unskilled", 75, 4, 0, 2 + 10, 3, 1},
        {"light boots, unskilled", 83, 4, 0, 2 + 10, 3, 1},
        {"light gauntlets, unskilled", 77, 4, 0, 2 + 10, 3, 1},
        {"heavy helm, unskilled", 72, 5, 0, 1 + 10, 2, 1},  // 4 * 0.4 + 10, 4 * 0.7
        {"heavy legs, skilled", 79, 5, 1, 4 + 10, 4, 0},
        {"shield, unskilled", 82, 6, 0, 1 + 10, 2, 1},
        {"shield, skilled", 82, 6, 1, 4 + 10, 4, 0},
        {"light armour in the amulet slot", 74, 4, 0, 4 + 10, 4, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        p.SKILL[c.skill_req] = c.skill;
        // The item's own Base_AR of 10 is added after any skill cut, so the case values read cut
        // base plus 10.
        Put(c.slot, "Armure", c.skill_req).Base_AR = 10;
        p.Update_Stats();
        EXPECT_EQ(p.NET_AR, c.ar) << c.what;
        EXPECT_EQ(p.NET_ToHit, c.to_hit) << c.what;
        EXPECT_EQ(p.FLAG_ARMOR_PEN, c.flag) << c.what;
    }
}

TEST_F(Player_Stats, ArmorPenaltyTakesTheHeavierCase) {
    // Both pieces are worn unskilled, which gives a penalty of 2. Learning skill 5 lowers it to 1,
    // and learning skill 4 as well lowers it to 0.
    Put(75, "Cuir", 4);
    Put(79, "Jambières de plates", 5);
    p.Update_Stats();
    EXPECT_EQ(Armor_Penalty(p), 2);
    p.SKILL[5] = 1;
    p.Update_Stats();
    EXPECT_EQ(Armor_Penalty(p), 1);
    p.SKILL[4] = 1;
    p.Update_Stats();
    EXPECT_EQ(Armor_Penalty(p), 0);
}

TEST_F(Player_Stats, WornSlotsCountButNotQuiverNorSecondWeapon) {
    // All four items carry the same bonuses, so each total below reads as base plus twice the
    // item's bonus. Only two of the four slots count, e.g. Str 10 + 2 = 12 and MAX_HP 20 + 2 * 3 =
    // 26.
    for (int slot : {71, 72, 83, 84}) {
        TItem& item = Put(slot, "Anneau " + std::to_string(slot));
        item.Attribute_Effected = ATT_STR;
        item.Attribute_Mod = 1;
        item.Skill_Effected = 9;
        item.Skill_Mod = 2;
        item.Max_HP_Mod = 3;
        item.Max_Mana_Mod = 4;
        item.ToHit_Mod = 5;
        item.AR_Mod = 6;
    }
    p.GROSS_HP = 20;
    p.GROSS_MP = 10;
    p.Update_Stats();
    EXPECT_EQ(p.NET_ATT[ATT_STR], 12);
    EXPECT_EQ(p.NET_SKILL[9], 4);
    EXPECT_EQ(p.MAX_HP, 26);
    EXPECT_EQ(p.MAX_MP, 18);
    EXPECT_EQ(p.NET_ToHit, 4 + 10);
    EXPECT_EQ(p.NET_AR, 4 + 12);
    // The net skill rises while the base skill array keeps its 0.
    EXPECT_EQ(p.SKILL[9], 0);  // the base values stay
}

TEST_F(Player_Stats, ItemFieldsOutsideTheTablesChangeNothing) {
    TItem& odd = Put(73, "Bizarre");
    // Attribute 9 and skill 25 lie outside the 1..8 and 1..24 loops checked below, and every
    // checked value stays at its baseline.
    odd.Attribute_Effected = 9;
    odd.Attribute_Mod = 50;
    odd.Skill_Effected = 25;
    odd.Skill_Mod = 50;
    Put(76, "Bizarre", 99);
    p.Update_Stats();
    for (int a = 1; a <= 8; ++a) EXPECT_EQ(p.NET_ATT[a], 10);
    for (int s = 1; s <= 24; ++s) EXPECT_EQ(p.NET_SKILL[s], 0);
    EXPECT_EQ(p.FLAG_WEAPON_PEN, 1);  // a weapon whose skill is none is unskilled
}

TEST_F(Player_Stats, ResistancesFromAttributesSkillsItemsAndEffects) {
    p.ATTRIBUTE[ATT_END] = 12;
    p.ATTRIBUTE[ATT_INT] = 14;
    p.ATTRIBUTE[ATT_STR] = 8;
    p.ATTRIBUTE[ATT_PER] = 16;
    p.ATTRIBUTE[ATT_WIS] = 20;
    p.SKILL[11] = 5;  // meditation: element and magic
    p.SKILL[17] = 3;  // survival: poison and disease
    // Meditation's 5 goes to element and magic, and survival's 3 to poison and disease, on top of
    // the natural values 28, 22, 31 and 34.
    p.Update_Stats();
    EXPECT_EQ(p.NET_ELM_RESIST, 28 + 5);
    EXPECT_EQ(p.NET_TOX_RESIST, 22 + 3);
    EXPECT_EQ(p.NET_MAG_RESIST, 31 + 5);
    EXPECT_EQ(p.NET_DIS_RESIST, 34 + 3);
    EXPECT_EQ(p.FLAG_BONUS_R1 + p.FLAG_BONUS_R2 + p.FLAG_BONUS_R3 + p.FLAG_BONUS_R4, 0);

    // Together, the cloak, the ring and the two carried gems raise poison by 20 and magic by 50,
    // and set the R2 and R3 flags, while R1 stays 0.
    Put(78, "Cape").Resistance = 2;
    Put(80, "Anneau").Resistance = 3;
    Put(10, std::string(Item_Name::Life_Gem));  // carried, not worn
    Put(11, std::string(Item_Name::Life_Gem));
    p.Update_Stats();
    EXPECT_EQ(p.NET_TOX_RESIST, 25 + 20);
    EXPECT_EQ(p.NET_MAG_RESIST, 36 + 20 + 30);
    EXPECT_EQ(p.FLAG_BONUS_R2, 1);
    EXPECT_EQ(p.FLAG_BONUS_R3, 1);
    EXPECT_EQ(p.FLAG_BONUS_R1, 0);
}

TEST_F(Player_Stats, NaturalResistanceExample) {
    // End 10 and Int 10: 100 - e^4.35 = 22.5, so 22.
    p.Update_Stats();
    EXPECT_EQ(p.NET_ELM_RESIST, 22);
    // Very low attributes give a negative chance, very high ones almost 100.
    for (int a = 1; a <= 8; ++a) p.ATTRIBUTE[a] = 0;
    p.Update_Stats();
    // With all attributes at 0 the chance falls to -3; with all at 100 it reaches 94.
    EXPECT_EQ(p.NET_ELM_RESIST, -3);
    for (int a = 1; a <= 8; ++a) p.ATTRIBUTE[a] = 100;
    p.Update_Stats();
    EXPECT_EQ(p.NET_ELM_RESIST, 94);
}

TEST_F(Player_Stats, EffectsChangeTheirValues) {
    using Field = std::function<int(const TEntity&)>;
    const Field damage = [](const TEntity& e) { return e.Bonus_Damage; };
    const Field to_hit = [](const TEntity& e) { return e.NET_ToHit; };
    const Field armour = [](const TEntity& e) { return e.NET_AR; };
    const Field reduction = [](const TEntity& e) { return e.DamageRed; };
    const Field str = [](const TEntity& e) { return e.NET_ATT[ATT_STR]; };
    const Field dex = [](const TEntity& e) { return e.NET_ATT[ATT_DEX]; };
    const Field cartography = [](const TEntity& e) { return e.NET_SKILL[7]; };
    const Field element = [](const TEntity& e) { return e.NET_ELM_RESIST; };
    const Field poison = [](const TEntity& e) { return e.NET_TOX_RESIST; };
    const Field disease = [](const TEntity& e) { return e.NET_DIS_RESIST; };
    const Field bonus_r1 = [](const TEntity& e) { return e.FLAG_BONUS_R1; };
    const Field bonus_r4 = [](const TEntity& e) { return e.FLAG_BONUS_R4; };
    struct Change {
        const Field* field;
        int delta;
    };
    struct Case {
        int effect, level;
        std::vector<Change> changes;
    };
    const Case cases[] = {
        {4, 3, {{&damage, 6}}},
        {20, 2, {{&damage, 4}}},
        {13, 2, {{&dex, 10}, {&armour, 2}, {&to_hit, 2}}},  // Dex feeds armour and to-hit
        {10, 1, {{&str, 5}, {&poison, 4}}},  // Str feeds poison resistance
        {8, 3, {{&damage, 3}, {&to_hit, 3}}},
        {9, 1, {{&armour, 5}}},
        {17, 1, {{&to_hit, 8}}},
        {15, 2, {{&cartography, 6}}},
        {12, 4, {{&armour, 4}, {&reduction, 4}}},
        {16, 4, {{&armour, 10}, {&reduction, 7}}},
        {21, 2, {{&element, 20}, {&bonus_r1, 1}}},
        {26, 1, {{&element, 20}, {&poison, 20}, {&disease, 20}, {&bonus_r1, 1}, {&bonus_r4, 1}}},
        {7, 5, {}},  // the magic flame changes no value here
    };
    const Field* all[] = {&damage,  &to_hit, &armour, &reduction, &str,     &dex,
                          &cartography, &element, &poison, &disease, &bonus_r1, &bonus_r4};
    p.Update_Stats();
    std::vector<int> before;
    for (const Field* f : all) before.push_back((*f)(p));
    for (const Case& c : cases) {
        // All counters and levels are zeroed before each case, so only one effect is active and
        // every field not listed must equal its no-effect value.
        p.Effect = {};
        p.Effect_Level = {};
        // Any positive counter marks the effect active; only the level changes the size, e.g.
        // effect 4 at level 3 adds 6 damage and effect 20 at level 2 adds 4.
        p.Effect[static_cast<std::size_t>(c.effect)] = 10;
        p.Effect_Level[static_cast<std::size_t>(c.effect)] = c.level;
        p.Update_Stats();
        for (std::size_t i = 0; i < std::size(all); ++i) {
            int delta = 0;
            for (const Change& ch : c.changes)
                if (ch.field == all[i]) delta = ch.delta;
            EXPECT_EQ((*all[i])(p), before[i] + delta) << "effect " << c.effect << " field " << i;
        }
    }
}

TEST_F(Player_Stats, ArmourSkillReductionTruncatesAtEachPiece) {
    struct Case {
        int skill_req, skill, want;
    };
    const Case cases[] = {
        {4, 10, 8},   // 3, 3 + 3.0000001 = 6, 6 + 2 = 8
        {5, 10, 13},  // 5, 10, 13
        {4, 3, 0},    // 0.9 each time truncates to 0
        {5, 3, 2},    // 1.5 -> 1, 2.5 -> 2, 2.9 -> 2
        {4, 0, 0},    // no skill, no reduction
    };
    for (const Case& c : cases) {
        SetUp();
        p.SKILL[c.skill_req] = c.skill;
        // Three pieces of the same skill go in slots 72, 75 and 79, so the reduction adds up over
        // three truncated steps.
        for (int slot : {72, 75, 79}) Put(slot, "Pièce", c.skill_req);
        p.Update_Stats();
        EXPECT_EQ(p.DamageRed, c.want) << c.skill_req << "/" << c.skill;
    }
}

TEST_F(Player_Stats, WeightEncumbranceAndOverburden) {
    // Capacity: (Con * 0.5 + Str) * 4 = 60 with both at 10; Dex + Spd = 20.
    struct Case {
        double weight;
        int torches;
        int encumbered, overburdened, ar;
    };
    const Case cases[] = {
        {53.0, 0, 0, 0, 4},    // 88 %
        {53.0, 1, 0, 0, 4},    // 53.2: still below 89 %
        {53.0, 5, 1, 0, 2},    // 54: 90 %, armour - (Dex + Spd) / 10
        {59.5, 0, 1, 0, 2},
        {60.0, 0, 0, 1, 4},    // at capacity: overburdened, keeps the armour
        {90.0, 0, 0, 1, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        Put(5, "Sac").Weight = c.weight;
        p.Torches = c.torches;
        p.Update_Stats();
        EXPECT_EQ(p.Maximum_Weight, 60);
        // Each torch adds 0.2, e.g. 53 + 5 * 0.2 = 54.
        EXPECT_FLOAT_EQ(p.Current_Weight, static_cast<float>(c.weight + 0.2 * c.torches));
        EXPECT_EQ(p.FLAG_ENCUMB, c.encumbered) << c.weight << "+" << c.torches;
        EXPECT_EQ(p.FLAG_OVERBURD, c.overburdened) << c.weight;
        EXPECT_EQ(p.NET_AR, c.ar) << c.weight;
    }
}

TEST_F(Player_Stats, WeightCountsStacksAndEverySlotButZero) {
    // Slot 0 holds 100 weight that never shows in the total.
    Put(0, "Ignoré").Weight = 100.0;
    TItem& stack = Put(1, "Flèch");
    stack.Weight = 0.5;
    // A stack counts its weight times its quantity, 0.5 * 7 = 3.5, while a quantity of 0 counts as
    // one item.
    stack.Quantity = 7;
    Put(71, "Carquois").Weight = 1.25;  // Quantity 0: one item
    Put(92, "Ceinture").Weight = 2.0;
    p.Update_Stats();
    EXPECT_FLOAT_EQ(p.Current_Weight, 3.5f + 1.25f + 2.0f);
    // Capacity with Con 7 and Str 13: (3.5 + 13) * 4 = 66.
    p.ATTRIBUTE[ATT_CON] = 7;
    p.ATTRIBUTE[ATT_STR] = 13;
    p.Update_Stats();
    EXPECT_EQ(p.Maximum_Weight, 66);
}

TEST_F(Player_Stats, PresentValuesStayWithinTheMaxima) {
    p.GROSS_HP = 30;
    p.GROSS_MP = 12;
    p.Current_HP = 45;
    p.Current_MP = 5;
    p.Update_Stats();
    // The current hit points are cut down to the new maximum of 30. Mana at 5 is already below 12
    // and is left alone.
    EXPECT_EQ(p.Current_HP, 30);
    EXPECT_EQ(p.Current_MP, 5);
}

TEST_F(Player_Stats, GraveAmuletKeepsAPermanentFlame) {
    struct Case {
        const char* what;
        bool worn;
        int flame;  // Effect[7] before
        bool applied, removed;
        int flame_after;
    };
    const Case cases[] = {
        {"put on", true, 0, true, false, 0},  // Apply_Effect sets the counter itself
        {"kept on", true, -70, false, false, -70},
        {"taken off", false, -70, false, true, 0},
        {"spell flame, no amulet", false, 40, false, false, 40},
        {"spell flame with amulet", true, 40, false, false, 40},
    };
    for (const Case& c : cases) {
        SetUp();
        p.applied.clear();
        p.removed.clear();
        if (c.worn) Put(74, std::string(Item_Name::Grave_Amulet));
        p.Effect[7] = c.flame;
        p.Update_Stats();
        const std::vector<std::pair<int, int>> want_applied =
            c.applied ? std::vector<std::pair<int, int>>{{7, -1}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(p.applied, want_applied) << c.what;
        EXPECT_EQ(p.removed, c.removed ? std::vector<int>{7} : std::vector<int>{}) << c.what;
        EXPECT_EQ(p.Effect[7], c.flame_after) << c.what;
    }
}

TEST_F(Player_Stats, LampInTheOffHandLightsAndGoesOut) {
    const int lamp_bit = 1 << LIGHT_LAMP;
    struct Case {
        const char* what;
        const char* off_hand;  // nullptr: empty
        int charges;
        int light_before;
        int light_after;
        int adjusted;
    };
    const Case cases[] = {
        {"lit lamp", "Lampe", 5, 2, 2 | lamp_bit, 1},
        {"already lit", "Lampe", 5, lamp_bit, lamp_bit, 0},
        {"empty lamp keeps the bit", "Lampe", 0, lamp_bit, lamp_bit, 0},
        {"empty lamp stays dark", "Lampe", 0, 0, 0, 0},
        {"lamp put away", nullptr, 0, 2 | lamp_bit, 2, 1},
        {"shield instead", "Bouclier", 5, lamp_bit, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        p.light_adjusted = 0;
        if (c.off_hand) Put(82, c.off_hand).Charges = c.charges;
        p.Light = c.light_before;
        p.Update_Stats();
        EXPECT_EQ(p.Light, c.light_after) << c.what;
        EXPECT_EQ(p.light_adjusted, c.adjusted) << c.what;
    }
}

TEST_F(Player_Stats, LarvaeQuestFollowsThePackWhileOpen) {
    struct Case {
        int state_before, larvae, state_after;
    };
    const Case cases[] = {
        {0, 10, 2},
        {2, 9, 0},   // dropping one sets it back
        {0, 12, 2},
        {5, 3, 0},   // a stage is recomputed too
        {9, 3, 9},   // done stays done
        {9, 10, 9},
        {-1, 10, -1},  // cancelled stays cancelled
        {-1, 0, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        Set_Quest_State(66, c.state_before);
        // The larvae fill slots 1 onward, one per slot. With 10 or 12 of them an open quest goes
        // to 2, and with fewer it goes to 0.
        for (int k = 0; k < c.larvae; ++k) Put(1 + k, std::string(Item_Name::Larva));
        p.Update_Stats();
        EXPECT_EQ(Get_Quest_State(66), c.state_after) << c.state_before << " with " << c.larvae;
    }
}

TEST_F(Player_Stats, StrangeObjectCompletesItsQuestAndGivesTheNext) {
    Put(30, std::string(Item_Name::Strange_Object));
    Set_Quest_State(2, 0);
    p.Update_Stats();
    // The object in slot 30 does nothing while quest 2 is at state 0.
    EXPECT_EQ(Get_Quest_State(2), 0);  // not given yet: nothing
    EXPECT_EQ(Get_Quest_State(3), 0);

    Set_Quest_State(2, 1);
    p.Update_Stats();
    // At state 1 the quest jumps to 9 and quest 3 opens at 1.
    EXPECT_EQ(Get_Quest_State(2), 9);
    EXPECT_EQ(Get_Quest_State(3), 1);
}

}  // namespace
