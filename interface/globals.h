#pragma once
// The screens' global state: what lies under the pointer, the map view's
// animation counters and fog, the per-map overlay and fog images, the open
// windows, the pointer, the head-up display's glows and the particle lists.
// Each block names the file that keeps it. Globals that only one topic's
// files touch live in that topic's header: the player's gear layers
// (gear_overlays.h), the paralysis warning (hud.h), the merchant and the
// trade screen's images (merchant.h).
//
// Layer: the interface. It may include platform/, core/, rules/ and
// interface/, never game/.
#include <array>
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

// ---- The journal (interface/journal.h) --------------------------------------
// 1 while the journal is shown (Show_Journal), which lights its button.
extern int Journal_Open;
// ---- end of the journal ------------------------------------------------------

// ---- The pointer (interface/pointer.h) ---------------------------------------
// Made once at start-up by TPointer::Create and kept to the end.
extern std::unique_ptr<TPointer> Pointer;
// ---- end of the pointer ------------------------------------------------------

// ---- Head-up display glows (interface/hud.h) -----------------------------------
// The glow of each of the ten buttons: 1 to 5 the top row, 6 to 10 the
// bottom row (0, 11 and 12 unused). Any rule sets an element to 1 to make
// its button glow; the head-up display fades it by 0.004 a frame while it
// is drawn, so a glow lasts 250 drawn frames.
extern std::array<float, 13> HUD_Flash;
inline constexpr int HUD_FLASH_TORCH = 1;       // the torch count
inline constexpr int HUD_FLASH_BACKPACK = 2;    // also the gold
inline constexpr int HUD_FLASH_JOURNAL = 5;
inline constexpr int HUD_FLASH_SPELL_BOOK = 6;
inline constexpr int HUD_FLASH_LEVEL_UP = 8;
// Rotations in degrees of the two stars of every glow; each glow drawn
// turns them one degree more, so several glows turn them faster.
extern float Flash_Spin_A;
extern float Flash_Spin_B;
// ---- end of head-up display glows -------------------------------------------------

// ---- Particles (interface/screen_fx.h, interface/tile_effects.h) -------------
// Both live for the whole run. Screen particles are drawn by TSystem::Xflip;
// tile effects by the game screen at their tile's cell. Map changes empty
// FX_List.
extern std::list<TScreenFX> ScreenFX_List;
extern TTile_Effect_List FX_List;
// ---- end of particles ---------------------------------------------------------

// ---- Star field (interface/star_field.h) --------------------------------------
// Filled by TPointStar::Add behind the intro and the death screen, emptied
// by TPointStar::Kill when they end.
extern std::list<TPointStar> Star_List;

// ---- Title screens (interface/main_menu.h) -------------------------------------
// The quick start into a game; the main menu sets it back to 0 each time it
// opens.
extern int Quick_Start;

// ---- Camping ------------------------------------------------------------------------
// 1 while the player rests (the camp button lights up).
extern int Camping;
// ---- end of star field --------------------------------------------------------
