/*
 * Holds the storage and starting values of the screens' globals declared in interface/globals.h.
 * Everything starts at zero, empty or null except Water_Frame_Even. Nothing here changes them; the
 * frame, the windows and the rules write them later.
 */
#include "interface/globals.h"

#include "interface/container_window.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"

// ---- Under the pointer --------------------------------------------------------
int Hover_Tile = 0;
int Hover_Tile_X = 0;
int Hover_Tile_Y = 0;
int Hover_Layer = 0;
// Empty until the first frame picks a creature, so nothing counts as hovered before the game
// screen is drawn.
TEntityPtr Hover_Entity;

// ---- Map view animation and fog -------------------------------------------------
int Torch_Frame = 0;
int Water_Frame_Odd = 0;
// Starting ten frames into the twenty-frame cycle keeps even-numbered water tiles half a cycle
// away from odd ones. Both counters step together every sixth tick, so the gap never closes.
int Water_Frame_Even = 10;
int Fire_Frame = 0;
float Fog_X = 0;
float Fog_Y = 0;

// ---- Open windows ---------------------------------------------------------------
std::shared_ptr<TInventory> Open_Inventory;
std::shared_ptr<TStats> Open_Stats;
std::shared_ptr<TPaperdoll> Open_Paperdoll;
std::shared_ptr<TContainer> Open_Container;
std::shared_ptr<TMixer> Open_Mixer;
std::shared_ptr<TSpell_Selector> Open_Spell_Selector;

// ---- The journal ---------------------------------------------------------------------
int Journal_Open = 0;

// ---- The pointer ----------------------------------------------------------------
std::unique_ptr<TPointer> Pointer;

// ---- Head-up display glows ----------------------------------------------------------
std::array<float, 13> HUD_Flash{};
// Both spins start at 0 degrees and only grow while glows are drawn.
float Flash_Spin_A = 0;
float Flash_Spin_B = 0;

// ---- Particles --------------------------------------------------------------------
std::list<TScreenFX> ScreenFX_List;
TTile_Effect_List FX_List;

// ---- Star field -------------------------------------------------------------------
std::list<TPointStar> Star_List;
int Quick_Start = 0;

// ---- Camping ------------------------------------------------------------------------
int Camping = 0;
