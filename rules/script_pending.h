#pragma once
// PENDING: the script interpreter, not in the game yet. Every part of the
// game that runs a script (map objects, windows, the developer console)
// calls it through this declaration; its stand-in (script_pending.cpp) runs
// nothing. The script interpreter's topic replaces both with its own header.
#include <string>

// Runs a script for a tile, an item slot and the narrative flag. Returns 0.
int Run_Script(const std::string& script, int tile, int slot, int narrative);
