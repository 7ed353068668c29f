#include "core/resources.h"

plat::FontPtr Font_Small;

plat::ImagePtr GFX_Items_Mastersheet;
plat::ImagePtr GFX_Magitem_Glow;
plat::ImagePtr GFX_Combcorn;
