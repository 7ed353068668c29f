#pragma once
// The windows that stay open over the game screen while the game goes on:
// the backpack, the equipment window, the character sheet, the spell book,
// the alchemy window and the container window (held in the Open_* globals
// of interface/globals.h).

// Closes each of them that is open, in that order, through its class's
// Close. True when at least one was open.
bool Close_Open_Windows();
