// Reading the master item sheet into Master_Item, and the keyword
// replacement that turns its "IC_..." and "SKILL_..." words into numbers.
#include "core/item_sheet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/sheet_fields.h"
#include "platform/stream.h"

namespace {

// A sheet keyword and the number written in its place. The word views a string literal, so it
// stays valid for the whole run.
struct Keyword {
    std::string_view word;
    int number;
};

// Replaced in this order: the categories, then the skills 1 to 24.
constexpr std::array<Keyword, 50> kKeywords = {{
    {"IC_QUIVER", 2},
    {"IC_HELM", 3},
    {"IC_CLOAK", 4},
    {"IC_AMULET", 11},
    {"IC_TORSO", 5},
    {"IC_WEAPON", 1},
    {"IC_BELT", 6},
    {"IC_GAUNTS", 7},
    {"IC_LEGS", 8},
    {"IC_RING", 12},
    {"IC_SHIELD", 9},
    {"IC_BOOTS", 10},
    {"IC_KEY", 26},
    {"IC_QUEST", 25},
    {"IC_MISC", 18},
    {"IC_GOLD", 23},
    {"IC_POTION", 15},
    {"IC_LOCKPICK", 19},
    {"IC_NOTE", 24},
    {"IC_GEM", 20},
    {"IC_SCROLL", 13},
    {"IC_WAND", 14},
    {"IC_REAGENT", 16},
    {"IC_REACTANT", 17},
    {"IC_TORCH", 21},
    {"IC_FOOD", 22},
    {"SKILL_ALCHEMY", 1},
    {"SKILL_ARCANE_DIVINATION", 2},
    {"SKILL_ARCANE_ELEMENTAL", 3},
    {"SKILL_ARMOR_LIGHT", 4},
    {"SKILL_ARMOR_HEAVY", 5},
    {"SKILL_ARMOR_SHIELDS", 6},
    {"SKILL_CARTOGRAPHY", 7},
    {"SKILL_DODGE", 8},
    {"SKILL_HIDE_SHADOWS", 9},
    {"SKILL_LORE", 10},
    {"SKILL_MEDITATION", 11},
    {"SKILL_MERCANTILE", 12},
    {"SKILL_MOVE_SILENT", 13},
    {"SKILL_PICK_LOCKS", 14},
    {"SKILL_SKULLDUGGERY", 15},
    {"SKILL_SPOT_HIDDEN", 16},
    {"SKILL_SURVIVAL", 17},
    {"SKILL_UNARMED_COMBAT", 18},
    {"SKILL_WEAPON_BLUDGEONING", 19},
    {"SKILL_WEAPON_BOW", 20},
    {"SKILL_WEAPON_CLEAVING", 21},
    {"SKILL_WEAPON_SHORT_BLADE", 22},
    {"SKILL_WEAPON_SWORD", 23},
    {"SKILL_WEAPON_THROWN", 24},
}};

// Keywords become numbers first, then the line is split and fields 1 to 22 fill the record by
// position. Quantity, Spell, Spell_Power, Charges and Projectile stay as a new TItem has them.
TItemPtr Item_From_Line(const std::string& raw, int line_number) {
    const std::vector<std::string> f = Split_Sheet_Fields(Replace_Constants(raw));
    // A 23rd field passes this test and is never read. A line with 24 or more fields ends the
    // whole sheet with an error naming that line.
    if (static_cast<int>(f.size()) > Item_Sheet_Max_Fields)
        throw Item_Sheet_Error("master item sheet, line " + std::to_string(line_number) +
                               ": " + std::to_string(f.size()) + " fields, at most " +
                               std::to_string(Item_Sheet_Max_Fields) + " allowed");
    // Fields are numbered from 1; missing ones read as empty.
    auto field = [&f](int n) -> std::string_view {
        // On a line that split into 20 fields, field 22 gives an empty view, so a short line fills
        // the rest of the record from empty text.
        return n <= static_cast<int>(f.size()) ? std::string_view(f[n - 1]) : std::string_view();
    };
    auto item = std::make_shared<TItem>();
    item->Item_Category = Sheet_Int(field(1));
    item->Description = std::string(field(2));
    item->Weight = Sheet_Real(field(3));
    // The order must follow sheet columns 4 to 21. The 18 pointers are filled as n runs from 4, so
    // n is 22, the script column, after the loop.
    int* const numbers[] = {&item->Skill_Req,     &item->Rarity,       &item->Icon,
                            &item->Value,         &item->Combinable,   &item->Base_Damage,
                            &item->Base_AR,       &item->Attribute_Effected,
                            &item->Attribute_Mod, &item->Skill_Effected,
                            &item->Skill_Mod,     &item->Max_HP_Mod,   &item->Max_Mana_Mod,
                            &item->ToHit_Mod,     &item->Damage_Mod,   &item->AR_Mod,
                            &item->Resistance,    &item->Effect};
    int n = 4;
    for (int* number : numbers) *number = Sheet_Int(field(n++));
    item->Script = std::string(field(22));
    return item;
}

}  // namespace

std::string Replace_Constants(std::string_view line) {
    std::string s(line);
    for (const Keyword& k : kKeywords) {
        const std::string number = std::to_string(k.number);
        std::size_t at = 0;
        // The search resumes after the inserted digits, so "IC_HELM,IC_HELM" becomes "3,3". A
        // match is any bare substring, so a name or script containing a keyword changes too.
        while ((at = s.find(k.word, at)) != std::string::npos) {
            s.replace(at, k.word.size(), number);
            at += number.size();
        }
    }
    return s;
}

void Read_Master_Item_Sheet(plat::Stream& sheet) {
    // The records are built in a local vector and moved into Master_Item only at the end, so a
    // throw leaves Master_Item and Master_Item_Count as they were. Places after the last record
    // stay null.
    std::vector<TItemPtr> items(Master_Item_Places);
    items[0] = std::make_shared<TItem>();
    int count = 0;
    try {
        while (!sheet.Eof()) {
            // The check runs before each read: with 1000 places, the sheet may have 999 lines,
            // stored in places 1 to 999.
            if (count + 1 >= Master_Item_Places)
                throw Item_Sheet_Error("master item sheet: more than " +
                                       std::to_string(Master_Item_Places - 1) +
                                       " lines; Master_Item holds no more");
            ++count;
            items[count] = Item_From_Line(sheet.ReadLine(), count);
        }
    } catch (const plat::StreamError& e) {
        // Only stream failures are wrapped here. An Item_Sheet_Error from Item_From_Line or from
        // the count check is not a StreamError and passes through unchanged.
        throw Item_Sheet_Error(std::string("master item sheet: ") + e.what());
    }
    Master_Item = std::move(items);
    Master_Item_Count = count;
}

void Read_Master_Item_Sheet(std::string_view url) {
    plat::StreamPtr sheet = plat::Read_Stream(url);
    if (!sheet) throw Item_Sheet_Error("master item sheet: cannot open " + std::string(url));
    Read_Master_Item_Sheet(*sheet);
}
