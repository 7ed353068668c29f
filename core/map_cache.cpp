// Save_Map_Cache: the current map into "tmp/" as the player left it.
#include <cmath>

#include "core/automap.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/level.h"
#include "core/map_file.h"
#include "core/cache_files.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "rules/globals.h"

namespace {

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

TCreature_Record Record_Of(const TEntity& e) {
    TCreature_Record r;
    r.ID = e.ID;
    r.Column = e.X;
    r.Row = e.Y;
    r.Facing = e.Facing;
    r.Script = e.Script;
    r.Alignment = e.Alignment;
    r.Mobility = e.Mobility;
    r.Current_HP = e.Current_HP;
    r.Frame = e.Frame;
    r.HomeTile = e.HomeTile;
    return r;
}

}  // namespace

void Save_Map_Cache() {
    if (!plat::Is_Safe_Name(Map_File)) throw plat::StreamError("the map id '" + Map_File + "' is not a file name");
    if (!Player) throw plat::StreamError("no game to cache");
    for (const auto& cell : Map_Tile)
        if (!cell) throw plat::StreamError("no map to cache");

    // Barriers 2 to 4 mark who stands where right now; a cached map holds
    // none. The player's cell takes its own barrier back (a footbridge stays
    // one).
    Release_Player_Tile(Player->Tile);
    for (const auto& cell : Map_Tile)
        if (cell->Barrier >= 2 && cell->Barrier <= 4) cell->Barrier = 0;

    // The three files describe one map: none replaces its old copy unless
    // all three were written.
    const TMap_Header header = Current_Header();
    Write_Files_Whole({
        {Cache_Map_Path(Map_File, ".opq"), Write_Automap},
        {Cache_Map_Path(Map_File, ".ent"),
         [](plat::Stream& out) {
             for (const TEntityPtr& e : Entity_List) Write_Creature_Record(out, Record_Of(*e), false);
         }},
        {Cache_Map_Path(Map_File, ".map"),
         [&header](plat::Stream& out) {
             Write_Map_Header(out, header);
             for (const auto& cell : Map_Tile) Write_Map_Cell(out, *cell);
             for (const auto& object : TInfo_List)
                 if (object) Write_Map_Object(out, *object, false);
         }},
    });
}
