#pragma once
// The world phase of a turn (Sys->STAGE 2): every creature of Entity_List,
// in list order, counts down its timed effects and, when near the player
// (within 9 columns and 26 rows; Sys->NearbyEnt then set), listens for him,
// reacts to a crime it saw or heard, keeps or chooses a target and starts
// its one step or attack. The actions then play out frame by frame in
// Update_Actors. Ends the phase with End_Round. Needs Sys and Player;
// returns 0.
int Update_NPCs_Turn();
