#pragma once
// The one error of the resource packs: a pack that is not a pack, of a
// version we cannot read, cut short or inconsistent. Nothing in the game
// handles it; Game_Entry writes its text to standard error and ends the
// program.
#include <stdexcept>

class TPakError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
