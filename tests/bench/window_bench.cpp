// The windows' cost: one game screen frame with every character window and
// a container open (a full backpack, all worn slots, 24 skills on the
// sheet, eight container items) and the item panel of the container slot
// under the pointer; and random loot when each fitting record is the only
// one of its kind among 400.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/container_window.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/stats_window.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "rules/globals.h"
#include "headless_screen.h"

namespace {

// Builds a loose item whose flags follow the icon number: every third icon stacks with a quantity
// of 12 and every fifth gets AR_Mod 1, so icon 15 has both, icon 9 only the stack and icon 4
// neither.
TItemPtr Gear(int category, int icon, int skill = 0) {
    auto item = std::make_shared<TItem>();
    item->Item_Category = category;
    item->Description = "Objet " + std::to_string(icon);
    item->Icon = icon;
    item->Skill_Req = skill;
    item->Rarity = 1;
    item->Weight = 2.5;
    item->Value = 40;
    item->Combinable = icon % 3 == 0 ? 1 : 0;
    item->Quantity = item->Combinable != 0 ? 12 : 0;
    item->AR_Mod = icon % 5 == 0 ? 1 : 0;
    return item;
}

// Each setup step that can fail skips the benchmark with a message instead of timing a frame drawn
// without a screen or images; everything the frame reads lives in globals, so all of them are
// filled before the loop and emptied after it.
void BM_WindowsFrame(benchmark::State& state) {
    if (!Open_Headless_Screen()) {
        state.SkipWithError("no screen");
        return;
    }
    plat::Use_Silent_Audio(true);
    plat::Register_Embedded_Files();
    Load_Startup_Fonts();
#ifdef QV_WORLD_DIR
    // Without QV_WORLD_DIR, GFX_Path keeps whatever value it had, and the image check below then
    // decides whether the benchmark runs.
    GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
    Load_Startup_Images();
    if (!GFX_Tileset_Base || !GFX_Items_Mastersheet) {
        state.SkipWithError("the sample world's images are not built");
        return;
    }
    // Every map cell gets its own tile with base 10, so no entry of Map_Tile is null when the
    // screen is drawn.
    for (auto& cell : Map_Tile) {
        cell = std::make_shared<TTile>();
        cell->Base = 10;
    }
    View_X = 40;
    View_Y = 80;
    Make_Bench_Game_State();
    Player = std::make_shared<TEntity>();
    Player->X = 48;
    Player->Y = 98;
    // Tile is the row times 100 plus the column, as the record loader computes it: 98 * 100 + 48 =
    // 9848.
    Player->Tile = 9848;
    Player->Action = ACTION_IDLE;
    Player->Name = "Bran";
    Player->Class = "Soldat";
    Player->Current_Weight = 80;
    Player->Maximum_Weight = 100;
    // Index 0 is left alone; from skill 1 on, the net values cycle 3, 4, 2.
    for (int s = 1; s < Entity_Skills; ++s) {
        Player->SKILL[static_cast<std::size_t>(s)] = 2;
        Player->NET_SKILL[static_cast<std::size_t>(s)] = 2 + s % 3;
    }
    // Categories cycle 1 to 12, icons 1 to 200 and skill needs 0 to 6 across the slots, so the
    // backpack shows a mix of kinds, stacks and AR_Mod marks.
    for (int n = 0; n < Inventory_Size; ++n) Inventory[static_cast<std::size_t>(n)] = Gear(1 + n % 12, 1 + n % 200, n % 7);
    Pointer = std::make_unique<TPointer>();

    TInventory::Create();
    TPaperdoll::Create(15, 20);
    TStats::Create();
    auto chest = std::make_shared<TTInfo>();
    // 9850 is row 98, column 50, two columns right of the player; its eight items get categories 1
    // to 8 and icons 100 to 107, so 102 and 105 stack and 100 and 105 carry AR_Mod.
    chest->Tile = 9850;
    for (int i = 0; i < 8; ++i) chest->Item[static_cast<std::size_t>(i)] = Gear(1 + i, 100 + i);
    Target_Info = chest;
    TContainer::Create(1);
    // The pointer on the container's first slot.
    Pointer->X = 342 + 23 + 21;
    Pointer->Y = 61 + 14 + 21;
    Pointer->Focus = FOCUS_CONTAINER;

    // One iteration is one frame: the container's per-frame work, the whole screen's draw and its
    // finish, then TGTicks moves on by one.
    for (auto _ : state) {
        Open_Container->Do_Functions();
        Draw_Game_Screen();
        Finish_Drawing();
        ++Sys->TGTicks;
    }

    // The globals are emptied so a later benchmark in the same run starts without these windows,
    // items or screen.
    Open_Inventory.reset();
    Open_Paperdoll.reset();
    Open_Stats.reset();
    Open_Container.reset();
    Target_Info.reset();
    for (auto& slot : Inventory) slot.reset();
    Player.reset();
    Pointer.reset();
    Sys.reset();
    for (auto& cell : Map_Tile) cell.reset();
    plat::Close_Screen();
}
BENCHMARK(BM_WindowsFrame)->Unit(benchmark::kMillisecond);

// 400 records; of each tier 1 to 4 exactly one weapon (group 1), the rest
// armour of no tier: every draw of group 1 searches the whole sheet's width.
void BM_ForgeRarestRandomLoot(benchmark::State& state) {
    // Slots 0 and 1 hold empty items and 2 to 401 become rarity 5 helms; the remaining
    // Master_Item_Places slots stay null.
    Master_Item.assign(Master_Item_Places, nullptr);
    Master_Item[0] = std::make_shared<TItem>();
    Master_Item[1] = std::make_shared<TItem>();
    for (int n = 2; n <= 401; ++n) {
        auto item = std::make_shared<TItem>();
        item->Item_Category = IC_HELM;
        item->Description = "Casque " + std::to_string(n);
        item->Rarity = 5;
        Master_Item[static_cast<std::size_t>(n)] = item;
    }
    for (int tier = 1; tier <= 4; ++tier) {
        // Records 100, 200, 300 and 400 become the only weapons, one for each rarity 1 to 4.
        auto& item = Master_Item[static_cast<std::size_t>(100 * tier)];
        item->Item_Category = IC_WEAPON;
        item->Rarity = tier;
    }
    Master_Item_Count = 401;
    Player = std::make_shared<TEntity>();
    // A fixed seed makes every run forge the same sequence.
    plat::Rules_Random().Seed(5);
    // DoNotOptimize keeps each forged result, so the call cannot be dropped as unused.
    for (auto _ : state) benchmark::DoNotOptimize(TItem::Forge_Item("", 1));
    Player.reset();
    Master_Item.clear();
    Master_Item_Count = 0;
}
BENCHMARK(BM_ForgeRarestRandomLoot)->Unit(benchmark::kMicrosecond);

}  // namespace
