#pragma once
// TItem: the one record of every item of the game: the master list read from
// the item sheet (Master_Item), the player's slots, the contents of map
// objects, the merchants' stock, the alchemy slots and the item on the
// pointer. Items are shared by reference (TItemPtr).
//
// An empty slot is an item of category 0 whose Description is empty; a new
// item has every number 0 and every text empty.
//
// Files of this topic:
//   item.h / item.cpp      the record, Group, Clone, Copy_Master, the magic test
//   item_price.cpp         Cost and Worth
//   item_icon.cpp          DrawIcon (the icon images and Font_Small: core/resources.h)
//   item_stream.cpp        Save_Item and Load_Item (the record in saved files)
//   item_sheet.h / .cpp    Replace_Constants and reading the master item sheet
//   item_names.h           the item names the game's code looks up
//   loot.h / loot.cpp      Forge_Item, and filling containers (Fill_Container)
#include <memory>
#include <string>

namespace plat {
class Stream;
}

class TItem;
using TItemPtr = std::shared_ptr<TItem>;

// Item categories (Item_Category) and their sheet keywords "IC_...".
enum Item_Category_Code : int {
    IC_WEAPON = 1,
    IC_QUIVER = 2,
    IC_HELM = 3,
    IC_CLOAK = 4,
    IC_TORSO = 5,
    IC_BELT = 6,
    IC_GAUNTS = 7,
    IC_LEGS = 8,
    IC_SHIELD = 9,
    IC_BOOTS = 10,
    IC_AMULET = 11,
    IC_RING = 12,
    IC_SCROLL = 13,
    IC_WAND = 14,
    IC_POTION = 15,
    IC_REAGENT = 16,
    IC_REACTANT = 17,
    IC_MISC = 18,
    IC_LOCKPICK = 19,
    IC_GEM = 20,
    IC_TORCH = 21,
    IC_FOOD = 22,
    IC_GOLD = 23,
    IC_NOTE = 24,
    IC_QUEST = 25,
    IC_KEY = 26,
};
constexpr int Item_Category_Max = 26;

// The ranges of the fields that index the game's tables.
constexpr int Item_Skill_Max = 24;      // Skill_Req, Skill_Effected: 1 to 24
constexpr int Item_Attribute_Max = 8;   // Attribute_Effected: 1 to 8
constexpr int Item_Effect_Max = 34;     // Effect: 1 to 34
constexpr int Item_Icon_Frames = 240;   // Icon: frames 0 to 239

class TItem {
public:
    int Item_Category = 0;
    std::string Description;  // display name and key; its blanks are part of it
    double Weight = 0.0;
    int Skill_Req = 0;
    int Rarity = 0;
    int Icon = 0;
    int Value = 0;
    int Combinable = 0;
    int Quantity = 0;
    int Base_Damage = 0;
    int Base_AR = 0;
    int Attribute_Effected = 0;
    int Attribute_Mod = 0;
    int Skill_Effected = 0;
    int Skill_Mod = 0;
    int Max_HP_Mod = 0;
    int Max_Mana_Mod = 0;
    int ToHit_Mod = 0;
    int Damage_Mod = 0;
    int AR_Mod = 0;
    int Resistance = 0;
    int Effect = 0;
    std::string Script;
    std::string Spell;
    int Spell_Power = 0;
    int Charges = 0;
    int Projectile = 0;  // never written to files

    // The price the player pays at mercantile skill s.
    int Cost(float s) const;
    // The price the player is paid at mercantile skill s.
    int Worth(float s) const;
    // Draws the icon (frame Icon of GFX_Items_Mastersheet) at (x, y), its centre;
    // a stacking item gets the stack mark at its top right and, above 1, its
    // Quantity in Font_Small at its bottom left (the current font is kept);
    // a magic item (Item_Is_Magic) gets the glow added over it, after which
    // the blend mode is alpha blending.
    void DrawIcon(int x, int y) const;
    // The category group 0 to 5 (what loot draws and merchants buy).
    int Group() const;
    // Copies every field of other except Projectile.
    void Clone(const TItem& other);
    // The item record in a stream (little-endian, "line" texts ended by CR LF).
    void Save_Item(plat::Stream& out) const;
    // Reads one item record. A record cut short raises plat::StreamError, and
    // so does a category, skill, attribute, effect, icon, rarity, quantity,
    // value, spell power or bonus out of its range or a weight that is not a
    // number; the item is left unchanged then. A weight below 0 reads as 0,
    // one above 100 000 as 100 000; charges are held to 0 .. 99 999 likewise.
    void Load_Item(plat::Stream& in);

    // A new item copied from Master_Item[index]: Item_Category, Description,
    // Weight, the numbers from Skill_Req to Effect and Script (Spell stays
    // empty, Spell_Power and Charges 0). Throws std::out_of_range for an
    // index that holds no master record.
    static TItemPtr Copy_Master(int index);
    // A new item (core/loot.h):
    //   - name "-Or-": a pile of n gold pieces (a random 2 to 15 when n is 0);
    //   - name empty: random loot by the player's level, of any group when n
    //     is 0, else only of Group n; nullptr when no record could fit;
    //   - any other name: a copy of the first master record of that exact
    //     name, with its charges and stack size; n is not used; nullptr when
    //     no record has the name.
    static TItemPtr Forge_Item(const std::string& name, int n);
};

// Whether the item carries magic (its icon glows): one of Attribute_Effected,
// Skill_Effected, Max_HP_Mod, Max_Mana_Mod, ToHit_Mod, Damage_Mod, AR_Mod,
// Resistance or Effect above 0, or a Spell greater than "0" in byte order.
bool Item_Is_Magic(const TItem& item);
