#pragma once
// Recording what a person plays: while on, every poll of the input writes
// one frame line to a file (platform/input_file.h) with the clock's time
// since the poll before, and the rules' start seed as a "seed" line, so that
// a replay (tests/playthrough/) plays the same game. Nothing of it shows on
// screen. The game switches it on at start-up from the environment
// variable QV_RECORD_INPUT (game/startup.cpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace plat {

// Starts writing to the file (created or emptied); false when it cannot be
// opened. A recording already under way ends first.
bool Start_Input_Recording(const std::string& path);
// Ends the recording: the file is complete.
void Stop_Input_Recording();
bool Input_Recording();

// What the input layer and the random numbers tell the recorder (nothing
// happens while no recording is under way).
namespace input_record {
void Key(Key key, bool down, bool repeat);
void Text(std::string_view utf8);
void Button(MouseButton button, bool down);
void Wheel(int steps);
void Close();
// The end of one poll: the frame it made is written with the pointer's
// position.
void End_Poll(int x, int y);
void Seed(std::uint32_t seed);
}  // namespace input_record

}  // namespace plat
