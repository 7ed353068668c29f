#pragma once
// PENDING: what the game screen reads or calls in topics of the other
// subsystems that are not on the main line yet. Each is declared here with
// the interface its topic gives it and defined in game_screen_pending.cpp.
// The topic that builds one declares it in its own header, deletes its
// lines here and in game_screen_pending.cpp (the link fails on the
// duplicate until it does) and points the game screen's includes at its
// header.

// Camping: 1 while the player rests (the camp button lights up).
extern int Camping;
