#pragma once
// The windows that stay open over the game screen while the game goes on:
// the backpack, the equipment window, the character sheet, the spell book,
// the alchemy window and the container window (held in the Open_* globals
// of interface/globals.h); and the screens the world's rules open.

// Closes each of them that is open, in that order, through its class's
// Close. True when at least one was open.
bool Close_Open_Windows();

// The death screen (interface/death_screen.cpp): closes the windows,
// silences the game and fades it out under the star field with the death
// tune and the epitaph of the player's faith, waits for a key or a click
// (taken from 2 seconds on), ends the game (Reset_Session) and runs the
// main menu. Returns 0 once the menu has started or loaded another game;
// the caller goes on with that one (a caller with a loop of its own sees
// Game_Serial changed and ends it).
int Death_Screen();
