/*
 * Checks the map's object records (TTInfo) and cells (TTile): how an object is found on its tile,
 * and which fields each Clone carries into its fresh copy. Add_Object puts objects into the global
 * TInfo_List in call order. The EmptyMap fixture gives every cell an empty TTile and clears the
 * lists around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/globals.h"
#include "core/item.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "map_fixture.h"

namespace {

// Appends, so TInfo_List order is call order, which the earliest-listed lookup relies on; the
// returned pointer lets tests compare by identity.
std::shared_ptr<TTInfo> Add_Object(int tile, const std::string& name) {
    auto info = std::make_shared<TTInfo>();
    info->Tile = tile;
    info->Description = name;
    TInfo_List.push_back(info);
    return info;
}

}  // namespace

TEST(MapObject, NewObjectHoldsEightEmptyItems) {
    const TTInfo info;
    // The set's size equals Item's only if each slot holds its own item, so no two slots share
    // one.
    std::set<const TItem*> distinct;
    for (const auto& item : info.Item) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Description.empty());
        EXPECT_EQ(item->Item_Category, 0);
        distinct.insert(item.get());
    }
    EXPECT_EQ(distinct.size(), info.Item.size());
}

TEST_F(EmptyMap, GetFindsTheEarliestListedObjectOnTheTile) {
    Add_Object(1203, "coffre");
    const auto first = Add_Object(1204, "porte");
    Add_Object(1204, "second");
    // Both lookups must skip the later 'second' on 1204 and return 'porte', pushed before it.
    EXPECT_EQ(TTInfo::Get(1204), first);
    EXPECT_EQ(TTile::GetExtTile(1204), first);
    EXPECT_EQ(TTInfo::Get(1205), nullptr);
    EXPECT_EQ(TTile::GetExtTile(1205), nullptr);
}

TEST_F(EmptyMap, ObjectCloneCopiesNumbersTextsAndItemNamesOnly) {
    const auto source = Add_Object(777, "Coffre");
    source->Description2 = "4512";
    source->Condition = 80;
    source->Resistance = 0.25;
    source->Lock = 99;
    source->Trap = 3;
    source->Value = 1234;
    source->State = 2;
    source->Discovered = 1;
    source->Remove_if_Empty = 1;
    source->Script = "sound(SFX_Door)";
    source->Item[0]->Description = "Random";
    source->Item[0]->Item_Category = 15;
    source->Item[7]->Description = "Épée ";

    // Clone looks the object up by tile, so a tile with no object, such as 778, gives nullptr.
    const auto copy = TTInfo::Clone(777);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->Tile, 777);
    EXPECT_EQ(copy->Description, "Coffre");
    EXPECT_EQ(copy->Description2, "4512");
    EXPECT_EQ(copy->Condition, 80);
    EXPECT_EQ(copy->Resistance, 0.25);
    EXPECT_EQ(copy->Lock, 99);
    EXPECT_EQ(copy->Trap, 3);
    EXPECT_EQ(copy->Value, 1234);
    EXPECT_EQ(copy->State, 2);
    EXPECT_EQ(copy->Discovered, 1);
    EXPECT_EQ(copy->Remove_if_Empty, 1);
    EXPECT_EQ(copy->Script, "sound(SFX_Door)");
    for (std::size_t i = 0; i < copy->Item.size(); ++i) {
        ASSERT_NE(copy->Item[i], nullptr);
        EXPECT_NE(copy->Item[i], source->Item[i]) << i;  // new items, not shared ones
        EXPECT_EQ(copy->Item[i]->Description, source->Item[i]->Description) << i;
    }
    EXPECT_EQ(copy->Item[0]->Item_Category, 0);  // only the name is copied
    EXPECT_EQ(TTInfo::Clone(778), nullptr);
}

TEST_F(EmptyMap, CellCloneCopiesAllButLight) {
    TTile& cell = Cell(4321);
    // Aggregate order: Barrier, Base, Base_Decal, Obj, Obj_Decal, Tile_Code, BaseShader, Shader,
    // Flag, then Light last.
    cell = TTile{6, 12, 23, 140, 7, 5, 0x102030, 0x405060, 0x48, 0x9};
    const auto copy = TTile::Clone(4321);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &cell);
    EXPECT_EQ(copy->Barrier, 6);
    EXPECT_EQ(copy->Base, 12);
    EXPECT_EQ(copy->Base_Decal, 23);
    EXPECT_EQ(copy->Obj, 140);
    EXPECT_EQ(copy->Obj_Decal, 7);
    EXPECT_EQ(copy->Tile_Code, 5);
    EXPECT_EQ(copy->BaseShader, 0x102030);
    EXPECT_EQ(copy->Shader, 0x405060);
    EXPECT_EQ(copy->Flag, 0x48);
    EXPECT_EQ(copy->Light, 0);
    EXPECT_EQ(cell.Light, 0x9);
    // -1 and Map_Size lie just outside the valid range 0 to Map_Size - 1.
    EXPECT_EQ(TTile::Clone(-1), nullptr);
    EXPECT_EQ(TTile::Clone(Map_Size), nullptr);
}

TEST(MapObject, CellCloneBeforeAnyMapIsLoaded) {
    // No fixture gives the cells a TTile here, yet an in-range tile must still give nullptr.
    EXPECT_EQ(TTile::Clone(50), nullptr);
}
