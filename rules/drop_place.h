#pragma once
// Where a dropped bag goes: beside the tile it falls from when there is
// room, else the nearest free tile farther out that the player can walk up
// to. Every drop of a bag beside a tile (script keywords, a creature's drop,
// the alchemy window giving back, a full backpack's bag when the player's
// own neighbours are taken) takes its tile from here.

// A free tile is one whose Barrier, Tile_Code and Obj are all 0 (Free_Cell).
//
// First choice: Find_Free_Neighbor (the tile, then its neighbours 1 to 8).
// When that finds none, the first free tile that the player can walk to
// from where he stands (over cells of Barrier 0 or 6, and his own) in rings of steps
// outward from the tile, nearest ring first and each cell's neighbours in
// direction order: first over the cells he walks on only, then, when the
// tile lies where he cannot go, over any cell of the map. Off_Map when no
// free tile of the map is within his walk. Without a player every free tile
// counts as within walk.
int Drop_Place(int tile);
