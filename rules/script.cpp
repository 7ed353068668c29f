/*
 * Runs content scripts. Run_Script picks the text, splits it with Script_Tokens and walks the
 * tokens with a TScript_Run. Each key is looked up by binary search in a sorted table of keyword
 * functions, and each keyword consumes its own arguments from the run and may stop it. A
 * file-level Depth counter, raised by a guard for the whole call, caps how deeply scripts that run
 * scripts may nest.
 */
#include "rules/script.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/tinfo.h"
#include "rules/script_keywords.h"
#include "rules/script_run.h"

namespace {

using Keyword = void (*)(TScript_Run&);

// One table row: the lower-case name a script writes and the function that reads that keyword's
// arguments.
struct Keyword_Row {
    std::string_view Name;
    Keyword Run;
};

// Every keyword of the script language, in byte order of their names.
constexpr std::array<Keyword_Row, 84> kKeywords{{
    {"activate_qt", Kw_Activate_Qt},
    {"add_gold", Kw_Add_Gold},
    {"alert_npcs", Kw_Alert_Npcs},
    {"all_quests", Kw_All_Quests},
    {"areacheck", Kw_Areacheck},
    {"book", Kw_Book},
    {"cleric_dehex", Kw_Cleric_Dehex},
    {"cleric_heal", Kw_Cleric_Heal},
    {"close_door", Kw_Close_Door},
    {"close_port", Kw_Close_Port},
    {"commit_crime", Kw_Commit_Crime},
    {"cond_detected", Kw_Cond_Detected},
    {"cond_gold", Kw_Cond_Gold},
    {"cond_health", Kw_Cond_Health},
    {"cond_item", Kw_Cond_Item},
    {"cond_mana", Kw_Cond_Mana},
    {"cond_not_quest", Kw_Cond_Not_Quest},
    {"cond_quest", Kw_Cond_Quest},
    {"cond_special", Kw_Cond_Special},
    {"cond_spot", Kw_Cond_Spot},
    {"cond_state", Kw_Cond_State},
    {"condition", Kw_Condition},
    {"convert", Kw_Convert},
    {"convert_tile", Kw_Convert_Tile},
    {"cure_disease", Kw_Cure_Disease},
    {"cure_poison", Kw_Cure_Poison},
    {"curse", Kw_Curse},
    {"delay", Kw_Delay},
    {"destroy_obj", Kw_Destroy_Obj},
    {"destroy_script", Kw_Destroy_Script},
    {"det_keg", Kw_Det_Keg},
    {"disease", Kw_Disease},
    {"display", Kw_Display},
    {"drama", Kw_Drama},
    {"drop_ent", Kw_Drop_Ent},
    {"drop_item", Kw_Drop_Item},
    {"drop_loot", Kw_Drop_Loot},
    {"effect", Kw_Effect},
    {"full_restore", Kw_Full_Restore},
    {"gfx", Kw_Gfx},
    {"give_item", Kw_Give_Item},
    {"heal", Kw_Heal},
    {"init_trade", Kw_Init_Trade},
    {"kill_narrative", Kw_Kill_Narrative},
    {"kill_quest", Kw_Kill_Quest},
    {"learn", Kw_Learn},
    {"learn_book", Kw_Learn_Book},
    {"map", Kw_Map},
    {"map_port", Kw_Map_Port},
    {"message", Kw_Message},
    {"move_player", Kw_Move_Player},
    {"narrative", Kw_Narrative},
    {"no_crime", Kw_No_Crime},
    {"notebox", Kw_Notebox},
    {"npc_die", Kw_Npc_Die},
    {"npc_disp_change", Kw_Npc_Disp_Change},
    {"poison", Kw_Poison},
    {"port_to", Kw_Port_To},
    {"quest", Kw_Quest},
    {"quest_step", Kw_Quest_Step},
    {"remove", Kw_Remove},
    {"remove_barrier", Kw_Remove_Barrier},
    {"remove_gold", Kw_Remove_Gold},
    {"remove_item", Kw_Remove_Item},
    {"remove_npc", Kw_Remove_Npc},
    {"rename_item", Kw_Rename_Item},
    {"rent_room", Kw_Rent_Room},
    {"restore", Kw_Restore},
    {"screen_fade_in", Kw_Screen_Fade_In},
    {"screen_fade_out", Kw_Screen_Fade_Out},
    {"sound", Kw_Sound},
    {"spell", Kw_Spell},
    {"strip_items", Kw_Strip_Items},
    {"teach_skill", Kw_Teach_Skill},
    {"time", Kw_Time},
    {"to_flask", Kw_To_Flask},
    {"toggle_obj", Kw_Toggle_Obj},
    {"toggle_port", Kw_Toggle_Port},
    {"toggle_switch", Kw_Toggle_Switch},
    {"trap", Kw_Trap},
    {"trauma", Kw_Trauma},
    {"trigger_talk", Kw_Trigger_Talk},
    {"unlocked_with", Kw_Unlocked_With},
    {"updatezones", Kw_Updatezones},
}};

// Byte-wise name order, shared by the compile-time checks below and by the lower_bound search, so
// all three agree on one ordering.
constexpr bool By_Name(const Keyword_Row& a, const Keyword_Row& b) { return a.Name < b.Name; }
// A row added out of order fails the build here, since lower_bound on an unsorted table could miss
// rows that are present.
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end(), By_Name), "keep the table in byte order");
// In a sorted table equal names would sit side by side, so one adjacent_find pass is enough to
// rule out duplicates.
static_assert(std::adjacent_find(kKeywords.begin(), kKeywords.end(),
                                 [](const Keyword_Row& a, const Keyword_Row& b) { return a.Name == b.Name; }) ==
                  kKeywords.end(),
              "each keyword once");

// lower_bound gives the first row whose name is not less than the key; only an exact match counts.
// "heal" finds Kw_Heal, "hea" lands on "heal" and yields nullptr, and a name after "updatezones"
// reaches end and yields nullptr.
Keyword Find_Keyword(std::string_view name) {
    const auto it = std::lower_bound(kKeywords.begin(), kKeywords.end(), Keyword_Row{name, nullptr}, By_Name);
    return it != kKeywords.end() && it->Name == name ? it->Run : nullptr;
}

// How many Run_Script calls stand inside one another now.
int Depth = 0;

// Raises Depth for its lifetime and lowers it in the destructor, so every way out of Run_Script
// restores the count, the early error return included. Copying is deleted so one call cannot be
// counted twice.
struct Depth_Guard {
    Depth_Guard() { ++Depth; }
    ~Depth_Guard() { --Depth; }
    Depth_Guard(const Depth_Guard&) = delete;
    Depth_Guard& operator=(const Depth_Guard&) = delete;
};

// The text to run: the given one, else the script of the map object at the
// tile, then (winning) the script of the item in the slot.
std::string Choose_Text(const std::string& script, int tile, int slot) {
    // A given text wins outright, and neither the tile nor the slot is consulted.
    if (!script.empty()) return script;
    std::string text;
    if (tile != 0) {
        if (const std::shared_ptr<TTInfo> object = TTInfo::Get(tile)) text = object->Script;
    }
    // Slot 0 and slots at or beyond Inventory_Size are ignored. When an item is present, its
    // Script replaces the object's text even if that Script is empty.
    if (slot > 0 && slot < Inventory_Size) {
        const std::shared_ptr<TItem>& item = Inventory[static_cast<std::size_t>(slot)];
        if (item) text = item->Script;
    }
    return text;
}

}  // namespace

// Reads the next token through Text, so a numeric argument advances the run by exactly one token,
// like a text argument.
int TScript_Run::Number() { return Script_Number(Text()); }

bool Is_Script_Keyword(std::string_view token) { return Find_Keyword(token) != nullptr; }

int Run_Script(const std::string& script, int tile, int slot, int narrative) {
    // Constructed before the checks so that a failing call still counts. With a limit of 32, the
    // 33rd nested call sees Depth 33 > 32 and runs nothing.
    const Depth_Guard depth;
    const std::string text = Choose_Text(script, tile, slot);
    if (text.empty() || Depth > Script_Depth_Limit) {
        Add_Message("Script Error!", LOG_RED);
        return 0;
    }
    const std::vector<std::string> tokens = Script_Tokens(text);
    TScript_Run run(tokens, tile, slot, narrative);
    // Each pass reads one key. A keyword moves Position past its own arguments, and an unknown key
    // has already been consumed by Text, so every pass advances and the loop ends.
    while (!run.Stopped() && run.Position() < run.Count()) {
        const std::string& key = run.Text();
        if (const Keyword keyword = Find_Keyword(key)) {
            keyword(run);
        } else {
            Add_Message(std::string("Clé du script introuvable : ") + key, LOG_RED);
        }
    }
    return 0;
}
