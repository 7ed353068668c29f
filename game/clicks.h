#pragma once
// The main loop's clicks on the map view and on the player's item slots
// (the backpack, the worn slots of the equipment window, the belt): attack,
// talk, use an object, bash, walk, scroll the log; pick up, split, put
// down, stack, swap, equip, use an item, cast the readied quick spell.
// Clicks inside the other windows and on the head-up display are theirs.
//
// Files of this topic:
//   clicks.h          this interface
//   map_clicks.cpp    Do_Map_And_Slot_Clicks, the map view, the held item
//                     thrown away, walking and the log's scroll buttons
//   slot_clicks.cpp   the item slots

// The clicks of this pass, with the item slot under the pointer (1..69 a
// backpack cell, 71..92 a worn or belt slot, 0 none), in this order: the
// left button pressed (on the map: throw away a held item, then attack,
// talk, use or bash what lies under the pointer; on a slot: pick up, split
// or put down), the left button held (walk, scroll the log), the right
// button pressed (the readied quick spell, then use or take the slot's
// item), the middle button pressed (continuous walking on the map, a split
// on a slot). Left and right presses act only while the player is idle.
// The main loop calls it only in the player phase while the player is not
// paralysed. Needs Sys, Player and Pointer.
void Do_Map_And_Slot_Clicks(int hovered_slot);

// The slots' parts (slot_clicks.cpp), for the map's clicks.
void Left_Click_Slot(int slot);
void Right_Click_Slot(int slot);
// Asks how many of the slot's stack to take onto the pointer.
void Split_Stack(int slot);
