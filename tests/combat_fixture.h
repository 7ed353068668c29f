#pragma once
// A small world for the combat rules: the headless screen, a map of plain
// cells, the game-state object at frame tick 100, a player and creatures
// that record what other topics would do for them (experience, effects,
// diseases, the torch), the log kept one message a line, and silent audio
// with the sound names asked for readable and the refusal sound counted.
//
// Rolls: the rules draw from plat::Rules_Random(). Plan names the next
// draws with their bounds, draw by draw in the order the rule makes them,
// so a test states its rolls instead of hoping for them, and a rule that
// draws in another order fails; later draws come from a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "harness.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "rules/globals.h"
#include "rules/projectiles.h"

// An actor that records the operations of the effects and experience
// topics instead of running them.
class Combat_Spy : public TEntity {
public:
    int experience = 0, heartbeat = 0, torch_off = 0, stats = 0;
    std::vector<std::pair<int, int>> effects;  // Apply_Effect(n, level)
    std::vector<int> diseases;                 // Catch_Disease(n)
    int Gain_Experience(int xp) override {
        experience += xp;
        return 0;
    }
    int AdjHeartBeat() override {
        ++heartbeat;
        return 0;
    }
    int TorchOff() override {
        ++torch_off;
        Light &= ~(1 << LIGHT_TORCH);
        return 0;
    }
    int Apply_Effect(int n, int level) override {
        effects.emplace_back(n, level);
        return 0;
    }
    int Catch_Disease(int n) override {
        diseases.push_back(n);
        return 0;
    }
    int Update_Stats() override {
        ++stats;
        return 0;
    }
};
using Combat_Spy_Ptr = std::shared_ptr<Combat_Spy>;

// One draw the rules will make: its bounds and the value it gives.
using TDraw = plat::Random::Planned_Draw;
// A draw whose value does not matter to the test (its lowest).
inline TDraw Any_Draw(int lo, int hi) { return {lo, hi, lo}; }

class Combat : public ScreenFixture {
protected:
    static constexpr int kColumn = 50;
    static constexpr int kRow = 100;
    static constexpr int kPlayerTile = kRow * 100 + kColumn;

    void SetUp() override {
        ScreenFixture::SetUp();
        plat::Use_Silent_Audio(true);
        for (auto& cell : Map_Tile) cell = std::make_shared<TTile>();
        View_X = kColumn - 8;
        View_Y = kRow - 18;
        Sys = std::make_unique<TSystem>();
        Sys->TGTicks = 100;
        Sys->RefreshHz = 60;
        Sys->STAGE = 1;
        player_ = std::make_shared<Combat_Spy>();
        player_->Name = "Bran";
        player_->ID = 0;
        Place(*player_, kPlayerTile);
        player_->Action = ACTION_IDLE;
        player_->Current_HP = player_->MAX_HP = 40;
        player_->Range = 60;
        player_->Alignment = 1;
        Player = player_;
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Held_Item.reset();
        Pointer = std::make_unique<TPointer>();
        Message_List.clear();
        Set_Log_Text_Measure([](std::string_view) { return 0; });  // one message, one line
        Sound_Cache.clear();
        FX_List.clear();
        LinePlot_List.clear();
        Plan({});
        Entity_List.clear();
        Target_Info.reset();
        Hover_Tile = 0;
        Shake_Tile = {0, 0};
        Notice_Sound = std::make_shared<plat::Sound>(std::vector<std::int16_t>(10, 0), 1, 1000, false);
        plat::Set_Start_Hook([this](const plat::SoundPtr& s) {
            if (s == Notice_Sound) ++notices_;
        });
    }

    void TearDown() override {
        plat::Set_Start_Hook({});
        Notice_Sound.reset();
        plat::Rules_Random().Plan({});
        for (const TEntityPtr& e : Entity_List) e->Attk_Entity.reset();
        if (Player) Player->Attk_Entity.reset();
        Entity_List.clear();
        LinePlot_List.clear();
        FX_List.clear();
        Message_List.clear();
        Sound_Cache.clear();
        Set_Log_Text_Measure(nullptr);
        for (auto& cell : Map_Tile) cell.reset();
        for (auto& slot : Inventory) slot.reset();
        TInfo_List.clear();
        Target_Info.reset();
        Held_Item.reset();
        Hover_Entity.reset();
        Hover_Tile = 0;
        Open_Inventory.reset();
        Open_Container.reset();
        Pointer.reset();
        Player.reset();
        Sys.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        ScreenFixture::TearDown();
    }

    static TTile& Cell(int tile) { return *Map_Tile.at(static_cast<std::size_t>(tile)); }

    static void Place(TEntity& who, int tile) {
        who.Tile = tile;
        who.X = tile % 100;
        who.Y = tile / 100;
        who.UpdateZones();
    }

    // A hostile creature of a kind standing on a tile, idle, in Entity_List.
    static Combat_Spy_Ptr Creature(int tile, int id = 1, const std::string& name = "Rat") {
        auto who = std::make_shared<Combat_Spy>();
        who->ID = id;
        who->Name = name;
        Place(*who, tile);
        who->Action = ACTION_IDLE;
        who->Current_HP = who->MAX_HP = 20;
        who->Mobility = 1;
        who->Range = 60;
        who->SND_HURT = "cr_hurt";
        who->SND_DIE = "cr_die";
        Cell(tile).Flag |= 1 << 4;
        Entity_List.push_back(who);
        return who;
    }

    static void Wield(int slot, const std::string& name, int skill_req, int quantity = 1, int category = IC_WEAPON) {
        auto item = std::make_shared<TItem>();
        item->Item_Category = category;
        item->Description = name;
        item->Skill_Req = skill_req;
        item->Quantity = quantity;
        item->Combinable = quantity > 1 ? 1 : 0;
        Inventory[static_cast<std::size_t>(slot)] = item;
    }

    // The log's messages, oldest first.
    static std::vector<std::string> Log() {
        std::vector<std::string> lines;
        for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) lines.push_back(it->TextLine);
        return lines;
    }
    static int Log_Style(const std::string& text) {
        for (const TTextLine& line : Message_List)
            if (line.TextLine == text) return line.style;
        return 0;
    }
    static bool Logged(const std::string& text) { return Log_Style(text) != 0; }

    // Whether a sound was asked for by name since the test began.
    static bool Sounded(const std::string& name) {
        return std::any_of(Sound_Cache.begin(), Sound_Cache.end(), [&](const auto& e) { return e->file == name; });
    }
    // The tile effects on a tile by their picture (FX_Image element), and
    // the texts floating there.
    static int Effects_With(int tile, int bitmap) {
        return static_cast<int>(std::count_if(FX_List.begin(), FX_List.end(), [&](const Tfx& f) {
            return f.Tile == tile && f.Bitmap == bitmap && f.text.empty();
        }));
    }
    static std::vector<std::string> Floating(int tile) {
        std::vector<std::string> texts;
        for (const Tfx& f : FX_List)
            if (f.Tile == tile && !f.text.empty()) texts.push_back(f.text);
        return texts;
    }
    // Blood on a tile in its colour: 'r' red, 'g' green, 'y' grey, 0 none.
    static char Blood_On(int tile) {
        for (const Tfx& f : FX_List) {
            if (f.Tile != tile || f.Bitmap != 1 || !f.text.empty()) continue;
            if (f.cR == 0 && f.cG > 0) return 'g';
            if (f.cR > 0 && f.cG == 0) return 'r';
            if (f.cR > 0 && f.cR == f.cG) return 'y';
        }
        return 0;
    }

    // The rules' next draws.
    static void Plan(std::vector<TDraw> draws) {
        plat::Rules_Random().Seed(1);
        plat::Rules_Random().Plan(std::move(draws));
    }
    static std::size_t Planned_Left() { return plat::Rules_Random().Planned_Left(); }

    Combat_Spy_Ptr player_;
    int notices_ = 0;  // the refusal sound (Notice_Sound) played
};
