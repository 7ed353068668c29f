// The player's cell: Barrier 4 under him, its own barrier kept aside.
#include "core/globals.h"
#include "core/grid.h"
#include "core/level.h"
#include "core/tile.h"

int Player_Tile_Barrier = 0;

namespace {
constexpr int Barrier_Player = 4;
}  // namespace

void Occupy_Player_Tile(int tile) {
    TTile* cell = Get_Tile(tile);
    if (!cell) return;
    if (cell->Barrier != Barrier_Player) Player_Tile_Barrier = cell->Barrier;
    cell->Barrier = Barrier_Player;
}

void Release_Player_Tile(int tile) {
    TTile* cell = Get_Tile(tile);
    if (cell && cell->Barrier == Barrier_Player) cell->Barrier = Player_Tile_Barrier;
}
