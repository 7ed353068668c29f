#pragma once
// The world model's door to the windows and screens: what a rule may open,
// close or show without knowing the interface. The windows that stay open
// over the game screen while the game goes on are the backpack, the
// equipment window, the character sheet, the spell book, the alchemy window
// and the container window (held in the Open_* globals of
// interface/globals.h).

// Closes each of them that is open, in that order, through its class's
// Close. True when at least one was open.
bool Close_Open_Windows();

// Closes the container window when it is open.
void Close_Container_Window();

// Draws the game screen and presents it, `frames` times (a rule that shows
// what it does step by step). Needs Sys.
void Show_Game_Frames(int frames);
