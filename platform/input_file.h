#pragma once
// Input frames as lines of plain text: what a recording writes and a replay
// reads (tests/playthrough/README.md describes the whole file). One frame is
// blank-separated tokens, in any order:
//
//   -          nothing (a frame with no other token)
//   @X,Y       the pointer's position
//   L R M      the left, right and middle buttons held
//   wN         wheel steps in this frame (w1 up, w-2 down)
//   +MS        milliseconds on the clock since the frame before
//   k:NAME     a key held (names from Key_Name: A, D7, F10, Escape, LShift...)
//   r:NAME     an auto-repeat key-down of a held key
//   t:TEXT     typed text, UTF-8 with "%", blanks and control bytes as %XX
//   close      the window's close request
#include <optional>
#include <string>
#include <string_view>

#include "platform/input_script.h"
#include "platform/keys.h"

namespace plat {

// The key's name in input files ("" for Key::None and codes without one).
std::string_view Key_Name(Key key);
// The key of a name; nullopt for an unknown name.
std::optional<Key> Key_From_Name(std::string_view name);

// One frame as its line (without line end). Tokens come in a fixed order,
// so equal frames give equal lines.
std::string Format_Input_Frame(const InputFrame& frame);
// The frame of one line; on a bad token, nullopt and *error names it.
std::optional<InputFrame> Parse_Input_Frame(std::string_view line, std::string* error = nullptr);

}  // namespace plat
