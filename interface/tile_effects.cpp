#include "interface/tile_effects.h"

void Step_Tile_Effects(int, int, int) {}
