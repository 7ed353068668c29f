#pragma once
// The program's entry and the start-up: from the platform's first call to
// the first frame of the game.

// Runs once (later calls return at once): makes the program's folder the
// current folder and runs Main_Program. Returns the exit code when the
// program ends normally.
int Game_Entry(int argc, char** argv);

// The start-up in its order, then the main loop (core/main_loop.h); ends
// only by ending the program (plat::End_Program).
void Main_Program();
