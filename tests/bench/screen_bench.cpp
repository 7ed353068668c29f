// One game screen frame on a busy view, with the software renderer and the
// sample world's art: mixed ground with water, an object on every third
// cell (walls, furniture, trees), wall torches, 29 lights and more lit
// cells than that, 40 creatures, the player's light, the fog and the
// pointer over a creature. The second benchmark adds a busy head-up
// display (five status lines, a full log, the automap with 40 creature
// dots), 1,000 tile effects on 60 tiles and 300 screen particles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "core/automap.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/game_screen.h"
#include "core/level.h"
#include "core/message_log.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/screen.h"
#include "platform/stream.h"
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

// Opens the screen and sets up the busy view; false (with the benchmark
// skipped) when there is no screen or no world art.
bool Set_Up_Busy_View(benchmark::State& state, int fog) {
    if (!Open_Headless_Screen()) {
        state.SkipWithError("no screen");
        return false;
    }
    plat::Use_Silent_Audio(true);
#ifdef QV_WORLD_DIR
    GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
    Load_Startup_Images();
    if (!GFX_Tileset_Base || !GFX_Tileset_Obj_B) {
        state.SkipWithError("the sample world's images are not built");
        return false;
    }
    Fog_Image = plat::Load_Image(GFX_Path + "ATMOS_Fog.png");

    std::mt19937 rng(11);
    Build_Busy_Map(rng);
    View_X = 40;
    View_Y = 80;
    Make_Bench_Game_State();
    Sys->Map_Coloration = 0x303048;  // night
    Sys->Map_Fog = fog;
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
    return true;
}

void Tear_Down_Busy_View() {
    Entity_List.clear();
    FX_List.clear();
    ScreenFX_List.clear();
    Message_List.clear();
    Player.reset();
    Pointer.reset();
    Sys.reset();
    for (auto& cell : Map_Tile) cell.reset();
    plat::Close_Screen();
}

void BM_DrawGameScreen(benchmark::State& state) {
    if (!Set_Up_Busy_View(state, static_cast<int>(state.range(0)))) return;
    for (auto _ : state) {
        Draw_Game_Screen();
        Finish_Drawing();
        ++Sys->TGTicks;
    }
    Tear_Down_Busy_View();
}
BENCHMARK(BM_DrawGameScreen)->ArgName("fog")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// 1,000 tile effects spread over 60 tiles around the player, living for good.
void Spread_Tile_Effects(std::mt19937& rng) {
    std::uniform_int_distribution<int> column(Player->X - 6, Player->X + 6), row(Player->Y - 15, Player->Y + 15);
    std::vector<int> tiles;
    for (int i = 0; i < 60; ++i) tiles.push_back(row(rng) * 100 + column(rng));
    for (int i = 0; i < 1000; ++i) {
        Tfx f = Tfx::NewFX();
        f.Tile = tiles[static_cast<std::size_t>(i % 60)];
        f.Bitmap = 6 + i % 3;
        f.Glow = i % 2;
        f.Scale = 0.3f;
        f.Rotation_Tick = 1;
        f.Death = 1 << 30;
        FX_List.push_back(f);
        Map_Tile[static_cast<std::size_t>(f.Tile)]->Flag |= 1 << 1;
    }
}

// 300 screen particles that keep turning and never die.
void Spread_Screen_Particles() {
    for (int i = 0; i < 300; ++i) {
        TScreenFX p;
        p.X = static_cast<float>(100 + i % 600);
        p.Y = static_cast<float>(50 + i % 500);
        p.Bitmap = 6 + i % 3;
        p.Scale = 0.5f;
        p.Rotation_Tick = 2;
        p.Death = 1 << 30;
        ScreenFX_List.push_back(p);
    }
}

void BM_DrawGameScreenWithBusyHud(benchmark::State& state) {
    if (!Set_Up_Busy_View(state, 0)) return;
    plat::Register_Embedded_Files();
    Load_Startup_Fonts();
    Automap_Image = plat::Load_Image(GFX_Path + "Automap_Window.png");
    std::mt19937 rng(12);
    Spread_Tile_Effects(rng);
    Spread_Screen_Particles();
    // Five status lines and more, a full log, the automap with its dots.
    for (int e : {3, 8, 9, 12, 17, 21}) Player->Effect[static_cast<std::size_t>(e)] = 50;
    Player->FLAG_SILENT = 1;
    Player->NET_SKILL[7] = 20;
    Player->MAX_HP = 40;
    Player->Current_HP = 12;  // the bar blinks
    Player->MAX_MP = Player->Current_MP = 20;
    Player->Maximum_Weight = 120;
    Player->Current_Weight = 64.5f;
    Player->Current_XP = 2500;
    Player->Torches = 3;
    Player->Light = 1 << LIGHT_TORCH;
    for (int i = 0; i < 30; ++i) Add_Message("Une ligne du journal de bord, assez longue pour remplir la largeur.", 1 + i % 5);
    HUD_Flash.fill(1);
    for (int k = 85; k <= 92; ++k) {
        Inventory[static_cast<std::size_t>(k)]->Item_Category = 15;
        Inventory[static_cast<std::size_t>(k)]->Icon = 30 + k;
    }
    for (auto _ : state) {
        Draw_Game_Screen();
        TScreenFX::Draw();
        Finish_Drawing();
        ++Sys->TGTicks;
        HUD_Flash.fill(1);  // the glows stay lit
        Log_Scroll = 0;
    }
    Automap_Image.reset();
    Tear_Down_Busy_View();
}
BENCHMARK(BM_DrawGameScreenWithBusyHud)->Unit(benchmark::kMillisecond);

}  // namespace
