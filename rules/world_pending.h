#pragma once
// PENDING: what the action timelines and the player's step call in world
// rules that are not in the game yet: story events. Each is declared with
// the interface its topic gives it and defined in world_pending.cpp as a
// stand-in; the topic named on its line there declares it in its own
// header, deletes its lines here and there (the link fails on the duplicate
// until it does) and points the includes at its header.

// Special events: the numbered story event n; 1 lets the calling script go
// on, 0 stops it. The stand-in does nothing and returns 0.
int Special_Event(int n);

// (The stand-ins report their calls through core/pending_calls.h.)
