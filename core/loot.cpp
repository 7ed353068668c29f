// Loot: forging items by name, as gold and at random, and filling
// containers on their first opening.
#include "core/loot.h"

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "platform/random.h"
#include "rules/globals.h"

namespace {

// ---- Random loot -------------------------------------------------------------

// Rows of the tier table: how many places of ten hold tiers 1 to 4.
struct TTier_Row {
    int First_Level;
    int Last_Level;
    std::array<int, 4> Places;
};
constexpr std::array<TTier_Row, 9> Tier_Rows{{
    {1, 2, {10, 0, 0, 0}},
    {3, 4, {9, 1, 0, 0}},
    {5, 6, {8, 2, 0, 0}},
    {7, 8, {7, 3, 0, 0}},
    {9, 10, {4, 5, 1, 0}},
    {11, 11, {3, 5, 2, 0}},
    {12, 12, {2, 6, 2, 0}},
    {13, 13, {2, 5, 3, 0}},
    {14, 14, {2, 5, 2, 1}},
}};
constexpr std::array<int, 4> Tier_Row_Other{2, 4, 3, 1};

// The objects that raise the level loot is drawn at: small chests by 0 or
// 1, the great chests by 1 or 2.
constexpr int Small_Chest_First = 11, Small_Chest_Last = 14;
constexpr int Great_Chest_First = 15, Great_Chest_Last = 18;

// The kind drawn 1 to 7 that makes a reagent or reactant, and the tier it
// is held to.
constexpr int Kind_Alchemy = 5;
constexpr int Alchemy_Top_Tier = 2;

// Grades of a randomly drawn weapon or armour, by Rarity 1 to 4 and the roll
// d 1 to 10: the highest d of poor (0 none), +1, +2, +3 (a d above them all
// is +4).
struct TGrade_Row {
    int Poor_To;
    int Plus1_To;
    int Plus2_To;
    int Plus3_To;
};
constexpr std::array<TGrade_Row, 4> Grade_Rows{{
    {0, 8, 10, 10},
    {1, 3, 9, 10},
    {0, 1, 4, 9},
    {0, 1, 2, 6},
}};
constexpr std::array<int, 5> Grade_Value{0, 100, 300, 600, 1200};
constexpr std::array<std::string_view, 5> Grade_Suffix{"", " +1", " +2", " +3", " +4"};
constexpr std::string_view Poor_Prefix = "Mauvais état ";
constexpr int Grade_Chance = 20;  // 1 in 20 ...
constexpr int Grade_Hit = 10;     // ... when the draw is 10

constexpr int Armour_Light_Skill = 4;
constexpr int Armour_Heavy_Skill = 5;
constexpr int Thrown_Skill = 24;

int Draw(int low, int high) { return plat::Rules_Random().Int(low, high); }
bool One_In(int k) { return Draw(1, k) == 1; }

const TItem* Master(int index) {
    if (index < 0 || index >= static_cast<int>(Master_Item.size())) return nullptr;
    return Master_Item[static_cast<std::size_t>(index)].get();
}

int Last_Master_Record() { return std::min(Master_Item_Count, static_cast<int>(Master_Item.size()) - 1); }

// Draws master records from 1 to Master_Item_Count until one fits, and
// gives its index; 0 when no record could ever fit (the draw would not end).
template <typename Fits>
int Draw_Master_Record(Fits fits) {
    const int last = Last_Master_Record();
    bool any = false;
    for (int i = 1; i <= last && !any; ++i) any = Master(i) && fits(*Master(i));
    if (!any) return 0;
    for (;;) {
        const int i = Draw(1, Master_Item_Count);
        if (Master(i) && fits(*Master(i))) return i;
    }
}

// The level loot is drawn at: the player's, raised by the chest under the
// pointer.
int Loot_Level() {
    int level = Player ? Player->Level() : 0;
    const TTile* cell = Hover_Tile != 0 ? Get_Tile(Hover_Tile) : nullptr;
    if (cell) {
        if (cell->Obj >= Small_Chest_First && cell->Obj <= Small_Chest_Last) level += Draw(0, 1);
        else if (cell->Obj >= Great_Chest_First && cell->Obj <= Great_Chest_Last) level += Draw(1, 2);
    }
    return level;
}

void Give_Random_Quantity(TItem& item) {
    if (item.Item_Category == IC_LOCKPICK) item.Quantity = Draw(1, 3);
    if (item.Item_Category == IC_QUIVER) item.Quantity = (Draw(1, 20) + 10) / std::max(item.Rarity, 1);
    if (item.Skill_Req == Thrown_Skill) item.Quantity = Draw(1, 3);
    if (item.Combinable != 0 && item.Quantity == 0) item.Quantity = 1;
}

bool Gradeable(const TItem& item) {
    return item.Item_Category == IC_WEAPON || item.Skill_Req == Armour_Light_Skill ||
           item.Skill_Req == Armour_Heavy_Skill;
}

void Give_Grade(TItem& item) {
    if (Draw(1, Grade_Chance) != Grade_Hit) return;
    const int grade = Loot_Grade(item.Rarity, Draw(1, 10));
    if (Gradeable(item)) Apply_Loot_Grade(item, grade);
}

TItemPtr Forge_Random(int group) {
    // The level (its chest draw) before the place: two draws in one call
    // would come in whatever order the compiler picks.
    const int level = Loot_Level();
    const int place = Draw(0, 9);
    int tier = Loot_Tier(level, place);
    int record = 0;
    if (group == 0 && Draw(1, 7) == Kind_Alchemy) {
        tier = std::min(tier, Alchemy_Top_Tier);
        record = Draw_Master_Record([tier](const TItem& m) {
            return (m.Item_Category == IC_REAGENT || m.Item_Category == IC_REACTANT) && m.Rarity == tier;
        });
    } else {
        record = Draw_Master_Record(
            [tier, group](const TItem& m) { return m.Rarity == tier && (group == 0 || m.Group() == group); });
    }
    if (record == 0) return nullptr;
    TItemPtr item = TItem::Copy_Master(record);
    Give_Random_Quantity(*item);
    Give_Grade(*item);
    return item;
}

// ---- Gold ----------------------------------------------------------------------

constexpr std::string_view Gold_Text = " Pièces d'or";
constexpr int Gold_Least = 2, Gold_Most = 15;  // a pile of no given amount
constexpr int Gold_Icon_Small = 197, Gold_Icon_Middle = 198, Gold_Icon_Large = 199;

TItemPtr Forge_Gold(int amount) {
    if (amount == 0) amount = Draw(Gold_Least, Gold_Most);
    auto gold = std::make_shared<TItem>();
    gold->Item_Category = IC_GOLD;
    gold->Description = std::to_string(amount) + std::string(Gold_Text);
    gold->Value = amount;
    gold->Icon = amount < 16 ? Gold_Icon_Small : amount < 100 ? Gold_Icon_Middle : Gold_Icon_Large;
    return gold;
}

// ---- By name ---------------------------------------------------------------------

constexpr int Lamp_Charges = 500;

TItemPtr Forge_By_Name(const std::string& name) {
    const int last = Last_Master_Record();
    for (int i = 1; i <= last; ++i) {
        const TItem* m = Master(i);
        if (!m || m->Description != name) continue;
        TItemPtr item = TItem::Copy_Master(i);
        if (item->Description == Item_Name::Lamp) item->Charges = Lamp_Charges;
        if (item->Combinable != 0) {
            if (item->Item_Category == IC_QUIVER) item->Quantity = Draw(1, 10) + 10;
            else if (item->Item_Category == IC_LOCKPICK) item->Quantity = Draw(1, 10);
            else item->Quantity = 1;
        }
        return item;
    }
    return nullptr;
}

// ---- Filling containers ------------------------------------------------------------

// Container tile codes with a rule for "Random".
constexpr int Code_Remains = 1;
constexpr int Code_Corpse = 2;
constexpr int Code_Owned_Chest = 3;
constexpr int Code_Chest = 4;
constexpr int Code_Barrel = 11;
// Objects of code 1 that hold weapons, and the bone piles.
constexpr int Weapon_Rack_First = 57, Weapon_Rack_Last = 59;
constexpr int Bones_First = 62, Bones_Last = 66;

bool Is_Blank(const TItemPtr& item) { return !item || item->Description.empty(); }

// Puts forged items into the places from 0 on, in the order they are made;
// a forge that gives nothing takes no place.
class TLoot_Places {
public:
    explicit TLoot_Places(TTInfo& object) : object_(object) {}
    void Put(TItemPtr item) {
        if (!item || next_ >= object_.Item.size()) return;
        object_.Item[next_++] = std::move(item);
    }

private:
    TTInfo& object_;
    std::size_t next_ = 0;
};

void Fill_Random(TTInfo& object) {
    for (auto& place : object.Item) place = std::make_shared<TItem>();
    const TTile* cell = Get_Tile(object.Tile);
    if (!cell) return;
    const int obj = cell->Obj;
    TLoot_Places places(object);
    const auto gold = [] { return TItem::Forge_Item(std::string(Gold_Pile_Name), 0); };
    const auto random = [](int group) { return TItem::Forge_Item("", group); };
    switch (cell->Tile_Code) {
        case Code_Remains:
            if (One_In(4)) places.Put(gold());
            if (One_In(3)) places.Put(random(obj >= Weapon_Rack_First && obj <= Weapon_Rack_Last ? 1 : 0));
            if (obj >= Bones_First && obj <= Bones_Last) {
                if (One_In(3)) places.Put(TItem::Forge_Item(std::string(Item_Name::Skull), 0));
                if (One_In(3)) places.Put(TItem::Forge_Item(std::string(Item_Name::Femur), 0));
            }
            break;
        case Code_Corpse:
            if (One_In(4)) places.Put(gold());
            if (One_In(4)) places.Put(random(0));
            if (One_In(4)) places.Put(random(0));
            break;
        case Code_Owned_Chest: {
            const int count = Draw(1, 3);
            for (int i = 0; i < count; ++i) places.Put(random(0));
            if (Draw(1, 5) >= 3) places.Put(gold());
            break;
        }
        case Code_Chest: {
            places.Put(gold());
            const int count = Draw(1, 3);
            for (int i = 0; i < count; ++i) places.Put(random(0));
            break;
        }
        case Code_Barrel: {
            const int count = Draw(1, 2);
            for (int i = 0; i < count; ++i) places.Put(random(0));
            break;
        }
        default:
            break;
    }
}

void Fill_Named(TTInfo& object) {
    for (auto& place : object.Item) {
        if (Is_Blank(place) || place->Item_Category != 0) continue;
        TItemPtr item = TItem::Forge_Item(place->Description, 0);
        // A name the sheet lacks becomes the tool; without that row too,
        // the place is left empty.
        if (!item) item = TItem::Forge_Item(std::string(Item_Name::Tool), 0);
        place = item ? std::move(item) : std::make_shared<TItem>();
    }
}

}  // namespace

int Loot_Grade(int rarity, int d) {
    if (rarity < 1 || rarity > static_cast<int>(Grade_Rows.size())) return 0;
    const TGrade_Row& row = Grade_Rows[static_cast<std::size_t>(rarity - 1)];
    if (d <= row.Poor_To) return Loot_Grade_Poor;
    if (d <= row.Plus1_To) return 1;
    if (d <= row.Plus2_To) return 2;
    if (d <= row.Plus3_To) return 3;
    return 4;
}

void Apply_Loot_Grade(TItem& item, int grade) {
    if (grade == 0 || grade < Loot_Grade_Poor || grade > 4) return;
    int& modifier = item.Item_Category == IC_WEAPON ? item.Damage_Mod : item.AR_Mod;
    if (grade == Loot_Grade_Poor) {
        item.Description = std::string(Poor_Prefix) + item.Description;
        modifier = -1;
        item.Value = plat::Mul_Trunc(item.Value, 0.5f);
    } else {
        item.Description += Grade_Suffix[static_cast<std::size_t>(grade)];
        modifier = grade;
        item.Value += Grade_Value[static_cast<std::size_t>(grade)];
    }
}

std::array<int, 4> Loot_Tier_Counts(int level) {
    for (const TTier_Row& row : Tier_Rows)
        if (level >= row.First_Level && level <= row.Last_Level) return row.Places;
    return Tier_Row_Other;
}

int Loot_Tier(int level, int place) {
    const std::array<int, 4> counts = Loot_Tier_Counts(level);
    int end = 0;
    for (int tier = 1; tier <= 4; ++tier) {
        end += counts[static_cast<std::size_t>(tier - 1)];
        if (place < end) return tier;
    }
    return 4;
}

TItemPtr TItem::Forge_Item(const std::string& name, int n) {
    if (name == Gold_Pile_Name) return Forge_Gold(n);
    if (name.empty()) return Forge_Random(n);
    return Forge_By_Name(name);
}

void Fill_Container() {
    if (!Target_Info) return;
    TTInfo& object = *Target_Info;
    const TItemPtr& first = object.Item[0];
    if (first && first->Description == Item_Name::Fill_Empty) {
        object.Item[0] = std::make_shared<TItem>();
        return;
    }
    if (first && first->Description == Item_Name::Fill_Random) {
        Fill_Random(object);
        return;
    }
    Fill_Named(object);
}
