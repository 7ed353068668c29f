// The actor's senses and ability scores: turning toward a tile and the lore
// test that tells whether the player knows an item.
#include "rules/directions.h"
#include "rules/entity.h"

int TEntity::Face(int tile) {
    Facing = Direction_Toward(Tile, tile);
    return 0;
}

int TEntity::Ability_ID(int item_level) {
    // The lore needed by each identification level 1 to 5; any other level
    // needs none.
    constexpr int kPenalty[6] = {0, 19, 25, 30, 35, 45};
    const int penalty = item_level >= 1 && item_level <= 5 ? kPenalty[item_level] : 0;
    const int score = NET_SKILL[10] + NET_ATT[ATT_INT] / 5 + NET_ATT[ATT_WIS] / 10 + 25 - penalty;
    return score > 0 ? 1 : 0;
}
