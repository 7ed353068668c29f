#pragma once
// The benchmarks' bare world: a system with its default options, a map of
// plain ground (base 20), an empty inventory and an idle player standing
// at column x, row y (his zones left for the caller, who may change the
// map first); and its tear-down, which forgets the creatures, the player,
// the map, the inventory and the system.
#include <memory>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "rules/globals.h"

inline void Open_Bare_Ground(int x, int y) {
    Sys = std::make_unique<TSystem>();
    Sys->Set_Option_Defaults();
    for (auto& cell : Map_Tile) {
        cell = std::make_shared<TTile>();
        cell->Base = 20;
    }
    for (auto& slot : Inventory) slot = std::make_shared<TItem>();
    Player = std::make_shared<TEntity>();
    Player->X = x;
    Player->Y = y;
    Player->Tile = y * 100 + x;
    Player->Action = ACTION_IDLE;
}

inline void Close_Bare_Ground() {
    Entity_List.clear();
    Player.reset();
    for (auto& cell : Map_Tile) cell.reset();
    for (auto& slot : Inventory) slot.reset();
    Sys.reset();
}
