// The item record as the map cache, the character file and the merchants'
// stock files store it. Little-endian, no length and no version:
//   int32 Item_Category, line Description, double Weight,
//   19 x int32 (Skill_Req, Rarity, Icon, Value, Combinable, Quantity,
//               Base_Damage, Base_AR, Attribute_Effected, Attribute_Mod,
//               Skill_Effected, Skill_Mod, Max_HP_Mod, Max_Mana_Mod,
//               ToHit_Mod, Damage_Mod, AR_Mod, Resistance, Effect),
//   line Script, line Spell, int32 Spell_Power, int32 Charges.
// Projectile is not stored.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/item.h"
#include "platform/stream.h"

namespace {

// No item weighs more than a few hundred pounds; a weight beyond this, times
// a stack's quantity, would no longer fit the carried weight's float.
constexpr double Item_Weight_Max = 100000.0;

// Bonuses and base values that the player's statistics add up over every
// worn item; no real item comes near this, and within it no sum overflows.
constexpr int Item_Bonus_Limit = 9999;
// A stack of more than this is no item of this game.
constexpr int Item_Quantity_Max = 99999;
// Nor is an item worth more gold than this, nor one with more charges.
constexpr int Item_Value_Max = 99999;
constexpr int Item_Charges_Max = 99999;
// Rarity: 1 to 4 for loot, 8 and 9 for the fill rules and unique items.
constexpr int Item_Rarity_Max = 9;

// The 19 numbers between Weight and Script, in their order in the record.
template <typename Item>
auto Record_Numbers(Item& i) {
    return std::array{&i.Skill_Req, &i.Rarity, &i.Icon, &i.Value, &i.Combinable,
                      &i.Quantity, &i.Base_Damage, &i.Base_AR, &i.Attribute_Effected,
                      &i.Attribute_Mod, &i.Skill_Effected, &i.Skill_Mod, &i.Max_HP_Mod,
                      &i.Max_Mana_Mod, &i.ToHit_Mod, &i.Damage_Mod, &i.AR_Mod,
                      &i.Resistance, &i.Effect};
}

void Check_Range(const char* field, int value, int lo, int hi) {
    if (value < lo || value > hi)
        throw plat::StreamError(std::string("item record: ") + field + " " +
                                std::to_string(value) + " is out of range");
}

}  // namespace

void TItem::Save_Item(plat::Stream& out) const {
    out.WriteInt(Item_Category);
    out.WriteLine(Description);
    out.WriteDouble(Weight);
    for (const int* n : Record_Numbers(*this)) out.WriteInt(*n);
    out.WriteLine(Script);
    out.WriteLine(Spell);
    out.WriteInt(Spell_Power);
    out.WriteInt(Charges);
}

void TItem::Load_Item(plat::Stream& in) {
    // Read into a fresh record so that a damaged one leaves this item as it was.
    TItem r;
    r.Item_Category = in.ReadInt();
    r.Description = in.ReadLine();
    r.Weight = in.ReadDouble();
    if (!std::isfinite(r.Weight)) throw plat::StreamError("item record: weight is not a number");
    r.Weight = std::clamp(r.Weight, 0.0, Item_Weight_Max);
    for (int* n : Record_Numbers(r)) *n = in.ReadInt();
    r.Script = in.ReadLine();
    r.Spell = in.ReadLine();
    r.Spell_Power = in.ReadInt();
    // A count below 0 is an empty lamp or wand, as the rules themselves set it back to 0.
    r.Charges = std::clamp(in.ReadInt(), 0, Item_Charges_Max);

    // These fields index the game's tables; a saved file is outside input.
    if (r.Item_Category != 999) Check_Range("category", r.Item_Category, 0, Item_Category_Max);
    Check_Range("skill", r.Skill_Req, 0, Item_Skill_Max);
    Check_Range("skill bonus", r.Skill_Effected, 0, Item_Skill_Max);
    Check_Range("attribute", r.Attribute_Effected, 0, Item_Attribute_Max);
    Check_Range("effect", r.Effect, 0, Item_Effect_Max);
    Check_Range("icon", r.Icon, 0, Item_Icon_Frames - 1);
    Check_Range("rarity", r.Rarity, 0, Item_Rarity_Max);
    // These are counted down, priced, multiplied or added up by the rules.
    Check_Range("quantity", r.Quantity, 0, Item_Quantity_Max);
    Check_Range("value", r.Value, 0, Item_Value_Max);
    Check_Range("spell power", r.Spell_Power, 0, Item_Bonus_Limit);
    for (const auto& [field, value] : {std::pair{"damage", r.Base_Damage}, {"armour", r.Base_AR},
                                       {"attribute bonus", r.Attribute_Mod}, {"skill bonus", r.Skill_Mod},
                                       {"hit points bonus", r.Max_HP_Mod}, {"mana bonus", r.Max_Mana_Mod},
                                       {"to-hit bonus", r.ToHit_Mod}, {"damage bonus", r.Damage_Mod},
                                       {"armour bonus", r.AR_Mod}, {"resistance", r.Resistance}})
        Check_Range(field, value, -Item_Bonus_Limit, Item_Bonus_Limit);

    r.Projectile = Projectile;
    *this = std::move(r);
}
