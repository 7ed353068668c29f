#pragma once
// The screens' global state: what lies under the pointer, the map view's
// animation counters and fog, the per-map overlay and fog images, the open
// windows and the pointer. Each block names the file that keeps it.
//
// Layer: the interface. It may include platform/, core/, rules/ and
// interface/, never game/.
#include <list>
#include <memory>

#include "interface/screen_fx.h"
#include "interface/star_field.h"
#include "interface/tile_effects.h"
#include "rules/entity.h"

class TPointer;
class TInventory;
class TStats;
class TPaperdoll;
class TContainer;
class TMixer;
class TSpell_Selector;

// ---- Under the pointer (Draw_Game_Screen, interface/game_screen.h) ----------
// Rebuilt by every frame; between frames they keep the last frame's values,
// which the main loop and the rules act on.
// Tile of the object or floor feature hit; 0 is "no tile" (so the map's
// corner tile 0, on its border, is never reported as hit).
extern int Hover_Tile;
extern int Hover_Tile_X;   // screen position of that tile's cell
extern int Hover_Tile_Y;
extern int Hover_Layer;    // 2 floor feature, 3 object, 4 object decal
extern TEntityPtr Hover_Entity;  // the creature hit, empty when none
// ---- end of under the pointer -----------------------------------------------

// ---- Map view animation and fog (Draw_Game_Screen) --------------------------
// Kept for the whole run; map changes never reset them.
extern int Torch_Frame;       // 0..4, flames and the target reticle
extern int Water_Frame_Odd;   // 0..19, water of odd tile numbers; starts at 0
extern int Water_Frame_Even;  // 0..19, water of even tile numbers; starts at 10
extern int Fire_Frame;        // 0..9, burning tiles
extern float Fog_X;           // drift of the fog layer (the walking code moves it too)
extern float Fog_Y;
// ---- end of map view animation and fog --------------------------------------

// ---- Open windows ------------------------------------------------------------
// A window object exists while its window is open: its Create stores it
// here and its Close empties it.
extern std::shared_ptr<TInventory> Open_Inventory;          // backpack
extern std::shared_ptr<TStats> Open_Stats;                  // character sheet
extern std::shared_ptr<TPaperdoll> Open_Paperdoll;          // equipment window
extern std::shared_ptr<TContainer> Open_Container;          // container window
extern std::shared_ptr<TMixer> Open_Mixer;                  // alchemy window
extern std::shared_ptr<TSpell_Selector> Open_Spell_Selector;  // spell book
// ---- end of open windows -----------------------------------------------------

// ---- The pointer (interface/pointer.h) ---------------------------------------
// Made once at start-up by TPointer::Create and kept to the end.
extern std::unique_ptr<TPointer> Pointer;
// ---- end of the pointer ------------------------------------------------------

// ---- Particles (interface/screen_fx.h, interface/tile_effects.h) -------------
// Both live for the whole run. Screen particles are drawn by TSystem::Xflip;
// tile effects by the game screen at their tile's cell. Map changes empty
// FX_List.
extern std::list<TScreenFX> ScreenFX_List;
extern std::list<Tfx> FX_List;
// ---- end of particles ---------------------------------------------------------

// ---- Star field (interface/star_field.h) --------------------------------------
// Filled by TPointStar::Add behind the intro and the death screen, emptied
// by TPointStar::Kill when they end.
extern std::list<TPointStar> Star_List;
// ---- end of star field --------------------------------------------------------
