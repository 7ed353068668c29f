// The action timelines: one frame of Update_Actors over a map with 60
// creatures, half of them stepping from tile to tile and half attacking
// (melee, bow, casting), every finished action begun again; and one whole
// pass of the main loop on the sample world's first map while the player
// walks along the road and the view scrolls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bare_ground.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/inventory.h"
#include "core/item.h"
#include "game/main_loop.h"
#include "platform/input_script.h"
#include "program_folder.h"
#include "rules/globals.h"
#include "rules/timelines.h"

namespace {

constexpr int Creatures = 60;

// A creature begins a step east or west, or an attack, when it is idle.
void Keep_Busy(TEntity& c, int k) {
    if (c.Action != ACTION_IDLE) return;
    c.Event_Point = Sys->TGTicks;
    if (k % 2 == 0) {
        const int direction = c.X < 40 ? 3 : 7;
        const int to = Neighbor_Tile(c.Tile, direction);
        c.Travel_Dir = direction;
        c.ToX = Tile_Column(to);
        c.ToY = Tile_Row(to);
        c.Action = ACTION_WALK;
        return;
    }
    const int attacks[] = {ACTION_MELEE, ACTION_BOW, ACTION_CAST};
    c.Action = attacks[(k / 2) % 3];
}

void BM_UpdateActors(benchmark::State& state) {
    Open_Bare_Ground(50, 100);
    Sys->STAGE = 1;
    Player->UpdateZones();
    std::vector<TEntityPtr> crowd;
    for (int k = 0; k < Creatures; ++k) {
        auto c = std::make_shared<TEntity>();
        c->ID = 4;
        c->X = 36 + k % 8;
        c->Y = 90 + 2 * (k / 8);
        c->Tile = c->Y * 100 + c->X;
        c->FrameCount = 15;
        c->MoveSpeed = 1.0f;
        c->AnimRate = 5;
        c->Mobility = 1;
        c->Action = ACTION_IDLE;
        c->Attk_Entity = Player;
        c->Attk_Tile = Player->Tile;
        c->UpdateZones();
        Entity_List.push_back(c);
        crowd.push_back(c);
    }
    for (auto _ : state) {
        for (int k = 0; k < Creatures; ++k) Keep_Busy(*crowd[static_cast<std::size_t>(k)], k);
        Update_Actors();
        ++Sys->TGTicks;
    }
    for (auto& c : crowd) c->Attk_Entity.reset();
    Close_Bare_Ground();
}
BENCHMARK(BM_UpdateActors)->Unit(benchmark::kMicrosecond);

// The pointer to the east or the west of the player on his row.
void Point(int x) { plat::Set_Input_Script(std::vector<plat::InputFrame>(100000, {.x = x, .y = 247})); }

void BM_MainLoopPassWalking(benchmark::State& state) {
    Bench_Program_Folder folder;
    Start_Bench_Game();

    // Along the road of the first map, turning before either end.
    bool east = true;
    Point(520);
    for (auto _ : state) {
        Sys->ConstWalk = 1;
        if (east && Player->X > 80) Point(60), east = false;
        if (!east && Player->X < 40) Point(520), east = true;
        Main_Loop_Pass();
    }
}
BENCHMARK(BM_MainLoopPassWalking)->Unit(benchmark::kMillisecond);

}  // namespace
