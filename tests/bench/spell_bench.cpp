// Spells over a crowded map: 300 creatures (150 within 600 pixels of the
// player) and 1,000 map objects (400 within 600 pixels). "Supernova" at
// level 6 with its frames counted and its pauses taken on a virtual clock
// (the rules alone: each creature and object adds one presented frame and
// 20 ms in play), "Chaleur", "Onde Sonore" at level 6 and "Air Comprimé";
// and one whole pass of the main loop on the sample world with the spell
// book open.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/tinfo.h"
#include "game/main_loop.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "interface/spell_selector.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "program_folder.h"
#include "rules/globals.h"
#include "rules/spells.h"

namespace {

constexpr int Player_Tile = 100 * 100 + 50;

// The crowded map: near creatures and objects in the block around the
// player (all within 600 pixels), far ones in rows 10 to 39.
struct Crowded_Map {
    std::vector<TEntityPtr> creatures;
    int presented = 0;

    Crowded_Map() {
        plat::Use_Silent_Audio(true);
        plat::Use_Clock(std::make_shared<plat::VirtualClock>());
        Use_Game_Frame_Presenter([this] { ++presented; });
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        Sys->STAGE = 1;
        Read_Spell_Table();
        for (auto& cell : Map_Tile) {
            cell = std::make_shared<TTile>();
            cell->Base = 20;
        }
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Player = std::make_shared<TEntity>();
        Player->X = Tile_Column(Player_Tile);
        Player->Y = Tile_Row(Player_Tile);
        Player->Tile = Player_Tile;
        Player->Action = ACTION_IDLE;
        Player->UpdateZones();
        View_X = Player->X - 8;
        View_Y = Player->Y - 18;
        for (int k = 0; k < 300; ++k) {
            const bool near = k < 150;
            const int tile = near ? Tile_At(45 + k % 10, 93 + k / 10) : Tile_At(10 + k % 80, 10 + k / 80 * 4);
            auto c = std::make_shared<TEntity>();
            c->ID = 4;
            c->Name = "Loup";
            c->X = Tile_Column(tile);
            c->Y = Tile_Row(tile);
            c->Tile = tile;
            c->MAX_HP = c->Current_HP = 1'000'000'000;
            c->Mobility = 1;
            c->Action = ACTION_IDLE;
            Bit_Set(Map_Tile[static_cast<std::size_t>(tile)]->Flag, 4);
            Entity_List.push_back(c);
            creatures.push_back(c);
        }
        for (int k = 0; k < 1000; ++k) {
            const bool near = k < 400;
            auto o = std::make_shared<TTInfo>();
            o->Tile = near ? Tile_At(44 + k % 13, 88 + k / 13) : Tile_At(k % 100, 20 + k / 100);
            TInfo_List.push_back(o);
        }
    }
    ~Crowded_Map() {
        Use_Game_Frame_Presenter({});
        plat::Use_Clock(nullptr);
        Entity_List.clear();
        TInfo_List.clear();
        FX_List.clear();
        Message_List.clear();
        Player.reset();
        for (auto& cell : Map_Tile) cell.reset();
        for (auto& slot : Inventory) slot.reset();
        Sys.reset();
    }
    // What the last cast left: the creatures stand idle again, the tile
    // effects and log lines are gone.
    void Tidy() {
        for (const TEntityPtr& c : creatures) {
            c->Action = ACTION_IDLE;
            c->Current_HP = c->MAX_HP;
            c->Alignment = 0;
        }
        FX_List.clear();
        Message_List.clear();
    }
};

void Cast(benchmark::State& state, const char* name, int level, int target_tile) {
    Crowded_Map world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Tidy();
        Active_Spell = TSpell::Fetch_Spell(name, level);
        Active_Spell->XTile = target_tile;
        Player->Current_MP = 1000;
        state.ResumeTiming();
        Cast_Spell(1);
    }
    state.counters["frames"] = benchmark::Counter(world.presented, benchmark::Counter::kAvgIterations);
}

void BM_Supernova6(benchmark::State& state) { Cast(state, "Supernova", 6, Player_Tile); }
BENCHMARK(BM_Supernova6)->Unit(benchmark::kMillisecond);

void BM_Chaleur(benchmark::State& state) { Cast(state, "Chaleur", 3, Player_Tile); }
BENCHMARK(BM_Chaleur)->Unit(benchmark::kMillisecond);

void BM_OndeSonore6(benchmark::State& state) { Cast(state, "Onde Sonore", 6, Player_Tile); }
BENCHMARK(BM_OndeSonore6)->Unit(benchmark::kMicrosecond);

void BM_AirComprime(benchmark::State& state) { Cast(state, "Air Comprimé", 3, Tile_At(48, 96)); }
BENCHMARK(BM_AirComprime)->Unit(benchmark::kMicrosecond);

void BM_MainLoopPassSpellBookOpen(benchmark::State& state) {
    Bench_Program_Folder folder;
    Start_Bench_Game();
    for (int n = 1; n < Entity_Spells; ++n) Player->Spell[static_cast<std::size_t>(n)] = 1;
    TSpell_Selector::Create();
    Open_Spell_Selector->PopUpLoop = 10;
    Open_Spell_Selector->Selected_Spell = 37;
    Open_Spell_Selector->Selected_Level = 2;
    for (auto _ : state) Main_Loop_Pass();
    Open_Spell_Selector.reset();
}
BENCHMARK(BM_MainLoopPassSpellBookOpen)->Unit(benchmark::kMillisecond);

}  // namespace
