// Writes a canvas as an 8-bit RGBA PNG. Black pixels get alpha 0 as well
// (the game treats black as transparent; the alpha says the same thing to
// any other viewer), unless black_opaque keeps every pixel opaque (for the
// few pictures the game draws without the mask colour).
#pragma once
#include <string>
#include "art/canvas.h"

namespace art {

// Returns false (with a message in *error) when the file cannot be written.
bool write_png(const std::string& path, const Canvas& canvas, std::string* error, bool black_opaque = false);

}  // namespace art
