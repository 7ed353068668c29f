#pragma once
// The model's door to the screens: the windows that stay open over the game
// screen while the game goes on (the backpack, the equipment window, the
// character sheet, the spell book, the alchemy window and the container
// window, held in the Open_* globals of interface/globals.h), and the game
// screen itself for a rule that shows what it does frame by frame.
#include <string>

// Closes each of them that is open, in that order, through its class's
// Close. True when at least one was open.
bool Close_Open_Windows();

// Closes the container window when it is open (TContainer::Close).
void Close_Container();

// Whether the spell book is open and being dragged by its handle (its Bite).
bool Spell_Book_Dragged();

// The trade screen with the merchant of a key (one of the ten merchants'
// lower-case keys; any other key opens and writes nothing); returns when
// the player leaves it (interface/trade_window.h).
void Trade_Window(const std::string& merchant);

// One frame of the game screen drawn (Draw_Game_Screen) and presented
// (Sys->Xflip, which counts the frame tick). Needs Sys.
void Present_Game_Frame();
