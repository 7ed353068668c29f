#pragma once
// PENDING: what the main loop calls in topics that are not in the game yet.
// Each is declared here with the interface its topic gives it and defined in
// main_loop_pending.cpp as a stand-in that does nothing (or the least that
// keeps a pass whole, as its line says). The topic that builds one declares
// it in its own header, deletes its lines here and in main_loop_pending.cpp
// (the link fails on the duplicate until it does) and points the includes
// of the main loop's files at its header.
#include <string>

// Death screen: ends the game of a dead player and returns once the main
// menu has started another. Returns 0. The stand-in closes the windows,
// forgets the game and starts a new one as the start-up does (the
// soldier's preset character on the first map).
int Death_Screen();

// Options menu: one call per frame while Sys->WINDOW_OPTIONS is set. The
// stand-in closes the options again (Sys->WINDOW_OPTIONS 0).
void Options_Menu();

// Character editor: mode 2 is the level-up editor, opened by the head-up
// display's level-up button. The stand-in reports its call.
void Character_Editor(int mode);

// Save screen: quick 1 saves at once into slot 1 as "QuickSave" (refused,
// with a log line, the refusal sound and the keys and clicks cleared, while
// an item is on the pointer); quick 0 shows the save screen. The stand-in
// makes the quick save only.
void Save_Game(int quick);

