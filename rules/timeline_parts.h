#pragma once
// What the files of the action timelines share (see rules/timelines.h).
#include "rules/entity.h"

// The elapsed ticks of one actor's action in this frame: e, and the e of the
// frame that handled the same action last (0 for an action new since then).
struct TTimeline_Ticks {
    int e = 0;
    int before = 0;
    // Whether the event at tick n fires in this frame.
    bool Reached(int n) const { return before < n && n <= e; }
};

// Takes the actor's elapsed ticks as its turn in the frame begins.
TTimeline_Ticks Start_Timeline(const TEntity& actor);
// Notes what was handled, once the actor's turn in the frame is over.
void Finish_Timeline(TEntity& actor);

// Whether the left mouse button is down (held or pressed).
bool Left_Button_Down();

// player_timelines.cpp: the player's idle, melee, bow, throw, cast, hurt
// and walking timelines, in that order.
void Update_Player_Actions(const TTimeline_Ticks& ticks);
// player_walk.cpp: while a step is under way, the view's scroll and, on the
// frame it completes, the arrival.
void Scroll_Player_Step();
// creature_timelines.cpp: one creature's frame. stagger counts the ranged
// and melee attacks that began one tick ago, in list order.
void Update_Creature(const TEntityPtr& who, int& stagger);
