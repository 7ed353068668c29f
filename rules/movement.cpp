// Creature movement: the neighbour table of an actor, the start of a step
// and the creatures' step choices (greedy path, straight on, away, at
// random, out of the fire). A step only begins here; the slide and the
// arrival are the creature's walking timeline (rules/creature_timelines.cpp).
#include <cmath>
#include <cstddef>

#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "rules/directions.h"
#include "rules/effects.h"
#include "rules/entity.h"
#include "rules/map_objects.h"

namespace {

// Barriers (core/tile.h).
constexpr int Barrier_Free = 0;
constexpr int Barrier_Solid = 1;
constexpr int Barrier_Player = 4;
constexpr int Barrier_Water = 5;
// Flag bits (core/tile.h).
constexpr int Flag_Burning = 3;
constexpr int Flag_Creature = 4;
constexpr int Flag_Reserved = 7;
// A flag of 8 or more has some bit from 3 up set (burning, a creature, a
// missile, a reservation...); one of 16 or more some bit from 4 up.
constexpr int Flag_Any_From_3 = 8;
constexpr int Flag_Any_From_4 = 16;
constexpr int Code_Door = 5;
constexpr int Water_Base = 125;  // ground images from here on are water
constexpr int Open_Door_Action = 8;
constexpr int Unlock_Action = 10;
constexpr int Random_Tries = 10;
constexpr float Reverse_Bias = 1.44f;
// A fleeing creature never steps this close to the map's edge.
constexpr int Margin_Low = 5;
constexpr int Margin_Column_High = 95;
constexpr int Margin_Row_High = 195;

std::size_t At(int direction) { return static_cast<std::size_t>(direction); }

// Whether the actor may choose a step at all: not dying, and a figure that
// walks (more than 14 frames a facing).
bool Can_Choose_Step(const TEntity& who) { return who.Action != ACTION_DYING && who.FrameCount > 14; }

// A held actor (effect 5) stands in place instead of stepping. True when it
// was held.
bool Held_Instead(TEntity& who) {
    if (who.Effect[EFFECT_HELD] == 0) return false;
    who.Action = ACTION_HELD;
    return true;
}

// Opens a closed door on the tile at once: unlocks a locked one first. A
// door without its map object cannot be opened. True when it was opened.
bool Open_Door(int tile) {
    const std::shared_ptr<TTInfo> door = TTInfo::Get(tile);
    if (!door) return false;
    if (door->Lock != 0) Map_Object_Action(Unlock_Action, tile, door);
    Map_Object_Action(Open_Door_Action, tile, door);
    return true;
}

// The free test of a random step and of the step out of the fire: no
// creature, no reservation, no wall or player, no water for a walker;
// burning counts only when asked.
bool Free_For_Wander(const TEntity& who, int tile, bool fire_blocks) {
    const TTile* cell = Get_Tile(tile);
    if (!cell) return false;
    if (fire_blocks && Bit_Test(cell->Flag, Flag_Burning) != 0) return false;
    if (Bit_Test(cell->Flag, Flag_Creature) != 0 || Bit_Test(cell->Flag, Flag_Reserved) != 0) return false;
    if (cell->Barrier == Barrier_Solid || cell->Barrier == Barrier_Player) return false;
    return who.IsFlying != 0 || cell->Barrier != Barrier_Water;
}

// Up to ten random directions; the first free one is taken.
int Wander(TEntity& who, bool fire_blocks) {
    for (int i = 0; i < Random_Tries; ++i) {
        const int d = Rand(1, 8);
        if (Free_For_Wander(who, who.AreaTile[At(d)], fire_blocks)) return who.Clear_To_Walk(d);
    }
    return 0;
}

}  // namespace

int TEntity::UpdateZones() {
    // Neighbor_Tile answers Off_Map for a neighbour off the map, and for one
    // across a row's end (column -1 or 100), which no step may reach.
    for (int direction = 0; direction < Entity_Area_Tiles; ++direction)
        AreaTile[At(direction)] = direction == 0 ? Tile : Neighbor_Tile(Tile, direction);
    return 0;
}

int TEntity::Clear_To_Walk(int direction) {
    if (direction < 1 || direction > 8) return 0;
    const int to = AreaTile[At(direction)];
    TTile* destination = Get_Tile(to);
    if (!destination) return 0;
    Travel_Dir = direction;
    Facing = direction;
    RevDir = Opposite_Direction(direction);
    ToX = Tile_Column(to);
    ToY = Tile_Row(to);
    Bit_Set(destination->Flag, Flag_Reserved);
    Action = ACTION_WALK;
    const TTile* own = Get_Tile(Tile);
    if ((own && own->Base < Water_Base) || IsFlying != 0)
        Play_Sound_At(SND_WALK, Tile);
    else if (own)
        Spawn_Effect("Footsplash", Tile, -1);
    return 0;
}

int TEntity::FindPath(int tile) {
    if (!Can_Choose_Step(*this)) return 0;
    const int behind = Neighbor_Tile(Tile, RevDir >= 1 && RevDir <= 8 ? RevDir : 0);
    int best = 1000;
    int chosen = 0;
    for (int d = 1; d <= 8; ++d) {
        const int n = Neighbor_Tile(Tile, d);
        const TTile* cell = Get_Tile(n);
        if (!cell || cell->Flag >= Flag_Any_From_3) continue;
        if (IsFlying == 0) {
            // Every closed door around is opened on the way, taken or not.
            const bool door = cell->Tile_Code == Code_Door && OpenDoors == 1;
            if (cell->Barrier != Barrier_Free && !(door && Open_Door(n))) continue;
        } else if (cell->Barrier == Barrier_Solid || cell->Barrier == Barrier_Player) {
            continue;
        }
        const int score = Tile_Distance(n, tile) -
                          static_cast<int>(Reverse_Bias * static_cast<float>(Tile_Distance(n, behind)));
        if (score < best) {
            best = score;
            chosen = d;
        }
    }
    if (chosen == 0) return 0;
    // The chosen neighbour is this one's (the same table as UpdateZones).
    AreaTile[At(chosen)] = Neighbor_Tile(Tile, chosen);
    return Clear_To_Walk(chosen);
}

int TEntity::MoveTowards(int tile) {
    if (!Can_Choose_Step(*this) || Held_Instead(*this)) return 0;
    const int straight = Direction_Toward(Tile, tile);
    if (const TTile* cell = Get_Tile(AreaTile[At(straight)]);
        cell && cell->Barrier == Barrier_Free && cell->Flag < Flag_Any_From_3)
        return Clear_To_Walk(straight);
    int best = 600;
    int chosen = 0;
    for (int d = 1; d <= 8; ++d) {
        if (d == RevDir) continue;
        const TTile* cell = Get_Tile(AreaTile[At(d)]);
        if (!cell || cell->Flag >= Flag_Any_From_3) continue;
        const bool open = IsFlying == 0 ? cell->Barrier == Barrier_Free
                                        : cell->Barrier != Barrier_Solid && cell->Barrier != Barrier_Player;
        if (!open) continue;
        const int distance = Tile_Distance(AreaTile[At(d)], tile);
        if (distance < best) {
            best = distance;
            chosen = d;
        }
    }
    return chosen != 0 ? Clear_To_Walk(chosen) : 0;
}

int TEntity::MoveAway(int tile) {
    if (!Can_Choose_Step(*this) || Held_Instead(*this)) return 0;
    const int away = Opposite_Direction(Direction_Toward(Tile, tile));
    const int straight = AreaTile[At(away)];
    const TTile* cell = Get_Tile(straight);
    if (cell && cell->Barrier == Barrier_Free && cell->Flag < Flag_Any_From_4) {
        const int column = Tile_Column(straight);
        const int row = Tile_Row(straight);
        if (column < Margin_Low || column > Margin_Column_High || row < Margin_Low || row > Margin_Row_High) return 0;
        return Clear_To_Walk(away);
    }
    if (cell && cell->Tile_Code == Code_Door && cell->Barrier != Barrier_Free && OpenDoors == 1) Open_Door(straight);
    int best = 0;
    int chosen = 0;
    for (int d = 1; d <= 8; ++d) {
        const TTile* n = Get_Tile(AreaTile[At(d)]);
        if (!n || n->Flag >= Flag_Any_From_4) continue;
        const bool open = IsFlying == 0 ? n->Barrier == Barrier_Free : n->Barrier != Barrier_Solid;
        if (!open) continue;
        const int distance = Tile_Distance(AreaTile[At(d)], tile);
        if (distance > best) {
            best = distance;
            chosen = d;
        }
    }
    return chosen != 0 ? Clear_To_Walk(chosen) : 0;
}

int TEntity::MoveRandom() {
    if (!Can_Choose_Step(*this) || Held_Instead(*this)) return 0;
    return Wander(*this, true);
}

int TEntity::Move_From_Fire() {
    if (!Can_Choose_Step(*this) || Held_Instead(*this)) return 0;
    if (Facing >= 1 && Facing <= 8 && Free_For_Wander(*this, AreaTile[At(Facing)], false))
        return Clear_To_Walk(Facing);
    return Wander(*this, false);
}
