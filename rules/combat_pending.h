#pragma once
// PENDING: the attacks and missiles that the action timelines (rules/
// timelines.h) call at their impact ticks, from the combat topic that is not
// in the game yet. Each is declared with the interface the combat topic
// gives it and defined in combat_pending.cpp as a stand-in; the combat topic
// replaces both files with its own headers and code (the link fails on the
// duplicate until it does) and points the timelines' includes at them.
#include <string>

#include "rules/entity.h"

// One blow or missile between two actors: hit chance, damage, Trauma on the
// defender. The stand-in does nothing.
int Resolve_Attack(const TEntityPtr& attacker, const TEntityPtr& defender);
// The player's blow or missile reaches the map object in use (Target_Info).
// The stand-in does nothing.
int Bash_Object();
// The spell of a casting creature lands on its target. The stand-in does
// nothing.
int Monster_Special_Attack(const TEntityPtr& attacker, const TEntityPtr& target);

// A missile in LinePlot_List, flying from its shooter to a tile.
class TLinePlot {
public:
    // Launches a missile (by its name; creatures pass "") from origin to the
    // tile. When it arrives it sets origin's Proj_Impact to 1, which the
    // timeline of the action that launched it consumes; a missile that
    // arrives once that action is over (origin's Action or Event_Point no
    // longer those of the launch) has no effect. The stand-in flies no
    // missile: it sets origin's Proj_Impact to 1 at once.
    static int Create(const TEntityPtr& origin, int tile, const std::string& missile);
};
