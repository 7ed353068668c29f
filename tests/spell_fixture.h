#pragma once
// A world for spells: the timelines' world (a map of open ground, the
// player at column 48, row 98, the pointer, the recorded attacks and casts) with
// the spell table read, a player able to cast anything (skills 20, mana
// 100, strength 30), the pointer over the map, and helpers to aim at a
// creature or an object and to plan the rules' random draws.
#include <memory>
#include <string>
#include <vector>

#include "core/level.h"
#include "core/message_log.h"
#include "core/tinfo.h"
#include "interface/pointer.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "rules/spell_effects.h"
#include "rules/spells.h"
#include "timeline_fixture.h"

class Spell_World : public Timeline_World {
protected:
    void SetUp() override {
        Timeline_World::SetUp();
        Read_Spell_Table();
        Prepare_Caster();
    }

    // The world as SetUp leaves it again, for the next case of a table:
    // open ground, no creature, object or item, the log empty.
    void SetUp_Again() {
        for (const TEntityPtr& e : Entity_List) e->Attk_Entity.reset();
        Entity_List.clear();
        TInfo_List.clear();
        for (auto& cell : Map_Tile) {
            *cell = TTile();
            cell->Base = kHard;
        }
        *player_ = Spy_Actor();
        Place_Player(kColumn, kRow);
        player_->Action = ACTION_IDLE;
        player_->Facing = 5;
        player_->RoundsPerTurn = 3;
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Message_List.clear();
        Sound_Cache.clear();
        calls_.clear();
        Hover_Entity.reset();
        Hover_Tile = 0;
        Active_Spell.reset();
        plat::Rules_Random().Plan({});
        Prepare_Caster();
    }

    void Prepare_Caster() {
        player_->NET_SKILL[2] = 20;
        player_->NET_SKILL[3] = 20;
        player_->NET_ATT[ATT_STR] = 30;
        player_->Current_MP = 100;
        player_->MAX_MP = 100;
        player_->Current_HP = 30;
        player_->MAX_HP = 40;
        Cell(kTile).Barrier = 4;
        Pointer->Focus = FOCUS_MAP;
        Pointer->Angle = 3;
        Sys->NearbyEnt = 0;
        Sys->ForceAttack = 0;
        Map_File = "35";
        Map_Name = "Village";
        Set_Log_Text_Measure([](std::string_view) { return 1; });  // no line wraps
    }
    void TearDown() override {
        plat::Set_Input_Script_End_Hook({});
        plat::Clear_Input_Script();
        plat::Rules_Random().Plan({});
        Hover_Entity.reset();
        Hover_Tile = 0;
        Active_Spell.reset();
        Spell_Table.fill(nullptr);
        Spell_Count = 0;
        Map_File.clear();
        Map_Name.clear();
        Timeline_World::TearDown();
    }

    // A map object on a tile, on the map's list.
    static std::shared_ptr<TTInfo> Add_Object(int tile) {
        auto o = std::make_shared<TTInfo>();
        o->Tile = tile;
        TInfo_List.push_back(o);
        return o;
    }

    // The working copy of a spell as New_Spell leaves it, aimed at a
    // creature and/or object, ready for Cast_Spell.
    static TSpell& Ready(const std::string& name, int level, const TEntityPtr& creature = nullptr,
                         const std::shared_ptr<TTInfo>& object = nullptr) {
        Active_Spell = TSpell::Fetch_Spell(name, level);
        Active_Spell->XEntity = creature;
        Active_Spell->XObj = object;
        Active_Spell->XTile = object ? object->Tile : creature ? creature->Tile : Player->Tile;
        return *Active_Spell;
    }

    static void Plan(std::vector<plat::Random::Planned_Draw> draws) { plat::Rules_Random().Plan(std::move(draws)); }

    // The log, oldest line first, as "style:text".
    static std::vector<std::string> Log() {
        std::vector<std::string> lines;
        for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it)
            lines.push_back(std::to_string(it->style) + ":" + it->TextLine);
        return lines;
    }
    static std::string Last_Line() { return Message_List.empty() ? "" : std::to_string(Message_List.front().style) + ":" + Message_List.front().TextLine; }
    static std::string Line(int style, const std::string& text) { return std::to_string(style) + ":" + text; }
};
