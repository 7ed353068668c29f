#pragma once
// The action timelines: once a frame, in every phase, the actions the
// player and the creatures have started play on. Frames are set, sounds
// played, missiles launched and attacks resolved at their ticks; finished
// actions return to idle (the player's also ends the round); the view
// scrolls while the player steps and his arrival on the next tile looks
// around and may take him across a map edge; creatures slide from tile to
// tile. Fireflies rise around the player on the nights outdoors, and a
// shaken object comes to rest.
//
// Time is counted in frame ticks (Sys->TGTicks). An action's elapsed count
// e = TGTicks - Event_Point is taken once as each actor's turn in the frame
// begins. An event "at e = n" fires once, on the first frame whose e reaches
// or passes n (ticks also pass in modal screens, and no event may be lost
// to them); an end "when e is more than n" holds from that frame on.
//
// Files of this topic:
//   timelines.h / timelines.cpp   Update_Actors: the order of one frame,
//                                 fireflies, the end of a shake, the tick
//                                 bookkeeping
//   timeline_parts.h              what the files below share
//   player_timelines.cpp          the player's actions: idle, melee, bow,
//                                 throw, cast, hurt, walking frames, steps
//   player_walk.cpp               the view's scroll and the step's arrival
//   creature_timelines.cpp        every creature's action and slide
//   player_step.h / .cpp          Player_Step: the start of the player's step
//
// Attacks, missiles, spells, hazards and traps are called through
// combat_pending.h and world_pending.h until their topics replace them.

// The pixels the view scrolls in a frame while the player steps: 38 frames
// for a straight step, 19 for a diagonal one.
inline constexpr float Frame_Step = 0.69f;

// One frame of every actor's action, in this order: fireflies; the player's
// idle, melee, bow, throw, cast, hurt and walking timelines; the view's
// scroll and the arrival of his step; each creature of Entity_List in list
// order; the end of the object shake. Needs Sys and Player (does nothing
// without them). Returns 0.
int Update_Actors();
