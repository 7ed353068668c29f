#pragma once
// The master item sheet: the embedded file "master_item_sheet.csv", CP1252
// lines ended by CR LF, a header line and then one item per line, 22 comma
// separated columns (category, name, weight, skill, rarity, icon, price,
// stacking, damage, armour, attribute, attribute bonus, skill, skill bonus,
// hit points, mana, to-hit, damage, armour bonuses, resistance, effect,
// script). Categories and skills are written as their keywords.
#include <stdexcept>
#include <string>
#include <string_view>

namespace plat {
class Stream;
}

// The sheet cannot be used: it is missing, has more rows than Master_Item
// holds, or a line with more fields than a row may have. The start-up shows
// the message and ends the program.
class Item_Sheet_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view Master_Item_Sheet_Url = "incbin::incbin/master_item_sheet.csv";
inline constexpr int Item_Sheet_Max_Fields = 23;

// A sheet line with every category keyword "IC_..." and then every skill
// keyword "SKILL_..." (1 to 24 in number order) replaced, anywhere in the
// line, by the decimal text of its number.
std::string Replace_Constants(std::string_view line);

// Makes Master_Item (Master_Item_Places places, place 0 an empty item) and
// fills it from the sheet, one record per line from place 1 (the header line
// is record 1); Master_Item_Count is the number of the last record filled.
// Throws Item_Sheet_Error when the sheet cannot be opened or read, has more
// lines than places, or a line has more than Item_Sheet_Max_Fields fields.
void Read_Master_Item_Sheet(std::string_view url = Master_Item_Sheet_Url);
void Read_Master_Item_Sheet(plat::Stream& sheet);
