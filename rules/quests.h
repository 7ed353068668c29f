#pragma once
// Giving and completing quests (states in core/game_state_access.h).

// Gives quest n: only a quest in state 0 becomes active (state 1), with its
// message, sound and journal glow. Returns 0.
int Quest_Add(int n);

// Completes quest n: state 9, with the quest's experience (half of it when
// the quest was never given); nothing for a quest done already. Returns 0.
int Quest_Complete(int n);
