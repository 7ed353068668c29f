#pragma once
// Using an item of the player's Inventory (a right click on its slot):
// its script runs and the round ends. An item the player cannot identify
// is refused and costs nothing.

// Uses the item of an Inventory slot (1 to 92). Returns 0.
int Use_Item(int slot);
