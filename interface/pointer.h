#pragma once
// TPointer: the game's one mouse object, held in Pointer (interface/globals.h).
// Made once at start-up; UpdatePointer runs once per frame in whichever loop
// is current (the main loop or a modal screen's), so a press reads 1 in
// exactly one frame, in that loop.
//
// Files of this topic:
//   pointer.h / pointer.cpp   the object: images, keys, buttons, wheel,
//                             direction and the tile under the pointer
//   pointer_focus.cpp         the focus codes of the screen's regions
#include <array>

#include "platform/image.h"

// Focus codes (Focus): which region of the screen the pointer is over.
inline constexpr int FOCUS_NONE = 0;
inline constexpr int FOCUS_MAP = 1;
inline constexpr int FOCUS_LOG_UP = 2;    // older lines
inline constexpr int FOCUS_LOG_DOWN = 3;
inline constexpr int FOCUS_SPELL_BOOK = 4;
inline constexpr int FOCUS_CONTAINER = 5;
inline constexpr int FOCUS_ALCHEMY = 6;
inline constexpr int FOCUS_BACKPACK = 7;
inline constexpr int FOCUS_EQUIPMENT = 8;   // outside its slots
inline constexpr int FOCUS_SKILLS_UP = 9;   // character sheet's skill-list scroll
inline constexpr int FOCUS_SKILLS_DOWN = 10;
inline constexpr int FOCUS_SHEET = 11;
inline constexpr int FOCUS_HUD_FIRST = 12;  // 12..16 top row, 17..21 bottom row
inline constexpr int FOCUS_SIDE_PANEL = 24;
inline constexpr int FOCUS_TRAVEL_FIRST = 25;  // quick-travel rows 1..8 are 25..32
// 71..92: the item slot of that number (worn slots only while the equipment
// window is open; the belt always).

class TPointer {
public:
    virtual ~TPointer() = default;

    int Tile = 0;       // map tile under the pointer; Off_Map (core/grid.h) when
                        // that cell lies off the map; meaningful while Focus is 1
    int X = 0;          // position in screen pixels
    int Y = 0;
    int M1 = 0;         // left, right, middle: 0 up, 1 pressed in this update,
    int M2 = 0;         // 2 held (every later update while down)
    int M3 = 0;
    int Wheel = 0;      // -1 wheel went down, 1 up, 0 still
    int Z = 0;          // wheel position read in this update
    int LastWheel = 0;  // wheel position of the previous update
    int Focus = 0;      // focus code of the region under the pointer (above)
    int Angle = 0;      // direction 1..8 from the player's sprite toward the pointer
    std::array<int, 13> ScatterZone{};  // kept with the object, unused
    int PixX = 0;       // top-left corner of the tile diamond under the pointer,
    int PixY = 0;       // where the tile reticle is drawn
    // Pointer images 1..14: 1..8 the direction arrows (north clockwise),
    // 9 the plain arrow, 10..13 further shapes, 14 the tile reticle.
    std::array<plat::ImagePtr, 15> GFX{};

    // Makes a new pointer into Pointer (dropping any earlier one) and loads
    // its images (GFX_Path + name) with their hot spots.
    static void Create();
    // Forgets the input layer's pending clicks and sets M1, M2, M3 to 0; a
    // button still held reads as up until it is pressed again.
    virtual void ClearMouse();
    // One update: Sys->CntlKey and Sys->ForceAttack from the held keys,
    // position, wheel, buttons, Focus, Angle, and the tile under the
    // pointer with PixX, PixY. A left press made while left Control is held
    // drives M2 rather than M1, from its press until it is let go, whatever
    // Control does meanwhile; M2 is down while the right button or such a
    // press is. While the container or the alchemy window is open it also
    // clears Hover_Tile. Needs Sys.
    virtual void UpdatePointer();

private:
    // The button the left press under way acts as, chosen at its press.
    enum class Press_Role { None, Left, Right };
    Press_Role Left_Press = Press_Role::None;
};

// The focus code of screen point (x, y) from the screen's regions and the
// open windows; of overlapping regions the one tested later wins. Reads
// Sys->QTMenu (the quick-travel rows).
int Pointer_Focus_At(int x, int y);

// The direction 1..8 from the player's sprite, (286, 247) on the screen
// whatever the view's slide, toward screen point (x, y). The sectors match
// the flattened view: east and west 24 degrees wide, the diagonals 38,
// north and south 79.
int Pointer_Direction(int x, int y);
