#pragma once
// Giving and completing quests (states in core/game_state_access.h; the
// journal texts and rewards are Quest_Text and Quest_XP, core/globals.h).
// Numbers outside 1 to 100 throw std::out_of_range.

// Gives quest n (1 to 100): only a quest in state 0 becomes active (state
// 1), with the sound "Quest", a line in the log, the journal button's glow
// and a burst of stars. Returns 0.
int Quest_Add(int n);

// Completes quest n (1 to 100): state 9, nothing for a quest done already.
// A quest never given pays half its experience (rounded down) with a short
// line; any other (active, at a stage, cancelled) names the quest in the
// log, pays its whole experience, plays "Quest_fin" and makes the journal
// button glow. Returns 0.
int Quest_Complete(int n);
