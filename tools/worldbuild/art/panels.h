// Interface surfaces: textured panels, raised bevels and sunken recesses.
#pragma once
#include "art/canvas.h"
#include "art/random.h"

namespace art {

// Fills a rectangle with a mottled surface of the given colour.
void textured_rect(Canvas& c, int x, int y, int w, int h, Color base, uint64_t seed, double roughness = 0.25);
// A raised edge (light top-left, dark bottom-right), `depth` pixels wide.
void bevel(Canvas& c, int x, int y, int w, int h, Color base, int depth = 2);
// A sunken recess: dark rim, plain dark inside.
void recess(Canvas& c, int x, int y, int w, int h, Color inside);
// A plain button plate with a bevel.
void plate(Canvas& c, int x, int y, int w, int h, Color base);

}  // namespace art
