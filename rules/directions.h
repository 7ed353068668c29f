#pragma once
// Which way an actor turns to face a tile. Directions run 1 (north) to 8
// clockwise, as on the map grid (core/grid.h).

// The direction from one tile toward another, by the angle between their
// screen points (column x 52, + 26 on odd rows; row x 13): east covers the
// angles within 12 degrees of the horizontal, the diagonals their flattened
// sectors, north and south the rest. A tile facing itself gets 7 (west).
int Direction_Toward(int from_tile, int to_tile);
