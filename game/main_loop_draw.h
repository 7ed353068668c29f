#pragma once
// The frame of a main-loop pass: the game screen, the item panel of the
// hovered slot, the highlight of what lies under the pointer, the Tab
// overlay, the pointer (or the held item), the ammunition count, the
// developer overlay, then Sys->Xflip.
#include <string>

class TTile;
namespace plat {
class Image;
}

// The pointer's kinds: images of Pointer->GFX but the held item's icon.
inline constexpr int POINTER_ARROW = 0;   // GFX[Angle], the direction to walk
inline constexpr int POINTER_PLAIN = 1;   // GFX[9]
inline constexpr int POINTER_TALK = 2;    // GFX[10]
inline constexpr int POINTER_ITEM = 3;    // the held item's icon
inline constexpr int POINTER_MELEE = 4;   // GFX[12]
inline constexpr int POINTER_RANGED = 5;  // GFX[13]

// Draws and presents the frame of a pass (hovered_slot: the item slot under
// the pointer, 0 none): the game screen, then Draw_Over_Game_Screen, then
// Sys->Xflip. Needs Sys, Player and Pointer.
void Draw_Main_Frame(int hovered_slot);
// What the pass draws over the game screen, from what the game screen has
// just picked under the pointer: the item panel of the hovered slot, the
// highlight of the object tile or the creature with the creature's target
// bar, the Tab overlay, the pointer, the ammunition count and the developer
// overlay (then the slow-motion wait).
void Draw_Over_Game_Screen(int hovered_slot);

// The pointer's kind from what lies under it, before the Tab overlay and
// the held item: an object tile gives the plain pointer (melee or ranged
// while the force-attack key is held); off the map view or with the
// backpack open, the plain pointer; a creature the talk pointer, the plain
// one while it is charmed, melee or ranged when it is hostile or the
// force-attack key is held; otherwise the walking arrow.
int Hover_Pointer_Kind();
// The kind drawn: the hover kind, then the plain pointer while Tab is held,
// then the held item's icon while an item is held.
int Choose_Pointer_Kind();

// The ammunition shown under the melee and ranged pointers: the quiver's
// quantity with a bow, the weapon's own with a throwing weapon, empty for
// any other weapon.
std::string Ammunition_Text();

// The Tab overlay's distance line for a grid distance in pixels: 1.67
// inches a pixel (single precision), in whole feet and the inches left,
// both truncated: "Distance: 7ft  2in" for 52.
std::string Tab_Distance_Text(int distance);

// The picture that highlights a tile's picked layer (2 ground decal, 3
// object, 4 object decal): the image, its frame and how far up it is drawn.
// No image for objects above 250 (the trees) or below 1 and for other
// layers.
struct THover_Highlight {
    const plat::Image* Image = nullptr;
    int Frame = 0;
    int Shift = 0;
};
THover_Highlight Hover_Highlight(int layer, const TTile& cell);
