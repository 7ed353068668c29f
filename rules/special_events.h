#pragma once
// The numbered story events that scripts reach through `cond_special` and
// the death rule calls directly (event 20 when the abomination dies, event
// 11 when the last of the chancellor's guards falls). Events 6, 8 and 11
// are the story's endings (interface/story_endings.cpp): they end the
// program and never return.
#include <array>

// Where the chancellor's sixteen guards appear, in order (event 9).
inline constexpr std::array<int, 16> Guard_Tiles{10734, 11035, 11235, 11434, 11431, 11432, 11332, 11533,
                                                 11436, 11535, 11635, 11834, 12134, 12035, 11735, 11536};

// Runs event n: 1 lets the calling script go on, 0 stops it. A number
// without an event does nothing and gives 0.
int Special_Event(int n);
