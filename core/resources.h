#pragma once
// The fonts and images that the start-up loads once for the whole run. A
// reference stays empty until loaded; drawing an empty image draws nothing.
#include "platform/font.h"
#include "platform/image.h"

extern plat::FontPtr Font_Small;  // "f1.ttf" 10 px

extern plat::ImagePtr GFX_Items_Mastersheet;  // item icons, 42 x 42 cells, centre handle
extern plat::ImagePtr GFX_Magitem_Glow;       // glow under magic items' icons, centre handle
extern plat::ImagePtr GFX_Combcorn;           // the stack mark of stacking items
