#pragma once
// Ending the program as a Linux program ends: SIGINT (Ctrl+C in the
// terminal) and SIGTERM (kill, a logout) end it at once.
//
// SDL would turn both into a quit request, which the game never reads
// (closing its window does nothing). Catch_Stop_Signals turns SDL's own
// handlers off and puts ours in their place. Ours only note the signal; the
// next input poll (every presented frame, in every loop) ends the program
// through End_Program with 128 + the signal's number, as a shell reports a
// program that a signal ended (130 for Ctrl+C, 143 for SIGTERM). A second
// signal before that poll (the program busy loading, or a system message box
// up) ends it at once, by the signal itself.
namespace plat {

// Call before SDL starts (SDL installs its handlers when it does).
void Catch_Stop_Signals();

// Ends the program when a stop signal has come. Poll_Input calls it.
void End_On_Stop_Signal();

}  // namespace plat
