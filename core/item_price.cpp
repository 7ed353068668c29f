// Prices: what the player pays (Cost) and is paid (Worth) at a mercantile
// skill. The factors are single-precision constants and the products are
// truncated toward zero, so 100 at skill 10 costs 164 (0.01f is a hair below
// one hundredth) and is worth 75.
#include "core/item.h"
#include "core/item_names.h"
#include "platform/random.h"

namespace {

constexpr float kPercent = 0.01f;

}  // namespace

int TItem::Cost(float s) const {
    if (Description == Item_Name::Arrow) return 1;
    if (s == 0.0f) return plat::Trunc_To_Int(static_cast<double>(Value) * 2.0);
    const double v = Value;
    return plat::Trunc_To_Int(v + v * (100.0 - 3.5 * s) * static_cast<double>(kPercent));
}

int TItem::Worth(float s) const {
    if (Description == Item_Name::Arrow) return 1;
    if (s == 0.0f) return plat::Mul_Trunc(Value, 0.5f);
    const double v = Value;
    return plat::Trunc_To_Int(v - v * (50.0 - 2.5 * s) * static_cast<double>(kPercent));
}
