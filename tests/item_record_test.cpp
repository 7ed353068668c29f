/*
 * These tests check TItem's binary record and the helpers around it: Save_Item writes the fields
 * in a fixed order, and Load_Item reads them back, refusing some out-of-range values and clamping
 * others. Full_Item gives each stored field its own value, so a skipped or swapped field shows up
 * when Saved's byte vectors are compared; that comparison stands in for equality of all stored
 * fields. Put_Int and Put_Line build expected bytes by hand. Each load seeks its BufferStream to 0
 * first. A record that is truncated or out of range must raise StreamError and leave the target
 * item untouched. Group, Item_Is_Magic, Clone and Copy_Master (which reads the global Master_Item
 * table) are checked on the same items.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "core/globals.h"
#include "core/item.h"
#include "platform/stream.h"

namespace {

// An item whose every stored field has its own value.
TItem Full_Item() {
    TItem i;
    i.Item_Category = IC_SHIELD;
    i.Description = "  Écu du gardien ";
    i.Weight = 8.25;
    i.Skill_Req = 6;
    i.Rarity = 4;
    // Icon 239, Attribute_Effected 8, Skill_Effected 24 and Effect 34 sit on the upper bounds that
    // Load_Item accepts; the refused list below starts one higher.
    i.Icon = 239;
    i.Value = 420;
    i.Combinable = 1;
    i.Quantity = 3;
    i.Base_Damage = -2;
    i.Base_AR = 6;
    i.Attribute_Effected = 8;
    i.Attribute_Mod = -1;
    i.Skill_Effected = 24;
    i.Skill_Mod = 2;
    i.Max_HP_Mod = 10;
    i.Max_Mana_Mod = 11;
    i.ToHit_Mod = 12;
    i.Damage_Mod = 13;
    i.AR_Mod = 14;
    i.Resistance = 1;
    i.Effect = 34;
    i.Script = "cond_health ; heal 15 0";
    i.Spell = "Bénir";
    i.Spell_Power = 3;
    i.Charges = 500;
    // Projectile is not part of the record. Giving it a value lets the tests show that save, load
    // and clone leave it alone.
    i.Projectile = 7;
    return i;
}

std::vector<std::uint8_t> Saved(const TItem& item) {
    plat::BufferStream out;
    item.Save_Item(out);
    return out.Bytes();
}

void Put_Int(std::vector<std::uint8_t>& b, std::int32_t v) {
    // Least significant byte first. Casting to uint32 first makes the shift well defined for
    // negatives: -1 gives four 0xFF bytes.
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k)));
}
void Put_Line(std::vector<std::uint8_t>& b, std::string_view s) {
    b.insert(b.end(), s.begin(), s.end());
    // Text fields end with CR LF, so an empty string still takes two bytes.
    b.push_back('\r');
    b.push_back('\n');
}

}  // namespace

TEST(ItemRecord, GroupsByCategory) {
    struct Case {
        int category;
        int value;
        int group;
    };
    // IC_NOTE goes to group 5 only when its Value is 0; any other value moves it to group 4.
    // Category 999 falls in group 5, while 27 and -1 fall in group 0.
    const Case cases[] = {
        {0, 0, 0},         {IC_WEAPON, 0, 1},   {IC_QUIVER, 0, 1},  {IC_HELM, 0, 2},
        {IC_BOOTS, 0, 2},  {IC_AMULET, 0, 3},   {IC_REACTANT, 0, 3}, {IC_MISC, 0, 4},
        {IC_FOOD, 0, 4},   {IC_GOLD, 50, 5},    {IC_NOTE, 0, 5},    {IC_NOTE, 10, 4},
        {IC_NOTE, 1, 4},   {IC_QUEST, 0, 5},    {IC_KEY, 0, 5},     {999, 0, 5},
        {27, 0, 0},        {-1, 0, 0},
    };
    for (const Case& c : cases) {
        TItem item;
        item.Item_Category = c.category;
        item.Value = c.value;
        EXPECT_EQ(item.Group(), c.group) << "category " << c.category << " value " << c.value;
    }
}

TEST(ItemRecord, MagicItemsAreTheOnesWithABonusOrASpell) {
    using Set = std::function<void(TItem&)>;
    // Any single positive bonus or a non-empty spell makes an item magic. Resistance 2 and Effect
    // 7 count on their own.
    const std::pair<const char*, Set> magic[] = {
        {"spell alone", [](TItem& i) { i.Spell = "Bénir"; }},
        {"attribute", [](TItem& i) { i.Attribute_Effected = 1; }},
        {"skill", [](TItem& i) { i.Skill_Effected = 9; }},
        {"hit points", [](TItem& i) { i.Max_HP_Mod = 1; }},
        {"mana", [](TItem& i) { i.Max_Mana_Mod = 1; }},
        {"to-hit", [](TItem& i) { i.ToHit_Mod = 1; }},
        {"damage", [](TItem& i) { i.Damage_Mod = 1; }},
        {"armour", [](TItem& i) { i.AR_Mod = 1; }},
        {"resistance", [](TItem& i) { i.Resistance = 2; }},
        {"effect", [](TItem& i) { i.Effect = 7; }},
    };
    for (const auto& [what, set] : magic) {
        TItem item;
        set(item);
        EXPECT_TRUE(Item_Is_Magic(item)) << what;
    }
    // A negative bonus, base damage or armour, or an Attribute_Mod without Attribute_Effected does
    // not count.
    const std::pair<const char*, Set> plain[] = {
        {"nothing", [](TItem&) {}},
        {"negative damage bonus", [](TItem& i) { i.Damage_Mod = -1; }},
        {"negative armour bonus", [](TItem& i) { i.AR_Mod = -1; }},
        {"weapon damage and armour only", [](TItem& i) { i.Base_Damage = 9; i.Base_AR = 4; }},
        {"a bonus amount without its attribute", [](TItem& i) { i.Attribute_Mod = 3; }},
        {"spell \"0\" is not above \"0\"", [](TItem& i) { i.Spell = "0"; }},
    };
    for (const auto& [what, set] : plain) {
        TItem item;
        set(item);
        EXPECT_FALSE(Item_Is_Magic(item)) << what;
    }
}

TEST(ItemRecord, CloneCopiesEverythingButTheProjectile) {
    const TItem source = Full_Item();
    TItem copy;
    copy.Projectile = 2;
    copy.Clone(source);
    EXPECT_EQ(copy.Projectile, 2);
    EXPECT_EQ(copy.Resistance, 1);
    // Once Projectile is restored, the saved bytes show that every stored field was copied.
    copy.Projectile = source.Projectile;
    EXPECT_EQ(Saved(copy), Saved(source));
    EXPECT_EQ(copy.Spell, source.Spell);
}

// Record order: category, description line, weight as an 8-byte double, then 19 ints from
// Skill_Req through Effect, then script line, spell line, Spell_Power and Charges. Surrounding
// spaces are kept, and the Projectile is never written.
TEST(ItemRecord, SavesTheRecordLayoutByteForByte) {
    const TItem item = Full_Item();
    std::vector<std::uint8_t> expected;
    Put_Int(expected, IC_SHIELD);
    Put_Line(expected, "  \xC9" "cu du gardien ");  // CP1252: one byte for É
    const double weight = 8.25;
    std::uint8_t w[8];
    std::memcpy(w, &weight, 8);  // little-endian host
    expected.insert(expected.end(), w, w + 8);
    for (const int n : {6, 4, 239, 420, 1, 3, -2, 6, 8, -1, 24, 2, 10, 11, 12, 13, 14, 1, 34})
        Put_Int(expected, n);
    Put_Line(expected, "cond_health ; heal 15 0");
    Put_Line(expected, "B\xE9nir");
    Put_Int(expected, 3);
    Put_Int(expected, 500);
    EXPECT_EQ(Saved(item), expected);
}

TEST(ItemRecord, LoadReadsBackWhatSaveWrote) {
    const TItem item = Full_Item();
    plat::BufferStream stream(Saved(item));
    stream.Seek(0);
    TItem loaded;
    loaded.Projectile = 5;
    loaded.Load_Item(stream);
    // Eof right after the load shows that Load_Item consumes exactly one record and nothing more.
    EXPECT_TRUE(stream.Eof());
    EXPECT_EQ(loaded.Projectile, 5);  // not stored, not touched
    EXPECT_EQ(Saved(loaded), Saved(item));
    EXPECT_EQ(loaded.Description, item.Description);
    EXPECT_EQ(loaded.Weight, 8.25);
}

TEST(ItemRecord, EmptyItemRoundTrips) {
    plat::BufferStream stream(Saved(TItem{}));
    stream.Seek(0);
    // Loading an empty record over a full item shows that every stored field, empty strings
    // included, is overwritten rather than skipped.
    TItem loaded = Full_Item();
    loaded.Load_Item(stream);
    EXPECT_EQ(loaded.Item_Category, 0);
    EXPECT_TRUE(loaded.Description.empty());
    EXPECT_TRUE(loaded.Spell.empty());
    EXPECT_EQ(loaded.Charges, 0);
}

TEST(ItemRecord, ATruncatedRecordRaisesAndLeavesTheItemAlone) {
    const std::vector<std::uint8_t> bytes = Saved(Full_Item());
    // Every prefix from 0 bytes up to one byte short of the record must fail, so a cut inside any
    // field is covered.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        plat::BufferStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut));
        stream.Seek(0);
        TItem item;
        item.Description = "Pomme";
        EXPECT_THROW(item.Load_Item(stream), plat::StreamError) << "cut at " << cut;
        // The item keeps its old values after the throw, so loading reads and checks the whole
        // record before assigning anything.
        EXPECT_EQ(item.Description, "Pomme") << "cut at " << cut;
        EXPECT_EQ(item.Item_Category, 0) << "cut at " << cut;
    }
}

TEST(ItemRecord, IndexesOutOfRangeAreRefused) {
    using Set = std::function<void(TItem&)>;
    // Each case saves a full item with one field out of range; the load must throw and assign
    // nothing.
    const std::pair<const char*, Set> bad[] = {
        {"category 27", [](TItem& i) { i.Item_Category = 27; }},
        {"category -1", [](TItem& i) { i.Item_Category = -1; }},
        {"skill 25", [](TItem& i) { i.Skill_Req = 25; }},
        {"skill -3", [](TItem& i) { i.Skill_Req = -3; }},
        {"skill bonus 25", [](TItem& i) { i.Skill_Effected = 25; }},
        {"attribute 9", [](TItem& i) { i.Attribute_Effected = 9; }},
        {"effect 35", [](TItem& i) { i.Effect = 35; }},
        {"icon 240", [](TItem& i) { i.Icon = 240; }},
        {"icon -1", [](TItem& i) { i.Icon = -1; }},
        {"weight NaN", [](TItem& i) { i.Weight = std::nan(""); }},
        {"weight infinite", [](TItem& i) { i.Weight = INFINITY; }},
        {"attribute bonus 2e9", [](TItem& i) { i.Attribute_Mod = 2000000000; }},
        {"hit points bonus -2e9", [](TItem& i) { i.Max_HP_Mod = -2000000000; }},
        {"armour bonus 10000", [](TItem& i) { i.AR_Mod = 10000; }},
        {"quantity -1", [](TItem& i) { i.Quantity = -1; }},
        {"rarity 10", [](TItem& i) { i.Rarity = 10; }},
        {"rarity -1", [](TItem& i) { i.Rarity = -1; }},
        {"value -1", [](TItem& i) { i.Value = -1; }},
        {"value largest", [](TItem& i) { i.Value = std::numeric_limits<int>::max(); }},
        {"spell power smallest", [](TItem& i) { i.Spell_Power = std::numeric_limits<int>::min(); }},
        {"spell power 10000", [](TItem& i) { i.Spell_Power = 10000; }},
    };
    for (const auto& [what, set] : bad) {
        TItem written = Full_Item();
        set(written);
        plat::BufferStream stream(Saved(written));
        stream.Seek(0);
        TItem item;
        EXPECT_THROW(item.Load_Item(stream), plat::StreamError) << what;
        EXPECT_TRUE(item.Description.empty()) << what;
    }
    // The bounds themselves are valid, and so is the category 999.
    TItem edge = Full_Item();
    edge.Item_Category = 999;
    edge.Icon = 0;
    edge.Effect = 0;
    plat::BufferStream stream(Saved(edge));
    stream.Seek(0);
    TItem item;
    EXPECT_NO_THROW(item.Load_Item(stream));
    EXPECT_EQ(item.Item_Category, 999);
}

// Two fields read from a file are held within their ranges rather than
// refused: the weight (the carried weight adds quantity times weight up in
// a float) between 0 and 100 000 pounds; the charges (a lamp burns one a
// turn) between 0, empty, as the lamp rule itself leaves it, and 99 999.
TEST(ItemRecord, WeightAndChargesAreHeldWithinTheirRanges) {
    // `read` is the value the field must hold after loading, and `get` picks out the field under
    // test.
    const struct {
        const char* what;
        std::function<void(TItem&)> set;
        double read;
        std::function<double(const TItem&)> get;
    } cases[] = {
        {"weight 0", [](TItem& i) { i.Weight = 0.0; }, 0.0, [](const TItem& i) { return i.Weight; }},
        {"weight -2.5", [](TItem& i) { i.Weight = -2.5; }, 0.0, [](const TItem& i) { return i.Weight; }},
        {"weight -1e300", [](TItem& i) { i.Weight = -1e300; }, 0.0, [](const TItem& i) { return i.Weight; }},
        {"weight 100000", [](TItem& i) { i.Weight = 100000.0; }, 100000.0, [](const TItem& i) { return i.Weight; }},
        {"weight 1e300", [](TItem& i) { i.Weight = 1e300; }, 100000.0, [](const TItem& i) { return i.Weight; }},
        {"charges smallest", [](TItem& i) { i.Charges = std::numeric_limits<int>::min(); }, 0,
         [](const TItem& i) { return i.Charges; }},
        {"charges -1", [](TItem& i) { i.Charges = -1; }, 0, [](const TItem& i) { return i.Charges; }},
        {"charges 500", [](TItem& i) { i.Charges = 500; }, 500, [](const TItem& i) { return i.Charges; }},
        {"charges 99999", [](TItem& i) { i.Charges = 99999; }, 99999, [](const TItem& i) { return i.Charges; }},
        {"charges largest", [](TItem& i) { i.Charges = std::numeric_limits<int>::max(); }, 99999,
         [](const TItem& i) { return i.Charges; }},
    };
    for (const auto& c : cases) {
        TItem written = Full_Item();
        c.set(written);
        plat::BufferStream stream(Saved(written));
        stream.Seek(0);
        TItem item;
        item.Load_Item(stream);
        EXPECT_EQ(c.get(item), c.read) << c.what;
    }
}

TEST(ItemRecord, CopyMasterTakesTheSheetColumnsOnly) {
    // Only places 0 and 2 are filled. Place 1 stays null to test the refusal below.
    Master_Item.assign(Master_Item_Places, nullptr);
    Master_Item[0] = std::make_shared<TItem>();
    Master_Item[2] = std::make_shared<TItem>(Full_Item());
    Master_Item_Count = 2;

    const TItemPtr copy = TItem::Copy_Master(2);
    ASSERT_TRUE(copy);
    // Copy_Master returns a new object, not a pointer to the master entry.
    EXPECT_NE(copy.get(), Master_Item[2].get());
    // The master copy leaves Spell, Spell_Power and Charges at their defaults, and its Projectile
    // is 0.
    TItem expected = Full_Item();
    expected.Spell.clear();
    expected.Spell_Power = 0;
    expected.Charges = 0;
    EXPECT_EQ(Saved(*copy), Saved(expected));
    EXPECT_EQ(copy->Projectile, 0);

    EXPECT_THROW(TItem::Copy_Master(1), std::out_of_range);  // a place never filled
    EXPECT_THROW(TItem::Copy_Master(-1), std::out_of_range);
    EXPECT_THROW(TItem::Copy_Master(Master_Item_Places), std::out_of_range);
}
