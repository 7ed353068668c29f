#pragma once
// Loot: every item that enters the game after start-up is forged here (by
// name from the master item sheet, as a pile of gold, or as random loot
// whose quality follows the player's level and the chest being opened), and
// containers whose contents are still only names are filled here on their
// first opening. TItem::Forge_Item is declared with the item (core/item.h).
//
// Every draw is from the rules' generator (plat::Rules_Random), both bounds
// included; "1 in k" is a draw from 1 to k that comes out 1.
#include <array>
#include <string_view>

class TItem;

// The name that forges a pile of gold instead of a sheet record.
inline constexpr std::string_view Gold_Pile_Name = "-Or-";

// How many of the ten places of a level's tier row hold tiers 1 to 4 (the
// places hold the tiers in ascending order). Levels 0 and below, and 15 and
// above, share the last row.
std::array<int, 4> Loot_Tier_Counts(int level);
// The tier held by place 0 to 9 of a level's row.
int Loot_Tier(int level, int place);

// The grade of a randomly drawn weapon or armour of Rarity 1 to 4 for a
// roll d of 1 to 10: Loot_Grade_Poor, or 1 to 4; 0 (none) for any other
// Rarity.
inline constexpr int Loot_Grade_Poor = -1;
int Loot_Grade(int rarity, int d);
// Gives a weapon (its Damage_Mod) or an armour (its AR_Mod) a grade: poor
// puts "Mauvais état " before its name, sets the modifier to -1 and halves
// its Value; +1 to +4 append " +g", set the modifier to g and add 100,
// 300, 600 or 1200 to its Value. Grade 0 changes nothing.
void Apply_Loot_Grade(TItem& item, int grade);

// Fills the eight item places of the map object in use (Target_Info) from
// what the map gave them: "Empty" in place 0 empties that place; "Random"
// in place 0 empties all eight and puts random loot in by the tile code of
// the object's cell; otherwise each named place that is not an item yet is
// forged by name. Does nothing without a map object in use.
void Fill_Container();
