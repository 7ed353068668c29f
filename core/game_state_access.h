#pragma once
// The quest states of the game-state object (Sys.Quest), for the rules.
// Quests 1 to 100; a state is 0 not yet given, 1 active, 2 to 8 stages that
// scripts set, 9 done, -1 cancelled. A quest number outside 1..100 throws
// std::out_of_range; with no game-state object yet a read gives 0 and a
// write is lost.
constexpr int Quest_Count = 100;
int Get_Quest_State(int n);
void Set_Quest_State(int n, int state);
