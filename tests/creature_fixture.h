#pragma once
// The combat world (combat_fixture.h) with creatures that walk and look
// around: a figure of 15 frames a facing, idle, facing north. The player
// stands at column 50, row 100 (an even row).
#include "combat_fixture.h"
#include "core/tile.h"
#include "core/tinfo.h"

class Creatures : public Combat {
protected:
    // Flag bits of a cell.
    static constexpr int kBurning = 1 << 3;
    static constexpr int kCreature = 1 << 4;
    static constexpr int kReserved = 1 << 7;

    static Combat_Spy_Ptr Walker(int tile, int id = 1, int species = 1) {
        Combat_Spy_Ptr who = Creature(tile, id);
        who->FrameCount = 15;
        who->Facing = 1;
        who->Species = species;
        who->SND_WALK = "cr_step";
        who->SND_ATTACK = "cr_yell";
        return who;
    }

    // A tile at an offset of columns and rows from another.
    static int Offset(int tile, int columns, int rows) { return tile + rows * 100 + columns; }

    // Every neighbour of the tile solid but those of the given directions.
    static void Wall_Around(int tile, std::initializer_list<int> open) {
        for (int d = 1; d <= 8; ++d) Cell(Neighbor_Tile(tile, d)).Barrier = 1;
        for (int d : open) Cell(Neighbor_Tile(tile, d)).Barrier = 0;
    }

    // A map object on a tile, in its first state (a door closed).
    static std::shared_ptr<TTInfo> Object(int tile, int code) {
        auto info = std::make_shared<TTInfo>();
        info->Tile = tile;
        info->State = 1;
        TInfo_List.push_back(info);
        Cell(tile).Tile_Code = code;
        return info;
    }

    static bool Walking_To(const TEntity& who, int direction) {
        return who.Action == ACTION_WALK && who.Travel_Dir == direction;
    }
};
