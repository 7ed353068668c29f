/*
 * Holds the fonts and images used for the whole run and fills them at start-up. Each image is
 * described by an ImageEntry row in one of three tables. Load builds the path from GFX_Path, picks
 * the animation or single-picture loader by cell width, sets the handle, and stores the result
 * through the row's target pointer. Load_Startup_Images walks the tables in order. Between the
 * first table and the bar colours, it copies the mouse-map pixmap into Mouse_Map. The fonts load
 * separately and take no part in that order.
 */
#include "core/resources.h"

#include "core/globals.h"
#include "core/mouse_map.h"

// Both Load and the mouse-map load prepend this, so changing it redirects every image name at
// once.
std::string GFX_Path = "pak::";

plat::FontPtr Font;
plat::FontPtr Font_Small;
plat::FontPtr Font_HUD;
plat::FontPtr Font_Title;

plat::ImagePtr GFX_Tileset_Base;
plat::ImagePtr GFX_Tileset_Obj_A;
plat::ImagePtr GFX_Tileset_Obj_B;
plat::ImagePtr GFX_Tileset_Obj_C;
plat::ImagePtr GFX_Tileset_Base_Decals;
plat::ImagePtr GFX_Tileset_Obj_Decals;
plat::ImagePtr GFX_Trees;
plat::ImagePtr GFX_Grid;
plat::ImagePtr GFX_Water_Phase;
plat::ImagePtr GFX_Fire_Phase;
plat::ImagePtr GFX_Torch_Flame;
plat::ImagePtr GFX_Player;
plat::ImagePtr GFX_Items_Mastersheet;
plat::ImagePtr GFX_Magitem_Glow;
plat::ImagePtr GFX_Sunmoon;
plat::ImagePtr GFX_Combcorn;
plat::ImagePtr GFX_Phasedial;
plat::ImagePtr GFX_QT1;
plat::ImagePtr GFX_QT2;
plat::ImagePtr GFX_QT3;
// Slots 0 to 15, each filled by the kBeforeMouseMap row that points at it.
std::array<plat::ImagePtr, 16> FX_Image;
plat::ImagePtr GFX_Menu_Bar;
plat::ImagePtr GFX_LevelUp;
plat::ImagePtr GFX_SOL1;
plat::ImagePtr GFX_SOL2;
plat::ImagePtr GFX_Compass_Tiles;
plat::PixmapPtr Mouse_Map_Pixmap;
plat::ImagePtr GFX_Bar_Colors;
plat::ImagePtr GFX_TinyNums;
plat::ImagePtr GFX_Player_Marker;
plat::ImagePtr GFX_Pixelpoint;
plat::ImagePtr GFX_Reticle;
plat::ImagePtr GFX_OL_Cloak;

namespace {

// How Load places an image's handle: TopLeft sets nothing, Centre centres it, and At uses hx, hy.
enum class Handle { TopLeft, Centre, At };

struct ImageEntry {
    // The global that receives the result; Load_Startup_Images also compares it with &GFX_Reticle
    // to find where it stops.
    plat::ImagePtr* target;
    const char* file;
    int cell_w = 0;  // 0: a single picture
    int cell_h = 0;
    int frames = 0;
    Handle handle = Handle::TopLeft;
    // Handle position in pixels, read only for At; the torch flame's 9, 30 is the bottom middle of
    // its 18 x 30 cell.
    float hx = 0, hy = 0;
};

// The images in the order the start-up loads them; the mouse map, a
// pixmap, comes between the compass tiles and the bar colours.
const ImageEntry kBeforeMouseMap[] = {
    {&GFX_Tileset_Base, "iso_tileset_base.png", 52, 26, 148},
    {&GFX_Tileset_Obj_A, "iso_tileset_obj_a.png", 52, 52, 96},
    {&GFX_Tileset_Obj_B, "iso_tileset_obj_b.png", 52, 78, 60},
    {&GFX_Tileset_Obj_C, "iso_tileset_obj_c.png", 52, 78, 60},
    {&GFX_Tileset_Base_Decals, "iso_tileset_base_decals.png", 52, 26, 192},
    {&GFX_Tileset_Obj_Decals, "iso_tileset_obj_decals.png", 52, 78, 60},
    {&GFX_Trees, "iso_trees.png", 52, 130, 5},
    {&GFX_Grid, "grid.png"},
    {&GFX_Water_Phase, "Water_Phase.png", 52, 26, 20},
    {&GFX_Fire_Phase, "Fire_Phase.png", 52, 52, 10},
    {&GFX_Torch_Flame, "Torch_Flame3.png", 18, 30, 10, Handle::At, 9, 30},
    {&GFX_Player, "player.png", 52, 52, 216, Handle::At, 0, 26},
    {&GFX_Items_Mastersheet, "items_mastersheet.png", 42, 42, 240, Handle::Centre},
    {&GFX_Magitem_Glow, "magitemglow.png", 0, 0, 0, Handle::Centre},
    {&GFX_Sunmoon, "sunmoon.png", 0, 0, 0, Handle::Centre},
    {&GFX_Combcorn, "combcorn.png"},
    {&GFX_Phasedial, "phasedial.png", 0, 0, 0, Handle::At, 47, 0},
    {&GFX_QT1, "QT1.png"},
    {&GFX_QT2, "QT2.png", 200, 22, 8},
    {&GFX_QT3, "QT3.png", 200, 22, 8},
    {&FX_Image[0], "pixelpoint.png"},
    {&FX_Image[1], "fx_element.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[2], "fx_element_smoke.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[3], "fx_gib.png"},
    {&FX_Image[4], "fx_blast.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[5], "fx_divine.png", 0, 0, 0, Handle::At, 26, 52},
    {&FX_Image[6], "gfx_red_star.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[7], "gfx_green_star.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[8], "gfx_blue_star.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[9], "menu_firefly.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[10], "bubble.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[11], "fx_entangle.png"},
    {&FX_Image[12], "fx_woodgib.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[13], "fx_snowflake.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[14], "gfx_white_star.png", 0, 0, 0, Handle::Centre},
    {&FX_Image[15], "gfx_item_flare.png", 0, 0, 0, Handle::Centre},
    {&GFX_Menu_Bar, "Menu_Bar.png", 40, 33, 20},
    {&GFX_LevelUp, "LevelUp.png"},
    {&GFX_SOL1, "SOL1.png"},
    {&GFX_SOL2, "SOL2.png"},
    {&GFX_Compass_Tiles, "CompassTiles.png", 20, 20, 8},
};

// Kept out of the tables because it is loaded alone, between the mouse map and kAfterBarColors,
// and its result is tested inside that later loop.
const ImageEntry kBarColors = {&GFX_Bar_Colors, "bar_colors.png", 88, 11, 10};

const ImageEntry kAfterBarColors[] = {
    {&GFX_TinyNums, "TinyNums.png", 5, 7, 10},
    {&GFX_Player_Marker, "Player_Marker.png"},
    {&GFX_Pixelpoint, "pixelpoint.png"},
    {&GFX_Reticle, "reticle.png", 52, 25, 5},
    {&GFX_OL_Cloak, "OL_Cloak.png", 52, 52, 216, Handle::At, 0, 26},
};

void Load(const ImageEntry& e) {
    const std::string url = GFX_Path + e.file;
    // A positive cell width picks the animation loader with the row's cell size and frame count; a
    // width of zero loads one picture.
    plat::ImagePtr image = e.cell_w > 0 ? plat::Load_Anim_Image(url, e.cell_w, e.cell_h, 0, e.frames)
                                        : plat::Load_Image(url);
    // When the loader gives nothing, no handle is set, and the empty result is still stored over
    // the target.
    if (image) {
        if (e.handle == Handle::Centre) image->Centre_Handle();
        if (e.handle == Handle::At) image->Set_Handle(e.hx, e.hy);
    }
    *e.target = std::move(image);
}

}  // namespace

void Load_Startup_Fonts() {
    Font = plat::Load_Font("incbin::incbin/f1.ttf", 12, true);
    Font_Small = plat::Load_Font("incbin::incbin/f1.ttf", 10, true);
    Font_HUD = plat::Load_Font("incbin::incbin/celtic.ttf", 12, true);
    Font_Title = plat::Load_Font("incbin::incbin/kelt.ttf", 18, true);
}

bool Load_Startup_Images() {
    for (const ImageEntry& e : kBeforeMouseMap) Load(e);

    // Loaded as a pixmap rather than an image because its pixels are copied out into Mouse_Map
    // below.
    Mouse_Map_Pixmap = plat::Load_Pixmap(GFX_Path + "iso_mousemap.png");
    // If the pixmap fails to load, Mouse_Map keeps whatever it held before.
    if (Mouse_Map_Pixmap) {
        TMouse_Map map;
        map.Width = Mouse_Map_Pixmap->Width();
        map.Height = Mouse_Map_Pixmap->Height();
        const auto pixels = Mouse_Map_Pixmap->Pixels();
        // The pixels are copied, so Mouse_Map does not depend on Mouse_Map_Pixmap staying alive.
        map.Pixels.assign(pixels.begin(), pixels.end());
        Mouse_Map = std::move(map);
    }

    Load(kBarColors);
    for (const ImageEntry& e : kAfterBarColors) {
        Load(e);
        // Compares the row's target pointer, not its file name, so moving the reticle row moves
        // the stopping point with it.
        if (e.target == &GFX_Reticle && !GFX_Bar_Colors) return false;
    }
    return true;
}
