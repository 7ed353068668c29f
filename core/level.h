#pragma once
// The current map as a whole: its id and header values, how the next map is
// entered, the level change (Load_Map) and writing the map to the cache
// (Save_Map_Cache). The cells and objects themselves are Map_Tile and
// TInfo_List (core/globals.h), the creatures Entity_List (rules/globals.h).
//
// Files of this topic:
//   level.h / level_globals.cpp   the globals below
//   map_file.h / map_file.cpp     the ".map" and ".ent" layouts, read and written
//   map_cache.cpp                 Save_Map_Cache
//   level_change.cpp              Load_Map
//   automap.h / automap.cpp       the automap picture (".opq") and Update_Automap
#include <memory>
#include <string>

namespace plat {
class Image;
}

// ---- The current map's header --------------------------------------------------
extern std::string Map_File;   // the map id, the stem of its files ("35")
extern std::string Map_Name;   // the name shown to the player
// Ids of the maps beyond the north, east, south and west edges; "" none.
extern std::string Map_North;
extern std::string Map_East;
extern std::string Map_South;
extern std::string Map_West;
extern std::string Map_Overlay;  // overlay image name; "" or " --- " none
// Where the overlay's top-left corner lies on the map, in pixels.
extern float Overlay_Origin_X;
extern float Overlay_Origin_Y;
// The overlay's screen position for the current view (Place_Overlay); the
// walking code slides it with the view.
extern float Overlay_X;
extern float Overlay_Y;
// The map's pictures, loaded by the level change and drawn by the game
// screen: the overlay (GFX_Path + Map_Overlay) and the fog layer
// ("ATMOS_Fog.png", when the header asks for fog). Empty when none.
extern std::shared_ptr<plat::Image> Overlay_Image;
extern std::shared_ptr<plat::Image> Fog_Image;
// The sub-cell offset of the whole view while the player steps, in pixels.
extern float Scroll_X;
extern float Scroll_Y;

// Counts the maps entered since start-up (Load_Map's successes): a rule that
// runs scripts can tell whether one of them changed the map under it.
extern int Maps_Entered;

// ---- Entering the next map -----------------------------------------------------
// Set by whoever changes the level, read by Load_Map and then back to 0:
// -1 the player left by the north edge, -2 east, -3 south, -4 west; 0 the
// position stored in the map; a positive value is the tile to stand on.
extern int Entry_Point;

inline constexpr int Entry_North = -1;
inline constexpr int Entry_East = -2;
inline constexpr int Entry_South = -3;
inline constexpr int Entry_West = -4;

// ---- The player's cell ---------------------------------------------------------
// The cell the player stands on reads Barrier 4, from the moment he enters
// the map or steps onto it. Its own barrier (0 free, or 6 walkable) is kept
// aside, put back when he steps off it and written in its place when the
// map is cached (core/player_tile.cpp).
extern int Player_Tile_Barrier;
// Marks the tile as the player's: keeps its own barrier, sets Barrier 4.
void Occupy_Player_Tile(int tile);
// Puts back the own barrier of the tile when it reads 4; a tile that does not
// stays as it is.
void Release_Player_Tile(int tile);

// ---- Operations ----------------------------------------------------------------
// The level change. save_first is 1 when the player moves on inside the game
// (a map edge, an exit, quick travel, the travel spell, "map_port"): the map
// being left is written to the cache first. It is 0 for a new game, a
// loaded game, the script keyword "map" and the developer's map reset.
//
// Reads the next map from the cache ("tmp/" + id in Save_Dir), else from
// the pristine files ("data/" + id in the program's folder). Once the next
// map is found, whatever the road, an open container window closes as its
// own close does (an emptied bag leaves the map before it is cached).
// Returns true when the map was entered. On false nothing else of the
// current map changed and Entry_Point is 0 again: the id is not a safe file
// name, the map is found nowhere or its header or cells are damaged
// ("Critical error..." in the log), or the map being left could not be
// cached.
bool Load_Map(const std::string& id, int save_first);
// What the last refused level change wrote to the log ("" after a success),
// for a screen that must say why no map could be entered.
extern std::string Map_Load_Failure;

// Forgets what belongs to the current map: the player's and the creatures'
// attack targets, what the screens hold of it, the overlay and fog images,
// the creature sprite sheets, the cells (empty again), objects, creatures
// and fires, and the local sound loops that play (stopped and dropped);
// Sys->ConstWalk 0. Load_Map does it before entering the next map,
// Reset_Session when a game ends.
void Forget_Map();

// Writes the current map (automap, creatures, header, cells and objects) to
// the cache as "tmp/" + Map_File + ".opq", ".ent" and ".map". The file
// holds the player's cell with its own barrier (Player_Tile_Barrier) and
// every other cell whose Barrier is 2, 3 or 4 as 0; the map in memory keeps
// its barriers as they were. A creature in its dying action is written with
// hit points below 0 (at most -1), so that it comes back to finish its
// death (Load_Map); a dead one (Action 0) with no fewer than 0, so that it
// comes back a body. Each file is
// written beside its old copy, and the three are put in place only once all
// three are whole, so a failed write leaves the cache as it was. Throws plat::StreamError when a
// file cannot be written or Map_File is not a safe name.
void Save_Map_Cache();

// Recomputes Overlay_X and Overlay_Y from View_X, View_Y and the overlay
// origin.
void Place_Overlay();
