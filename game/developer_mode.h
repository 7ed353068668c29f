#pragma once
// The developer mode (Sys->DEVHELP): cheat keys, a script console and a
// debug overlay. Left Control, left Shift and D held together switch it on
// and off; it is not saved. The rules and the game screen test
// Sys->DEVHELP too.
#include <string>

// The chord, then, while the mode is on, the developer keys, each tested as
// held (a held key acts in every pass): F4 one point of damage to the
// player, F5 50 experience points, F6 20 gold, F10 every spell and every
// skill at 20 (flushes the keyboard), F11 full hit points and mana, the
// arrows move the view (clearing the barrier of the player's cell), R
// resets the current map after asking, the backquote opens the console.
// Needs Sys, Player and Pointer.
void Do_Developer_Keys();

// The script console: a line typed over the game screen; Enter runs it
// (when it is not empty) as a script on the player's tile, Escape leaves it.
// Characters 32 to 122 are taken, one a frame, Backspace removes the last
// one; a held letter or Backspace repeats, a held Enter or Escape ends it
// once. The backquote that opened it types nothing into it. Returns
// the text that ran, empty when nothing ran.
std::string Script_Console();

// The overlay of the developer mode (drawn in the pass's frame while the
// mode is on): distance to the pointer's tile, clocks, view, player place,
// pointer's tile, memory, map, the player's light, the screen settings.
void Draw_Developer_Overlay();

// The slow-motion key O: waits 75 ms in this pass while the mode is on and
// O is held.
void Developer_Slow_Motion();
