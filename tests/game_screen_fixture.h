#pragma once
// A game screen to draw: the headless screen, a map of plain ground (every
// cell Base 1), the game-state object with the full render window and a
// bright ambient colour (so a white picture shows its cell's light
// exactly), the player standing in view cell (8, 18) at map column 48,
// row 98, the pointer over the map, and small made-up sheets in place of
// the world's art:
//   ground       diamonds (the mouse map's own rule): frame 0 white,
//                frame 1 green, frame 2 blue
//   water        20 diamond frames, frame k red 10 k + 50
//   ground decal frame 2 (the shadow) a grey bar across the diamond's
//                middle; frame 53 (a trap) a small block
//   objects      sheet A, B, C and wall decals: a yellow block standing on
//                the diamond (A: x 16..35, y 6..45; B, C, decals: y 6..71)
//   trees        a yellow trunk
//   creatures    Entity_Image[1]: one 52 x 52 frame, a white block x 20..31,
//                y 10..45 (its feet on the diamond below the cell's box)
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "harness.h"
#include "interface/game_screen.h"
#include "core/level.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "rules/globals.h"

class GameScreen : public ScreenFixture {
protected:
    static constexpr int kPlayerColumn = 48;
    static constexpr int kPlayerRow = 98;
    static constexpr int kPlayerTile = kPlayerRow * 100 + kPlayerColumn;

    void SetUp() override {
        ScreenFixture::SetUp();
        plat::Use_Silent_Audio(true);
        for (auto& cell : Map_Tile) {
            cell = std::make_shared<TTile>();
            cell->Base = 1;
        }
        View_X = kPlayerColumn - 8;
        View_Y = kPlayerRow - 18;
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        Sys->RendXmin = 1;
        Sys->RendXmax = 14;
        Sys->RendYmin = -2;
        Sys->RendYmax = 43;
        Sys->Offset_Tick = 140;
        Sys->Map_Coloration = 0xFFFFFF;
        Player = std::make_shared<TEntity>();
        Player->X = kPlayerColumn;
        Player->Y = kPlayerRow;
        Player->Tile = kPlayerTile;
        Player->Action = ACTION_IDLE;
        Player->Facing = 1;
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Pointer = std::make_unique<TPointer>();
        Point_At(-100, -100);
        Make_Sheets();
    }

    void TearDown() override {
        for (auto& cell : Map_Tile) cell.reset();
        Entity_List.clear();
        for (auto& slot : Inventory) slot.reset();
        Hover_Entity.reset();
        Player.reset();
        Pointer.reset();
        Sys.reset();
        Open_Inventory.reset();
        for (auto* image : {&GFX_Tileset_Base, &GFX_Water_Phase, &GFX_Tileset_Base_Decals, &GFX_Grid,
                            &GFX_Tileset_Obj_A, &GFX_Tileset_Obj_B, &GFX_Tileset_Obj_C, &GFX_Tileset_Obj_Decals,
                            &GFX_Trees, &GFX_Reticle, &GFX_Torch_Flame, &GFX_Fire_Phase, &Entity_Image[1]})
            image->reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        ScreenFixture::TearDown();
    }

    static TTile& Cell(int tile) { return *Map_Tile.at(static_cast<std::size_t>(tile)); }

    // Screen point of a tile's diamond centre in the current view (no step
    // under way).
    static plat::ScreenPoint Centre_Of(int tile) {
        const int c = tile % 100 - View_X, r = tile / 100 - View_Y;
        const int shift = (r & 1) == 0 ? 0 : ((View_Y & 1) == 0 ? 26 : -26);
        return {52 * c - 156 + Sys->RendXOffset + shift + 26, 13 * r + 13};
    }

    // The pointer over a screen point, as its update would leave it.
    static void Point_At(int x, int y) {
        Pointer->X = x;
        Pointer->Y = y;
        Pointer->Tile = Pixel_To_Tile(x, y);
        Pointer->Focus = Pointer_Focus_At(x, y);
    }

    // A creature of sheet 1 standing on a tile.
    static TEntityPtr Add_Creature(int tile, int id = 1) {
        auto who = std::make_shared<TEntity>();
        who->ID = id;
        who->Tile = tile;
        who->X = tile % 100;
        who->Y = tile / 100;
        who->GFX = 1;
        who->FrameCount = 1;
        who->Facing = 1;
        who->Action = ACTION_IDLE;
        Entity_List.push_back(who);
        Cell(tile).Flag |= 1 << 4;
        return who;
    }

    static plat::Rgb Rgb_Of(int rgb) { return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF}; }

private:
    // Frames of w x h painted by paint(frame, x, y) -> ARGB (0 leaves the
    // pixel transparent).
    template <typename Paint>
    static plat::ImagePtr Sheet(int w, int h, int frames, Paint paint) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h * frames, 0);
        for (int f = 0; f < frames; ++f)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) px[(static_cast<std::size_t>(f) * h + y) * w + x] = paint(f, x, y);
        return std::make_shared<plat::Image>(w, h, frames, std::move(px));
    }
    static bool In_Diamond(int x, int y) {
        const int ax = x * 2 + 1 - 52 < 0 ? 52 - x * 2 - 1 : x * 2 + 1 - 52;
        const int ay = y * 2 + 1 - 26 < 0 ? 26 - y * 2 - 1 : y * 2 + 1 - 26;
        return ax + 2 * ay < 52;
    }
    static std::uint32_t Block(int x, int y, int x0, int x1, int y0, int y1, std::uint32_t argb) {
        return x >= x0 && x <= x1 && y >= y0 && y <= y1 ? argb : 0u;
    }

    static void Make_Sheets() {
        constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
        GFX_Tileset_Base = Sheet(52, 26, 148, [](int f, int x, int y) {
            if (!In_Diamond(x, y)) return 0u;
            return f == 1 ? 0xFF00FF00u : f == 2 ? 0xFF0000FFu : kWhite;
        });
        GFX_Water_Phase = Sheet(52, 26, 20, [](int f, int x, int y) {
            return In_Diamond(x, y) ? plat::Argb(10 * f + 50, 0, 0) : 0u;
        });
        GFX_Tileset_Base_Decals = Sheet(52, 26, 192, [](int f, int x, int y) {
            if (f == 2) return Block(x, y, 10, 41, 11, 14, 0xFF808080u);
            if (f == 53) return Block(x, y, 20, 31, 8, 17, kWhite);
            return 0u;
        });
        GFX_Grid = Sheet(52, 26, 1, [](int, int x, int y) { return Block(x, y, 0, 51, 0, 0, kWhite); });
        constexpr std::uint32_t kYellow = 0xFFFFFF00u;
        GFX_Tileset_Obj_A = Sheet(52, 52, 96, [](int, int x, int y) { return Block(x, y, 16, 35, 6, 45, kYellow); });
        GFX_Tileset_Obj_B = Sheet(52, 78, 60, [](int, int x, int y) { return Block(x, y, 16, 35, 6, 71, kYellow); });
        GFX_Tileset_Obj_C = Sheet(52, 78, 60, [](int, int x, int y) { return Block(x, y, 16, 35, 6, 71, kYellow); });
        GFX_Tileset_Obj_Decals = Sheet(52, 78, 60, [](int, int x, int y) { return Block(x, y, 16, 35, 6, 71, kYellow); });
        GFX_Trees = Sheet(52, 130, 5, [](int, int x, int y) { return Block(x, y, 22, 29, 10, 125, kYellow); });
        GFX_Reticle = Sheet(52, 25, 5, [](int, int x, int y) { return Block(x, y, 0, 51, 24, 24, 0xFF202020u); });
        GFX_Torch_Flame = Sheet(18, 30, 10, [](int, int x, int y) { return Block(x, y, 8, 9, 20, 29, 0xFF402000u); });
        GFX_Torch_Flame->Set_Handle(9, 30);
        GFX_Fire_Phase = Sheet(52, 52, 10, [](int, int x, int y) { return Block(x, y, 24, 27, 30, 33, 0xFFFF4000u); });
        Entity_Image[1] = Sheet(52, 52, 1, [](int, int x, int y) { return Block(x, y, 20, 31, 10, 45, kWhite); });
    }
};
