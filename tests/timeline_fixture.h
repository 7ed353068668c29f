#pragma once
// A world for the action timelines and the player's step: the headless
// screen (a rule may present frames), a map of hard ground (every cell Base
// 20), the game-state object in the player phase at tick 1000, silent
// audio, the player (a spy) standing in view cell (8, 18) at column 48,
// row 98 with his neighbours known, the pointer, empty item slots, a log
// measured by a fixed width.
//
// Frame() is one pass as the main loop has it: Update_Actors, then the
// frame drawn (the missiles fly their steps) and presented (the tick
// counted). What the real attacks of the pass did is recorded with the
// tick: "TLinePlot::Create <missile>" for each
// missile launched and "Resolve_Attack" for each blow or missile resolved
// (its "... attaque ..., Chance de toucher" line) and "Cast_Spell" for each
// spell applied (its "Lancer ..." line).
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "harness.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "rules/globals.h"
#include "rules/projectiles.h"
#include "rules/timelines.h"
#include "rules/spells.h"

// An actor that records the hurt, deaths and checks the rules give it.
class Spy_Actor : public TEntity {
public:
    std::vector<std::pair<int, int>> trauma;  // (damage, type) of each call
    int deaths = 0, area_checks = 0, hide_checks = 0;
    int Trauma(int damage, int type, int) override {
        trauma.emplace_back(damage, type);
        return 0;
    }
    int Death() override {
        ++deaths;
        return 0;
    }
    int AreaCheck() override {
        ++area_checks;
        return 0;
    }
    int Check_HideInShadow() override {
        ++hide_checks;
        return 0;
    }
};

class Timeline_World : public ScreenFixture {
protected:
    static constexpr int kColumn = 48;
    static constexpr int kRow = 98;
    static constexpr int kTile = kRow * 100 + kColumn;
    static constexpr int kHard = 20;  // cobbles: hard ground

    void SetUp() override {
        ScreenFixture::SetUp();
        plat::Use_Silent_Audio(true);
        for (auto& cell : Map_Tile) {
            cell = std::make_shared<TTile>();
            cell->Base = kHard;
        }
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        Sys->STAGE = 1;
        Sys->TGTicks = 1000;
        Sys->Map_Outdoors = 1;
        player_ = std::make_shared<Spy_Actor>();
        Player = player_;
        Place_Player(kColumn, kRow);
        player_->Action = ACTION_IDLE;
        player_->Facing = 5;
        player_->RoundsPerTurn = 3;  // three rounds before the world phase: End_Round counts in RoundCount
        Pointer = std::make_unique<TPointer>();
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Message_List.clear();
        Set_Log_Text_Measure([](std::string_view text) { return static_cast<int>(text.size()) * 6; });
    }

    void TearDown() override {
        if (player_) player_->Attk_Entity.reset();
        for (const TEntityPtr& e : Entity_List) e->Attk_Entity.reset();
        for (auto& cell : Map_Tile) cell.reset();
        Entity_List.clear();
        LinePlot_List.clear();
        TInfo_List.clear();
        FX_List.clear();
        Message_List.clear();
        Sound_Cache.clear();
        Set_Log_Text_Measure({});
        for (auto& slot : Inventory) slot.reset();
        for (auto& sound : Footstep_Sound) sound.reset();
        Footstep_Channel = plat::Channel();
        Active_Spell.reset();
        Hover_Entity.reset();
        Hover_Tile = 0;
        Open_Inventory.reset();
        Shake_Tile = {0, 0};
        Scroll_X = Scroll_Y = 0;
        Fog_X = Fog_Y = 0;
        Overlay_X = Overlay_Y = 0;
        Entry_Point = 0;
        Player.reset();
        Pointer.reset();
        Sys.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        ScreenFixture::TearDown();
    }

    static TTile& Cell(int tile) { return *Map_Tile.at(static_cast<std::size_t>(tile)); }

    // The player on a tile with the view around him.
    void Place_Player(int column, int row) {
        player_->X = column;
        player_->Y = row;
        player_->Tile = row * 100 + column;
        player_->UpdateZones();
        View_X = column - 8;
        View_Y = row - 18;
    }

    // A creature of the given kind standing idle on a tile.
    static std::shared_ptr<Spy_Actor> Add_Creature(int tile, int id = 1) {
        auto who = std::make_shared<Spy_Actor>();
        who->ID = id;
        who->Tile = tile;
        who->X = tile % 100;
        who->Y = tile / 100;
        who->FrameCount = 15;
        who->Facing = 1;
        who->Action = ACTION_IDLE;
        who->Mobility = 1;
        who->MoveSpeed = 1.0f;
        who->UpdateZones();
        Entity_List.push_back(who);
        Cell(tile).Flag |= 1 << 4;
        return who;
    }

    // The actor begins an action in this frame: its first handling comes
    // one tick later, at e = 1.
    static void Begin(TEntity& who, int action) {
        who.Action = action;
        who.Event_Point = Sys->TGTicks;
        ++Sys->TGTicks;
    }

    // One pass of the main loop's frame; the missiles fly unless
    // `fly_missiles_` is off (a missile held back in flight).
    void Frame() {
        Update_Actors_Seen();
        if (fly_missiles_) Fly_Projectiles(Sys->TGTicks);
        ++Sys->TGTicks;
    }
    // Update_Actors, recording the missiles it launched and the attacks it
    // resolved.
    void Update_Actors_Seen() {
        const TTextLine* newest = Message_List.empty() ? nullptr : &Message_List.front();
        std::set<const TLinePlot*> flying;
        for (const TLinePlot& m : LinePlot_List) flying.insert(&m);
        Update_Actors();
        for (const TLinePlot& m : LinePlot_List)
            if (!flying.count(&m)) calls_.emplace_back(Sys->TGTicks, "TLinePlot::Create " + m.Missile);
        std::vector<std::string> resolved;
        for (const TTextLine& line : Message_List) {
            if (&line == newest) break;
            if (line.TextLine.find(" attaque ") != std::string::npos &&
                line.TextLine.find(", Chance de toucher [") != std::string::npos)
                resolved.push_back("Resolve_Attack");
            if (line.TextLine.rfind("Lancer ", 0) == 0) resolved.push_back("Cast_Spell");
        }
        for (const std::string& call : resolved) calls_.emplace_back(Sys->TGTicks, call);
    }

    // The recorded events whose text begins with name.
    int Calls(const std::string& name) const {
        int n = 0;
        for (const auto& [tick, call] : calls_)
            if (call.rfind(name, 0) == 0) ++n;
        return n;
    }
    // The ticks of those calls.
    std::vector<int> Call_Ticks(const std::string& name) const {
        std::vector<int> ticks;
        for (const auto& [tick, call] : calls_)
            if (call.rfind(name, 0) == 0) ticks.push_back(tick);
        return ticks;
    }
    static bool Sound_Played(const std::string& name) {
        for (const auto& e : Sound_Cache)
            if (e->file == name) return true;
        return false;
    }
    static bool Logged(const std::string& text) {
        for (const TTextLine& line : Message_List)
            if (line.TextLine.find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<Spy_Actor> player_;
    std::vector<std::pair<int, std::string>> calls_;
    bool fly_missiles_ = true;
};
