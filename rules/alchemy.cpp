/*
 * Decides what mixing a reagent and a reactant into a container yields. Mix_Outcome tries three
 * cases in turn: an empty vial checked against the recipe table, a lamp refill, then imbuing a
 * weapon, quiver or armour piece. For a recipe, the first tier's Low is the skill needed and the
 * tier whose range holds the skill names the potion. For imbuing, Imbue turns skill into a level
 * from 1 to 3 and refuses an item whose matching modifier is already positive. Imbue_Value then
 * turns an imbue outcome and level into the bonus amount.
 */
#include "rules/alchemy.h"

#include <array>
#include <climits>

#include "core/item.h"

namespace {

// As a tier's High, leaves the range open upward.
constexpr int No_Top = INT_MAX;

// A skill range, both ends inclusive, and the potion it yields.
struct TTier {
    int Low = 0;
    int High = 0;
    const char* Potion = nullptr;  // nullptr: no such tier
};

// Reagent and reactant are compared exactly, surrounding spaces included.
struct TRecipe {
    const char* Reagent;
    const char* Reactant;
    // Unused tiers keep a null Potion and are skipped.
    std::array<TTier, 3> Tiers;
};

// The potions an empty vial gives, by reagent and reactant.
const TRecipe Potion_Recipes[] = {
    {"  Résine  ", "Soufre", {{{1, 4, "Potion de Soin I"}, {5, 9, "Potion de Soin II"}, {10, No_Top, "Potion de Soin III"}}}},
    {" Mandragore  ", "Acid", {{{1, 4, "Potion Mana I"}, {5, 9, "Potion Mana II"}, {10, No_Top, "Potion Mana III"}}}},
    {" Mandragore  ", "Mercure", {{{5, 9, "Potion de hâte I "}, {10, 14, "Potion de hâte II"}, {15, No_Top, "Potion de hâte III"}}}},
    {"  Ambre  ", "Soufre", {{{4, 9, "Démon Oil I"}, {10, 14, "Démon Oil II"}, {15, No_Top, "Démon Oil III"}}}},
    {"  Résine  ", "Venin", {{{5, 9, "Peau Dure I"}, {10, 14, "Peau Dure II"}, {15, No_Top, "Peau Dure III"}}}},
    {"Ectoplasm", "Charbon ", {{{10, 14, "Invisibilité I"}, {15, 19, "Invisibilité II"}, {20, No_Top, "Invisibilité III"}}}},
    {"  Résine  ", " Brome ", {{{1, No_Top, "Potion Oeil de Lynx"}}}},
    {"Belladone", "Charbon ", {{{5, 9, "Potion Soin de Maladie légère"}, {10, No_Top, "Potion Soin de Maladie grave"}}}},
    {"  Ambre  ", "Acid", {{{2, No_Top, "Potion de Vision"}}}},
    {" Champignon ", " Brome ", {{{4, No_Top, "Potion de Force d'Ogre "}}}},
    {"Ectoplasm", "Soufre", {{{4, No_Top, "Potion de grande Protection"}}}},
    {"Belladone", "Venin", {{{4, No_Top, "Sérum Détox"}}}},
    {" Champignon ", "Mercure", {{{3, No_Top, "Potion d'agilité"}}}},
    {" Mandragore  ", " Brome ", {{{3, No_Top, "Potion de Mana fortifié"}}}},
    {" Champignon ", "Venin", {{{3, No_Top, "Potion Cuirasse"}}}},
};

// Compared exactly against the container's Description and the given names.
constexpr const char* Vial = "Fiole vide ";
constexpr const char* Lamp = "Lampe";
constexpr const char* Lamp_Wick = "Fil de soie";
constexpr const char* Lamp_Oil = "Oil";
constexpr const char* Imbue_Reagent = "Ectoplasm";
constexpr const char* Damage_Reactant = "Venin";
constexpr const char* Accuracy_Reactant = "Mercure";
constexpr const char* Armour_Reactant = "   Toile   ";

// Skill 12, for example, reaches 10 but not 15, giving level 2.
int Imbue_Level(int skill) {
    if (skill >= 15) return 3;
    if (skill >= 10) return 2;
    if (skill >= 5) return 1;
    return 0;
}

// Below skill 5 this returns the default result with Level unset; a positive modifier gives
// Already without a level.
TMix_Result Imbue(TMix_Outcome outcome, int current_mod, int skill) {
    TMix_Result r;
    const int level = Imbue_Level(skill);
    if (level == 0) return r;
    if (current_mod >= 1) {
        r.Outcome = TMix_Outcome::Already;
        return r;
    }
    r.Outcome = outcome;
    r.Level = level;
    return r;
}

}  // namespace

TMix_Result Mix_Outcome(const TItem& container, const std::string& reagent, const std::string& reactant, int skill) {
    TMix_Result r;
    const std::string& a = container.Description;
    // A vial matching no recipe falls through to the lamp and imbue checks.
    if (a == Vial) {
        for (const TRecipe& recipe : Potion_Recipes) {
            if (reagent != recipe.Reagent || reactant != recipe.Reactant) continue;
            // With " Mandragore  " and "Mercure", skill 3 gives Too_Low with Needed_Skill 5.
            r.Needed_Skill = recipe.Tiers[0].Low;
            if (skill < r.Needed_Skill) {
                r.Outcome = TMix_Outcome::Too_Low;
                return r;
            }
            // The ranges do not overlap, so at most one tier matches; skill 12 in that recipe
            // falls in 10-14 and gives "Potion de hâte II".
            for (const TTier& tier : recipe.Tiers)
                if (tier.Potion && skill >= tier.Low && skill <= tier.High) r.Product = tier.Potion;
            r.Outcome = TMix_Outcome::Made;
            return r;
        }
    }
    if (a == Lamp && reagent == Lamp_Wick && reactant == Lamp_Oil) {
        r.Outcome = TMix_Outcome::Lamp;
        return r;
    }
    const int category = container.Item_Category;
    // Armour is every category from IC_HELM through IC_BOOTS in enum order.
    const bool weapon = category == IC_WEAPON || category == IC_QUIVER;
    const bool armour = category >= IC_HELM && category <= IC_BOOTS;
    // All imbuing needs this reagent; otherwise the default result is returned.
    if (reagent != Imbue_Reagent) return r;
    if (weapon && reactant == Damage_Reactant) return Imbue(TMix_Outcome::Damage, container.Damage_Mod, skill);
    if (weapon && reactant == Accuracy_Reactant) return Imbue(TMix_Outcome::Accuracy, container.ToHit_Mod, skill);
    if (armour && reactant == Armour_Reactant) return Imbue(TMix_Outcome::Armour, container.AR_Mod, skill);
    return r;
}

// For example, Accuracy at level 2 gives 125; a level outside 1 to 3 or a non-imbue outcome gives
// 0.
int Imbue_Value(TMix_Outcome outcome, int level) {
    if (level < 1 || level > 3) return 0;
    const std::size_t k = static_cast<std::size_t>(level - 1);
    switch (outcome) {
        case TMix_Outcome::Damage: return std::array{100, 225, 500}[k];
        case TMix_Outcome::Accuracy: return std::array{50, 125, 300}[k];
        case TMix_Outcome::Armour: return std::array{100, 250, 500}[k];
        default: return 0;
    }
}
