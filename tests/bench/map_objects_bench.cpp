// Map objects: a row of 30 powder kegs in a hall with 300 creatures and
// 1,000 other map objects, set off by one explosion, the game screen's
// frames only counted (30 explosions of 13 frames); and a turn's upkeep
// with 100 burning tiles among them.
#include <benchmark/benchmark.h>

#include <memory>

#include "bare_ground.h"
#include "core/fire_tile.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "platform/audio.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/hazards.h"

namespace {

constexpr int Kegs = 30;
constexpr int Creatures = 300;
constexpr int Objects = 1000;
constexpr int Keg_Row = 100, Keg_Column = 35;

void Hall() {
    Open_Bare_Ground(50, 150);
    Sys->STAGE = 1;
    Player->Current_HP = Player->MAX_HP = 1000000;
    Player->UpdateZones();
}

// The creatures around the kegs (far too tough to die), the other objects
// spread over the hall, the kegs in a row, each next to the one before.
void Fill_Hall() {
    Entity_List.clear();
    TInfo_List.clear();
    Fire_List.clear();
    Message_List.clear();
    for (auto& cell : Map_Tile) {
        cell->Tile_Code = 0;
        cell->Obj = 0;
        cell->Flag = 0;
        cell->Base_Decal = 0;
    }
    for (int k = 0; k < Creatures; ++k) {
        auto c = std::make_shared<TEntity>();
        c->ID = 4;
        c->X = Keg_Column - 5 + k % 40;
        c->Y = Keg_Row - 4 + (k / 40);
        c->Tile = Tile_At(c->X, c->Y);
        c->Action = ACTION_IDLE;
        c->Current_HP = c->MAX_HP = 1000000;
        c->Mobility = 1;
        Bit_Set(Map_Tile[static_cast<std::size_t>(c->Tile)]->Flag, 4);
        Entity_List.push_back(c);
    }
    for (int k = 0; k < Objects; ++k) {
        auto o = std::make_shared<TTInfo>();
        o->Tile = Tile_At(10 + k % 80, 20 + 2 * (k / 80));
        TInfo_List.push_back(o);
    }
    for (int k = 0; k < Kegs; ++k) {
        const int tile = Tile_At(Keg_Column + k, Keg_Row);
        TTile& cell = *Map_Tile[static_cast<std::size_t>(tile)];
        cell.Tile_Code = 15;
        cell.Obj = 5;
        cell.Barrier = 1;
        auto keg = std::make_shared<TTInfo>();
        keg->Tile = tile;
        keg->Condition = 100;
        keg->State = 1;
        TInfo_List.push_back(keg);
    }
}

void Clear_Hall() {
    Entity_List.clear();
    TInfo_List.clear();
    Fire_List.clear();
    FX_List.clear();
    Message_List.clear();
    Close_Bare_Ground();
    plat::Close_Audio();
    plat::Use_Silent_Audio(false);
}

void BM_PowderKegChain(benchmark::State& state) {
    plat::Use_Silent_Audio(true);
    Hall();
    int frames = 0;
    Use_Game_Frame_Presenter([&frames] { ++frames; });
    for (auto _ : state) {
        state.PauseTiming();
        Fill_Hall();
        frames = 0;
        state.ResumeTiming();
        Explosion(Tile_At(Keg_Column, Keg_Row), 100);
    }
    state.counters["frames"] = frames;
    Use_Game_Frame_Presenter(nullptr);
    Clear_Hall();
}
BENCHMARK(BM_PowderKegChain)->Unit(benchmark::kMillisecond);

void BM_TurnWithFires(benchmark::State& state) {
    plat::Use_Silent_Audio(true);
    Hall();
    Fill_Hall();
    for (auto _ : state) {
        state.PauseTiming();
        Fire_List.clear();
        for (int k = 0; k < 100; ++k) {
            auto fire = std::make_shared<TFire_Tile>();
            fire->Tile = Tile_At(10 + k % 50, 40 + 2 * (k / 50));
            fire->Duration = 1000;
            Fire_List.push_back(fire);
        }
        state.ResumeTiming();
        Advance_Turn(1);
    }
    Clear_Hall();
}
BENCHMARK(BM_TurnWithFires)->Unit(benchmark::kMicrosecond);

}  // namespace
