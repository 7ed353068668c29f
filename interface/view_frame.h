#pragma once
// Inside the game screen: the view geometry and the state one frame's
// passes share (see game_screen.h).
#include <array>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/level.h"
#include "core/rgb.h"
#include "core/tile.h"
#include "platform/draw.h"

// A light source of this frame: a screen point and its colour.
struct TView_Light {
    int X = 0;
    int Y = 0;
    int R = 0;
    int G = 0;
    int B = 0;
};

inline constexpr int Max_View_Lights = 29;

struct TView_Frame {
    int Sx = 0;  // Scroll_X and Scroll_Y as whole pixels (rounded down,
    int Sy = 0;  // and one more down when negative: -2.0 gives -3)
    // The working window in view columns and rows.
    int Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    std::array<TView_Light, Max_View_Lights> Lights{};
    int Light_Count = 0;
    // Tiles drawn in the throw-area colour (none while not aiming a fuel).
    std::array<int, 13> Throw_Area{};
    int Throw_Count = 0;
    int Pointer_Tile = Off_Map;  // the pointer's state this frame
    int Pointer_X = -1;
    int Pointer_Y = -1;
    int Creature_Hits = 0;  // creatures counted under the pointer
    // The map's edges as seen this frame (screen lines) for the fades.
    bool Top_Seen = false, Left_Seen = false, Right_Seen = false, Bottom_Seen = false;
    int Top_Y = 0, Left_X = 0, Right_X = 0, Bottom_Y = 0;
};

// Whole pixels of a scroll offset: toward zero, then one less when negative.
inline int Scroll_Pixels(float scroll) {
    int s = static_cast<int>(scroll);
    if (scroll < 0) s -= 1;
    return s;
}

// The sideways shift of view row r: odd rows move 26 pixels, right when
// View_Y is even and left when it is odd.
inline int Row_Shift(int r) {
    if ((r & 1) == 0) return 0;
    return (View_Y & 1) == 0 ? 26 : -26;
}

// Top-left corner of the 52 x 26 diamond box of view cell (c, r).
inline int Cell_X(const TView_Frame& f, int c, int r) {
    return 52 * c - 156 + Sys->RendXOffset + f.Sx + Row_Shift(r);
}
inline int Cell_Y(const TView_Frame& f, int r) { return 13 * r + f.Sy; }

// The map tile of view cell (c, r); Off_Map when it lies off the map.
inline int Cell_Tile(int c, int r) {
    return Tile_At(static_cast<long long>(View_X) + c, static_cast<long long>(View_Y) + r);
}

// Makes a packed 0xRRGGBB colour (a cell's shader) the drawing colour.
inline void Set_Colour(int rgb) { plat::Set_Color(Red_Of(rgb), Green_Of(rgb), Blue_Of(rgb)); }

// The passes, in the frame's order (game_screen.cpp calls them).
void Gather_Lights(TView_Frame& f);                    // view_lighting.cpp
void Light_Cell(const TView_Frame& f, TTile& cell, int x, int y);
void Draw_Ground_Pass(TView_Frame& f);                 // ground_pass.cpp
void Draw_Top_Fade(const TView_Frame& f);              // view_fades.cpp
void Draw_Object_Pass(TView_Frame& f);                 // object_pass.cpp
void Draw_Fog();                                       // view_fades.cpp
void Draw_Edge_Fades(const TView_Frame& f);
void Draw_Veil();
void Update_Local_Sound(const TTile& cell, int column, int row);  // local_sounds.cpp
