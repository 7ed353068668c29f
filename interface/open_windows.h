#pragma once
#include <functional>

// The model's door to the screens: the windows that stay open over the game
// screen while the game goes on (the backpack, the equipment window, the
// character sheet, the spell book, the alchemy window and the container
// window, held in the Open_* globals of interface/globals.h), and the game
// screen itself for a rule that shows what it does frame by frame.

// Closes each of them that is open, in that order, through its class's
// Close. True when at least one was open.
bool Close_Open_Windows();

// Closes the container window when it is open (TContainer::Close).
void Close_Container();

// Whether the spell book is open and being dragged by its handle (its Bite).
bool Spell_Book_Dragged();

// The top-left corner of the backpack window into x, y; false (x, y kept)
// while it is closed.
bool Backpack_Corner(int& x, int& y);

// One frame of the game screen drawn (Draw_Game_Screen) and presented
// (Sys->Xflip, which counts the frame tick). Needs Sys.
void Present_Game_Frame();
// Benchmarks only: replaces what Present_Game_Frame does (an empty
// function restores drawing and presenting).
void Use_Game_Frame_Presenter(std::function<void()> present);
