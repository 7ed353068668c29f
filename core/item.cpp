// The item record: category groups, copies and the magic test.
#include "core/item.h"

#include <stdexcept>

#include "core/globals.h"

// Sorts categories into groups 1 to 5, with 0 for anything unmatched. A note with Value 1 or more
// falls in group 4, any other note in 5, and category 999 joins group 5.
int TItem::Group() const {
    const int c = Item_Category;
    if (c == IC_WEAPON || c == IC_QUIVER) return 1;
    if (c >= IC_HELM && c <= IC_BOOTS) return 2;
    if (c >= IC_AMULET && c <= IC_REACTANT) return 3;
    if (c >= IC_MISC && c <= IC_FOOD) return 4;
    if (c == IC_NOTE) return Value >= 1 ? 4 : 5;
    if (c == IC_GOLD || c == IC_QUEST || c == IC_KEY || c == 999) return 5;
    return 0;
}

// Copies every field of the other item but keeps this item's own Projectile.
void TItem::Clone(const TItem& other) {
    const int projectile = Projectile;
    *this = other;
    Projectile = projectile;
}

// Builds a new item field by field from the master record, so any field not listed here, Spell and
// Projectile among them, keeps the default of a new item. An index outside Master_Item or an empty
// place throws std::out_of_range.
TItemPtr TItem::Copy_Master(int index) {
    if (index < 0 || index >= static_cast<int>(Master_Item.size()) || !Master_Item[index])
        throw std::out_of_range("no master item record " + std::to_string(index));
    const TItem& m = *Master_Item[index];
    auto item = std::make_shared<TItem>();
    item->Item_Category = m.Item_Category;
    item->Description = m.Description;
    item->Weight = m.Weight;
    item->Skill_Req = m.Skill_Req;
    item->Rarity = m.Rarity;
    item->Icon = m.Icon;
    item->Value = m.Value;
    item->Combinable = m.Combinable;
    item->Quantity = m.Quantity;
    item->Base_Damage = m.Base_Damage;
    item->Base_AR = m.Base_AR;
    item->Attribute_Effected = m.Attribute_Effected;
    item->Attribute_Mod = m.Attribute_Mod;
    item->Skill_Effected = m.Skill_Effected;
    item->Skill_Mod = m.Skill_Mod;
    item->Max_HP_Mod = m.Max_HP_Mod;
    item->Max_Mana_Mod = m.Max_Mana_Mod;
    item->ToHit_Mod = m.ToHit_Mod;
    item->Damage_Mod = m.Damage_Mod;
    item->AR_Mod = m.AR_Mod;
    item->Resistance = m.Resistance;
    item->Effect = m.Effect;
    item->Script = m.Script;
    return item;
}

// Any positive modifier, resistance or effect marks the item as magic; zero or negative values
// alone leave it plain.
bool Item_Is_Magic(const TItem& item) {
    return item.Attribute_Effected > 0 || item.Skill_Effected > 0 || item.Max_HP_Mod > 0 ||
           item.Max_Mana_Mod > 0 || item.ToHit_Mod > 0 || item.Damage_Mod > 0 ||
           item.AR_Mod > 0 || item.Resistance > 0 || item.Effect > 0 ||
           item.Spell.compare("0") > 0;  // byte order: every spell name, not ""
}
