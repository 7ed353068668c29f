// Prices: what the player pays (Cost) and is paid (Worth) at a mercantile
// skill. The factors are single-precision constants and the products are
// truncated toward zero, so 100 at skill 10 costs 164 (0.01f is a hair below
// one hundredth) and is worth 75.
#include <limits>

#include "core/item.h"
#include "core/item_names.h"
#include "platform/random.h"

namespace {

constexpr float kPercent = 0.01f;

// Truncates toward zero into an int, saturating at the int range so that an
// absurd value read from a damaged file gives a price, not undefined behaviour.
int Trunc_To_Int(double x) {
    if (!(x > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(x < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

}  // namespace

int TItem::Cost(float s) const {
    if (Description == Item_Name::Arrow) return 1;
    if (s == 0.0f) return Trunc_To_Int(static_cast<double>(Value) * 2.0);
    const double v = Value;
    return Trunc_To_Int(v + v * (100.0 - 3.5 * s) * static_cast<double>(kPercent));
}

int TItem::Worth(float s) const {
    if (Description == Item_Name::Arrow) return 1;
    if (s == 0.0f) return plat::Mul_Trunc(Value, 0.5f);
    const double v = Value;
    return Trunc_To_Int(v - v * (50.0 - 2.5 * s) * static_cast<double>(kPercent));
}
