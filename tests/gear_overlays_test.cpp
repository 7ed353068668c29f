// The gear layers of the player's sprite: which kind each worn item and
// the torch choose, and that a layer's image is loaded only when its kind
// changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/gear_overlays.h"
#include "platform/png_codec.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "temp_folder.h"

namespace {

// Fixture that gives each test a fresh player, a full inventory of blank items, and a temporary
// folder as GFX_Path, so image loads read only the files the test writes there.
class GearOverlays : public ::testing::Test {
protected:
    // The old GFX_Path is saved before it is replaced so that TearDown can put it back for other
    // suites.
    void SetUp() override {
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Player = std::make_shared<TEntity>();
        saved_path_ = GFX_Path;
        GFX_Path = folder_.Path() + "/";
    }
    void TearDown() override {
        for (auto& slot : Inventory) slot.reset();
        Player.reset();
        GFX_Path = saved_path_;
        // The layer images and kinds are globals, so every one is cleared here. A kind left from
        // the previous test that matches the next test's first kind would skip that load and hide
        // whether the image is read at all.
        for (auto* image : {&Gear_Head, &Gear_Torso, &Gear_Legs, &Gear_Boots, &Gear_Weapon, &Gear_Offhand})
            image->reset();
        for (auto* kind : {&Gear_Head_Kind, &Gear_Torso_Kind, &Gear_Legs_Kind, &Gear_Boots_Kind, &Gear_Weapon_Kind,
                           &Gear_Offhand_Kind})
            *kind = 0;
    }

    // Puts a new item in the slot, replacing the old one, with only the given fields set. The zero
    // defaults plus an empty name stand for an unworn slot, as the "empty" cases below use it.
    static void Wear(int slot, const std::string& name, int armour = 0, int skill = 0, int icon = 0, int charges = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Base_AR = armour;
        item->Skill_Req = skill;
        item->Icon = icon;
        item->Charges = charges;
        Inventory[static_cast<std::size_t>(slot)] = item;
    }

    // A picture of one cell of w x h, opaque, as a file the loader finds.
    void Put_Image(const std::string& name, int w, int h) const {
        // Every pixel is the same opaque grey, because only the loaded image's size and handle are
        // checked.
        const std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, 0xFF808080u);
        const std::vector<std::uint8_t> png = plat::Encode_Png(w, h, px, 1);
        folder_.Write(name, std::string(png.begin(), png.end()));
    }

    TempFolder folder_;
    std::string saved_path_;
};

// Skill_Req values that the cases pair with the item types they name.
constexpr int kSkillLight = 4, kSkillHeavy = 5, kSkillBludgeon = 19, kSkillBow = 20, kSkillCleave = 21,
              kSkillShortBlade = 22, kSkillSword = 23, kSkillThrown = 24;

// Name matches are exact and case-sensitive: "coif" gives 0, "Sabre" without blanks falls back to
// its short-blade skill (2), and padding around "Dague" changes nothing because the dagger is
// chosen by skill. Some names win over others: the mage's hat beats the coif, the sabre beats the
// spear, and a lamp with charges beats a lit torch. On the head, armour 2 gives 0 and armour 3
// gives 1.
TEST_F(GearOverlays, WornItemsAndTheTorchChooseEachLayersKind) {
    struct Case {
        const char* what;
        int slot;
        std::string name;
        int armour, skill, icon, charges;
        bool torch_lit;
        // Points at the global layer kind that this case checks, so one table can cover every
        // slot.
        const int* kind;
        int expected;
    };
    const std::vector<Case> cases = {
        {"empty head", SLOT_HEAD, "", 0, 0, 0, 0, false, &Gear_Head_Kind, 0},
        {"cap of armour 2", SLOT_HEAD, "Calotte", 2, kSkillLight, 40, 0, false, &Gear_Head_Kind, 0},
        {"helmet of armour 3", SLOT_HEAD, "Casque en fer", 3, kSkillHeavy, 42, 0, false, &Gear_Head_Kind, 1},
        {"coif of any armour", SLOT_HEAD, "Coif de mailles", 0, 0, 0, 0, false, &Gear_Head_Kind, 2},
        {"coif of armour 5", SLOT_HEAD, "Grande Coif", 5, 0, 0, 0, false, &Gear_Head_Kind, 2},
        {"lower-case coif", SLOT_HEAD, "coif", 0, 0, 0, 0, false, &Gear_Head_Kind, 0},
        {"mage's hat", SLOT_HEAD, "Chapeau Mage", 0, 0, 43, 0, false, &Gear_Head_Kind, 3},
        {"mage's hat wins over coif", SLOT_HEAD, "Coif du Chapeau Mage", 4, 0, 0, 0, false, &Gear_Head_Kind, 3},

        {"heavy boots", SLOT_FEET, "Bottes de plaque", 3, kSkillHeavy, 69, 0, false, &Gear_Boots_Kind, 1},
        {"light boots", SLOT_FEET, "Botte de cuir", 1, kSkillLight, 63, 0, false, &Gear_Boots_Kind, 0},
        {"sandals", SLOT_FEET, "Sandales Scout", 0, 0, 68, 0, false, &Gear_Boots_Kind, 0},

        {"mail leggings", SLOT_LEGS, "Guêtres de mailles", 2, kSkillHeavy, 56, 0, false, &Gear_Legs_Kind, 1},
        {"legs of icon 78", SLOT_LEGS, "x", 0, 0, 78, 0, false, &Gear_Legs_Kind, 1},
        {"plate legs", SLOT_LEGS, "Cuissards de plates", 4, kSkillHeavy, 77, 0, false, &Gear_Legs_Kind, 2},
        {"leather legs", SLOT_LEGS, "Jambières de cuir", 1, kSkillLight, 67, 0, false, &Gear_Legs_Kind, 0},

        {"bow", SLOT_WEAPON, "Arc court en if", 0, kSkillBow, 7, 0, false, &Gear_Weapon_Kind, 1},
        {"dagger", SLOT_WEAPON, "   Dague   ", 0, kSkillShortBlade, 15, 0, false, &Gear_Weapon_Kind, 2},
        {"sword", SLOT_WEAPON, "Épée longue", 0, kSkillSword, 20, 0, false, &Gear_Weapon_Kind, 3},
        {"club", SLOT_WEAPON, "Gourdin", 0, kSkillBludgeon, 1, 0, false, &Gear_Weapon_Kind, 4},
        {"axe", SLOT_WEAPON, "Hache en fer", 0, kSkillCleave, 11, 0, false, &Gear_Weapon_Kind, 8},
        {"thrown weapon", SLOT_WEAPON, "Roche", 0, kSkillThrown, 24, 0, false, &Gear_Weapon_Kind, 0},
        {"Massue is a mace", SLOT_WEAPON, "Massue", 0, kSkillBludgeon, 2, 0, false, &Gear_Weapon_Kind, 5},
        {"Brise-crâne is a mace", SLOT_WEAPON, "Brise-crâne", 0, kSkillBludgeon, 5, 0, false, &Gear_Weapon_Kind, 5},
        {"Mace of any skill", SLOT_WEAPON, "Mace", 0, kSkillSword, 0, 0, false, &Gear_Weapon_Kind, 5},
        {"war staff", SLOT_WEAPON, "Bâton d'arme", 0, kSkillBludgeon, 4, 0, false, &Gear_Weapon_Kind, 6},
        {"thrown spear", SLOT_WEAPON, "Lance acier", 0, kSkillThrown, 29, 0, false, &Gear_Weapon_Kind, 7},
        {"harpoon of no skill", SLOT_WEAPON, "Harpon", 0, 0, 28, 0, false, &Gear_Weapon_Kind, 7},
        {"sabre of any skill", SLOT_WEAPON, "Le Sabre courbe", 0, kSkillShortBlade, 0, 0, false, &Gear_Weapon_Kind, 3},
        {"sabre wins over spear", SLOT_WEAPON, "Lance Sabre x", 0, kSkillThrown, 0, 0, false, &Gear_Weapon_Kind, 3},
        {"Sabre without its blanks", SLOT_WEAPON, "Sabre", 0, kSkillShortBlade, 0, 0, false, &Gear_Weapon_Kind, 2},

        {"empty hand", SLOT_OFF_HAND, "", 0, 0, 0, 0, false, &Gear_Offhand_Kind, 0},
        {"shield of armour 3", SLOT_OFF_HAND, "Rondache en acier", 3, 0, 59, 0, false, &Gear_Offhand_Kind, 4},
        {"shield of armour 4", SLOT_OFF_HAND, "Grand bouclier", 4, 0, 0, 0, false, &Gear_Offhand_Kind, 5},
        {"torch in an empty hand", SLOT_OFF_HAND, "", 0, 0, 0, 0, true, &Gear_Offhand_Kind, 1},
        {"torch over a shield", SLOT_OFF_HAND, "Pavois", 5, 0, 60, 0, true, &Gear_Offhand_Kind, 1},
        {"lamp with oil", SLOT_OFF_HAND, "Lampe", 0, 0, 62, 3, false, &Gear_Offhand_Kind, 2},
        {"lamp over a torch", SLOT_OFF_HAND, "Lampe", 0, 0, 62, 1, true, &Gear_Offhand_Kind, 2},
        {"empty lamp", SLOT_OFF_HAND, "Lampe", 0, 0, 62, 0, true, &Gear_Offhand_Kind, 3},
        {"lamp of another name", SLOT_OFF_HAND, "Lampe ", 0, 0, 62, 3, false, &Gear_Offhand_Kind, 4},
    };
    // Each case starts from all-blank slots, so an item left by an earlier case cannot change this
    // case's kind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Wear(c.slot, c.name, c.armour, c.skill, c.icon, c.charges);
        // A lit torch is the LIGHT_TORCH bit of Player->Light. Every other case clears all bits.
        Player->Light = c.torch_lit ? 1 << LIGHT_TORCH : 0;
        EXPECT_EQ(Update_Gear_Overlays(), 0);
        EXPECT_EQ(*c.kind, c.expected);
    }
}

// The torso ignores name and armour and reads only the icon: 78, 80, 82, 86 and 87 give 1, 81 and
// 83 give 2, 64, 79, 84 and 85 give 3, and 88 and 89 give 4. The neighbours 65, 77 and 90, and
// icon 0, give 0.
TEST_F(GearOverlays, TorsoArmourIsChosenByItsIcon) {
    struct Case {
        int icon;
        int kind;
    };
    const std::vector<Case> cases = {
        {78, 1}, {80, 1}, {82, 1}, {86, 1}, {87, 1}, {81, 2}, {83, 2}, {64, 3}, {79, 3},
        {84, 3}, {85, 3}, {88, 4}, {89, 4}, {65, 0}, {77, 0}, {90, 0}, {0, 0},
    };
    for (const Case& c : cases) {
        Wear(SLOT_TORSO, "Armure", 5, kSkillHeavy, c.icon);
        Update_Gear_Overlays();
        EXPECT_EQ(Gear_Torso_Kind, c.kind) << "icon " << c.icon;
    }
}

// After the head kind was set to 1, null slots and a null player must reset every kind to 0 rather
// than keep the last value.
TEST_F(GearOverlays, EmptyOrUnsetSlotsShowNothing) {
    Wear(SLOT_HEAD, "Casque en fer", 3);
    Wear(SLOT_WEAPON, "Épée longue", 0, kSkillSword);
    Update_Gear_Overlays();
    ASSERT_EQ(Gear_Head_Kind, 1);
    for (auto& slot : Inventory) slot.reset();
    Player.reset();
    Update_Gear_Overlays();
    for (int kind : {Gear_Head_Kind, Gear_Torso_Kind, Gear_Legs_Kind, Gear_Boots_Kind, Gear_Weapon_Kind,
                     Gear_Offhand_Kind})
        EXPECT_EQ(kind, 0);
}

// Only three image files exist. A kind with no file shows what the loader does on a failed read.
TEST_F(GearOverlays, AnImageIsLoadedOnlyWhenItsLayersKindChanges) {
    Put_Image("ol_helm.png", 52, 52);
    Put_Image("ol_coif.png", 52, 52);
    Put_Image("ol_sword.png", 78, 78);

    Wear(SLOT_HEAD, "Casque en fer", 3);
    Wear(SLOT_WEAPON, "Épée longue", 0, kSkillSword);
    Update_Gear_Overlays();
    ASSERT_TRUE(Gear_Head);
    // The pointer is kept so later steps can tell a reused image from a fresh read by identity
    // alone.
    const plat::ImagePtr helm = Gear_Head;
    EXPECT_EQ(helm->Width(), 52);
    // The 52-pixel helmet is expected to have its handle at (0, 26) and the 78-pixel sword at (13,
    // 52). The two layers place their images differently.
    EXPECT_EQ(helm->Handle_X(), 0);
    EXPECT_EQ(helm->Handle_Y(), 26);
    ASSERT_TRUE(Gear_Weapon);
    EXPECT_EQ(Gear_Weapon->Width(), 78);
    EXPECT_EQ(Gear_Weapon->Handle_X(), 13);
    EXPECT_EQ(Gear_Weapon->Handle_Y(), 52);

    // Another helmet: the same kind, nothing is read again.
    Wear(SLOT_HEAD, "Casque runique", 5);
    // Armour 5 still gives kind 1, so the kind is unchanged and the same image object must stay.
    Update_Gear_Overlays();
    EXPECT_EQ(Gear_Head, helm);

    // Taken off: not drawn, but the image stays.
    Wear(SLOT_HEAD, "");
    // An empty name gives kind 0, which hides the layer while the helmet image is still held.
    Update_Gear_Overlays();
    EXPECT_EQ(Gear_Head_Kind, 0);
    EXPECT_EQ(Gear_Head, helm);

    Wear(SLOT_HEAD, "Coif de mailles", 2);
    // The change to kind 2 reads ol_coif.png, so the pointer must differ from the helmet's.
    Update_Gear_Overlays();
    EXPECT_EQ(Gear_Head_Kind, 2);
    ASSERT_TRUE(Gear_Head);
    EXPECT_NE(Gear_Head, helm);
    const plat::ImagePtr coif = Gear_Head;

    // Back to a helmet: a change of kind reads its image again.
    Wear(SLOT_HEAD, "Casque en fer", 3);
    // Back at kind 1 the helmet file is read again: the result is a new object equal to neither
    // earlier pointer, since images are not kept per kind.
    Update_Gear_Overlays();
    EXPECT_EQ(Gear_Head_Kind, 1);
    ASSERT_TRUE(Gear_Head);
    EXPECT_NE(Gear_Head, coif);
    EXPECT_NE(Gear_Head, helm);

    // A kind whose image is missing leaves the layer without one.
    Wear(SLOT_HEAD, "Chapeau Mage");
    // Kind 3 has no file in the folder, so the load fails and the layer drops the coif image
    // instead of keeping it.
    Update_Gear_Overlays();
    EXPECT_EQ(Gear_Head_Kind, 3);
    EXPECT_FALSE(Gear_Head);
}

}  // namespace
