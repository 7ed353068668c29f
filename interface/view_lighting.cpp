// Lighting of the map view. Every frame each cell around the view takes
// the map's ambient colour (plus the extra-brightness option) as its
// BaseShader, and the first 29 cells that hold a light source become this
// frame's lights. Each drawn cell is then brightened by every light and by
// the player's own light; lights only ever brighten, each by at most its
// own colour, fading with the distance (the vertical difference doubled).
#include <algorithm>
#include <cmath>

#include "interface/view_frame.h"
#include "rules/globals.h"

namespace {

// The colour of a light source by the highest of its bits 0..3: fire and
// torch light, green, red, blue.
TView_Light Light_Colour(int bits) {
    constexpr int kColours[4][3] = {{155, 140, 130}, {0, 240, 50}, {220, 40, 0}, {0, 80, 240}};
    TView_Light light;
    for (int bit = 0; bit < 4; ++bit) {
        if ((bits & (1 << bit)) == 0) continue;
        light.R = kColours[bit][0];
        light.G = kColours[bit][1];
        light.B = kColours[bit][2];
    }
    return light;
}

int Distance(int dx, int dy) {
    const double ax = std::abs(dx), ay = 2.0 * std::abs(dy);
    return static_cast<int>(std::sqrt(ax * ax + ay * ay));
}

// What a light of strength `strength` still gives at distance d.
int Faded(int strength, int d, float falloff) {
    return static_cast<int>(static_cast<float>(strength) - static_cast<float>(d) * falloff);
}

}  // namespace

void Gather_Lights(TView_Frame& f) {
    const int extra = Sys->GameOption[9];
    const int ambient = Rgb_Of(std::min(Red_Of(Sys->Map_Coloration) + extra, 255),
                               std::min(Green_Of(Sys->Map_Coloration) + extra, 255),
                               std::min(Blue_Of(Sys->Map_Coloration) + extra, 255));
    f.Light_Count = 0;
    for (int r = Sys->RendYmin - 2; r <= Sys->RendYmax + 2; ++r) {
        for (int c = Sys->RendXmin - 3; c <= Sys->RendXmax + 3; ++c) {
            TTile* cell = Get_Tile(Cell_Tile(c, r));
            if (cell == nullptr) continue;
            cell->BaseShader = ambient;
            if (cell->Light == 0 || f.Light_Count >= Max_View_Lights) continue;
            TView_Light light = Light_Colour(cell->Light);
            // Placed with the scroll's fraction (the cells use whole pixels).
            light.X = static_cast<int>(static_cast<float>(52 * c + Row_Shift(r) + Sys->RendXOffset) + Scroll_X -
                                       156.0f);
            light.Y = 13 * r + f.Sy;
            f.Lights[static_cast<std::size_t>(f.Light_Count++)] = light;
        }
    }
}

void Light_Cell(const TView_Frame& f, TTile& cell, int x, int y) {
    int r = Red_Of(cell.BaseShader), g = Green_Of(cell.BaseShader), b = Blue_Of(cell.BaseShader);
    for (int i = 0; i < f.Light_Count; ++i) {
        const TView_Light& light = f.Lights[static_cast<std::size_t>(i)];
        const int d = Distance(x - light.X, y - light.Y);
        r = std::max(Faded(light.R, d, 0.78f), r);
        g = std::max(Faded(light.G, d, 0.78f), g);
        b = std::max(Faded(light.B, d, 0.78f), b);
    }
    cell.BaseShader = Rgb_Of(r, g, b);
    if (Player) {
        const int d = Distance(x - 260 - Sys->RendXOffset, y - 234);
        r = std::max(Faded(Player->LightR, d, Player->Light_Falloff), r);
        g = std::max(Faded(Player->LightG, d, Player->Light_Falloff), g);
        b = std::max(Faded(Player->LightB, d, Player->Light_Falloff), b);
    }
    cell.Shader = Rgb_Of(std::min(r, 255), std::min(g, 255), std::min(b, 255));
}
