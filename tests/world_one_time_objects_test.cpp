// The sample world's one-time objects act once. Every map object whose
// script spends itself (destroy_script), waits on a quest's state or runs a
// story event is found on the maps the build wrote, used as a click uses it
// in the state in which it fires, then used again in that same state: the
// second use changes nothing of the world. One that asks for something
// (offerings, keys, lit torches, a quest's stage) does nothing and keeps
// its script before it has it, to fire later.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/level.h"
#include "core/line_of_sight.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "game/object_use.h"
#include "interface/globals.h"
#include "interface/tile_effect_list.h"
#include "rules/entity.h"
#include "rules/map_objects.h"
#include "rules/script.h"
#include "rules/script_support.h"
#include "world_files.h"
#include "world_play_fixture.h"

namespace {

// What a use may change, read back as texts by name; the cells apart, as
// numbers, since there are 20 000 of them.
struct World_State {
    std::map<std::string, std::string> facts;
    std::vector<std::array<int, 8>> cells;
};

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers) text += std::to_string(n) + " ";
    return text;
}

World_State State_Now() {
    World_State s;
    const TEntity& p = *Player;
    auto& f = s.facts;
    f["gold"] = std::to_string(p.Gold);
    f["experience"] = std::to_string(p.Current_XP);
    f["skill points"] = std::to_string(p.Available_Skill_Points);
    f["hit points"] = std::to_string(p.Current_HP);
    f["mana"] = std::to_string(p.Current_MP);
    f["ailments"] = std::to_string(p.FLAG_AILMENT);
    f["effects"] = Joined(std::vector<int>(p.Effect.begin(), p.Effect.end())) + "/ " +
                   Joined(std::vector<int>(p.Effect_Level.begin(), p.Effect_Level.end()));
    f["torches"] = std::to_string(p.Torches);
    f["player's tile"] = std::to_string(p.Tile);
    for (int slot = 0; slot < Inventory_Size; ++slot) {
        const auto& item = Inventory[static_cast<std::size_t>(slot)];
        if (item && !item->Description.empty())
            f["slot " + std::to_string(slot)] = item->Description + " x" + std::to_string(item->Quantity);
    }
    for (int q = 1; q < static_cast<int>(Sys->Quest.size()); ++q)
        if (Sys->Quest[static_cast<std::size_t>(q)] != 0) f["quest " + std::to_string(q)] = std::to_string(Sys->Quest[static_cast<std::size_t>(q)]);
    f["quick travel"] = std::to_string(Sys->QuickTravel);
    std::vector<int> shown;
    for (int n = 0; n < static_cast<int>(Sys->Narrative_Exp.size()); ++n)
        if (Sys->Narrative_Exp[static_cast<std::size_t>(n)] != 0) shown.push_back(n);
    f["narratives shown"] = Joined(shown);
    std::string creatures;
    for (const TEntityPtr& e : Entity_List)
        creatures += std::to_string(e->ID) + "@" + std::to_string(e->Tile) + ":" + std::to_string(e->Current_HP) + " ";
    f["creatures"] = creatures;
    std::string burning;
    for (const auto& fire : Fire_List) burning += std::to_string(fire->Tile) + ":" + std::to_string(fire->Duration) + " ";
    f["burning"] = burning;
    std::map<int, int> shown_effects;
    for (const Tfx& fx : FX_List) ++shown_effects[fx.Tile];
    std::string effects;
    for (const auto& [tile, n] : shown_effects) effects += std::to_string(tile) + "x" + std::to_string(n) + " ";
    f["tile effects"] = effects;
    for (const auto& o : TInfo_List) {
        std::string items;
        for (const auto& item : o->Item)
            if (item) items += "[" + item->Description + "]";
        f["object " + std::to_string(o->Tile)] += "state " + std::to_string(o->State) + " lock " + std::to_string(o->Lock) +
                                                   " trap " + std::to_string(o->Trap) + " script {" + o->Script + "} " + items + "; ";
    }
    for (const auto& cell : Map_Tile)
        s.cells.push_back({cell->Base, cell->Base_Decal, cell->Obj, cell->Obj_Decal, cell->Barrier, cell->Tile_Code, cell->Flag, cell->Light});
    return s;
}

// What differs from a to b, one line each.
std::vector<std::string> Changes(const World_State& a, const World_State& b) {
    std::vector<std::string> lines;
    std::map<std::string, std::pair<std::string, std::string>> both;
    for (const auto& [key, value] : a.facts) both[key].first = value;
    for (const auto& [key, value] : b.facts) both[key].second = value;
    for (const auto& [key, values] : both)
        if (values.first != values.second) lines.push_back(key + ": {" + values.first + "} -> {" + values.second + "}");
    for (std::size_t t = 0; t < a.cells.size() && t < b.cells.size(); ++t)
        if (a.cells[t] != b.cells[t]) lines.push_back("cell " + std::to_string(t));
    return lines;
}

bool Has_Token(const std::string& script, std::string_view keyword) {
    for (const std::string& token : Script_Tokens(script))
        if (token == keyword) return true;
    return false;
}

// An object whose script spends it, waits on a quest or runs a story event.
bool Acts_Once(const std::string& script) {
    for (const std::string_view keyword : {"destroy_script", "cond_special", "cond_quest", "cond_not_quest"})
        if (Has_Token(script, keyword)) return true;
    return false;
}

// An item of the sheet: the first of that name, or the first that passes a test.
TItemPtr Sheet_Item(std::string_view name) { return TItem::Forge_Item(std::string(name), 0); }
TItemPtr Sheet_Item(const std::function<bool(const TItem&)>& test) {
    for (int i = 0; i < Master_Item_Count; ++i)
        if (const auto& item = Master_Item[static_cast<std::size_t>(i)]; item && test(*item))
            return TItem::Copy_Master(i);
    return nullptr;
}

// Puts an item in a free place of the container on a tile.
void Offer(int tile, TItemPtr item) {
    const auto container = TTInfo::Get(tile);
    ASSERT_TRUE(container) << tile;
    ASSERT_TRUE(item);
    for (auto& place : container->Item) {
        if (place && !place->Description.empty()) continue;
        place = std::move(item);
        return;
    }
    FAIL() << "no free place in the container at " << tile;
}

void Carry(std::string_view name) { ASSERT_GT(Put_In_Backpack(std::string(name)), 0) << name; }

// The state in which each object that asks for something fires.
struct Firing {
    const char* map;
    int tile;
    std::function<void()> put_in_place;
};

const std::vector<Firing>& Firings() {
    static const std::vector<Firing> rows = {
        {"35", 6231, [] {  // the altar: the offering in its two chests
             Offer(6030, Sheet_Item(Item_Name::Ogre_Strength));
             Offer(6432, Sheet_Item(Item_Name::Healing_1));
         }},
        {"35", 6580, [] {  // the statue: the riddle's four answers
             Offer(6376, Sheet_Item([](const TItem& i) { return i.Item_Category == 12; }));
             Offer(6078, Sheet_Item([](const TItem& i) { return i.Skill_Req == 19; }));
             Offer(6179, Sheet_Item(Item_Name::Ash));
             Offer(6481, Sheet_Item(Item_Name::Apple));
         }},
        {"35_cave", 14779, [] {  // the chamber's lever: its six torches lit
             for (const int torch : {14373, 13975, 14576, 14374, 13976, 14577}) Map_Object_Action(MAP_TORCH_LIT, torch, nullptr);
         }},
        {"36", 1262, [] {  // the gate's lock: the four keys
             for (const auto key : {Item_Name::Goblin_Key, Item_Name::Blue_Key, Item_Name::Green_Key, Item_Name::Red_Key}) Carry(key);
         }},
        {"36", 14048, [] {  // the niche: three great eggs
             for (int n = 0; n < 3; ++n) Carry(Item_Name::Big_Egg);
         }},
        {"morneval", 9950, [] { Carry(Item_Name::Life_Gem); }},  // the pedestal: the heart
        {"phare", 10141, [] { Sys->Quest[67] = 2; }},             // the keepers: the fire lit
    };
    return rows;
}

class World_One_Time_Objects : public World_Play {
protected:
    // A new soldier on a fresh copy of the map: nothing carried but his
    // preset's gear, no quest, no destination, no text shown.
    static void Fresh_Game(const std::string& map) {
        Player->Load("data/fighter");
        Player->Action = ACTION_IDLE;
        Sys->Quest.fill(0);
        Sys->Narrative_Exp.fill(0);
        Sys->QuickTravel = 0;
        Fire_List.clear();
        FX_List.clear();
        Entry_Point = 0;
        ASSERT_TRUE(Load_Map(map, 0)) << map;
    }
    // A free floor tile beside the object, within its reach.
    static int Floor_Beside(int tile) {
        for (int d = 1; d <= 8; ++d) {
            const int floor = Neighbor_Tile(tile, d);
            const TTile* cell = Get_Tile(floor);
            if (cell && Free_Cell(*cell) && cell->Flag == 0 && Line_Blocked(floor, tile, 0) == 0) return floor;
        }
        return 0;
    }
    // A left click on the object in the player's phase.
    static void Use(int tile) {
        Sys->STAGE = 1;
        Sys->RoundCount = 0;
        Hover_Tile = tile;
        Use_Map_Object();
    }
};

TEST_F(World_One_Time_Objects, EachActsOnceAndWaitsUntilItsStateIsInPlace) {
    std::map<std::pair<std::string, int>, const Firing*> firing;
    for (const Firing& f : Firings()) firing[{f.map, f.tile}] = &f;
    std::set<std::pair<std::string, int>> found;
    for (const auto& [map, data] : Read_World_Maps()) {
        for (const auto& pristine : data.Objects) {
            const std::string script = pristine->Script;
            if (!Acts_Once(script)) continue;
            const int tile = pristine->Tile;
            SCOPED_TRACE(map + " (" + std::to_string(Tile_Column(tile)) + "," + std::to_string(Tile_Row(tile)) + ") " + script);
            found.insert({map, tile});
            ASSERT_NO_FATAL_FAILURE(Fresh_Game(map));
            const int floor = Floor_Beside(tile);
            ASSERT_NE(floor, 0) << "no floor beside it";
            Move_Player_To(floor);
            const auto row = firing.find({map, tile});
            if (row != firing.end()) {
                const World_State waiting = State_Now();
                Use(tile);
                EXPECT_EQ(Changes(waiting, State_Now()), std::vector<std::string>{}) << "it acted before its state was in place";
                ASSERT_TRUE(TTInfo::Get(tile));
                EXPECT_EQ(TTInfo::Get(tile)->Script, script) << "it is spent before it fired";
                ASSERT_NO_FATAL_FAILURE(row->second->put_in_place());
                firing.erase(row);
            }
            const World_State ready = State_Now();
            Use(tile);
            const World_State fired = State_Now();
            EXPECT_NE(Changes(ready, fired), std::vector<std::string>{})
                << "it did nothing: give it a row with the state in which it fires";
            if (Has_Token(script, "destroy_script")) {
                const auto object = TTInfo::Get(tile);
                EXPECT_TRUE(!object || object->Script.empty()) << "its script stopped before it spent it";
            }
            Use(tile);
            EXPECT_EQ(Changes(fired, State_Now()), std::vector<std::string>{}) << "the second use acted again";
        }
    }
    EXPECT_TRUE(found.count({"36", 4036})) << "the goblins' totem";
    for (const auto& [where, row] : firing) ADD_FAILURE() << "no such object on the maps: " << where.first << " " << where.second;
}

}  // namespace
