#pragma once
// The program's entry: start-up, then the game.

// Runs once: initialises the platform and calls Main_Program. Returns only
// when the program ends normally.
int Game_Entry(int argc, char** argv);
