#pragma once
// The launcher: a small window, before the game screen opens, where the
// player chooses the renderer, the colour depth and the screen mode. It
// reads and writes "quorvane.cfg" (core/config_file.h) in the given folder.
#include <string>

// Shows the window "Launch Menu" as large as "pak::linux_launch.png" and
// runs it until the player clicks the launch zone; then writes
// folder + "quorvane.cfg" whole (the refresh rate as it was read, 60 without
// a file) and returns, leaving the window to the next screen opening.
// `folder` ends in "/". Closing the window ends the program without writing.
// A missing picture, or no window at all, ends the program with an error.
void Launch_Menu(const std::string& folder);
