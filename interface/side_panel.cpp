// The side panel below the buttons: the automap with the player's dot (and,
// for a skilled map maker, the creatures near the view), or the
// quick-travel list.
#include "core/automap.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/resources.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "interface/hud_parts.h"
#include "interface/pointer.h"
#include "rules/entity.h"

namespace {

constexpr int SKILL_CARTOGRAPHY = 7;
constexpr int Creature_Dots_Above = 15;  // the cartography that shows creatures
constexpr int FLAG_CREATURE = 4;         // TTile::Flag: a creature stands on it

constexpr int Panel_X = 586;
constexpr int Panel_Y = 76;
constexpr int Destinations = 8;

// A map cell's dot on the automap: two pixels a column, one a row, odd
// rows one pixel to the right.
void Draw_Dot(int column, int row) {
    plat::Draw_Image(GFX_Player_Marker, static_cast<float>(Panel_X + 2 * column + (row & 1)),
                     static_cast<float>(Panel_Y - 1 + row));
}

void Draw_Automap(const TEntity& player) {
    const int cartography = player.NET_SKILL[SKILL_CARTOGRAPHY];
    if (cartography <= 0) return;  // the panel's background alone
    plat::Draw_Image(Automap_Image.get(), Panel_X, Panel_Y);
    Draw_Dot(player.X, player.Y);
    if (cartography <= Creature_Dots_Above) return;
    plat::Set_Color(255, 0, 0);
    for (int row = View_Y + Sys->RendYmin; row <= View_Y + Sys->RendYmax - 2; ++row) {
        for (int column = View_X + Sys->RendXmin; column <= View_X + Sys->RendXmax; ++column) {
            const TTile* cell = Get_Tile(Tile_At(column, row));  // none off the map
            if (cell && Bit_Test(cell->Flag, FLAG_CREATURE) != 0) Draw_Dot(column, row);
        }
    }
    plat::Set_Color(255, 255, 255);
}

void Draw_Travel_List() {
    plat::Draw_Image(GFX_QT1, Panel_X, Panel_Y);
    for (int k = 1; k <= Destinations; ++k) {
        if (Bit_Test(Sys->QuickTravel, k) == 0) continue;
        const float y = static_cast<float>(78 + 22 * k);
        plat::Draw_Image(GFX_QT2, Panel_X, y, k - 1);
        if (Pointer && Pointer->Focus == FOCUS_TRAVEL_FIRST + k - 1) plat::Draw_Image(GFX_QT3, Panel_X, y, k - 1);
    }
}

}  // namespace

void Draw_Side_Panel(const TEntity& player) {
    plat::Set_Color(255, 255, 255);
    if (Sys->QTMenu == 0)
        Draw_Automap(player);
    else
        Draw_Travel_List();
}
