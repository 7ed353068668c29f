#pragma once
// One burning tile of Fire_List; the turns burn it down.

struct TFire_Tile {
    int Tile = 0;      // the burning tile
    int Duration = 0;  // turns left
};
