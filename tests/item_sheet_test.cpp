/*
 * These tests check how the master item sheet is read. The sheet is CSV text: Replace_Constants
 * first turns category and skill keywords into numbers, and Read_Master_Item_Sheet then fills the
 * global Master_Item table. Read_Text wraps a string in a BufferStream positioned at 0. The table
 * is sized to Master_Item_Places: place 0 holds an empty item, the header line lands in place 1,
 * and each data line takes the next place. Master_Item_Count ends at the last place filled. Too
 * many fields, too many lines or a missing file raise Item_Sheet_Error, and after the overflow
 * failure the test finds the table still empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/item_sheet.h"
#include "platform/stream.h"

namespace {

void Read_Text(const std::string& text) {
    plat::BufferStream sheet(std::vector<std::uint8_t>(text.begin(), text.end()));
    sheet.Seek(0);
    Read_Master_Item_Sheet(sheet);
}

// 22 comma-separated fields ending in CR LF. It is read as an ordinary line, becoming place 1.
const std::string kHeader =
    "ITEM CATEGORY  ,DESCRIPTION  ,LBS  ,SKILL REQUIRED  ,RARE  ,ICON  ,$$  ,COMB  ,DAM  ,AR  ,"
    "ATTR  ,AT m  ,SKILL  ,SK m  ,HP m  ,MANA m  ,2H m  ,DMG m  ,AR m  ,RES m  ,Effect  ,"
    "Script (called when USED)  \r\n";

// One data line of n fields.
std::string Line_Of(int fields) {
    std::string line = "IC_MISC,\"Caillou\"";
    // The two leading fields plus one "1" for each of fields 3..n, so Line_Of(23) has exactly 23
    // fields.
    for (int k = 3; k <= fields; ++k) line += ",1";
    return line + "\r\n";
}

}  // namespace

TEST(ReplaceConstants, ReplacesEveryKeywordAnywhere) {
    EXPECT_EQ(Replace_Constants("IC_WEAPON,\"Lame\",4,SKILL_WEAPON_SWORD,IC_WEAPON"),
              "1,\"Lame\",4,23,1");
    EXPECT_EQ(Replace_Constants("IC_QUIVER IC_QUEST IC_KEY IC_FOOD IC_REAGENT IC_REACTANT"),
              "2 25 26 22 16 17");
    // Keywords are replaced wherever they occur in the raw text, even between other letters, as
    // "x10x" shows.
    EXPECT_EQ(Replace_Constants("SKILL_ALCHEMY;SKILL_WEAPON_THROWN;xSKILL_LOREx"), "1;24;x10x");
    // Not a keyword: the fill rules' category stays as written (and reads as 0).
    EXPECT_EQ(Replace_Constants("IC_RANDOM,\"Empty\""), "IC_RANDOM,\"Empty\"");
    EXPECT_EQ(Replace_Constants("SKILL REQUIRED"), "SKILL REQUIRED");
}

// Where two keywords overlap, the one replaced first wins: the categories go
// before the skills, and the skills go in number order.
TEST(ReplaceConstants, CategoriesFirstThenSkillsInNumberOrder) {
    // IC_GAUNTS is replaced first and takes the S that would have begun SKILL_LORE, so the skill
    // never matches.
    EXPECT_EQ(Replace_Constants("IC_GAUNTSKILL_LORE"), "7KILL_LORE");
    EXPECT_EQ(Replace_Constants("IC_BOOTSKILL_DODGE"), "10KILL_DODGE");
    EXPECT_EQ(Replace_Constants("SKILL_ARMOR_SHIELDSKILL_ALCHEMY"), "SKILL_ARMOR_SHIELD1");
    EXPECT_EQ(Replace_Constants("SKILL_HIDE_SHADOWSKILL_LORE"), "9KILL_LORE");
}

TEST(ItemSheet, ReadsFieldsAsTheyStand) {
    Read_Text(kHeader +
              "IC_TORSO,\"  Plastron Adamantin  \",30.5,SKILL_ARMOR_HEAVY,4,89,900,0,0,10,"
              "3, -2,SKILL_DODGE,+1,5,6,7,8,9,4,7,\"cond_health ; heal 15 0\"\r\n"
              "IC_MISC,\"Caillou\",abc,x,1,2,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"message(Un, deux)\"\r\n"
              "IC_MISC,\"Court\"\r\n");
    ASSERT_EQ(Master_Item_Count, 4);
    ASSERT_EQ(Master_Item.size(), static_cast<std::size_t>(Master_Item_Places));
    ASSERT_TRUE(Master_Item[0]);
    EXPECT_EQ(Master_Item[0]->Item_Category, 0);
    EXPECT_TRUE(Master_Item[0]->Description.empty());

    // The header line is read like data: its category text is no number and reads 0, and its
    // second field gives the description.
    const TItem& header = *Master_Item[1];
    EXPECT_EQ(header.Item_Category, 0);
    EXPECT_EQ(header.Rarity, 0);
    EXPECT_EQ(header.Description, "DESCRIPTION  ");

    const TItem& p = *Master_Item[2];
    EXPECT_EQ(p.Item_Category, IC_TORSO);
    EXPECT_EQ(p.Description, "  Plastron Adamantin  ");
    EXPECT_DOUBLE_EQ(p.Weight, 30.5);
    // SKILL_ARMOR_HEAVY was already turned into 5, and SKILL_DODGE into 8. A leading space (" -2")
    // and a plus sign ("+1") still parse.
    EXPECT_EQ(p.Skill_Req, 5);
    EXPECT_EQ(p.Rarity, 4);
    EXPECT_EQ(p.Icon, 89);
    EXPECT_EQ(p.Value, 900);
    EXPECT_EQ(p.Combinable, 0);
    EXPECT_EQ(p.Quantity, 0);
    EXPECT_EQ(p.Base_Damage, 0);
    EXPECT_EQ(p.Base_AR, 10);
    EXPECT_EQ(p.Attribute_Effected, 3);
    EXPECT_EQ(p.Attribute_Mod, -2);
    EXPECT_EQ(p.Skill_Effected, 8);
    EXPECT_EQ(p.Skill_Mod, 1);
    EXPECT_EQ(p.Max_HP_Mod, 5);
    EXPECT_EQ(p.Max_Mana_Mod, 6);
    EXPECT_EQ(p.ToHit_Mod, 7);
    EXPECT_EQ(p.Damage_Mod, 8);
    EXPECT_EQ(p.AR_Mod, 9);
    EXPECT_EQ(p.Resistance, 4);
    EXPECT_EQ(p.Effect, 7);
    EXPECT_EQ(p.Script, "cond_health ; heal 15 0");

    // A field that is no number reads 0; a comma inside quotes still cuts.
    const TItem& c = *Master_Item[3];
    EXPECT_EQ(c.Weight, 0.0);
    EXPECT_EQ(c.Skill_Req, 0);
    EXPECT_EQ(c.Script, "message(Un");

    // Missing fields read as empty.
    EXPECT_EQ(Master_Item[4]->Description, "Court");
    EXPECT_EQ(Master_Item[4]->Value, 0);
    // Four lines fill places 1..4, so Master_Item_Count is 4 and place 5 stays null.
    EXPECT_FALSE(Master_Item[5]);
}

TEST(ItemSheet, AtMost23FieldsALine) {
    EXPECT_NO_THROW(Read_Text(kHeader + Line_Of(23)));
    EXPECT_EQ(Master_Item_Count, 2);
    EXPECT_THROW(Read_Text(kHeader + Line_Of(24)), Item_Sheet_Error);
}

TEST(ItemSheet, NoMoreLinesThanMasterItemHolds) {
    std::string text = kHeader;
    // Data lines fill places 2 up to Master_Item_Places - 1, the last place, so one more line
    // overflows the table.
    for (int n = 2; n < Master_Item_Places; ++n) text += Line_Of(22);
    Read_Text(text);
    EXPECT_EQ(Master_Item_Count, Master_Item_Places - 1);

    // The globals are cleared first, so finding them empty after the throw shows that the failed
    // read left nothing behind.
    Master_Item_Count = 0;
    Master_Item.clear();
    EXPECT_THROW(Read_Text(text + Line_Of(22)), Item_Sheet_Error);
    // Nothing half-read is left behind.
    EXPECT_EQ(Master_Item_Count, 0);
    EXPECT_TRUE(Master_Item.empty());
}

TEST(ItemSheet, AMissingSheetIsATypedError) {
    // This overload takes a path, and a file that cannot be opened gives the sheet's own error
    // type.
    EXPECT_THROW(Read_Master_Item_Sheet("incbin::incbin/no_such_sheet.csv"), Item_Sheet_Error);
}
