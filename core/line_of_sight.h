#pragma once
// Whether a barrier stands on the straight line between two tiles.

// Walks the pixel line between the two diamonds' centres and looks at the
// tile under it at the first pixel and every 15th after it. The start tile
// counts, the end tile never does. A cell with Barrier 1 blocks; with
// any_barrier not 0, any Barrier other than 0 does. A cell off the map (or
// not loaded) blocks, and so does a start or end tile off the map. The same
// tiles give the same answer wherever the view stands. 1 blocked, 0 clear.
int Line_Blocked(int from, int to, int any_barrier);
