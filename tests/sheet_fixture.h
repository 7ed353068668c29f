#pragma once
// A small master item sheet made in the test, on an empty map, with a
// player and the rules' generator seeded: for the rules that forge items
// and fill containers.
//
//   TEST_F(SmallSheet, Something) {
//       Use_Sheet({Record(IC_WEAPON, "Dague", 1), Record(IC_RING, "Anneau", 2)});
//       TItemPtr item = TItem::Forge_Item("Dague", 0);
//   }
#include <initializer_list>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/item.h"
#include "interface/globals.h"
#include "map_fixture.h"
#include "platform/random.h"
#include "rules/globals.h"

class SmallSheet : public EmptyMap {
protected:
    void SetUp() override {
        EmptyMap::SetUp();
        Player = std::make_shared<TEntity>();
        Hover_Tile = 0;
        Target_Info.reset();
        plat::Rules_Random().Seed(17);
    }
    void TearDown() override {
        plat::Rules_Random().Plan({});  // a test's planned draws end with it
        Master_Item.clear();
        Master_Item_Count = 0;
        Player.reset();
        Target_Info.reset();
        Hover_Tile = 0;
        EmptyMap::TearDown();
    }

    // The player's experience set to the start of a level (1 to 21).
    static void At_Level(int level) { Player->Current_XP = Player->Experience_Levels(level); }

    // One sheet record: category, name, Rarity, then the fields tests vary.
    static TItem Record(int category, const std::string& name, int rarity, int skill = 0, int value = 10,
                        int stacks = 0) {
        TItem item;
        item.Item_Category = category;
        item.Description = name;
        item.Rarity = rarity;
        item.Skill_Req = skill;
        item.Value = value;
        item.Combinable = stacks;
        return item;
    }

    // Makes these the sheet's records 2, 3, ... (record 1 is the header
    // line, read as an item of no category and Rarity 0).
    static void Use_Sheet(std::initializer_list<TItem> records) {
        Master_Item.assign(Master_Item_Places, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        Master_Item[1] = std::make_shared<TItem>();
        Master_Item[1]->Description = "DESCRIPTION";
        int n = 1;
        for (const TItem& r : records) Master_Item[static_cast<std::size_t>(++n)] = std::make_shared<TItem>(r);
        Master_Item_Count = n;
    }

    // A map object on a tile whose cell has a tile code and an object, its
    // places named as a pristine map names them; it becomes Target_Info.
    std::shared_ptr<TTInfo> Container(int tile, int code, int obj, std::initializer_list<std::string> names) {
        Cell(tile).Tile_Code = code;
        Cell(tile).Obj = obj;
        auto info = std::make_shared<TTInfo>();
        info->Tile = tile;
        std::size_t place = 0;
        for (const std::string& name : names) info->Item[place++]->Description = name;
        TInfo_List.push_back(info);
        Target_Info = info;
        return info;
    }
};
