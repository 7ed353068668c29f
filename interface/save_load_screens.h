#pragma once
// The save and load screens: the ten slots in a window over the game screen
// (the load screen over black while the main menu runs). A left click picks
// a slot; on the save screen slot 1 is the quick save, slots 2 to 10 take a
// typed name, and a right click deletes a saved game (never slot 1). The
// files themselves are written and read by Save_Game_To_Slot and
// Load_Game_From_Slot (core/saved_games.h).
//
// Layout (pixels): "saveload.png", cells of 500 x 220 (0 load, 1 save), at
// (150, 179) with a shadow frame; slot i listed at x 310, y 181 + 18 i; the
// rows answer the pointer over x 306..627, y 199..373.
//
// Both are modal screens (interface/modal_exit.h): however they end, the
// key or click that ended them is forgotten before the caller goes on.

// Saving is refused while an item is held on the pointer, and while the
// alchemy window holds an item (its slots are not saved; the options menu
// closes as well): a log line and the refusal sound.
// Otherwise quick 1 saves at once into slot 1 as "QuickSave"; quick 0
// shows the save screen, which saves once a slot and a name are chosen, or
// leaves with Esc without saving.
// Needs Sys, Player and Pointer.
void Save_Game(int quick);

// Shows the load screen: 1 when a chosen slot is now the game in progress,
// 0 when the player left with Esc or the slot could not be loaded (a
// message box says so, with the reason the log gives; the game in
// progress, or the menu, goes on). Needs
// Sys and Pointer.
int Load_Game();

// The slot under the pointer: 1 to 10 inside the rows, 0 elsewhere.
int Slot_At(int x, int y);
