// The standing figure of the player's sheet, in other colours: the people
// and the man-shaped creatures wear it too (gen_creatures.cpp).
#pragma once
#include "art/canvas.h"

namespace world {

struct FigureLook {
    art::Color skin, shirt, trousers, hair;
    art::Color robe = art::kClear;  // a long robe to the feet; black: none
};

// The player's own colours.
FigureLook player_look();

// Paints frame `frame` (0..26, the player's sheet layout, gen_figures.cpp)
// of facing 1..8 on a 52 x 52 cell, the feet at (26, 39).
void paint_figure(art::Canvas& c, int frame, int facing, const FigureLook& look);

}  // namespace world
