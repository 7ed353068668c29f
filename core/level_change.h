#pragma once
// The two halves of the level change, for the loaders that must read a map
// completely before anything of the running game changes (Load_Map, and
// loading a saved game, which reads from its own staging folder).
#include <optional>
#include <string>
#include <vector>

#include "core/map_file.h"

// Where one map's files lie and which layout they have.
struct TMap_Source {
    std::string Map_Path;   // ".map"
    std::string Ent_Path;   // ".ent" (may be missing: no creatures)
    std::string Opq_Path;   // ".opq" (cache only; "" for a pristine map)
    bool Pristine = false;
};

// The cached copy of the map in folder (ending in "/") as a source.
TMap_Source Cached_Map_Source(const std::string& folder, const std::string& id);
// The map's cached copy in "tmp/" when it has one, else its pristine copy
// in "data/"; nothing when the id is not a safe file name or neither exists.
std::optional<TMap_Source> Find_Map_Source(const std::string& id);

// Reads the ".map" and ".ent" files of a source. Throws Map_File_Error when
// the ".map" cannot be read or its header or cells are damaged.
TMap_Data Read_Map_Source(const TMap_Source& source);

// Replaces the current map by data, read for the map id: forgets the old map, takes the header,
// places the player by Entry_Point (then 0) and marks his cell (Barrier 4),
// installs cells and objects, spawns the creatures (wounded ones heal half
// their loss when save_first is 1; one cached below 0 hit points finishes
// dying on the next frame, one at 0 is a body), loads the automap from opq_path ("" for the start picture), starts the
// map's sounds and logs the entry. A header whose own id is not a safe file
// name takes id instead. Returns what was dropped or set aside while reading
// and entering, for Report_Map_Problems. Needs Player and Sys.
std::vector<std::string> Enter_Map(const std::string& id, TMap_Data data, const std::string& opq_path,
                                   int save_first);

// Every cell of the current map takes the map's colouring
// (Sys->Map_Coloration) as its shade, as on entering it; the drawer lights
// the cells it draws from there. Needs Sys.
void Shade_Map_Cells();

// Writes each problem to the log in red: "Damaged map '" + id + "': " + problem.
void Report_Map_Problems(const std::string& id, const std::vector<std::string>& problems);
