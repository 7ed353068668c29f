// Choosing the gear layers of the player's sprite from what he wears, and
// loading their images (see gear_overlays.h).
#include "interface/gear_overlays.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "rules/entity.h"
#include "rules/globals.h"

// Each layer is an image and its kind. Set_Layer replaces the image only when the kind changes to
// a drawn one, so an image stays loaded after its kind returns to 0.
plat::ImagePtr Gear_Head;
int Gear_Head_Kind = 0;
plat::ImagePtr Gear_Torso;
int Gear_Torso_Kind = 0;
plat::ImagePtr Gear_Legs;
int Gear_Legs_Kind = 0;
plat::ImagePtr Gear_Boots;
int Gear_Boots_Kind = 0;
plat::ImagePtr Gear_Weapon;
int Gear_Weapon_Kind = 0;
plat::ImagePtr Gear_Offhand;
int Gear_Offhand_Kind = 0;

namespace {

// Body-sized layers: 8 facings of 27 frames (or 20 for the hands) in cells
// of the body's size and handle; the long weapons have bigger cells with the
// body's cell at (13, 26) inside them.
constexpr TGear_Image kHeadImages[] = {
    {"ol_helm.png", 52, 52, 216, 0, 26},
    {"ol_coif.png", 52, 52, 216, 0, 26},
    {"ol_wizhat.png", 52, 52, 216, 0, 26},
};
// Kind n loads entry n - 1; for example, torso icon 64 gives kind 3 and so OL_CJerk.png.
constexpr TGear_Image kTorsoImages[] = {
    {"OL_LJerk.png", 52, 52, 216, 0, 26},
    {"OL_LHauberk.png", 52, 52, 216, 0, 26},
    {"OL_CJerk.png", 52, 52, 216, 0, 26},
    {"OL_TPlate.png", 52, 52, 216, 0, 26},
};
constexpr TGear_Image kLegsImages[] = {
    {"OL_CLegs.png", 52, 52, 216, 0, 26},
    {"OL_PLegs.png", 52, 52, 216, 0, 26},
};
constexpr TGear_Image kBootsImages[] = {
    {"OL_Boots.png", 52, 52, 216, 0, 26},
};
// The long weapons use 78-pixel cells with the handle at (13, 52) instead of (0, 26).
// Weapon_Kind's 8 for cleaving reaches the last entry, ol_cleave.png.
constexpr TGear_Image kWeaponImages[] = {
    {"ol_bow.png", 52, 52, 144, 0, 26},
    {"ol_dagger.png", 52, 52, 160, 0, 26},
    {"ol_sword.png", 78, 78, 160, 13, 52},
    {"ol_bludge.png", 78, 78, 160, 13, 52},
    {"ol_mace.png", 78, 78, 160, 13, 52},
    {"ol_staff.png", 78, 78, 160, 13, 52},
    {"ol_spear.png", 78, 78, 160, 13, 52},
    {"ol_cleave.png", 78, 78, 160, 13, 52},
};
// The order follows Offhand_Kind: a "Lampe" with no charges gives 3 and loads ol_lantern_off.png.
constexpr TGear_Image kOffhandImages[] = {
    {"ol_torch.png", 52, 52, 160, 0, 26},
    {"ol_lantern.png", 52, 52, 160, 0, 26},
    {"ol_lantern_off.png", 52, 52, 160, 0, 26},
    {"ol_shield.png", 52, 52, 160, 0, 26},
    {"ol_shield2.png", 52, 52, 160, 0, 26},
};

// Item skills that choose a weapon's look.
constexpr int kSkillHeavyArmour = 5;
// These are the Skill_Req values tested in Weapon_Kind; the switch there maps them to kinds, so
// the kinds do not follow these numbers.
constexpr int kSkillBludgeoning = 19;
constexpr int kSkillBow = 20;
constexpr int kSkillCleaving = 21;
constexpr int kSkillShortBlade = 22;
constexpr int kSkillSword = 23;

// A worn slot's item; a slot never set reads as an empty item.
const TItem& Worn(int slot) {
    // A default-built item shared by every empty slot, so the kind functions read an empty slot
    // through the same fields without a null test.
    static const TItem kEmpty;
    const TItemPtr& item = Inventory[static_cast<std::size_t>(slot)];
    return item ? *item : kEmpty;
}

bool Contains(const TItem& item, std::string_view text) {
    // The search is case-sensitive and matches the text anywhere in the description.
    return item.Description.find(text) != std::string::npos;
}

bool Is_One_Of(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

int Head_Kind(const TItem& head) {
    // Later tests win: a Base_AR 3 item whose name holds "Coif" gives 2, not 1, and "Chapeau Mage"
    // overrides both.
    int kind = head.Base_AR > 2 ? 1 : 0;
    if (Contains(head, "Coif")) kind = 2;
    if (Contains(head, "Chapeau Mage")) kind = 3;
    return kind;
}

// Only items needing skill 5 show boots; any other worn foot item shows none.
int Boots_Kind(const TItem& feet) { return feet.Skill_Req == kSkillHeavyArmour ? 1 : 0; }

int Legs_Kind(const TItem& legs) {
    // Icon 78 also appears in the torso list; each function reads only its own slot's item, so the
    // two never clash.
    if (Is_One_Of(legs.Icon, {56, 78})) return 1;
    if (legs.Icon == 77) return 2;
    return 0;
}

int Torso_Kind(const TItem& torso) {
    // Any icon not listed gives 0, which hides the torso layer.
    if (Is_One_Of(torso.Icon, {78, 80, 82, 86, 87})) return 1;
    if (Is_One_Of(torso.Icon, {81, 83})) return 2;
    if (Is_One_Of(torso.Icon, {64, 79, 84, 85})) return 3;
    if (Is_One_Of(torso.Icon, {88, 89})) return 4;
    return 0;
}

int Weapon_Kind(const TItem& weapon) {
    int kind = 0;
    switch (weapon.Skill_Req) {
        case kSkillBow: kind = 1; break;
        case kSkillShortBlade: kind = 2; break;
        case kSkillSword: kind = 3; break;
        case kSkillBludgeoning: kind = 4; break;
        case kSkillCleaving: kind = 8; break;
        default: break;
    }
    // Some weapons look like another family than their skill says.
    if (Contains(weapon, "Mace") || Contains(weapon, "Massue") || Contains(weapon, "Brise-crâne")) kind = 5;
    if (Contains(weapon, "Bâton d'arme")) kind = 6;
    if (Contains(weapon, "Harpon") || Contains(weapon, "Lance")) kind = 7;
    if (Contains(weapon, " Sabre ")) kind = 3;
    return kind;
}

int Offhand_Kind(const TItem& off_hand, bool torch_lit) {
    int kind = 0;
    // Later assignments win. For example, a "Lampe" with 0 charges and the torch lit gives 3, not
    // 1. A lit torch overrides a shield. Base_AR 4 or more gives 5, and an empty slot with no lit
    // torch gives 0.
    if (!off_hand.Description.empty() && off_hand.Base_AR < 4) kind = 4;
    if (off_hand.Base_AR > 3) kind = 5;
    if (torch_lit) kind = 1;
    if (off_hand.Description == "Lampe") kind = off_hand.Charges < 1 ? 3 : 2;
    return kind;
}

// Stores a layer's new kind, loading its image when the kind changed to
// one that is drawn.
void Set_Layer(Gear_Layer layer, plat::ImagePtr& image, int& kind, int new_kind) {
    // An unchanged kind returns at once, so calling this after every gear change reloads nothing
    // that is already shown.
    if (new_kind == kind) return;
    const std::span<const TGear_Image> images = Gear_Images(layer);
    // Kind 0, or any kind past the table's end, loads nothing, but the kind is still stored below.
    if (new_kind > 0 && new_kind <= static_cast<int>(images.size())) {
        const TGear_Image& spec = images[static_cast<std::size_t>(new_kind - 1)];
        image = plat::Load_Anim_Image(GFX_Path + spec.File, spec.Cell_W, spec.Cell_H, 0, spec.Frames);
        // The null test keeps Set_Handle off a load that returned no image.
        if (image) image->Set_Handle(spec.Handle_X, spec.Handle_Y);
    }
    kind = new_kind;
}

}  // namespace

std::span<const TGear_Image> Gear_Images(Gear_Layer layer) {
    switch (layer) {
        case Gear_Layer::Head: return kHeadImages;
        case Gear_Layer::Torso: return kTorsoImages;
        case Gear_Layer::Legs: return kLegsImages;
        case Gear_Layer::Boots: return kBootsImages;
        case Gear_Layer::Weapon: return kWeaponImages;
        case Gear_Layer::Offhand: return kOffhandImages;
    }
    // Reached only for a value outside the enum; it gives an empty span, so Set_Layer loads
    // nothing for it.
    return {};
}

int Update_Gear_Overlays() {
    // The torch state is read once and passed only to the off-hand layer; each layer reads its own
    // slot, so their order does not matter.
    const bool torch_lit = Player && Bit_Test(Player->Light, LIGHT_TORCH) != 0;
    Set_Layer(Gear_Layer::Head, Gear_Head, Gear_Head_Kind, Head_Kind(Worn(SLOT_HEAD)));
    Set_Layer(Gear_Layer::Boots, Gear_Boots, Gear_Boots_Kind, Boots_Kind(Worn(SLOT_FEET)));
    Set_Layer(Gear_Layer::Legs, Gear_Legs, Gear_Legs_Kind, Legs_Kind(Worn(SLOT_LEGS)));
    Set_Layer(Gear_Layer::Torso, Gear_Torso, Gear_Torso_Kind, Torso_Kind(Worn(SLOT_TORSO)));
    Set_Layer(Gear_Layer::Weapon, Gear_Weapon, Gear_Weapon_Kind, Weapon_Kind(Worn(SLOT_WEAPON)));
    Set_Layer(Gear_Layer::Offhand, Gear_Offhand, Gear_Offhand_Kind, Offhand_Kind(Worn(SLOT_OFF_HAND), torch_lit));
    return 0;
}
