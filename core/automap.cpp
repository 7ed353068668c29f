// PENDING: the automap needs the drawing layer's pixmaps, PNG writing and
// images; until they are in the game these keep the map change working
// without a picture.
#include "core/automap.h"

#include "core/level.h"

std::shared_ptr<plat::Pixmap> Automap_Pixmap;
std::shared_ptr<plat::Image> Automap_Image;

void Load_Automap(const std::string&) {}
void Save_Automap(const std::string&) {}
void Update_Automap() { Place_Overlay(); }
