#include "core/globals.h"

#include "core/item.h"
#include "core/sound_engine.h"

// ---- Items and start-up tables ----------------------------------------------
std::vector<std::shared_ptr<TItem>> Master_Item;
int Master_Item_Count = 0;

std::array<std::string, Effect_Count + 1> Effect_Name;
std::array<std::string, 25> Skill_Name;
std::array<std::string, 25> Skill_Name_Long;
std::array<std::string, 101> Quest_Text;
std::array<int, 101> Quest_XP{};
std::array<std::string, 8> Disease_Name;
std::array<std::string, 14> Disease_Text;
std::array<int, 15> Slot_Category{};
// ---- end of items and start-up tables ---------------------------------------

// ---- Map cells, map objects and the view ------------------------------------
std::array<std::shared_ptr<TTile>, Map_Size> Map_Tile;
std::list<std::shared_ptr<TTInfo>> TInfo_List;
std::list<std::shared_ptr<TFire_Tile>> Fire_List;
TMouse_Map Mouse_Map = Diamond_Mouse_Map();
int View_X = 0;
int View_Y = 0;
// ---- end of map cells, map objects and the view -----------------------------

// ---- Sound engine -------------------------------------------------------------
std::list<std::shared_ptr<TSoundElement>> Sound_Cache;
plat::SoundPtr Heartbeat_Sound;
plat::Channel Heartbeat_Channel;
std::array<plat::SoundPtr, 9> Footstep_Sound;
plat::Channel Footstep_Channel;
plat::SoundPtr Click_Sound;
plat::SoundPtr Notice_Sound;
plat::SoundPtr Hover_Sound;
// ---- end of sound engine ------------------------------------------------------

// ---- Creature sheet and sprite sheets -----------------------------------------
std::array<plat::ImagePtr, Entity_Image_Places> Entity_Image;
// ---- end of creature sheet and sprite sheets ----------------------------------
