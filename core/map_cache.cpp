// Save_Map_Cache: the current map into "tmp/" as the player left it.
#include <algorithm>
#include <cmath>

#include "core/automap.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/level.h"
#include "core/map_file.h"
#include "core/cache_files.h"
#include "core/tile.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "rules/globals.h"

namespace {

constexpr int Barrier_Player = 4;

TMap_Header Current_Header() {
    TMap_Header h;
    h.Id = Map_File;
    h.Name = Map_Name;
    if (Sys) {
        h.Music = Sys->Music_Track_Name;
        h.Ambience = Sys->AtmosSound;
        h.Outdoors = Sys->Map_Outdoors;
        h.Color = Sys->Map_Color;
        h.Fog = Sys->Map_Fog;
    }
    h.Neighbour = {Map_North, Map_East, Map_South, Map_West};
    h.Overlay = Map_Overlay;
    h.Column = Player->X;
    h.Row = Player->Y;
    h.Overlay_Origin_X = static_cast<int>(std::trunc(Overlay_Origin_X));
    h.Overlay_Origin_Y = static_cast<int>(std::trunc(Overlay_Origin_Y));
    h.Player_Tile = Player->Tile;
    return h;
}

// The hit points a creature is cached with tell how it comes back: below 0
// it was still dying, and its death is carried out when the map is entered
// again; at 0 it is a body whose death is behind it (Death itself may cache
// the map, when its script takes the player elsewhere).
int Cached_HP(const TEntity& e) {
    if (e.Action == ACTION_DYING) return std::min(e.Current_HP, -1);
    if (e.Action == ACTION_NONE) return std::max(e.Current_HP, 0);
    return e.Current_HP;
}

TCreature_Record Record_Of(const TEntity& e) {
    TCreature_Record r;
    r.ID = e.ID;
    r.Column = e.X;
    r.Row = e.Y;
    r.Facing = e.Facing;
    r.Script = e.Script;
    r.Alignment = e.Alignment;
    r.Mobility = e.Mobility;
    r.Current_HP = Cached_HP(e);
    r.Frame = e.Frame;
    r.HomeTile = e.HomeTile;
    return r;
}

// The barrier a cell is written with: the player's cell its own, and the
// marks of who stands where (2 to 4) none.
int Cached_Barrier(const TTile& cell, bool players) {
    const int barrier = players && cell.Barrier == Barrier_Player ? Player_Tile_Barrier : cell.Barrier;
    return barrier >= 2 && barrier <= 4 ? 0 : barrier;
}

}  // namespace

void Save_Map_Cache() {
    if (!plat::Is_Safe_Name(Map_File)) throw plat::StreamError("the map id '" + Map_File + "' is not a file name");
    if (!Player) throw plat::StreamError("no game to cache");
    for (const auto& cell : Map_Tile)
        if (!cell) throw plat::StreamError("no map to cache");

    // Barriers 2 to 4 mark who stands where right now; a cached map holds
    // none, and the player's cell is written with its own barrier (a
    // footbridge stays one). The map in memory keeps its marks: the game
    // goes on after a save, and a creature must not step onto the player.

    // The three files describe one map: none replaces its old copy unless
    // all three were written.
    const TMap_Header header = Current_Header();
    const int player_tile = Player->Tile;
    Write_Files_Whole({
        {Cache_Map_Path(Map_File, ".opq"), Write_Automap},
        {Cache_Map_Path(Map_File, ".ent"),
         [](plat::Stream& out) {
             for (const TEntityPtr& e : Entity_List) Write_Creature_Record(out, Record_Of(*e), false);
         }},
        {Cache_Map_Path(Map_File, ".map"),
         [&header, player_tile](plat::Stream& out) {
             Write_Map_Header(out, header);
             for (std::size_t tile = 0; tile < Map_Tile.size(); ++tile) {
                 TTile cell = *Map_Tile[tile];
                 cell.Barrier = Cached_Barrier(cell, static_cast<int>(tile) == player_tile);
                 Write_Map_Cell(out, cell);
             }
             for (const auto& object : TInfo_List)
                 if (object) Write_Map_Object(out, *object, false);
         }},
    });
}
