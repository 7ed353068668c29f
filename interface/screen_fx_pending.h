#pragma once
// PENDING: what the screen particles need from topics not in the game yet.
// The stand-in here does the least that keeps a burst whole; the line names
// what replaces it. When that topic lands, its call goes in place of the
// stand-in and the stand-in goes.

// The Icon of item n of the map object in use, Target_Info (container
// window), 0 when the place is empty. The stand-in: there is no map object
// in use yet, so always 0.
int Pending_Target_Item_Icon(int n);
