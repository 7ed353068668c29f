#pragma once
// The world model's door to the screens: the windows that stay open over
// the game screen while the game goes on (the backpack, the equipment
// window, the character sheet, the spell book, the alchemy window and the
// container window, held in the Open_* globals of interface/globals.h), and
// a frame of the game screen shown at once.

// Closes each of them that is open, in that order, through its class's
// Close. True when at least one was open.
bool Close_Open_Windows();

// Draws one frame of the game screen and presents it (Draw_Game_Screen,
// then Sys->Xflip): a rule shows its change at once (the torch lit or put
// out), and the main loop opens the character windows one a frame.
void Present_Game_Screen();
