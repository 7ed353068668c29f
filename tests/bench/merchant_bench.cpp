// A merchant's visit without its screen: restocking the merchant with the
// largest stock (6: arrows and thirty random pieces of gear) from the
// world's item sheet and writing his stock file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../temp_folder.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/item_sheet.h"
#include "interface/merchant.h"
#include "interface/merchant_stock.h"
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

}  // namespace
