#pragma once
// The fonts and images that the start-up loads once for the whole run
// (Load_Startup_Fonts, Load_Startup_Images). A reference stays empty when
// its file is missing; drawing an empty image draws nothing.
#include <array>
#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"

// Prefix of every interface and world image name.
extern std::string GFX_Path;

extern plat::FontPtr Font;        // "f1.ttf" 12 px: the log, windows, most text
extern plat::FontPtr Font_Small;  // "f1.ttf" 10 px
extern plat::FontPtr Font_HUD;    // "celtic.ttf" 12 px
extern plat::FontPtr Font_Title;  // "kelt.ttf" 18 px

extern plat::ImagePtr GFX_Tileset_Base;
extern plat::ImagePtr GFX_Tileset_Obj_A;
extern plat::ImagePtr GFX_Tileset_Obj_B;
extern plat::ImagePtr GFX_Tileset_Obj_C;
extern plat::ImagePtr GFX_Tileset_Base_Decals;
extern plat::ImagePtr GFX_Tileset_Obj_Decals;
extern plat::ImagePtr GFX_Trees;
extern plat::ImagePtr GFX_Grid;
extern plat::ImagePtr GFX_Water_Phase;
extern plat::ImagePtr GFX_Fire_Phase;
extern plat::ImagePtr GFX_Torch_Flame;
extern plat::ImagePtr GFX_Player;
extern plat::ImagePtr GFX_Items_Mastersheet;
extern plat::ImagePtr GFX_Magitem_Glow;
extern plat::ImagePtr GFX_Sunmoon;
extern plat::ImagePtr GFX_Combcorn;
extern plat::ImagePtr GFX_Phasedial;
extern plat::ImagePtr GFX_QT1;
extern plat::ImagePtr GFX_QT2;
extern plat::ImagePtr GFX_QT3;
extern std::array<plat::ImagePtr, 16> FX_Image;
extern plat::ImagePtr GFX_Menu_Bar;
extern plat::ImagePtr GFX_LevelUp;
extern plat::ImagePtr GFX_SOL1;
extern plat::ImagePtr GFX_SOL2;
extern plat::ImagePtr GFX_Compass_Tiles;
extern plat::PixmapPtr Mouse_Map_Pixmap;  // "iso_mousemap.png", read into Mouse_Map
extern plat::ImagePtr GFX_Bar_Colors;
extern plat::ImagePtr GFX_TinyNums;
extern plat::ImagePtr GFX_Player_Marker;
extern plat::ImagePtr GFX_Pixelpoint;
extern plat::ImagePtr GFX_Reticle;
extern plat::ImagePtr GFX_OL_Cloak;

// Loads the four fonts from the embedded TrueType files, smoothed.
void Load_Startup_Fonts();

// Loads every image of the start-up's table, in order, as GFX_Path + name,
// with its cells and handle, and fills Mouse_Map from the mouse map.
// Returns false when "bar_colors.png" could not be loaded (the start-up
// then ends the program): the test comes after the reticle, so the images
// up to "reticle.png" are loaded and the ones after it are not.
bool Load_Startup_Images();
