#pragma once
// Player_Step: the player's wish to walk toward the pointer becomes the
// start of one step. The main loop calls it on every frame while the left
// button is held over the map and while continuous walking is on. It starts
// the walking action only; the step itself is the walking timeline's
// (rules/timelines.h).

// Does nothing while left Shift is held, the pointer is over a table (Obj
// 3), the player is busy, the backpack or the alchemy window is open, the
// spell book is dragged, or a creature lies under the pointer. An
// overburdened player is refused (and continuous walking stops). Otherwise
// the container window and the quick-travel list close, and the step goes
// in the pointer's direction (Pointer->Angle) when that tile is free; a
// blocked one is either a map exit, taken at once, or turned aside to a free
// neighbouring direction; when no step can start the player turns that way.
// Needs Sys, Player, Pointer and a map. Returns 0.
int Player_Step();
