#include <gtest/gtest.h>

#include "core/item.h"
#include "core/item_names.h"

namespace {

TItem Priced(int value, std::string_view name = "Épée courte") {
    TItem item;
    item.Item_Category = IC_WEAPON;
    item.Description = name;
    item.Value = value;
    return item;
}

}  // namespace

// The factors are single-precision: 0.01f lies a hair below one hundredth,
// so products that would land on a whole number truncate one lower.
TEST(ItemPrice, CostAndWorthUseSinglePrecisionFactors) {
    struct Case {
        int value;
        float skill;
        int cost;
        int worth;
    };
    const Case cases[] = {
        {100, 10, 164, 75},   // 165 and 75 with exact hundredths
        {100, 20, 129, 100},  // the cost falls one short of 130
        {100, 1, 196, 52},
        {100, 0, 200, 50},    // skill 0: twice the value, half the value
        {5, 0, 10, 2},        // half of 5 truncates
        {0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        const TItem item = Priced(c.value);
        EXPECT_EQ(item.Cost(c.skill), c.cost) << c.value << " at skill " << c.skill;
        EXPECT_EQ(item.Worth(c.skill), c.worth) << c.value << " at skill " << c.skill;
    }
}

TEST(ItemPrice, ArrowsAlwaysCostAndFetchOne) {
    for (const int value : {0, 1, 50, 1000})
        for (const float skill : {0.0f, 3.0f, 10.0f, 25.0f}) {
            const TItem arrow = Priced(value, Item_Name::Arrow);
            EXPECT_EQ(arrow.Cost(skill), 1);
            EXPECT_EQ(arrow.Worth(skill), 1);
        }
    // Only the exact name: arrows of another name are priced by value.
    EXPECT_EQ(Priced(100, "Flèche Rude").Cost(0), 200);
}

TEST(ItemPrice, HugeValuesFromDamagedFilesSaturate) {
    const TItem item = Priced(2'000'000'000);
    EXPECT_EQ(item.Cost(0), std::numeric_limits<int>::max());
    EXPECT_EQ(item.Worth(0), 1'000'000'000);
}
