#pragma once
// The tile effects (FX_List) of one map cell: each effect on the tile moves,
// fades and is drawn at the cell's screen position (x, y), and leaves the
// list when it has aged out. Called by the game screen's object pass for
// a cell whose Flag bit 1 is set, so effects age only while their cell is
// drawn.
//
// Not drawn yet.
void Step_Tile_Effects(int tile, int x, int y);
