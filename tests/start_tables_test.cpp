/*
 * Checks the start-up tables that Fill_Start_Tables fills: effect, skill, quest, ailment and
 * worn-slot entries. Each table leaves index 0 empty and starts at 1. Names are compared byte for
 * byte, so trailing blanks and one-byte accented letters count. Quest experience and texts are
 * checked for every index from 0 to 100.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/globals.h"
#include "core/tables.h"

namespace {

class StartTables : public ::testing::Test {
protected:
    // The tables are refilled before each test, so no test depends on another's run.
    void SetUp() override { Fill_Start_Tables(); }

    // The effect looked up by exact name, as the scripts do; 0 when none.
    static int Effect_By_Name(std::string_view name) {
        // This is a linear exact-match search over effects 1..Effect_Count that skips empty names.
        // It returns the first match, or 0 when none matches.
        for (int k = 1; k <= Effect_Count; ++k)
            if (!Effect_Name[k].empty() && Effect_Name[k] == name) return k;
        return 0;
    }
};

}  // namespace

TEST_F(StartTables, EffectNamesKeepTheirTrailingBlanks) {
    // Trailing blanks are part of a name: without its blank the same word finds nothing.
    EXPECT_EQ(Effect_By_Name("Paralysé "), 18);
    EXPECT_EQ(Effect_By_Name("Paralysé"), 0);
    EXPECT_EQ(Effect_By_Name("Oeil vif  "), 6);
    EXPECT_EQ(Effect_By_Name("Oeil vif"), 0);
    EXPECT_EQ(Effect_By_Name("Ébété  "), 1);
    EXPECT_EQ(Effect_By_Name("Hâte"), 9);
    EXPECT_EQ(Effect_By_Name("Grander Protection"), 26);
    EXPECT_EQ(Effect_Name[2], "Anti Air    ");
    EXPECT_EQ(Effect_Name[2].size(), 12u);
    EXPECT_EQ(Effect_Name[1].size(), 7u);  // É is one byte
    EXPECT_TRUE(Effect_Name[0].empty());
}

TEST_F(StartTables, ShortAndLongSkillNamesDifferOnlyWhereTheyShould) {
    for (int s = 1; s <= 24; ++s) {
        // Only these nine skills have a long name that differs from the short one. Skill 20's long
        // name, for example, is just its short name plus one blank.
        const bool differs = s == 2 || s == 3 || s == 4 || s == 5 || s == 6 || s == 19 || s == 20 ||
                             s == 22 || s == 23;
        EXPECT_EQ(Skill_Name[s] != Skill_Name_Long[s], differs) << "skill " << s;
        EXPECT_FALSE(Skill_Name[s].empty()) << "skill " << s;
    }
    EXPECT_EQ(Skill_Name_Long[20], Skill_Name[20] + " ");
    EXPECT_EQ(Skill_Name[1], "Chimie ");
    EXPECT_EQ(Skill_Name[12], "Négoce    ");
    EXPECT_EQ(Skill_Name[22], "Arme blanche courte ");
    EXPECT_EQ(Skill_Name_Long[22], "Arme à lame courte  ");
    EXPECT_TRUE(Skill_Name[0].empty());
}

TEST_F(StartTables, QuestRewardsAndTexts) {
    const std::pair<int, std::vector<int>> rewards[] = {
        {150, {14, 17}},
        {200, {23}},
        {300, {1, 4, 5, 11, 18, 22}},
        {400, {3, 6, 9, 19, 59, 64}},
        {500, {2, 7, 8, 45, 58, 61, 63, 65}},
        {1000, {21, 24, 25, 49, 62}},
        {1500, {47, 52}},
        {2000, {20, 67}},
        {2500, {55}},
        {5000, {29, 56}},
    };
    // Builds the expected experience for each quest. Any quest not listed in the rewards expects
    // 0.
    std::array<int, 101> expected{};
    for (const auto& [xp, quests] : rewards)
        for (const int q : quests) expected[q] = xp;
    for (int q = 0; q <= 100; ++q) {
        EXPECT_EQ(Quest_XP[q], expected[q]) << "quest " << q;
        // Every rewarded quest except 67 has text. Each text is 73 to 292 bytes long and contains
        // no line breaks.
        const bool has_text = expected[q] > 0 && q != 67;
        EXPECT_EQ(!Quest_Text[q].empty(), has_text) << "quest " << q;
        if (has_text) {
            EXPECT_GE(Quest_Text[q].size(), 73u) << "quest " << q;
            EXPECT_LE(Quest_Text[q].size(), 292u) << "quest " << q;
            EXPECT_EQ(Quest_Text[q].find_first_of("\r\n"), std::string::npos) << "quest " << q;
        }
    }
    // The skill books' marks keep no text.
    for (int q = 30; q <= 44; ++q) EXPECT_TRUE(Quest_Text[q].empty()) << "quest " << q;
}

TEST_F(StartTables, Ailments) {
    EXPECT_EQ(Disease_Name[7], "Maudit");
    EXPECT_EQ(Disease_Text[7], "Tu es maudit !! ");
    EXPECT_EQ(Disease_Name[2], "Endolori      ");
    EXPECT_EQ(Disease_Name[3], "\x8C" "il Mycose");  // Œ is CP1252 0x8C
    // Ailments 1 to 7 have texts, while 8 to 13 have names only.
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(Disease_Text[n].empty()) << n;
    for (int n = 8; n <= 13; ++n) EXPECT_TRUE(Disease_Text[n].empty()) << n;
    EXPECT_TRUE(Disease_Name[0].empty());
}

TEST_F(StartTables, WornSlotsAndTheirCategories) {
    // Entry k belongs to worn slot 70 + k. Slots 71 and 84 (k = 1 and k = 14) share category 1,
    // and slots 80 and 81 share category 12.
    const int expected[15] = {0, 2, 3, 4, 11, 5, 1, 6, 7, 8, 12, 12, 9, 10, 1};
    for (int k = 0; k < 15; ++k) EXPECT_EQ(Slot_Category[k], expected[k]) << "slot " << 70 + k;
}
