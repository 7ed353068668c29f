// The player's step under way: the view scrolls a little every frame and,
// on the frame the step completes, the player arrives on the next tile:
// his cell, a look around, the ground underfoot, the end of the round and
// the map's edges (see rules/timelines.h).
#include <array>
#include <cstdlib>
#include <string>

#include "core/automap.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "platform/random.h"
#include "rules/globals.h"
#include "rules/script.h"
#include "rules/timeline_parts.h"
#include "rules/timelines.h"

namespace {

// One direction of the step: the scroll's signs (the view moves against
// the step: x by 2 s, y by s a frame), the bound that completes it, and the
// view's move (the column moves on diagonal steps only from rows of the
// given parity).
struct TStep_Scroll {
    int X_Sign;
    int Y_Sign;
    bool (*Complete)();
    int View_Rows;
    int View_Columns;
    int Column_Parity;  // 1 odd, 0 even, -1 the column always moves
};

constexpr std::array<TStep_Scroll, 9> kScroll{{
    {0, 0, [] { return false; }, 0, 0, -1},
    {0, 1, [] { return Scroll_Y >= 26; }, -2, 0, -1},    // north
    {-1, 1, [] { return Scroll_Y >= 13; }, -1, 1, 1},    // north-east
    {-1, 0, [] { return Scroll_X <= -52; }, 0, 1, -1},   // east
    {-1, -1, [] { return Scroll_X <= -26; }, 1, 1, 1},   // south-east
    {0, -1, [] { return Scroll_Y <= -26; }, 2, 0, -1},   // south
    {1, -1, [] { return Scroll_Y <= -13; }, 1, -1, 0},   // south-west
    {1, 0, [] { return Scroll_X >= 52; }, 0, -1, -1},    // west
    {1, 1, [] { return Scroll_Y >= 13; }, -1, -1, 0},    // north-west
}};

// The lit colour's average brightness: night vision alone sees the cell's
// ambient colour, any other light its lit colour.
int Brightness(const TEntity& player, const TTile& cell) {
    const int rgb = player.Light == (1 << LIGHT_NIGHT_VISION) ? cell.BaseShader : cell.Shader;
    return (((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3;
}

// Thorns underfoot scratch the player.
void Thorns(TEntity& player, const TTile& cell) {
    int low = 0, high = 0;
    if (cell.Obj == 95) low = 1, high = 2;
    if (cell.Obj == 96) low = 2, high = 3;
    if (low == 0) return;
    Add_Message("Une plante épineuse vous blesse ! ", LOG_RED);
    player.Trauma(plat::Rules_Random().Int(low, high), 0, 0);
}

// Across an edge that has a neighbour map. Each test reads the position the
// map change before it has set.
void Cross_Map_Edges(TEntity& player) {
    const auto cross = [](const std::string& next, int entry) {
        const std::string id = next;  // the map change rewrites the neighbours
        Entry_Point = entry;
        Load_Map(id, 1);
    };
    if (player.Y < 4 && !Map_North.empty()) cross(Map_North, Entry_North);
    if (player.Y > 196 && !Map_South.empty()) {
        if (Map_File == "52") Run_Script("narrative 52", player.Tile, 0, 1);
        if (Map_File == "51") Run_Script("narrative 51", player.Tile, 0, 1);
        cross(Map_South, Entry_South);
    }
    if (player.X < 2 && !Map_West.empty()) cross(Map_West, Entry_West);
    if (player.X > 98 && !Map_East.empty()) cross(Map_East, Entry_East);
}

void Arrive(TEntity& player) {
    Release_Player_Tile(player.Tile);
    player.X = View_X + 8;
    player.Y = View_Y + 18;
    player.Tile = player.X + player.Y * Map_Columns;
    player.UpdateZones();
    Occupy_Player_Tile(player.Tile);
    Scroll_X = 0;
    Scroll_Y = 0;
    player.Travel_Dir = 0;

    player.AreaCheck();
    if (player.SKILL[9] > 0) player.Check_HideInShadow();

    if (const TTile* cell = Get_Tile(player.Tile)) {
        player.Lum = Brightness(player, *cell);
        if (cell->Base_Decal == 53) Play_Sound("SFX_Disarm_Fail");
        if (cell->Base > 124 && !Left_Button_Down()) Spawn_Effect("Footsplash", player.Tile, -1);
        Thorns(player, *cell);
    }

    player.Action = ACTION_IDLE;
    End_Round();
    if (!Left_Button_Down() && Sys->ConstWalk == 0) player.Frame = 11;

    Cross_Map_Edges(player);
    if (player.NET_SKILL[7] > 0) Update_Automap();
}

}  // namespace

void Scroll_Player_Step() {
    TEntity& player = *Player;
    if (player.Travel_Dir < 1 || player.Travel_Dir > 8) return;
    const TStep_Scroll& row = kScroll[static_cast<std::size_t>(player.Travel_Dir)];
    const float dx = static_cast<float>(row.X_Sign) * 2.0f * Frame_Step;
    const float dy = static_cast<float>(row.Y_Sign) * Frame_Step;
    Scroll_X += dx;
    Scroll_Y += dy;
    Fog_X += dx;
    Fog_Y += dy;
    Overlay_X += dx * 0.5f;
    Overlay_Y += dy * 0.5f;
    if (!row.Complete()) return;

    const int parity = std::abs(View_Y) % 2;
    if (row.Column_Parity < 0 || row.Column_Parity == parity) View_X += row.View_Columns;
    View_Y += row.View_Rows;
    Arrive(player);
}
