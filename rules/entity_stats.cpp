// The player's derived values: Update_Stats and Armor_Penalty.
//
// Products with a fraction use the single-precision constants of the rules
// and truncate toward zero (plat::Mul_Trunc), so 10 * 0.7 gives 6.
#include <cmath>
#include <string_view>

#include "core/game_state_access.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "platform/random.h"
#include "rules/entity.h"
#include "rules/quests.h"

namespace {

// Inventory slots the derived values read: the whole pack from 1, and the
// worn slots that count from the head to the feet (not the quiver 71 nor
// the second weapon 84).
constexpr int SLOT_FIRST = 1;
constexpr int SLOT_LAST = 92;
constexpr int SLOT_WORN_FIRST = SLOT_HEAD;
constexpr int SLOT_WORN_LAST = SLOT_FEET;

// Skills the derived values read.
constexpr int SKILL_ARMOR_LIGHT = 4;
constexpr int SKILL_ARMOR_HEAVY = 5;
constexpr int SKILL_ARMOR_SHIELDS = 6;
constexpr int SKILL_CARTOGRAPHY = 7;
constexpr int SKILL_MEDITATION = 11;
constexpr int SKILL_SURVIVAL = 17;
constexpr int SKILL_UNARMED_COMBAT = 18;
constexpr int SKILL_WEAPON_BLUDGEONING = 19;
constexpr int SKILL_WEAPON_BOW = 20;
constexpr int SKILL_WEAPON_CLEAVING = 21;
constexpr int SKILL_WEAPON_SHORT_BLADE = 22;
constexpr int SKILL_WEAPON_SWORD = 23;
constexpr int SKILL_WEAPON_THROWN = 24;

// Quests the recomputation looks after.
constexpr int QUEST_STRANGE_OBJECT = 2;
constexpr int QUEST_AFTER_STRANGE_OBJECT = 3;
constexpr int QUEST_LARVAE = 66;
constexpr int LARVAE_WANTED = 10;
constexpr int QUEST_DONE = 9;
constexpr int QUEST_CANCELLED = -1;

const TItem& Slot(int slot) { return Slot_Item(slot); }

bool Holds(int slot, std::string_view name) { return Slot(slot).Description == name; }
bool Is_Empty(int slot) { return Slot_Is_Empty(slot); }

bool Bit(int flags, int bit) { return ((flags >> bit) & 1) != 0; }

// A table entry by a number that came from an item; numbers outside the
// table read as 0 and write nowhere.
template <std::size_t N>
int* Entry(std::array<int, N>& table, int index) {
    if (index < 1 || index >= static_cast<int>(N)) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}
template <std::size_t N>
int Value_At(const std::array<int, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return 0;
    return table[static_cast<std::size_t>(index)];
}

// Natural resistance from two attributes: 100 - e^((160 - (a + b) / 2) * 0.029).
int Natural_Resistance(int a, int b) {
    const int half = (a + b) / 2;
    return plat::Trunc_To_Int(100.0 -
                              std::exp(static_cast<double>(160 - half) * static_cast<double>(0.029f)));
}

}  // namespace

int Armor_Penalty(const TEntity& who) {
    static constexpr int armour_slots[] = {SLOT_HEAD,  SLOT_TORSO, SLOT_LEGS, SLOT_FEET,
                                           SLOT_HANDS, SLOT_CLOAK, SLOT_BELT};
    auto any_with_skill = [](int skill) {
        for (int slot : armour_slots)
            if (Slot(slot).Skill_Req == skill) return true;
        return false;
    };
    int penalty = 0;
    if (who.NET_SKILL[SKILL_ARMOR_LIGHT] == 0 && any_with_skill(SKILL_ARMOR_LIGHT)) penalty = 1;
    if (who.NET_SKILL[SKILL_ARMOR_HEAVY] == 0 && any_with_skill(SKILL_ARMOR_HEAVY)) penalty = 2;
    if (Slot(SLOT_OFF_HAND).Skill_Req == SKILL_ARMOR_SHIELDS && who.NET_SKILL[SKILL_ARMOR_SHIELDS] == 0)
        penalty = 2;
    return penalty;
}

int TEntity::Update_Stats() {
    auto& att = NET_ATT;
    auto& skill = NET_SKILL;

    // 1. Start from the base values.
    FLAG_ARMOR_PEN = FLAG_WEAPON_PEN = FLAG_ENCUMB = FLAG_OVERBURD = 0;
    FLAG_BONUS_R1 = FLAG_BONUS_R2 = FLAG_BONUS_R3 = FLAG_BONUS_R4 = 0;
    for (int i = 1; i < Entity_Attributes; ++i) att[i] = ATTRIBUTE[i];
    for (int i = 1; i < Entity_Skills; ++i) skill[i] = SKILL[i];
    Bonus_Damage = 0;

    // 2. Worn items raise attributes, skills and damage.
    for (int slot = SLOT_WORN_FIRST; slot <= SLOT_WORN_LAST; ++slot) {
        const TItem& item = Slot(slot);
        if (item.Attribute_Effected > 0)
            if (int* a = Entry(att, item.Attribute_Effected)) *a += item.Attribute_Mod;
        if (item.Skill_Effected > 0)
            if (int* s = Entry(skill, item.Skill_Effected)) *s += item.Skill_Mod;
        Bonus_Damage += item.Damage_Mod;
    }

    // 3. Ammunition is always identified.
    if (!Is_Empty(SLOT_QUIVER)) Inventory[SLOT_QUIVER]->Rarity = 1;

    // 4. Effects on damage and attributes.
    if (Effect[4] != 0) Bonus_Damage += 2 * Effect_Level[4];
    if (Effect[20] != 0) Bonus_Damage += 2 * Effect_Level[20];
    if (Effect[13] != 0) att[ATT_DEX] += 5 * Effect_Level[13];
    if (Effect[10] != 0) att[ATT_STR] += 5 * Effect_Level[10];

    // 5. Ailments scale the net attributes, in this order.
    struct Scale {
        int bit;
        int attribute;
        float factor;
    };
    static constexpr Scale ailment_scales[] = {
        {1, ATT_STR, 0.8f},
        {2, ATT_DEX, 0.7f}, {2, ATT_SPD, 0.6f},
        {3, ATT_CON, 0.5f},
        {4, ATT_END, 0.4f}, {4, ATT_STR, 0.5f},
        {5, ATT_WIS, 0.3f}, {5, ATT_INT, 0.2f}, {5, ATT_CON, 0.5f},
        {6, ATT_STR, 0.2f}, {6, ATT_DEX, 0.3f}, {6, ATT_END, 0.3f},
        {7, ATT_STR, 0.5f}, {7, ATT_DEX, 0.5f}, {7, ATT_SPD, 0.5f}, {7, ATT_END, 0.5f},
        {7, ATT_WIS, 0.5f}, {7, ATT_INT, 0.5f}, {7, ATT_CON, 0.5f}, {7, ATT_PER, 0.5f},
    };
    for (const Scale& s : ailment_scales)
        if (Bit(FLAG_AILMENT, s.bit)) att[s.attribute] = plat::Mul_Trunc(att[s.attribute], s.factor);

    const int str = att[ATT_STR], dex = att[ATT_DEX], end = att[ATT_END], spd = att[ATT_SPD];
    const int intel = att[ATT_INT], wis = att[ATT_WIS], per = att[ATT_PER], con = att[ATT_CON];

    // 6. Damage base and reach by the weapon.
    const TItem& weapon = Slot(SLOT_WEAPON);
    const bool armed = !weapon.Description.empty();
    const int weapon_skill = armed ? Value_At(skill, weapon.Skill_Req) : 0;
    const bool bow = armed && weapon.Skill_Req == SKILL_WEAPON_BOW;
    Range = 60;
    int damage;
    if (!armed) {
        damage = (str + spd) / 5 + skill[SKILL_UNARMED_COMBAT] / 2;
    } else if (bow) {
        damage = (con + dex) / 5 + weapon_skill / 2;
        Range = 600;
    } else if (weapon.Skill_Req == SKILL_WEAPON_THROWN) {
        damage = (str + dex) / 5 + weapon_skill / 2;
        Range = 400;
    } else {
        damage = (str + spd) / 5 + weapon_skill / 2;
    }
    if (armed) {
        damage += weapon.Base_Damage;
        if (weapon_skill == 0) {
            damage = plat::Mul_Trunc(damage, 0.75f);
            FLAG_WEAPON_PEN = 1;
        }
    }
    Base_Damage = damage;

    // 7. Maxima and armour from the base values.
    MAX_HP = GROSS_HP;
    MAX_MP = GROSS_MP;
    NET_AR = (dex + spd) / 5;

    // 8. Attack rating.
    NET_ToHit = (dex + con) / 5 + (armed ? weapon_skill : skill[SKILL_UNARMED_COMBAT]) / 2;
    if (armed && weapon_skill == 0) NET_ToHit = plat::Mul_Trunc(NET_ToHit, 0.75f);

    // 9. Armour worn without its skill.
    switch (Armor_Penalty(*this)) {
    case 1:
        NET_AR = plat::Mul_Trunc(NET_AR, 0.7f);
        NET_ToHit = plat::Mul_Trunc(NET_ToHit, 0.9f);
        FLAG_ARMOR_PEN = 1;
        break;
    case 2:
        NET_AR = plat::Mul_Trunc(NET_AR, 0.4f);
        NET_ToHit = plat::Mul_Trunc(NET_ToHit, 0.7f);
        FLAG_ARMOR_PEN = 1;
        break;
    default:
        break;
    }

    // 10. Natural resistances.
    NET_ELM_RESIST = Natural_Resistance(end, intel) + skill[SKILL_MEDITATION];
    NET_TOX_RESIST = Natural_Resistance(end, str) + skill[SKILL_SURVIVAL];
    NET_MAG_RESIST = Natural_Resistance(end, per) + skill[SKILL_MEDITATION];
    NET_DIS_RESIST = Natural_Resistance(end, wis) + skill[SKILL_SURVIVAL];

    // 11. The grave amulet keeps a permanent magic flame.
    const bool amulet = Holds(SLOT_NECK, Item_Name::Grave_Amulet);
    if (amulet && Effect[7] == 0) {
        Apply_Effect(7, -1);
    } else if (Effect[7] < 0 && !amulet) {
        Remove_Effect(7);
        Effect[7] = 0;
    }

    // 12. Worn items: resistances, maxima, armour, attack.
    for (int slot = SLOT_WORN_FIRST; slot <= SLOT_WORN_LAST; ++slot) {
        const TItem& item = Slot(slot);
        switch (item.Resistance) {
        case 1: NET_ELM_RESIST += 20; FLAG_BONUS_R1 = 1; break;
        case 2: NET_TOX_RESIST += 20; FLAG_BONUS_R2 = 1; break;
        case 3: NET_MAG_RESIST += 20; FLAG_BONUS_R3 = 1; break;
        case 4: NET_DIS_RESIST += 20; FLAG_BONUS_R4 = 1; break;
        default: break;
        }
        MAX_HP += item.Max_HP_Mod;
        MAX_MP += item.Max_Mana_Mod;
        NET_AR += item.Base_AR + item.AR_Mod;
        NET_ToHit += item.ToHit_Mod;
    }

    // 13. Greater protection.
    if (Effect[26] != 0) {
        NET_ELM_RESIST += 20;
        NET_TOX_RESIST += 20;
        NET_MAG_RESIST += 20;
        NET_DIS_RESIST += 20;
        FLAG_BONUS_R1 = FLAG_BONUS_R2 = FLAG_BONUS_R3 = FLAG_BONUS_R4 = 1;
    }

    // 14. A bow shoots the quiver's arrows.
    if (bow) {
        NET_ToHit += Slot(SLOT_QUIVER).ToHit_Mod;
        Bonus_Damage += Slot(SLOT_QUIVER).Damage_Mod;
    }

    // 15. The lamp in the off hand (an empty lamp leaves the light as it is).
    const TItem& off_hand = Slot(SLOT_OFF_HAND);
    const bool lamp = off_hand.Description == Item_Name::Lamp;
    if (lamp && off_hand.Charges > 0 && !Bit(Light, LIGHT_LAMP)) {
        Light |= 1 << LIGHT_LAMP;
        Adjust_Light();
    } else if (!lamp && Bit(Light, LIGHT_LAMP)) {
        Light &= ~(1 << LIGHT_LAMP);
        Adjust_Light();
    }

    // 16. Present values within the maxima.
    if (Current_HP > MAX_HP) Current_HP = MAX_HP;
    if (Current_MP > MAX_MP) Current_MP = MAX_MP;

    // 17. Weight carried, and the quests that watch the pack.
    double weight = 0.0;
    int larvae = 0;
    for (int slot = SLOT_FIRST; slot <= SLOT_LAST; ++slot) {
        const TItem& item = Slot(slot);
        weight += item.Quantity < 1 ? item.Weight : item.Quantity * item.Weight;
        if (item.Description == Item_Name::Life_Gem) NET_MAG_RESIST += 15;
        if (item.Description == Item_Name::Strange_Object && Get_Quest_State(QUEST_STRANGE_OBJECT) == 1) {
            Quest_Complete(QUEST_STRANGE_OBJECT);
            Quest_Add(QUEST_AFTER_STRANGE_OBJECT);
        }
        if (item.Description == Item_Name::Larva) ++larvae;
    }
    // The larvae count follows the pack only while the quest is open: a
    // quest done or cancelled stays so.
    const int larvae_quest = Get_Quest_State(QUEST_LARVAE);
    if (larvae_quest != QUEST_DONE && larvae_quest != QUEST_CANCELLED)
        Set_Quest_State(QUEST_LARVAE, larvae < LARVAE_WANTED ? 0 : 2);
    Current_Weight = static_cast<float>(weight + Torches * static_cast<double>(0.2f));

    // 18. Capacity, encumbrance, overburden.
    Maximum_Weight = plat::Trunc_To_Int((con * 0.5 + str) * 4);
    if (Maximum_Weight > 0 &&
        static_cast<double>(Current_Weight) / Maximum_Weight > static_cast<double>(0.89f))
        FLAG_ENCUMB = 1;
    if (Current_Weight >= Maximum_Weight) {
        FLAG_OVERBURD = 1;
        FLAG_ENCUMB = 0;
    }
    if (FLAG_ENCUMB == 1) NET_AR -= (dex + spd) / 10;

    // 19. Armour skill turns blows aside (helm, torso, legs in this order).
    DamageRed = 0;
    struct Piece {
        int slot;
        float light;
        float heavy;
    };
    static constexpr Piece pieces[] = {{SLOT_HEAD, 0.3f, 0.5f}, {SLOT_TORSO, 0.3f, 0.5f}, {SLOT_LEGS, 0.2f, 0.3f}};
    for (const Piece& p : pieces) {
        const int req = Slot(p.slot).Skill_Req;
        if (req == SKILL_ARMOR_LIGHT && skill[SKILL_ARMOR_LIGHT] > 0)
            DamageRed =
                plat::Trunc_To_Int(static_cast<double>(p.light) * skill[SKILL_ARMOR_LIGHT] + DamageRed);
        else if (req == SKILL_ARMOR_HEAVY && skill[SKILL_ARMOR_HEAVY] > 0)
            DamageRed =
                plat::Trunc_To_Int(static_cast<double>(p.heavy) * skill[SKILL_ARMOR_HEAVY] + DamageRed);
    }

    // 20. Effects on combat values.
    if (Effect[8] != 0) {
        Bonus_Damage += Effect_Level[8];
        NET_ToHit += Effect_Level[8];
    }
    if (Effect[21] != 0) {
        NET_ELM_RESIST += 10 * Effect_Level[21];
        FLAG_BONUS_R1 = 1;
    }
    if (Effect[9] != 0) NET_AR += 5;
    if (Effect[17] != 0) NET_ToHit += 8;
    if (Effect[15] != 0) skill[SKILL_CARTOGRAPHY] += 3 * Effect_Level[15];
    if (Effect[12] != 0) {
        NET_AR += Effect_Level[12];
        DamageRed += Effect_Level[12];
    }
    if (Effect[16] != 0) {
        NET_AR += Effect_Level[16] + 6;
        DamageRed += Effect_Level[16] + 3;
    }

    // 21. The class of hit and miss sounds follows the weapon.
    if (!armed) {
        SND_HITMISS = 2;
    } else {
        switch (weapon.Skill_Req) {
        case SKILL_WEAPON_CLEAVING:
        case SKILL_WEAPON_SHORT_BLADE:
        case SKILL_WEAPON_SWORD: SND_HITMISS = 1; break;
        case SKILL_WEAPON_BLUDGEONING:
        case SKILL_WEAPON_THROWN: SND_HITMISS = 2; break;
        case SKILL_WEAPON_BOW: SND_HITMISS = 3; break;
        default: break;
        }
    }
    return 0;
}
