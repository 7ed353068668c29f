// The day cycle: outdoor maps darken at dusk and brighten at dawn; wall
// torches are lit at nightfall.
#include "rules/map_objects.h"
#include "core/sound_engine.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/rgb.h"

namespace {

constexpr int Dusk = 700;        // minute of the day the fade to night begins
constexpr int Night = 800;
constexpr int Dawn = 1340;       // the fade back to the day colour begins
constexpr int Fade_Minutes = 100;
constexpr int Night_R = 0, Night_G = 25, Night_B = 50;
constexpr int Dusk_Ambience = 751;   // the ambience switches to its night loop
constexpr int Dawn_Ambience = 1391;  // and back
constexpr int Torches_Lit = 760;

constexpr int TILE_WALL_TORCH = 13;

// From one colour component toward another, t minutes into a fade.
int Fade(int from, int to, int t) {
    return static_cast<int>(from + t * static_cast<double>(to - from) / Fade_Minutes);
}

void Light_Wall_Torches() {
    for (const auto& object : TInfo_List) {
        const TTile* cell = Get_Tile(object->Tile);
        if (cell && cell->Tile_Code == TILE_WALL_TORCH && object->Value == 1)
            Map_Object_Action(MAP_TORCH_LIT, object->Tile, nullptr);
    }
}

}  // namespace

void TSystem::Update_Map_Color() {
    if (Map_Outdoors == 0) {
        Map_Coloration = Map_Color;
        return;
    }
    const int r = Red_Of(Map_Color);
    const int g = Green_Of(Map_Color);
    const int b = Blue_Of(Map_Color);
    if (Cycle < Dusk) {
        Map_Coloration = Rgb_Of(r, g, b);
    } else if (Cycle < Night) {
        const int t = Cycle - Dusk;
        Map_Coloration = Rgb_Of(Fade(r, Night_R, t), Fade(g, Night_G, t), Fade(b, Night_B, t));
        if (Cycle == Dusk_Ambience) Load_Atmosphere();
    } else if (Cycle < Dawn) {
        Map_Coloration = Rgb_Of(Night_R, Night_G, Night_B);
    } else {
        const int t = Cycle - Dawn;
        Map_Coloration = Rgb_Of(Fade(Night_R, r, t), Fade(Night_G, g, t), Fade(Night_B, b, t));
        if (Cycle == Dawn_Ambience) Load_Atmosphere();
    }
    if (Cycle == Torches_Lit) Light_Wall_Torches();
}
