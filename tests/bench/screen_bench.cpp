// One game screen frame on a busy view, with the software renderer and the
// sample world's art: mixed ground with water, an object on every third
// cell (walls, furniture, trees), wall torches, 29 lights and more lit
// cells than that, 40 creatures, the player's light, the fog and the
// pointer over a creature.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/game_screen.h"
#include "core/level.h"
#include "interface/game_screen_pending.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/screen.h"
#include "rules/globals.h"
#include "headless_screen.h"

namespace {

// A creature sheet of 8 facings x 15 frames: a solid figure.
plat::ImagePtr Creature_Sheet() {
    constexpr int kSide = 52, kFrames = 120;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kSide) * kSide * kFrames, 0);
    for (int f = 0; f < kFrames; ++f)
        for (int y = 8; y < 48; ++y)
            for (int x = 18; x < 34; ++x)
                px[(static_cast<std::size_t>(f) * kSide + y) * kSide + x] = plat::Argb(150 + f % 50, 90, 60);
    return std::make_shared<plat::Image>(kSide, kSide, kFrames, std::move(px));
}

void Build_Busy_Map(std::mt19937& rng) {
    std::uniform_int_distribution<int> percent(1, 100);
    for (int tile = 0; tile < Map_Size; ++tile) {
        auto cell = std::make_shared<TTile>();
        const int roll = percent(rng);
        cell->Base = roll <= 15 ? 130 : 9 + roll % 40;  // water, grass, cobbles, flagstones
        if (percent(rng) <= 33) {
            const int kind = percent(rng);
            cell->Obj = kind <= 30 ? 1 + kind % 90 : kind <= 60 ? 101 + kind % 55 : kind <= 85 ? 161 + kind % 55 : 251 + kind % 5;
            cell->Tile_Code = kind % 3 == 0 ? 1 : 0;
        }
        if (percent(rng) <= 10) cell->Base_Decal = 1 + percent(rng) % 60;
        if (percent(rng) <= 6) {
            cell->Obj_Decal = 17;
            cell->Tile_Code = 13;
            cell->Light = 1;
        }
        if (percent(rng) <= 3) cell->Light = 1 << (percent(rng) % 4);
        Map_Tile[static_cast<std::size_t>(tile)] = std::move(cell);
    }
}

void BM_DrawGameScreen(benchmark::State& state) {
    if (!Open_Headless_Screen()) {
        state.SkipWithError("no screen");
        return;
    }
    plat::Use_Silent_Audio(true);
#ifdef QV_WORLD_DIR
    GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
    Load_Startup_Images();
    if (!GFX_Tileset_Base || !GFX_Tileset_Obj_B) {
        state.SkipWithError("the sample world's images are not built");
        return;
    }
    Fog_Image = plat::Load_Image(GFX_Path + "ATMOS_Fog.png");

    std::mt19937 rng(11);
    Build_Busy_Map(rng);
    View_X = 40;
    View_Y = 80;
    Make_Bench_Game_State();
    Sys->Map_Coloration = 0x303048;  // night
    Sys->Map_Fog = state.range(0);
    Sys->FogFade = 0.5f;
    Player = std::make_shared<TEntity>();
    Player->X = 48;
    Player->Y = 98;
    Player->Tile = 9848;
    Player->Action = ACTION_IDLE;
    Player->LightR = 220;
    Player->LightG = 190;
    Player->LightB = 150;
    Player->Light_Falloff = 0.8f;
    for (auto& slot : Inventory) slot = std::make_shared<TItem>();

    // A grey wolf's sheet (8 facings x 15 frames) from the world, else a made-up one.
    Entity_Image[1] = plat::Load_Anim_Image(GFX_Path + "MO2.png", 52, 52, 0, 120);
    if (!Entity_Image[1]) Entity_Image[1] = Creature_Sheet();
    std::uniform_int_distribution<int> column(View_X + 1, View_X + 14), row(View_Y + 2, View_Y + 38);
    for (int i = 0; i < 40; ++i) {
        auto who = std::make_shared<TEntity>();
        who->ID = 1 + i % 30;
        who->GFX = 1;
        who->FrameCount = 15;
        who->Facing = 1 + i % 8;
        who->Frame = i % 15;
        who->Tile = row(rng) * 100 + column(rng);
        Map_Tile[static_cast<std::size_t>(who->Tile)]->Flag |= 1 << 4;
        Entity_List.push_back(who);
    }
    Pointer = std::make_unique<TPointer>();
    Pointer->X = 300;
    Pointer->Y = 200;
    Pointer->Tile = Pixel_To_Tile(300, 200);
    Pointer->Focus = FOCUS_MAP;

    for (auto _ : state) {
        Draw_Game_Screen();
        Finish_Drawing();
        ++Sys->TGTicks;
    }

    Entity_List.clear();
    Player.reset();
    Pointer.reset();
    Sys.reset();
    for (auto& cell : Map_Tile) cell.reset();
    plat::Close_Screen();
}
BENCHMARK(BM_DrawGameScreen)->ArgName("fog")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
