/*
 * Names of master sheet rows that the game's rules find by Description, held as inline constexpr
 * std::string_view constants and grouped by the rule that uses them. A rule compares the
 * std::string Description with one of them, as Cost does with Arrow: the bytes must be equal, with
 * no trimming and no case folding. Forge_Item takes a std::string, so a name reaches it through
 * std::string(name), and it returns nullptr when no master record holds that exact name. All
 * gathers the 88 constants into one std::array<std::string_view, 88>, in the order of the groups
 * below.
 */
#pragma once
// The item names that the game's rules look up. A lookup compares the whole
// Description exactly, blanks and letter case included, so the leading and
// trailing blanks below are part of the names. Every name here is a row of
// the master item sheet (content/items/master_item_sheet.csv); a test keeps
// the two in step.
#include <array>
#include <string_view>

namespace Item_Name {

// Container fill rules (category keyword "IC_RANDOM", read as 0).
inline constexpr std::string_view Fill_Empty = "Empty";
// Both are sheet rows, so Forge_Item copies them like any other name. It is the empty name, not
// either of these, that asks Forge_Item for random loot.
inline constexpr std::string_view Fill_Random = "Random";

// Light, tools and ammunition.
inline constexpr std::string_view Arrow = "Flèch";  // always priced 1
// The blanks before and after are part of the name. Because it is not exactly Arrow, Cost and
// Worth price it from its Value like any other item.
inline constexpr std::string_view Fly_Arrow = " Flèche Fly ";
inline constexpr std::string_view Lamp = "Lampe";
inline constexpr std::string_view Torch = "Torch";
inline constexpr std::string_view Lockpick = "Crochet";
inline constexpr std::string_view Tool = "Outil";  // stands in for an unknown name
// Ends with one blank, so "Fiole vide" without it is a different name and finds no record.
inline constexpr std::string_view Empty_Flask = "Fiole vide ";

// Starting equipment.
inline constexpr std::string_view Short_Sword = "Épée courte";
inline constexpr std::string_view Yew_Bow = "Arc court en if";
inline constexpr std::string_view Scroll_Boil = "Parchemin Bouillir";
inline constexpr std::string_view Scroll_Flames = "Parchemin Flammes";
inline constexpr std::string_view Cloth_Shirt = "Chemise en tissu";
inline constexpr std::string_view Torn_Trousers = "Pantalon déchiré";

// Loot and containers.
inline constexpr std::string_view Skull = "Crâne";
inline constexpr std::string_view Femur = "Fémur";
inline constexpr std::string_view Urn = "Urne";
inline constexpr std::string_view Grave_Amulet = "Amulette à Fossoyeur";

// Thrown weapons with their own sounds and fire.
inline constexpr std::string_view Rock = "Roche";
inline constexpr std::string_view Diamond_Dart = "Diamond-tipped Throwing Dart";
inline constexpr std::string_view Dart = "Fléchette";
inline constexpr std::string_view Steel_Dart = "Fléchette en acier";
inline constexpr std::string_view Harpoon = "Harpon";
inline constexpr std::string_view Spear = "Lance";
inline constexpr std::string_view Steel_Spear = "Lance acier";
// The three oils differ only in their numeral, and equality is not a prefix test, so Demon_Oil_1
// does not match "Démon Oil II".
inline constexpr std::string_view Demon_Oil_1 = "Démon Oil I";
inline constexpr std::string_view Demon_Oil_2 = "Démon Oil II";
inline constexpr std::string_view Demon_Oil_3 = "Démon Oil III";
inline constexpr std::string_view Incinerator_Fuel = "Carburant d'incinérateur";

// Drinks with the glass sound.
inline constexpr std::string_view Beer = "   Bière     ";
inline constexpr std::string_view Vintage_Wine = "Vintage Wine";

// Alchemy: reagents, reactants and the potions they make.
inline constexpr std::string_view Resin = "  Résine  ";
// One blank before and two after make 13 characters, and only a Description of exactly those 13
// matches.
inline constexpr std::string_view Mandrake = " Mandragore  ";
inline constexpr std::string_view Amber = "  Ambre  ";
inline constexpr std::string_view Ectoplasm = "Ectoplasm";
inline constexpr std::string_view Belladonna = "Belladone";
inline constexpr std::string_view Mushroom = " Champignon ";
inline constexpr std::string_view Silk_Thread = "Fil de soie";
inline constexpr std::string_view Sulphur = "Soufre";
inline constexpr std::string_view Acid = "Acid";
inline constexpr std::string_view Mercury = "Mercure";
inline constexpr std::string_view Venom = "Venin";
// Only a trailing blank here, while Bromine below has one blank on each side.
inline constexpr std::string_view Charcoal = "Charbon ";
inline constexpr std::string_view Bromine = " Brome ";
inline constexpr std::string_view Oil = "Oil";
// Three blanks on each side.
inline constexpr std::string_view Web = "   Toile   ";

// Each strength of a potion is its own row, and the numeral is part of the text, so each level is
// looked up separately.
inline constexpr std::string_view Healing_1 = "Potion de Soin I";
inline constexpr std::string_view Healing_2 = "Potion de Soin II";
inline constexpr std::string_view Healing_3 = "Potion de Soin III";
inline constexpr std::string_view Mana_1 = "Potion Mana I";
inline constexpr std::string_view Mana_2 = "Potion Mana II";
inline constexpr std::string_view Mana_3 = "Potion Mana III";
// Unlike Haste_2 and Haste_3, this name ends with a blank, so it cannot be made by adding " I" to
// a stem shared with them.
inline constexpr std::string_view Haste_1 = "Potion de hâte I ";
inline constexpr std::string_view Haste_2 = "Potion de hâte II";
inline constexpr std::string_view Haste_3 = "Potion de hâte III";
inline constexpr std::string_view Hard_Skin_1 = "Peau Dure I";
inline constexpr std::string_view Hard_Skin_2 = "Peau Dure II";
inline constexpr std::string_view Hard_Skin_3 = "Peau Dure III";
inline constexpr std::string_view Invisibility_1 = "Invisibilité I";
inline constexpr std::string_view Invisibility_2 = "Invisibilité II";
inline constexpr std::string_view Invisibility_3 = "Invisibilité III";
inline constexpr std::string_view Lynx_Eye = "Potion Oeil de Lynx";
inline constexpr std::string_view Cure_Light_Disease = "Potion Soin de Maladie légère";
inline constexpr std::string_view Cure_Grave_Disease = "Potion Soin de Maladie grave";
inline constexpr std::string_view Vision = "Potion de Vision";
// Ends with a blank.
inline constexpr std::string_view Ogre_Strength = "Potion de Force d'Ogre ";
inline constexpr std::string_view Greater_Protection = "Potion de grande Protection";
inline constexpr std::string_view Detox_Serum = "Sérum Détox";
inline constexpr std::string_view Agility = "Potion d'agilité";
inline constexpr std::string_view Fortified_Mana = "Potion de Mana fortifié";
inline constexpr std::string_view Stoneskin = "Potion Cuirasse";

// Quests and story events.
inline constexpr std::string_view Crucible = "Creuset en verre";
inline constexpr std::string_view Strange_Object = "Objet insolite";
// Three blanks on each side, while Mithril below has three before and four after.
inline constexpr std::string_view Larva = "   Larve   ";
// Ends with a blank.
inline constexpr std::string_view Big_Egg = "Gros Oeuf ";
inline constexpr std::string_view Mithril = "   Mithril    ";
inline constexpr std::string_view Sextant = "Sextant Antique";
inline constexpr std::string_view Restoration = "Potion de Restauration Absolue";
inline constexpr std::string_view Life_Gem = "Coeur de Varn";  // the gem of the pedestal
inline constexpr std::string_view World_Map = "Carte de Varn";  // sold at the tavern
inline constexpr std::string_view Ash = "Ash";
inline constexpr std::string_view Apple = "Pomme";
// Silver_Key and Green_Key have no blanks, while the goblin, blue and red keys each carry their
// own count of blanks on both sides, so the key names cannot be built from one pattern.
inline constexpr std::string_view Silver_Key = "Clé argent";
inline constexpr std::string_view Goblin_Key = " Clé gobeline  ";
inline constexpr std::string_view Blue_Key = "   Clé bleue   ";
inline constexpr std::string_view Green_Key = "Clé verte";
inline constexpr std::string_view Red_Key = "  Clé rouge   ";

// Every name above, for whoever needs to walk them all.
inline constexpr std::array All = {
    Fill_Empty, Fill_Random, Arrow, Fly_Arrow, Lamp, Torch, Lockpick, Tool, Empty_Flask,
    Short_Sword, Yew_Bow, Scroll_Boil, Scroll_Flames, Cloth_Shirt, Torn_Trousers,
    Skull, Femur, Urn, Grave_Amulet,
    Rock, Diamond_Dart, Dart, Steel_Dart, Harpoon, Spear, Steel_Spear,
    Demon_Oil_1, Demon_Oil_2, Demon_Oil_3, Incinerator_Fuel, Beer, Vintage_Wine,
    Resin, Mandrake, Amber, Ectoplasm, Belladonna, Mushroom, Silk_Thread,
    Sulphur, Acid, Mercury, Venom, Charcoal, Bromine, Oil, Web,
    Healing_1, Healing_2, Healing_3, Mana_1, Mana_2, Mana_3, Haste_1, Haste_2, Haste_3,
    Hard_Skin_1, Hard_Skin_2, Hard_Skin_3, Invisibility_1, Invisibility_2, Invisibility_3,
    Lynx_Eye, Cure_Light_Disease, Cure_Grave_Disease, Vision, Ogre_Strength,
    Greater_Protection, Detox_Serum, Agility, Fortified_Mana, Stoneskin,
    Crucible, Strange_Object, Larva, Big_Egg, Mithril, Sextant, Restoration, Life_Gem,
    World_Map, Ash, Apple, Silver_Key, Goblin_Key, Blue_Key, Green_Key, Red_Key,
};

}  // namespace Item_Name
