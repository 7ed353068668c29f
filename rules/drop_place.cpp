#include "rules/drop_place.h"

#include <cstddef>
#include <deque>
#include <vector>

#include "core/grid.h"
#include "core/tile.h"
#include "rules/globals.h"

namespace {

constexpr int Barrier_Free = 0;
constexpr int Barrier_Player = 4;
constexpr int Barrier_Walkable = 6;  // bridges

bool Walked_On(const TTile& cell) {
    return cell.Barrier == Barrier_Free || cell.Barrier == Barrier_Walkable || cell.Barrier == Barrier_Player;
}

bool Any_Cell(const TTile&) { return true; }

// Breadth-first from a start (entered whatever it holds) over the cells
// that `enter` lets in: each cell reached is shown to `visit` in ring order
// until it answers true. Returns that cell, or Off_Map.
template <typename Enter, typename Visit>
int Walk_Rings(int start, Enter enter, Visit visit) {
    if (!Get_Tile(start)) return Off_Map;
    std::vector<char> seen(Map_Size, 0);
    std::deque<int> todo{start};
    seen[static_cast<std::size_t>(start)] = 1;
    while (!todo.empty()) {
        const int tile = todo.front();
        todo.pop_front();
        if (visit(tile)) return tile;
        for (int direction = 1; direction <= 8; ++direction) {
            const int next = Neighbor_Tile(tile, direction);
            const TTile* cell = Get_Tile(next);
            if (!cell || seen[static_cast<std::size_t>(next)] || !enter(*cell)) continue;
            seen[static_cast<std::size_t>(next)] = 1;
            todo.push_back(next);
        }
    }
    return Off_Map;
}

}  // namespace

int Drop_Place(int tile) {
    if (const int beside = Find_Free_Neighbor(tile); beside != 0) return beside;

    // The free tiles he can walk to. A free tile is one he walks on, so he
    // can also stand beside the bag dropped there and open it.
    std::vector<char> in_walk(Map_Size, Player ? 0 : 1);
    bool any = !Player;
    if (Player) {
        Walk_Rings(Player->Tile, Walked_On, [&](int t) {
            if (Free_Cell(*Get_Tile(t))) {
                in_walk[static_cast<std::size_t>(t)] = 1;
                any = true;
            }
            return false;
        });
    }
    if (!any) return Off_Map;
    const auto reachable = [&](int t) { return in_walk[static_cast<std::size_t>(t)] && Free_Cell(*Get_Tile(t)); };
    const int found = Walk_Rings(tile, Walked_On, reachable);
    return found != Off_Map ? found : Walk_Rings(tile, Any_Cell, reachable);
}
