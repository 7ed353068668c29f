#pragma once
// The main loop: one pass per displayed frame, from the first frame of a
// game until the program ends. A pass moves the actions of the player and
// the creatures on, reads the keyboard and the mouse, turns clicks and keys
// into calls on the rules and the windows, draws the frame with the pointer
// on top and presents it with Sys->Xflip. Modal screens started from a pass
// run their own loops and return into the same pass.
//
// Files of this topic:
//   main_loop.h / main_loop.cpp   the loop and the order of one pass
//   main_loop_keys.h / .cpp       the keys: letters, Space, Escape, F1 to F3,
//                                 Enter, the torch, the shortcuts sheet
//   developer_mode.h / .cpp       the developer chord, keys, console, overlay
//   main_loop_draw.h / .cpp       the frame: item panel, highlights, pointer,
//                                 Tab overlay
//   clicks.h, map_clicks.cpp, slot_clicks.cpp  the clicks on the map and
//                                 on the item slots

class TPointer;

// The passes, for ever. The program ends inside a called screen (quitting
// from the main menu, a story ending, a fatal error); closing the window
// does nothing.
[[noreturn]] void Main_Loop();

// One pass, in this order: the death screen for a player without hit
// points; one typed character into Sys->KeyPress (digits choose the quick
// spell); the actions (and the world phase while Sys->STAGE is 2); the
// pointer and the sound engine with the music fades; the options menu; the
// clicks (player phase, not paralysed); continuous walking; the keys; the
// head-up display's buttons; the frame, presented by Sys->Xflip. Needs Sys,
// Player and Pointer.
void Main_Loop_Pass();

// The item slot under the pointer: the focus itself for a worn or belt slot
// (71 and up); for the backpack (focus 7) the cell 1 + column + 7 x row from
// the open backpack's corner in 42-pixel cells, 0 when that passes 69 (the
// grid's last cell is never a target); 0 anywhere else.
int Hovered_Item_Slot(const TPointer& pointer);
