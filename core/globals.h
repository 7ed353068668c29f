#pragma once
// The game core's global state: what the start-up creates and every part
// of the game reads. Each block names its topic and the file that fills it.
//
// Layer: the world model (core/ with rules/, one layer: the creature record
// is read by maps, saves and sounds, and its rules use the item sheet, the
// log and the sound engine). It may include platform/, core/ and rules/, and
// of interface/ only the headers listed in tools/check-layers.
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/fire_tile.h"
#include "core/grid.h"
#include "core/mouse_map.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/sound.h"

class TItem;
class TSoundElement;
class TSystem;

// ---- Game state ---------------------------------------------------------------
// The one game-state object, made by TSystem::Initialize (core/game_state.h).
extern std::unique_ptr<TSystem> Sys;
// The saved-games folder, ending in "/" (core/save_dir.h).
extern std::string Save_Dir;
// Moved on by every game begun (a new game, a load) and ended
// (Reset_Session). A screen or a rule that runs a loop of its own keeps the
// number it began with: when it has changed, the game the loop belonged to
// is gone (a death or a quit ran the main menu) and the loop ends at once.
extern int Game_Serial;
// ---- end of game state --------------------------------------------------------

// ---- Items and start-up tables ----------------------------------------------
// Master_Item is filled by Read_Master_Item_Sheet (core/item_sheet.h); the
// text tables by Fill_Start_Tables (core/tables.h). Tables are 1-based with
// element 0 left empty.

constexpr int Master_Item_Places = 405;
// Element 0 an empty item, 1 the sheet's header line, the items from 2 on;
// places after Master_Item_Count hold no item.
extern std::vector<std::shared_ptr<TItem>> Master_Item;
// The number of the last record filled.
extern int Master_Item_Count;

constexpr int Effect_Count = 26;  // the named effects 1 to 26
extern std::array<std::string, Effect_Count + 1> Effect_Name;
extern std::array<std::string, 25> Skill_Name;       // short names, skills 1 to 24
extern std::array<std::string, 25> Skill_Name_Long;  // the character editor's names
extern std::array<std::string, 101> Quest_Text;      // quests 1 to 100 (empty: no text)
extern std::array<int, 101> Quest_XP;                // experience paid on completion
extern std::array<std::string, 8> Disease_Name;      // ailments 1 to 7 (7 the curse)
extern std::array<std::string, 14> Disease_Text;     // 1 to 7; 8 to 13 stay empty
extern std::array<int, 15> Slot_Category;            // worn slot 70 + k takes category [k]
// ---- end of items and start-up tables ---------------------------------------

// ---- Map cells, map objects and the view ------------------------------------
// Filled by the map loader; Map_Tile entries stay empty (nullptr) until the
// first map is loaded. Reach cells through Get_Tile (core/grid.h), which
// answers nullptr off the map.
extern std::array<std::shared_ptr<TTile>, Map_Size> Map_Tile;
extern std::list<std::shared_ptr<TTInfo>> TInfo_List;    // the map's objects
extern std::list<std::shared_ptr<TFire_Tile>> Fire_List;  // its burning tiles
// The pick mask; holds Diamond_Mouse_Map() until the start-up reads
// "iso_mousemap.png" into it.
extern TMouse_Map Mouse_Map;
// The view's origin: the player stands at column View_X + 8, row View_Y + 18.
extern int View_X;
extern int View_Y;
// ---- end of map cells, map objects and the view -----------------------------

// ---- Sound engine -------------------------------------------------------------
// Filled by core/sound_effects.cpp: the cache on first use of each effect,
// the rest by Load_Startup_Sounds (core/sound_engine.h).
// Effects in the order of first use; nothing is ever removed.
extern std::list<std::shared_ptr<TSoundElement>> Sound_Cache;
// "sound/Heart.wav", looping, cued paused on its own channel.
extern plat::SoundPtr Heartbeat_Sound;
extern plat::Channel Heartbeat_Channel;
// Footsteps 0 to 8: hard, soft, dungeon and armour pairs; 6 stays empty.
extern std::array<plat::SoundPtr, 9> Footstep_Sound;
// The channel of the last footstep played (a new step replaces it).
extern plat::Channel Footstep_Channel;
extern plat::SoundPtr Click_Sound;   // "sound/MouseClick.wav"
extern plat::SoundPtr Notice_Sound;  // "sound/SFX_Notice.wav", the refusal
extern plat::SoundPtr Hover_Sound;   // "sound/SFX_Mouse_Hover.wav"
// ---- end of sound engine ------------------------------------------------------

// ---- Creature sheet and sprite sheets -----------------------------------------
// Spawn_Entity (core/creature_sheet.h) loads a kind's sprite sheet into
// Entity_Image[GFX] the first time a creature with that GFX is made; the
// level change drops places 1 to 99. Place 0 stays empty (GFX 0: no sheet).
constexpr int Entity_Image_Places = 100;
extern std::array<plat::ImagePtr, Entity_Image_Places> Entity_Image;
// ---- end of creature sheet and sprite sheets ----------------------------------
