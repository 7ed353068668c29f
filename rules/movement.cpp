// Creature movement and senses: the neighbour table of an actor. (The step
// choices, turning, the look-around and the ability scores are still
// stand-ins in entity_pending.cpp.)
#include "core/grid.h"
#include "rules/entity.h"

int TEntity::UpdateZones() {
    // Neighbor_Tile answers Off_Map for a neighbour off the map, and for one
    // across a row's end (column -1 or 100), which no step may reach.
    for (int direction = 0; direction < Entity_Area_Tiles; ++direction)
        AreaTile[static_cast<std::size_t>(direction)] = direction == 0 ? Tile : Neighbor_Tile(Tile, direction);
    return 0;
}
