// A merchant's stock file of the cache folder, read as the trade window
// reads it when it opens.
#include "fuzz_target.h"
#include "interface/merchant.h"
#include "interface/merchant_stock.h"

namespace {

void Setup() {}

}  // namespace

QV_FUZZ_TARGET(merchant_stock, Setup) {
    const std::string path = Merchant_Stock_Path("roland");
    Fuzz_Write(path, data, size);
    TMerchant merchant;
    int day = 0;
    Read_Merchant_Stock(path, merchant, day);
    return 0;
}
