// A merchant's visit: restocking the merchant with the largest stock (6:
// arrows and thirty random pieces of gear) from the world's item sheet and
// writing his stock file; and one frame of the trade screen in the sample
// world's game, both grids full, the equipment window open and the item
// panel of the merchant's first slot under the pointer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../temp_folder.h"
#include "core/inventory.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/item_sheet.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "interface/merchant.h"
#include "interface/merchant_stock.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/trade_window.h"
#include "headless_screen.h"
#include "platform/image.h"
#include "program_folder.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "rules/globals.h"

namespace {

void BM_RestockAndWriteMerchant(benchmark::State& state) {
    plat::Register_Embedded_Files();
    Read_Master_Item_Sheet();
    Player = std::make_shared<TEntity>();
    plat::Rules_Random().Seed(3);
    TempFolder folder;
    const std::string path = folder / "aubin.mer";
    for (auto _ : state) {
        TMerchant merchant;
        Restock_Merchant(merchant, 6);
        benchmark::DoNotOptimize(Write_Merchant_Stock(path, merchant, 0));
    }
    Player.reset();
    Master_Item.clear();
    Master_Item_Count = 0;
}
BENCHMARK(BM_RestockAndWriteMerchant)->Unit(benchmark::kMicrosecond);

void BM_TradeFrame(benchmark::State& state) {
    Bench_Program_Folder folder;
    Start_Bench_Game();
    // Both grids full: the backpack's 69 slots and the merchant's 70.
    Current_Merchant = std::make_shared<TMerchant>();
    Restock_Merchant(*Current_Merchant, 6);
    for (int n = 1; n <= 70; ++n) {
        auto& slot = Current_Merchant->item[static_cast<std::size_t>(n)];
        if (!slot) slot = TItem::Copy_Master(1 + n % Master_Item_Count);
    }
    for (int n = 1; n <= 69; ++n) Inventory[static_cast<std::size_t>(n)] = TItem::Copy_Master(1 + (n * 7) % Master_Item_Count);
    GFX_Trade_Bag = plat::Load_Image(GFX_Path + "Inventory_Window.png");
    GFX_Trade_Menu = plat::Load_Image(GFX_Path + "Trade_Menu.png");
    Sys->WINDOW_TRADE = 1;
    TPaperdoll::Create(35, 40);
    Pointer->X = Trade_Shop_X + 20;
    Pointer->Y = Trade_Shop_Y + 20;
    Pointer->Focus = 0;

    for (auto _ : state) {
        benchmark::DoNotOptimize(Draw_Trade_Frame());
        Finish_Drawing();
    }

    TPaperdoll::Close();
    Sys->WINDOW_TRADE = 0;
    GFX_Trade_Bag.reset();
    GFX_Trade_Menu.reset();
    Current_Merchant.reset();
}
BENCHMARK(BM_TradeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
