/*
 * Draws the head-up display over the map view each frame. It first resets blend, colour, alpha,
 * rotation and scale, then draws the compass, the panels, the day dial, the belt and the buttons.
 * The player's bars, texts and warnings follow only while a Player exists, then the message log,
 * the side panel and the open windows in a fixed order. Colour and alpha are set back to white and
 * 1 for whatever the caller draws next.
 */
#include "interface/hud.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/hud_parts.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "interface/paperdoll_window.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"
#include "platform/draw.h"
#include "platform/screen.h"
#include "rules/globals.h"

namespace {

struct TPlace {
    int X, Y;
};

// The compass marks around the map view, north first, clockwise.
constexpr std::array<TPlace, 8> Compass_Marks{{
    {274, -1}, {551, -1}, {551, 220}, {551, 439}, {274, 439}, {-1, 439}, {-1, 220}, {-1, -1}}};

void Draw_Compass() {
    if (Sys->GameOption[3] == 0) return;
    for (std::size_t k = 0; k < Compass_Marks.size(); ++k)
        plat::Draw_Image(GFX_Compass_Tiles, static_cast<float>(Compass_Marks[k].X),
                         static_cast<float>(Compass_Marks[k].Y), static_cast<int>(k));
}

void Draw_Panels() {
    // The full-screen viewport undoes the smaller map frame set for lower detail (52, 52, 446,
    // 353), so the side and bottom panels are never clipped.
    plat::Set_Viewport(0, 0, plat::Screen_Width(), plat::Screen_Height());
    plat::Draw_Image(GFX_SOL1, 570, 0);
    plat::Draw_Image(GFX_SOL2, 0, 448);
}

// The sun and moon turn with the day, outdoors only.
void Draw_Day_Dial() {
    if (Sys->GameOption[4] == 0 || Sys->Map_Outdoors == 0) return;
    // Rotation is set back to 0 before the dial, so only the sun-and-moon image turns with
    // DayPhase.
    plat::Set_Rotation(Sys->DayPhase);
    plat::Draw_Image(GFX_Sunmoon, 285, -9);
    plat::Set_Rotation(0);
    plat::Draw_Image(GFX_Phasedial, 285, -7);
}

// The open windows, later ones over earlier ones.
void Draw_Windows(const TEntity* player) {
    if (Open_Inventory) Open_Inventory->Draw_Window();
    if (Sys->WINDOW_TRADE != 0 && player) Draw_Trade_Panels(*player);
    if (Open_Paperdoll) Open_Paperdoll->Draw_Window();
    if (Open_Stats) Open_Stats->Draw_Window();
    if (Open_Container) {
        Open_Container->Draw_Container();
        // An open container holds the map back from the pointer.
        Hover_Tile = 0;
        Hover_Entity.reset();
    }
    if (Open_Spell_Selector) Open_Spell_Selector->Draw_Window();
    if (Open_Mixer) Open_Mixer->Draw_Window();
}

}  // namespace

// Gives the absolute sine of an angle in degrees, so it repeats every 180 degrees and stays in 0
// to 1: Pulse(30) is 0.5, Pulse(90) is 1, Pulse(180) is 0.
float Pulse(long long degrees) {
    return static_cast<float>(std::fabs(std::sin(static_cast<double>(degrees) * std::numbers::pi / 180.0)));
}

void Draw_Hud_And_Panels() {
    // The player's own parts are left out while there is no player.
    const TEntityPtr player = Player;
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Set_Rotation(0);
    plat::Set_Scale(1, 1);

    Draw_Compass();
    Draw_Panels();
    Draw_Day_Dial();
    Draw_Belt();
    Draw_Buttons();
    Draw_Level_Up_Notice();
    if (player) {
        Draw_Torch_Count(*player);
        Draw_Readied_Spell(*player);
        Draw_Lit_Torch(*player);
        Draw_Bars(*player);
        Draw_Bar_Texts(*player);
        Draw_Paralysis_Warning(*player);
        Draw_Status_Lines(*player);
    }
    Draw_Message_Log();
    if (player) Draw_Side_Panel(*player);
    Draw_Windows(player.get());

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
}
