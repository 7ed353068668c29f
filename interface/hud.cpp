#include "interface/hud.h"

#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/paperdoll_window.h"
#include "interface/stats_window.h"
#include "platform/draw.h"
#include "platform/screen.h"

namespace {

// The open windows, later ones over earlier ones.
void Draw_Open_Windows() {
    if (Open_Inventory) Open_Inventory->Draw_Window();
    if (Open_Paperdoll) Open_Paperdoll->Draw_Window();
    if (Open_Stats) Open_Stats->Draw_Window();
    if (Open_Container) {
        Open_Container->Draw_Container();
        Hover_Tile = 0;
        Hover_Entity.reset();
    }
}

}  // namespace

void Draw_Hud_And_Panels() {
    plat::Set_Viewport(0, 0, plat::Screen_Width(), plat::Screen_Height());
    Draw_Open_Windows();
}
