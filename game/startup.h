#pragma once
// The program's entry and the start-up: from the platform's first call to
// the first frame of the game.
//
// Layer: the program's top (game/). It may include every folder; nothing
// includes game/ but main.cpp and the tests.
#include <functional>

// Runs once (later calls return at once): lets SIGINT and SIGTERM end the
// program (plat::Catch_Stop_Signals), makes the program's folder the
// current folder and runs Main_Program under Run_Guarded. Returns the exit
// code when the program ends normally.
int Game_Entry(int argc, char** argv);

// The start-up in its order, then the main loop (game/main_loop.h); ends
// only by ending the program (plat::End_Program).
void Main_Program();

// Runs body; an exception that escapes it (a damaged record, a broken
// invariant) shows its text in a serious message box and ends the program
// with code 1. plat::ProgramEnded is no std::exception and passes through.
void Run_Guarded(const std::function<void()>& body);
