#include "interface/game_screen.h"

#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "interface/hud.h"
#include "interface/pointer.h"
#include "interface/view_frame.h"
#include "platform/draw.h"
#include "platform/screen.h"
#include "rules/globals.h"
#include "rules/projectiles.h"

namespace {

// The fuels that, aimed with the force-attack key held, show the cells
// their flask will splash: 1 the pointer's tile and its diagonal
// neighbours, 2 also two rows up and down and one column left and right,
// 3 also the four tiles beyond those.
int Throw_Size() {
    const auto& weapon = Inventory[SLOT_WEAPON];
    if (!weapon) return 0;
    const std::string& name = weapon->Description;
    if (name == "Démon Oil I") return 1;
    if (name == "Démon Oil II") return 2;
    if (name == "Démon Oil III" || name == "Carburant d'incinérateur") return 3;
    return 0;
}

void Mark_Throw_Area(TView_Frame& f) {
    f.Throw_Count = 0;
    if (Sys->ForceAttack == 0 || !Tile_On_Map(f.Pointer_Tile)) return;
    const int size = Throw_Size();
    if (size == 0) return;
    const int column = Tile_Column(f.Pointer_Tile), row = Tile_Row(f.Pointer_Tile);
    auto add = [&](int tile) {
        if (tile != Off_Map) f.Throw_Area[static_cast<std::size_t>(f.Throw_Count++)] = tile;
    };
    add(f.Pointer_Tile);
    for (int direction : {2, 4, 6, 8}) add(Neighbor_Tile(f.Pointer_Tile, direction));
    if (size >= 2) {
        add(Tile_At(column, row - 2));
        add(Tile_At(column, row + 2));
        add(Tile_At(column - 1, row));
        add(Tile_At(column + 1, row));
    }
    if (size >= 3) {
        add(Tile_At(column - 1, row - 2));
        add(Tile_At(column + 1, row - 2));
        add(Tile_At(column - 1, row + 2));
        add(Tile_At(column + 1, row + 2));
    }
}

// The working window: the render window, widened by the step under way so
// that the incoming edge is drawn, and to the left while the backpack is open.
void Set_Working_Window(TView_Frame& f) {
    f.Xmin = Sys->RendXmin;
    f.Xmax = Sys->RendXmax;
    f.Ymin = Sys->RendYmin;
    f.Ymax = Sys->RendYmax;
    const int travel = Player ? Player->Travel_Dir : 0;
    if (travel == 1) f.Ymin -= 2;
    if (travel == 5) f.Ymax += 2;
    if ((View_Y & 1) == 0) {
        if (travel == 3) f.Xmin += 1;
        if (travel == 7) f.Xmax -= 1;
    } else {
        if (travel == 3) {
            f.Xmin += 2;
            f.Xmax += 1;
        }
        if (travel == 7) f.Xmin += 1;
    }
    if (Open_Inventory) f.Xmin -= 4;
}

// The view slides 140 pixels right while the backpack alone is open, and
// back to 0 when it closes; with the sheet or the equipment window also
// open it stays where it is.
void Slide_View() {
    if (Open_Inventory) {
        if (!Open_Stats && !Open_Paperdoll) {
            Sys->RendXOffset = 140 - Sys->Offset_Tick;
            const float tick = static_cast<float>(Sys->Offset_Tick);
            Sys->Offset_Tick = static_cast<int>(tick - tick * 0.2f);
        }
    } else {
        Sys->Offset_Tick = 140;
        if (Sys->RendXOffset > 0) {
            const float offset = static_cast<float>(Sys->RendXOffset);
            Sys->RendXOffset = static_cast<int>(offset - offset * 0.2f);
        }
    }
}

void Step_Animation_Counters() {
    if (Sys->TGTicks % 6 != 0) return;
    Torch_Frame = (Torch_Frame + 1) % 5;
    Water_Frame_Odd = (Water_Frame_Odd + 1) % 20;
    Water_Frame_Even = (Water_Frame_Even + 1) % 20;
    Fire_Frame = (Fire_Frame + 1) % 10;
}

void Draw_Player_Shadow() {
    if (!Player || Player->Action == ACTION_REST) return;
    // In the colour of the last ground cell drawn.
    plat::Draw_Image(GFX_Tileset_Base_Decals, static_cast<float>(260 + Sys->RendXOffset), 234.0f, 2);
}

}  // namespace

int Draw_Game_Screen() {
    TView_Frame f;
    f.Sx = Scroll_Pixels(Scroll_X);
    f.Sy = Scroll_Pixels(Scroll_Y);
    if (Pointer) {
        f.Pointer_Tile = Pointer->Tile;
        f.Pointer_X = Pointer->X;
        f.Pointer_Y = Pointer->Y;
    }
    Set_Working_Window(f);
    Hover_Tile = 0;
    Hover_Entity.reset();
    Slide_View();
    Mark_Throw_Area(f);
    // The missiles fly once per frame tick, however often it is drawn.
    Fly_Projectiles(Sys->TGTicks);

    Gather_Lights(f);
    Step_Animation_Counters();

    plat::Cls();
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(1);
    plat::Set_Color(255, 255, 255);
    plat::Set_Rotation(0);
    plat::Set_Scale(1, 1);
    // Lower detail: the map view is clipped to a smaller frame.
    if (Sys->GameOption[2] != 0) plat::Set_Viewport(52, 52, 446, 353);

    if (Overlay_Image) {
        if (Sys->Map_Outdoors != 0) Set_Colour(Sys->Map_Coloration);
        plat::Set_Scale(2, 2);
        plat::Draw_Image(Overlay_Image, Overlay_X, Overlay_Y, 0);
        plat::Set_Scale(1, 1);
    }

    Draw_Ground_Pass(f);
    Draw_Player_Shadow();
    Draw_Top_Fade(f);
    Draw_Object_Pass(f);
    Draw_Fog();
    Draw_Edge_Fades(f);
    Draw_Veil();

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    Draw_Hud_And_Panels();

    // Only the map view picks; a creature wins over an object.
    if (!Pointer || Pointer->Focus != FOCUS_MAP) {
        Hover_Tile = 0;
        Hover_Entity.reset();
    }
    if (Hover_Entity) Hover_Tile = 0;
    return 0;
}
