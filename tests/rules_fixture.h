#pragma once
// The world's rules without a screen: the game-state object, a player who
// counts his Update_Stats calls, the silent sound output with a cued
// heartbeat, and a log that never wraps (one pixel a character). What the
// rules leave behind is read back from the log, the sound cache (the names
// played, in order of first use), FX_List and HUD_Flash.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "rules/globals.h"

// The player, counting the recomputations of his statistics (which then
// change nothing, so a test sets the derived values it needs).
struct Counting_Player : TEntity {
    int stats_updates = 0;
    int Update_Stats() override {
        ++stats_updates;
        return 0;
    }
};

class Rules : public ::testing::Test {
protected:
    static constexpr int kPlayerTile = 9850;  // column 50, row 98

    void SetUp() override {
        plat::Use_Silent_Audio(true);
        plat::Rules_Random().Seed(7);
        Sys = std::make_unique<TSystem>();
        player = std::make_shared<Counting_Player>();
        player->Name = "Aldo";
        player->Tile = kPlayerTile;
        player->X = kPlayerTile % 100;
        player->Y = kPlayerTile / 100;
        player->MAX_HP = 40;
        player->Current_HP = 40;
        Player = player;
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Heartbeat_Sound = std::make_shared<plat::Sound>(std::vector<std::int16_t>(1000, 0), 1, 1000, true);
        Heartbeat_Channel = plat::Cue(Heartbeat_Sound);
        Set_Log_Text_Measure([](std::string_view text) { return static_cast<int>(text.size()); });
        Message_List.clear();
        FX_List.clear();
        Sound_Cache.clear();
        HUD_Flash = {};
    }
    void TearDown() override {
        for (const TEntityPtr& e : Entity_List) e->Attk_Entity.reset();
        Entity_List.clear();
        Message_List.clear();
        FX_List.clear();
        Sound_Cache.clear();
        HUD_Flash = {};
        Set_Log_Text_Measure({});
        for (auto& slot : Inventory) slot.reset();
        Heartbeat_Channel = {};
        Heartbeat_Sound.reset();
        player.reset();
        Player.reset();
        Sys.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
    }

    // A creature standing a few tiles from the player.
    static TEntityPtr Creature(int tile = kPlayerTile + 3) {
        auto who = std::make_shared<TEntity>();
        who->ID = 3;
        who->Name = "Gobelin";
        who->Tile = tile;
        who->X = tile % 100;
        who->Y = tile / 100;
        Entity_List.push_back(who);
        return who;
    }

    // The log, oldest line first, as "style:text".
    static std::vector<std::string> Log() {
        std::vector<std::string> lines;
        for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it)
            lines.push_back(std::to_string(it->style) + ":" + it->TextLine);
        return lines;
    }
    static std::string Line(int style, const std::string& text) { return std::to_string(style) + ":" + text; }

    // The sounds played, in order of first use.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& e : Sound_Cache) names.push_back(e->file);
        return names;
    }

    // Tile effect particles by tile.
    static std::map<int, int> Particles_By_Tile() {
        std::map<int, int> count;
        for (const Tfx& f : FX_List) ++count[f.Tile];
        return count;
    }

    std::shared_ptr<Counting_Player> player;
};
