// Families of item icons and the words of the kind text that pick them:
// "long sword" is a blade, "mail leggings" leg armour, "potion flask" a
// vessel. The first keyword found in the kind wins (a plural "s" or "es"
// on the kind's word matches too), so specific words come first.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace items {

enum class Family {
    Blade,     // swords, daggers
    Hafted,    // axes, maces, clubs, hammers, staves, sickles
    Bow,
    Arrows,    // arrows, quivers
    Spear,     // spears, harpoons
    Thrown,    // darts, rocks
    Shield,
    Helmet,    // helmets, caps, coifs, hats
    Cloak,
    Torso,     // shirts, vests, mail, coats, plate
    Legs,      // trousers, leggings
    Belt,
    Gloves,    // gloves, bracers, gauntlets
    Boots,     // boots, sandals
    Ring,
    Amulet,    // amulets, pendants, talismans
    Scroll,
    Book,
    Note,      // letters, notes, pages, scraps, maps
    Wand,
    Vessel,    // potions, flasks, vials, bottles, jars, crucibles
    Reagent,   // herbs, roots, resin, powders, thread, ingots ...
    Gem,
    Key,
    Lockpick,
    Torch,
    Food,
    Gold,      // piles of coins
    Bones,     // skulls, bones
    Tool,      // pliers, sextants
    Odd,       // lanterns, urns, eggs, larvae, strange things
};

// The lower-case words of a text ("Heart-shaped gem" -> heart, shaped, gem).
std::vector<std::string> kind_words(std::string_view text);

// The family of a kind text; nothing when no keyword matches.
std::optional<Family> family_of(std::string_view kind);

}  // namespace items
