// The sample world's master item sheet, as linked into the game: what the
// rules, the merchants, the alchemy and the random loot expect to find.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/item_sheet.h"
#include "core/tables.h"
#include "platform/stream.h"

namespace {

// Fixture shared by every test below; it gives each test a freshly read sheet and helpers that
// look records up by their exact description.
class SheetContent : public ::testing::Test {
protected:
    void SetUp() override {
        // Embedded files are registered before the sheet is read, so every test sees the sheet
        // read into Master_Item.
        plat::Register_Embedded_Files();
        Read_Master_Item_Sheet();
    }

    // The records of that exact name, from record 2 on.
    static std::vector<const TItem*> Named(std::string_view name) {
        // Record 1 is the header line, so the scan starts at 2. The upper bound is inclusive
        // because records are numbered from 1 to Master_Item_Count. A name with no record gives an
        // empty vector rather than an error.
        std::vector<const TItem*> found;
        for (int n = 2; n <= Master_Item_Count; ++n)
            if (Master_Item[n]->Description == name) found.push_back(Master_Item[n].get());
        return found;
    }
    static const TItem& Item(std::string_view name) {
        const auto found = Named(name);
        // Both a missing name and a duplicated one throw. Googletest reports an exception thrown
        // inside a test body as a failure of that test.
        if (found.size() != 1) throw std::runtime_error("not exactly one " + std::string(name));
        return *found.front();
    }
    static std::vector<const TItem*> Items() {
        std::vector<const TItem*> all;
        // Starting at 2 also drops the header, so the result holds only real items. The checks
        // below on the two fill records show they carry rarity 8.
        for (int n = 2; n <= Master_Item_Count; ++n) {
            const TItem& i = *Master_Item[n];
            if (i.Rarity != 8) all.push_back(&i);  // not the fill rules
        }
        return all;
    }
};

// The 39 spells; a scroll is "Parchemin " and the spell's exact name.
const char* const kSpells[] = {
    "Bénir", "Oeil vif  ", "Detox", "Soin Divin", "Entraver", "Bouillir", "Peau Dure", "Lore",
    "Poison Spray", "Agilité", "Force d'Ogre", "Charm", "Cure Maladie", "Arme Enchantée", "Hâte",
    "Pourriture", "Cuirasse", "Mort-Vivant", "Chaleur", "Canal", "Dehex", "Éblouissement",
    "Anti-Air", "Flammes", "Flamme du Fossoyeur", "Anti-Élément", "Carte", "Visée Précise",
    "Onde Sonore", "Air Comprimé", "Arme enflammée", "Congélation", "Fireball", "Caméléon",
    "Ouverture", "Désarmer", "Voyage", "Invisibilité", "Supernova",
};

// Every name the merchants' stock lists name.
const char* const kStockNames[] = {
    "  Résine  ", " Mandragore  ", "Acid", "Soufre", "Potion de Soin I", "Potion de Soin II",
    "Potion Mana I", "Potion Mana II", "Potion Oeil de Lynx", "Invisibilité I",
    "Potion Soin de Maladie légère", "Chapeau Mage", "Parchemin Bénir", "Parchemin Oeil vif  ",
    "Parchemin Soin Divin", "Parchemin Peau Dure", "Parchemin Lore",
    "Parchemin Flamme du Fossoyeur", "Parchemin Anti-Air", "Parchemin Onde Sonore",
    "Parchemin Carte", "Parchemin Éblouissement", "Crochet", "Torch", " Arc Long  ",
    "Démon Oil II", "Baguette en acajou", "Ceinture cloutée", "Sandales Scout", "Belle Cape",
    "Brassards", "Casque en fer", "Guêtres de mailles", "Rondache en acier",
    "Cotte en cuir cloutée", "Stylet", "Épée en acier", "Masse Clous", "Kama acier", "Flèch",
    "Flèche Rude", "Fléchette en acier", "Armure à bandes en cuir", "Bottes de plaque",
    "Ceinture", "Botte de cuir", "Cape légère", "Gants en cuir ", "Calotte en cuir",
    "Peau d'Ombre", "Bouclier Bois", "Gilets en cuir", "Gourdin", "Massue", "Épée courte",
    "Épée longue", "   Dague   ", "Arc court en if", "Hache en fer", "Fléchette", "Démon Oil I",
    "Parchemin Visée Précise", "Parchemin Ouverture", "Parchemin Désarmer", " Brome ",
    "Charbon ", "Belladone", " Champignon ", "  Ambre  ", "Sérum Détox", "Potion de hâte I ",
    "Fiole vide ", "Invisibilité II", " Flèche Fly ", " Vin de table ", "Pain ", "  Poisson  ",
    "Oil", "Fil de soie", "Lampe", "   Bière     ", "Flacon de Whisky ", "Pomme",
    "Parchemin Pourriture", "Parchemin Force d'Ogre", "Parchemin Poison Spray", "Parchemin Hâte",
    "Parchemin Agilité", "Parchemin Cuirasse", "Parchemin Congélation",
    "Parchemin Arme enflammée", "Parchemin Anti-Élément", "Parchemin Arme Enchantée",
    "Parchemin Fireball", "Parchemin Air Comprimé", "Venin", "Mercure", "Ectoplasm",
    "Potion Soin de Maladie grave", "Parchemin Chaleur", "Parchemin Voyage",
    "Parchemin Supernova", "Parchemin Invisibilité", "Parchemin Dehex", "Invisibilité III",
    "Potion de Soin III", "Potion Mana III", "Carte de Varn",
};

// The texts in parentheses after a keyword in a script ("effect (Hâte) 8").
std::vector<std::string> Arguments_Of(const std::string& script, const std::string& keyword) {
    // With script "effect (Hâte) 8" and keyword "effect", key is "effect (" and the text up to the
    // next ')' gives "Hâte". Empty parentheses give an empty string.
    std::vector<std::string> args;
    const std::string key = keyword + " (";
    // Each search restarts one byte past the last match, so every occurrence is visited once.
    for (std::size_t at = script.find(key); at != std::string::npos; at = script.find(key, at + 1)) {
        const std::size_t open = at + key.size();
        const std::size_t close = script.find(')', open);
        // An opening without a closing ')' yields nothing rather than the rest of the script.
        if (close != std::string::npos) args.push_back(script.substr(open, close - open));
    }
    return args;
}

}  // namespace

TEST_F(SheetContent, OneRecordALineWithTheHeaderFirst) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::Load_Bytes(Master_Item_Sheet_Url, bytes));
    // The number of '\n' bytes is the number of lines, so the last line must end with a newline to
    // be counted.
    const long lines = std::count(bytes.begin(), bytes.end(), '\n');
    long crlf = 0;
    // k starts at 1 so that bytes[k - 1] is always in range. A '\n' in the very first byte has no
    // CR before it, so it would make crlf fall short of lines.
    for (std::size_t k = 1; k < bytes.size(); ++k) crlf += bytes[k] == '\n' && bytes[k - 1] == '\r';
    EXPECT_EQ(crlf, lines);  // every line ends with CR LF
    // One record per line, header included, since the header becomes record 1.
    EXPECT_EQ(Master_Item_Count, lines);
    // The sheet must leave spare room in the Master_Item table.
    EXPECT_LT(Master_Item_Count, Master_Item_Places);

    const TItem& header = *Master_Item[1];
    EXPECT_EQ(header.Item_Category, 0);
    EXPECT_EQ(header.Rarity, 0);
    // rfind with position 0 is a starts-with test: it returns 0 only when the description begins
    // with "DESCRIPTION".
    EXPECT_EQ(header.Description.rfind("DESCRIPTION", 0), 0u);
    EXPECT_EQ(Master_Item[2]->Description, Item_Name::Fill_Empty);
}

// The header line is checked as well, since the loop reads every line of the file.
TEST_F(SheetContent, EveryDataLineHasExactly22Fields) {
    // A comma inside a script would cut it silently: the sheet has none.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::Load_Bytes(Master_Item_Sheet_Url, bytes));
    plat::MemoryStream in(bytes);
    int line = 0;
    while (!in.Eof()) {
        const std::string text = in.ReadLine();
        ++line;
        // 21 commas split a line into 22 fields.
        EXPECT_EQ(std::count(text.begin(), text.end(), ','), 21) << "line " << line << ": " << text;
        // An even count of quotes means no quoted field is left open.
        EXPECT_EQ(std::count(text.begin(), text.end(), '"') % 2, 0) << "line " << line;
    }
}

TEST_F(SheetContent, EveryNameTheRulesUseIsThereOnce) {
    // Item_Name::All covers the names the rules look up, while kStockNames covers the merchants'
    // lists. Both sets must resolve to exactly one record, spacing included.
    for (const std::string_view name : Item_Name::All)
        EXPECT_EQ(Named(name).size(), 1u) << "\"" << name << "\"";
    for (const char* name : kStockNames) EXPECT_EQ(Named(name).size(), 1u) << "\"" << name << "\"";
    // Names are keys: no two records share one.
    std::set<std::string> names;
    // set::insert returns false in .second when the name is already present, which flags the
    // second record carrying it.
    for (const TItem* i : Items()) EXPECT_TRUE(names.insert(i->Description).second) << i->Description;
}

TEST_F(SheetContent, NamedItemsHaveTheKindTheRulesExpect) {
    namespace N = Item_Name;
    // Each case pairs a name with the category the rules expect. A stacks value of -1 skips the
    // Combinable check.
    struct Case {
        std::string_view name;
        int category;
        int stacks;  // -1: either
    };
    const Case cases[] = {
        {N::Arrow, IC_QUIVER, 1},          {N::Fly_Arrow, IC_QUIVER, 1},
        {N::Lamp, IC_SHIELD, 0},           {N::Torch, IC_TORCH, 0},
        {N::Lockpick, IC_LOCKPICK, 1},     {N::Tool, IC_MISC, -1},
        {N::Skull, IC_MISC, -1},           {N::Femur, IC_MISC, -1},
        {N::Urn, IC_MISC, -1},             {N::Empty_Flask, IC_MISC, 1},
        {N::Crucible, IC_QUEST, 0},        {N::Short_Sword, IC_WEAPON, 0},
        {N::Yew_Bow, IC_WEAPON, 0},        {N::Scroll_Boil, IC_SCROLL, 0},
        {N::Scroll_Flames, IC_SCROLL, 0},  {N::Cloth_Shirt, IC_TORSO, 0},
        {N::Torn_Trousers, IC_LEGS, 0},    {N::Grave_Amulet, IC_AMULET, 0},
        {N::Strange_Object, IC_QUEST, 0},  {N::Larva, IC_QUEST, 0},
        {N::Big_Egg, IC_QUEST, 0},         {N::Life_Gem, IC_QUEST, 0},
        {N::Demon_Oil_1, IC_WEAPON, 1},    {N::Demon_Oil_2, IC_WEAPON, 1},
        {N::Demon_Oil_3, IC_WEAPON, 1},    {N::Incinerator_Fuel, IC_WEAPON, 1},
        {N::Ectoplasm, IC_REAGENT, 1},     {N::Silver_Key, IC_KEY, 0},
        {N::Goblin_Key, IC_KEY, 0},        {N::Blue_Key, IC_KEY, 0},
        {N::Green_Key, IC_KEY, 0},         {N::Red_Key, IC_KEY, 0},
        {N::Ogre_Strength, IC_POTION, 1},  {N::Restoration, IC_POTION, -1},
        {N::Ash, IC_MISC, -1},             {N::Apple, IC_FOOD, -1},
        {N::Mithril, IC_MISC, -1},         {N::Sextant, IC_MISC, -1},
        {N::World_Map, IC_NOTE, -1},       {N::Beer, IC_MISC, -1},
        {N::Vintage_Wine, IC_MISC, -1},
    };
    for (const Case& c : cases) {
        const TItem& i = Item(c.name);
        EXPECT_EQ(i.Item_Category, c.category) << "\"" << c.name << "\"";
        if (c.stacks >= 0) {
            EXPECT_EQ(i.Combinable, c.stacks) << "\"" << c.name << "\"";
        }
    }
    // Skill_Req is checked for weapons here, while elsewhere it is tested for 24 (ammunition) and
    // 4 or 5 (armour), so its meaning depends on the item.
    EXPECT_EQ(Item(N::Short_Sword).Skill_Req, 23);
    EXPECT_EQ(Item(N::Yew_Bow).Skill_Req, 20);
    EXPECT_NE(Item(N::Lamp).Skill_Req, 6);  // no shield penalty for the lamp
    EXPECT_EQ(Item(N::Torch).Icon, 110);
    EXPECT_EQ(Item(N::Crucible).Rarity, 9);  // dropping it must destroy it
    EXPECT_GT(Item(N::Mithril).Value, 0);   // merchant 4 buys it back
    EXPECT_GT(Item(N::Sextant).Value, 0);
    // Group() is a method of TItem, so this value is derived from the record rather than read from
    // one field.
    EXPECT_EQ(Item(N::Sextant).Group(), 4);
    EXPECT_TRUE(Item(N::Empty_Flask).Script.empty());
    // These two records are the ones Items() leaves out because of rarity 8.
    for (const std::string_view fill : {N::Fill_Empty, N::Fill_Random}) {
        EXPECT_EQ(Item(fill).Item_Category, 0);
        EXPECT_EQ(Item(fill).Rarity, 8);
    }
}

TEST_F(SheetContent, KindsFollowTheirRules) {
    for (const TItem* i : Items()) {
        const std::string& n = i->Description;
        const int c = i->Item_Category;
        // Categories are treated as a numeric range from IC_WEAPON to IC_KEY, and IC_GOLD is
        // excluded separately.
        EXPECT_GE(c, IC_WEAPON) << n;
        EXPECT_LE(c, IC_KEY) << n;
        EXPECT_NE(c, IC_GOLD) << n;  // gold is made by code
        // Skill_Req 24 counts as ammunition even outside the quiver category, so it must stack
        // too.
        if (i->Skill_Req == 24 || c == IC_QUIVER) {
            EXPECT_EQ(i->Combinable, 1) << n << ": ammunition stacks";
        }
        if (c == IC_SCROLL) {
            EXPECT_EQ(i->Combinable, 0) << n << ": remove blanks the whole slot";
        }
        if (c == IC_REAGENT || c == IC_REACTANT) {
            EXPECT_TRUE(i->Script.empty()) << n << ": a right click must open the mixer";
        }
        // Only rarities 1 to 4 are constrained here, so a group 5 item of a higher rarity may be
        // something other than a note.
        if (i->Group() == 5 && i->Rarity <= 4) {
            // Random loot of the fifth group: only curios, never a key,
            // quest item or gold that a quest counts on.
            EXPECT_EQ(c, IC_NOTE) << n;
            EXPECT_TRUE(i->Script.empty()) << n;
        }
        // Any script that mentions to_flask anywhere counts, not only a call to it.
        if (i->Script.find("to_flask") != std::string::npos) {
            EXPECT_EQ(i->Combinable, 1) << n << ": to_flask counts down a stack";
        }
    }
}

TEST_F(SheetContent, RandomLootFindsEveryTierOfEveryGroup) {
    std::set<std::pair<int, int>> tier_group;
    std::set<int> reagent_tiers, weapon_tiers, armour_tiers;
    for (const TItem* i : Items()) {
        // Pairs (rarity, group) are collected so that every tier and group combination can be
        // looked up.
        tier_group.insert({i->Rarity, i->Group()});
        if (i->Item_Category == IC_REAGENT || i->Item_Category == IC_REACTANT) reagent_tiers.insert(i->Rarity);
        if (i->Item_Category == IC_WEAPON) weapon_tiers.insert(i->Rarity);
        // Skill_Req 4 or 5 is what marks armour for this check.
        if (i->Skill_Req == 4 || i->Skill_Req == 5) armour_tiers.insert(i->Rarity);
    }
    // Tiers 1 to 4 against groups 1 to 5 make 20 combinations, and each needs at least one item.
    // Weapons and armour must also each appear at every tier.
    for (int tier = 1; tier <= 4; ++tier) {
        for (int group = 1; group <= 5; ++group)
            EXPECT_TRUE(tier_group.count({tier, group})) << "tier " << tier << " group " << group;
        EXPECT_TRUE(weapon_tiers.count(tier)) << "weapon tier " << tier;
        EXPECT_TRUE(armour_tiers.count(tier)) << "armour tier " << tier;
    }
    // Reagents and reactants only need to exist at tiers 1 and 2.
    EXPECT_TRUE(reagent_tiers.count(1));
    EXPECT_TRUE(reagent_tiers.count(2));
}

TEST_F(SheetContent, EachItemHasItsOwnIcon) {
    std::map<int, std::string> owner;
    for (const TItem* i : Items()) {
        EXPECT_GE(i->Icon, 0) << i->Description;
        EXPECT_LT(i->Icon, Item_Icon_Frames) << i->Description;
        // Frames 197 to 199 are kept for gold piles, which code creates on its own.
        EXPECT_TRUE(i->Icon < 197 || i->Icon > 199) << i->Description << ": gold pile frames";
        // emplace does not replace an existing entry. On a clash, at points at the first owner, so
        // the message names both items.
        const auto [at, fresh] = owner.emplace(i->Icon, i->Description);
        EXPECT_TRUE(fresh) << i->Description << " shares icon " << i->Icon << " with " << at->second;
    }
}

TEST_F(SheetContent, ScrollsTeachTheSpellsOfTheirNames) {
    std::set<std::string> spells(std::begin(kSpells), std::end(kSpells));
    std::set<std::string> taught;
    for (const TItem* i : Items()) {
        if (i->Item_Category != IC_SCROLL) continue;
        // ASSERT ends the test at the first scroll whose name lacks the prefix, since substr(10)
        // would then cut a meaningless spell name.
        ASSERT_EQ(i->Description.rfind("Parchemin ", 0), 0u) << i->Description;
        // "Parchemin " is 10 characters long, so "Parchemin Carte" gives "Carte". Trailing spaces
        // stay, so "Oeil vif  " must match exactly.
        const std::string spell = i->Description.substr(10);
        EXPECT_TRUE(spells.count(spell)) << "no spell \"" << spell << "\"";
        taught.insert(spell);
    }
    // Comparing the two sets catches spells that no scroll teaches; the check inside the loop
    // already caught unknown ones.
    EXPECT_EQ(taught, spells);  // every spell can be learnt from a scroll
    for (const TItem* i : Items())
        for (const std::string& spell : Arguments_Of(i->Script, "spell"))
            EXPECT_TRUE(spells.count(spell)) << i->Description << " casts \"" << spell << "\"";
}

TEST_F(SheetContent, ScriptsNameEffectsAsTheTableStoresThem) {
    // Effect_Name is only filled by this call, so it must run before the lookup.
    Fill_Start_Tables();
    int seen = 0;
    for (const TItem* i : Items())
        for (const std::string& effect : Arguments_Of(i->Script, "effect")) {
            ++seen;
            // Index 0 is skipped, so an effect can only match an entry from 1 on.
            const bool found = std::find(Effect_Name.begin() + 1, Effect_Name.end(), effect) !=
                               Effect_Name.end();
            EXPECT_TRUE(found) << i->Description << " names effect \"" << effect << "\"";
        }
    // Without at least one match, a change in how scripts write "effect (" would let this test
    // pass with nothing checked.
    EXPECT_GT(seen, 0);
}
