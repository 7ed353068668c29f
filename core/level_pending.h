#pragma once
// PENDING: what the level change, the saved games and the new game call in
// topics that are not in the game yet. Each stand-in here does the least
// that keeps a map change, a save and a load whole (most do nothing); the
// line names the operation that replaces it. When that topic lands, its
// call goes in place of the stand-in at every use and the stand-in goes.

// Forgets Target_Info and Hover_Entity, empties FX_List and LinePlot_List
// (map objects in use, game screen, effects, projectiles). The stand-in
// forgets Target_Info and Hover_Entity and empties FX_List; projectiles
// are not in the game yet.
void Pending_Forget_Map_Views();
