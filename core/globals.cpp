#include "core/globals.h"

// ---- Map cells, map objects and the view ------------------------------------
std::array<std::shared_ptr<TTile>, Map_Size> Map_Tile;
std::list<std::shared_ptr<TTInfo>> TInfo_List;
std::list<std::shared_ptr<TFire_Tile>> Fire_List;
TMouse_Map Mouse_Map = Diamond_Mouse_Map();
int View_X = 0;
int View_Y = 0;
// ---- end of map cells, map objects and the view -----------------------------
