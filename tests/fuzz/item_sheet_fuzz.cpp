// The master item sheet, read as the start-up reads it.
#include "core/item_sheet.h"
#include "fuzz_target.h"

namespace {

void Setup() {}

}  // namespace

QV_FUZZ_TARGET(item_sheet, Setup) {
    Fuzz_Write("master_item_sheet.csv", data, size);
    try {
        Read_Master_Item_Sheet("master_item_sheet.csv");
    } catch (const Item_Sheet_Error&) {
    }
    return 0;
}
