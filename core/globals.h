#pragma once
// The game core's global state: what the start-up creates and every part
// of the game reads. Each block names its topic and the file that fills it.
#include <array>
#include <memory>
#include <string>
#include <vector>

class TItem;
class TSystem;

// ---- Game state ---------------------------------------------------------------
// The one game-state object, made by TSystem::Initialize (core/game_state.h).
extern std::unique_ptr<TSystem> Sys;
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
