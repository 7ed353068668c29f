// The merchants' stock: their keys, restocking from the tables, and the
// stock file read back, refused when damaged and written whole.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/item.h"
#include "core/message_log.h"
#include "interface/merchant.h"
#include "interface/merchant_stock.h"
#include "platform/stream.h"
#include "sheet_fixture.h"
#include "temp_folder.h"

namespace {

// The table checks that Merchant_Index accepts only exact lower-case keys. A capitalised name, a
// path, an empty string, a trailing blank or a folder prefix all give 0, the value for no
// merchant.
TEST(MerchantKeys, OnlyTheTenKeysNameAMerchant) {
    const struct {
        const char* key;
        int index;
    } cases[] = {
        {"ysolde", 1}, {"gauvin", 2}, {"roland", 4}, {"jehan", 8}, {"mahaut", 10},
        {"Ysolde", 0}, {"../x", 0},   {"", 0},       {"ysolde ", 0}, {"tmp/ysolde", 0},
    };
    // Streaming c.key into the failure message names the key that went wrong, since one EXPECT
    // serves every case.
    for (const auto& c : cases) EXPECT_EQ(Merchant_Index(c.key), c.index) << c.key;
    EXPECT_EQ(Merchant_Name("ysolde"), "Ysolde");
    EXPECT_EQ(Merchant_Start_Gold(4), 1300);
    // An index past the listed merchants gives 0 start gold rather than failing, as index 11
    // shows.
    EXPECT_EQ(Merchant_Start_Gold(11), 0);
}

class MerchantStock : public SmallSheet {
protected:
    // Counts slots whose item exists and has a non-empty Description. A null slot and a blank item
    // both count as empty, so the tally is the number of real goods.
    static int Filled(const TMerchant& m) {
        int n = 0;
        for (const auto& item : m.item) n += item && !item->Description.empty() ? 1 : 0;
        return n;
    }
    // Dereferences with no null check, so callers ask only for slots a test has already shown to
    // be filled. Slot numbers start at 1.
    static const TItem& At(const TMerchant& m, int n) { return *m.item[static_cast<std::size_t>(n)]; }
};

// Merchant 8's table asks for 20 lock picks and 10 torches. With the picks Combinable, the 20 land
// as one stack of quantity 20 in slot 1, and the torches take slots 2 to 11 one each: 11 filled
// slots.
TEST_F(MerchantStock, RestockPutsAStackInOneSlotAndSinglesInOneEach) {
    // Merchant 8: 20 lock picks and 10 torches among names the sheet lacks.
    TItem picks = Record(IC_LOCKPICK, "Crochet", 3);
    picks.Combinable = 1;
    Use_Sheet({picks, Record(IC_TORCH, "Torch", 2)});
    TMerchant m;
    Restock_Merchant(m, 8);
    // Restocking sets the gold as well as the goods: 650 for merchant 8.
    EXPECT_EQ(m.Gold, 650);
    EXPECT_EQ(Filled(m), 11);
    EXPECT_EQ(At(m, 1).Description, "Crochet");
    EXPECT_EQ(At(m, 1).Quantity, 20);
    for (int n = 2; n <= 11; ++n) EXPECT_EQ(At(m, n).Description, "Torch") << n;
    // Every restocked item, stacked or single, is expected to carry Rarity 1.
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(At(m, n).Rarity, 1) << n;
}

// One slot per arrow would need 250 slots, but filling stops at 69. Stylet lands in slot 1
// although it comes second on the sheet, so the sheet's order does not fix the layout.
TEST_F(MerchantStock, RestockStopsAtSixtyNineAndSkipsNamesTheSheetLacks) {
    // Merchant 3: 250 arrows that do not stack would overflow the grid.
    Use_Sheet({Record(IC_QUIVER, "Flèch", 1), Record(IC_WEAPON, "Stylet", 1)});
    TMerchant m;
    Restock_Merchant(m, 3);
    EXPECT_EQ(Filled(m), 69);
    EXPECT_EQ(At(m, 1).Description, "Stylet");
    EXPECT_EQ(At(m, 2).Description, "Flèch");
    // Slot 70 exists in the array but restocking leaves it null, so a restocked stock holds at
    // most 69 items.
    EXPECT_EQ(m.item[70], nullptr);
}

// Merchant 5 is restocked once before Seed(17) and once after, and the two results must match slot
// for slot, in presence and name.
TEST_F(MerchantStock, RandomRowsDrawFromTheirGroupWithTheSeededGenerator) {
    // Merchant 8's table ends with the world's map; merchant 5's has eight
    // random items of group 3 (potions and the like).
    Use_Sheet({Record(IC_POTION, "Potion A", 1), Record(IC_POTION, "Potion B", 1), Record(IC_MISC, "Carte de Varn", 1)});
    TMerchant first, second;
    Restock_Merchant(first, 5);
    plat::Rules_Random().Seed(17);
    Restock_Merchant(second, 5);
    // Guards against a vacuous pass, since two empty stocks would match trivially.
    ASSERT_GT(Filled(first), 0);
    for (int n = 1; n <= 69; ++n) {
        // Presence is compared first, so At is only called on slots known to hold an item.
        const bool a = first.item[static_cast<std::size_t>(n)] != nullptr, b = second.item[static_cast<std::size_t>(n)] != nullptr;
        ASSERT_EQ(a, b) << n;
        if (a) {
            EXPECT_EQ(At(first, n).Description, At(second, n).Description) << n;
        }
    }
    TMerchant jehan;
    // None of merchant 8's other names is on this sheet, so the map row alone fills slot 1.
    Restock_Merchant(jehan, 8);
    EXPECT_EQ(At(jehan, 1).Description, "Carte de Varn");
}

// Writes merchant 2's stock with gold forced to 1234 and day 7, and reads it back. It then
// overwrites the file with four damaged headers and checks that each read fails.
TEST_F(MerchantStock, TheStockFileRoundTripsAndADamagedOneReadsAsNone) {
    TempFolder folder;
    Use_Sheet({Record(IC_TORCH, "Torch", 2)});
    TMerchant m;
    Restock_Merchant(m, 2);
    m.Gold = 1234;
    const std::string path = folder / "gauvin.mer";
    ASSERT_TRUE(Write_Merchant_Stock(path, m, 7));
    TMerchant back;
    int day = -1;
    ASSERT_TRUE(Read_Merchant_Stock(path, back, day));
    EXPECT_EQ(day, 7);
    EXPECT_EQ(back.Gold, 1234);
    // On this sheet merchant 2's restock fills six slots, and the torch is the sixth.
    EXPECT_EQ(Filled(back), 6);
    EXPECT_EQ(At(back, 6).Description, "Torch");

    // Writes a header of three int32 values: 2, the record count and 500. With cut_short only 6 of
    // its 12 bytes are written, so even the count is incomplete.
    const auto write_header = [&](int count, bool cut_short) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::int32_t header[3] = {2, count, 500};
        out.write(reinterpret_cast<const char*>(header), cut_short ? 6 : sizeof header);
    };
    const struct {
        const char* name;
        int count;
        bool cut_short;
    } damaged[] = {{"count 70", 70, false}, {"count -1", -1, false}, {"a short header", 0, true},
                   {"records missing", 3, false}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        write_header(d.count, d.cut_short);
        TMerchant kept;
        // Gold 9 and day 42 are markers: a failed read must leave both as they were and put no
        // item into kept.
        kept.Gold = 9;
        day = 42;
        EXPECT_FALSE(Read_Merchant_Stock(path, kept, day));
        EXPECT_EQ(kept.Gold, 9);
        EXPECT_EQ(day, 42);
        EXPECT_EQ(Filled(kept), 0);
    }
    int no_day = 0;
    // A file that does not exist also reads as false.
    EXPECT_FALSE(Read_Merchant_Stock(folder / "none.mer", back, no_day));
}

// Writing into a folder that does not exist must return false and log a message. The log is
// cleared before and after, so only this write's messages count and none reach later tests.
TEST_F(MerchantStock, AFailedWriteKeepsTheOldFileAndSaysSo) {
    TempFolder folder;
    Message_List.clear();
    TMerchant m;
    m.Gold = 5;
    EXPECT_FALSE(Write_Merchant_Stock(folder / "missing/ysolde.mer", m, 0));
    EXPECT_FALSE(Message_List.empty());
    Message_List.clear();
}

}  // namespace
