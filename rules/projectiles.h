#pragma once
// Missiles in flight (arrows, thrown weapons, flasks, creature spit, spell
// bolts): TLinePlot records in LinePlot_List. An action's timeline launches
// one with TLinePlot::Create; it flies in screen pixels along a Bresenham
// line from the shooter's chest to the target tile, a number of line steps
// a frame, and when it reaches the end it sets its shooter's Proj_Impact to
// 1 (which the timeline resolves) and leaves the list.
//
// Every missile advances exactly once a frame tick (Fly_Projectiles, called
// by the game screen as it draws a frame), wherever it is; it is drawn,
// layered with the map, when the drawer reaches its CurrentTile. While over a tile
// it sets the tile's projectile flag (Flag bit 6) and, for a glowing
// missile, its light bit (1 green, 2 orange-red, 3 blue). A map change
// empties the list.
//
// Points are in the view's drawing space of the moment of the launch:
// x = (column - View_X - 3) x 52, y = (row - View_Y) x 13, odd rows shifted
// by 26 as the view shifts them.
#include <list>
#include <string>

#include "platform/image.h"
#include "rules/entity.h"

class TLinePlot {
public:
    int Glow = 0;         // 0, or the light bit 1..3 the missile lights under it
    int CurrentTile = 0;  // the tile the missile is over
    int Speed = 0;        // line steps per frame
    int Steep = 0;        // 1: x runs along the screen's vertical, y along its horizontal
    int DeltaX = 0;       // |difference| along the major axis
    int DeltaY = 0;       // |difference| along the minor axis
    int error = 0;        // the accumulated error, from 0
    int DeltaError = 0;   // the error's increment (DeltaY)
    int x = 0;            // the present point (major, minor axis)
    int y = 0;
    int XStep = 0;        // +1 or -1 along each axis
    int YStep = 0;
    int EndX = 0;         // the major-axis coordinate of the end point
    TEntityPtr OriginEnt; // the shooter
    float Angle = 0;      // drawing rotation in degrees, 0 up the screen, clockwise
    plat::ImagePtr GFXObj;  // the picture, its handle at its centre
    int Rotation = 0;     // degrees added to Angle every frame (spin)
    // The shooter's action and its start tick at the launch: an arriving
    // missile sets Proj_Impact only while that action still runs, so one
    // that arrives after its shooter's action ended has no effect.
    int Launch_Action = 0;
    int Launch_Point = 0;
    int Flown_Tick = -1;  // the frame tick of its last flight
    std::string Missile;  // the name it was launched with ("" for a creature's)

    // Launches a missile of `origin` toward a tile. Its look, speed, spin,
    // glow and launch sound come from the shooter's ID (5, 10, 15, 80, 83,
    // 84, 87), else from the missile name ("Démon", "Dard", "Flèch",
    // "Lance", "Froid", "Poison", "Flammes", "Fireball"); anything else
    // flies as a dart. Shooters 52 and 75 throw nothing: their Proj_Impact
    // is 1 at once, and so is that of a missile whose line has no length.
    // Returns 0.
    static int Create(const TEntityPtr& origin, int tile, const std::string& missile);
};

// The missiles in flight, in launch order.
extern std::list<TLinePlot> LinePlot_List;

// One frame's flight for every missile that has not flown in this frame
// tick yet: it moves on by its Speed steps; an arrived one tells its
// shooter and leaves the list, the others take the tile under their point,
// their projectile flag and glow, and turn by their Rotation. Needs Map_Tile
// and the view.
void Fly_Projectiles(int tick);
