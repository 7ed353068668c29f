#pragma once
// Small helpers the script keywords and the story events share: the ranges
// of the tables their numbers index, carried items, the bags that scripts
// drop, and creatures taken off the map.
#include <functional>
#include <memory>
#include <string>

#include "core/game_state_access.h"
#include "core/grid.h"

class TEntity;
class TItem;

inline bool Quest_In_Range(int n) { return n >= 1 && n <= Quest_Count; }
inline bool Narrative_In_Range(int n) { return n >= 0 && n <= 255; }
inline bool Skill_In_Range(int n) { return n >= 1 && n <= 24; }

// The first Inventory slot from 1 to 92 whose item's Description is the
// name exactly; 0 when none.
int Carried_Slot(const std::string& name);

// A new blank item (an empty slot).
std::shared_ptr<TItem> Blank_Item();

// Drops a bag on a tile: a new map object appended to TInfo_List holding
// the name in its first place, to be forged when first opened ("Random" for
// a loot bag), which disappears once emptied; the tile shows the bag
// (Obj 56) and gets tile code 1 (item bag) or 4 (loot bag).
void Drop_Bag(int tile, const std::string& name, bool loot);

// Drops a bag (Drop_Bag) on the first free tile among the tile and its
// eight neighbours, else on the nearest free tile farther out that the
// player can walk to (Drop_Place), with "Quelque chose est tombé !  ", a
// spark and "sfx_loot" there. False, with nothing dropped, when the map has
// no such tile.
bool Drop_Near(int tile, const std::string& name, bool loot);

// Drop_Near for an item bag; when the map has no such tile it warns in the
// log and makes the bag on tile 0, out of reach.
void Drop_Item_Near(int tile, const std::string& name);
// The same for an item that exists already: the bag holds that very item,
// which keeps its state (its grade, charges, identification) when taken.
void Drop_Item_Near(int tile, std::shared_ptr<TItem> item);

// Puts a new item made by name into the first empty backpack slot (1 to
// 69) and returns the slot; 0 when the backpack is full. A name that no
// record of the item sheet has makes nothing and returns -1.
int Put_In_Backpack(const std::string& name);

// The bag of an item that did not fit in the backpack: "Votre sac est
// plein.   ", then the bag on the first of the player's eight neighbours
// (north, then clockwise) that holds no object and no tile code, with
// "Quelque chose est tombé !  " and a spark; with none, Drop_Item_Near's
// rule from the player's tile.
void Drop_Beside_Player(const std::string& name);

// Moves the player onto a tile of the current map, and the view (and the
// map's overlay) with him: his old tile gets its own barrier back, his new
// one is marked as his (core/level.h), his zones follow. Onto another tile,
// the container window closes first (Close_Container). The script keywords,
// the inn's bed, quick travel and the recall of a travel anchor on the same
// map use it.
void Move_Player_To(int tile);

// Takes every creature the test holds for off Entity_List, freeing its tile
// (bit 4 of the tile's Flag), so that no ghost occupant stays behind.
void Remove_Creatures_If(const std::function<bool(const TEntity&)>& test);
