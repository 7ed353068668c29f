#pragma once
// Inventory: the player's 93 item slots, each a shared TItem (an empty slot
// holds an item whose Description is empty; a slot never set reads as
// empty too). The start-up fills every slot with an empty item; the
// character record replaces them when a game is loaded.
//
//   1..70   the backpack grid, 7 columns by 10 rows (items go only into 1..69)
//   71..84  worn and wielded items (names below)
//   85..92  the belt
#include <array>
#include <memory>

class TItem;

constexpr int Inventory_Size = 93;  // slots 0 to 92

constexpr int SLOT_QUIVER = 71;
constexpr int SLOT_HEAD = 72;
constexpr int SLOT_CLOAK = 73;
constexpr int SLOT_NECK = 74;
constexpr int SLOT_TORSO = 75;
constexpr int SLOT_WEAPON = 76;
constexpr int SLOT_BELT = 77;
constexpr int SLOT_HANDS = 78;
constexpr int SLOT_LEGS = 79;
constexpr int SLOT_RING_1 = 80;
constexpr int SLOT_RING_2 = 81;
constexpr int SLOT_OFF_HAND = 82;
constexpr int SLOT_FEET = 83;
constexpr int SLOT_SECOND_WEAPON = 84;
constexpr int SLOT_BELT_FIRST = 85;
constexpr int SLOT_BELT_LAST = 92;

extern std::array<std::shared_ptr<TItem>, Inventory_Size> Inventory;

// The item carried on the pointer, empty (nullptr) when none. It stays there
// across frames until it is put into a slot, swapped, thrown away or taken
// by a window; the end of a game clears it.
extern std::shared_ptr<TItem> Held_Item;

// The item in a slot (0 to 92), to read: a slot never set reads as an empty
// item.
const TItem& Slot_Item(int slot);
// Whether a slot holds no item (its Description is empty).
bool Slot_Is_Empty(int slot);
// Puts a new empty item into a slot.
void Empty_Slot(int slot);

// Puts the held item into a place (a slot of the Inventory or of a
// container): into an empty place; onto a stack of the same Description
// when both stack (Combinable 1; the stack keeps the lower Rarity, so a
// known item makes it known); in exchange for another item, which goes
// onto the pointer. The put-down item's sound plays. Returns false, and
// changes nothing, when the place holds the same item and it does not
// stack. Needs an item on the pointer.
bool Put_Held_Item(std::shared_ptr<TItem>& place);
