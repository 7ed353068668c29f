#pragma once
// The game core's global state: what the start-up creates and every part
// of the game reads. Each block names its topic and the file that fills it.
#include <array>
#include <list>
#include <memory>

#include "core/fire_tile.h"
#include "core/grid.h"
#include "core/mouse_map.h"
#include "core/tile.h"
#include "core/tinfo.h"

// ---- Map cells, map objects and the view ------------------------------------
// Filled by the map loader; Map_Tile entries stay empty (nullptr) until the
// first map is loaded. Reach cells through Get_Tile (core/grid.h), which
// answers nullptr off the map.
extern std::array<std::shared_ptr<TTile>, Map_Size> Map_Tile;
extern std::list<std::shared_ptr<TTInfo>> TInfo_List;    // the map's objects
extern std::list<std::shared_ptr<TFire_Tile>> Fire_List;  // its burning tiles
// The pick mask; holds Diamond_Mouse_Map() until the start-up reads
// "iso_mousemap.png" into it.
extern TMouse_Map Mouse_Map;
// The view's origin: the player stands at column View_X + 8, row View_Y + 18.
extern int View_X;
extern int View_Y;
// ---- end of map cells, map objects and the view -----------------------------
