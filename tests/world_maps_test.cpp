// The sample world's maps and preset characters as the game reads them:
// every map reads whole, its neighbours and exits lead to maps that exist
// and back, the first map has what a new game and quick travel need, the
// story events find their fixtures on their maps, the first map's
// containers hold sheet items and try every fill rule, the cellar holds the
// alembic's puzzle, and every preset is a whole character record written
// byte for byte as the game writes one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/creature_sheet.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_sheet.h"
#include "core/item_names.h"
#include "core/map_file.h"
#include "core/tables.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "rules/character_record.h"
#include "rules/entity.h"
#include "rules/special_events.h"
#include "world_files.h"

namespace {

// A tile counts as standable only with no barrier, no object and tile code 0, so containers,
// exits, torches and scripted cells all fail every "free" check in these tests.
bool Walkable(const TTile& t) { return t.Barrier == 0 && t.Obj == 0 && t.Tile_Code == 0; }

TEST(World_Maps, ReadWholeAndLeadToEachOther) {
    const auto maps = Read_World_Maps();
    for (const char* id : {"35", "36", "35_cave"}) EXPECT_TRUE(maps.count(id)) << id;
    // Sides pair as 0 with 2 and 1 with 3: if side 1 of map "35" names "36", then side 3 of "36"
    // must name "35".
    const int opposite[4] = {2, 3, 0, 1};
    for (const auto& [id, m] : maps) {
        SCOPED_TRACE(id);
        // gtest streams the message only when the expectation fails, so front() is reached only
        // when Problems holds at least one entry.
        EXPECT_TRUE(m.Problems.empty()) << m.Problems.front();
        EXPECT_EQ(m.Header.Id, id);
        // The header's row and column give the start tile, encoded as row * 100 + column like
        // every tile number here; a new arrival must be able to stand on it.
        EXPECT_TRUE(Walkable(*m.Cells[static_cast<std::size_t>(m.Header.Row * 100 + m.Header.Column)]));
        for (int side = 0; side < 4; ++side) {
            const std::string& next = m.Header.Neighbour[static_cast<std::size_t>(side)];
            if (next.empty()) continue;
            ASSERT_TRUE(maps.count(next)) << next;
            EXPECT_EQ(maps.at(next).Header.Neighbour[static_cast<std::size_t>(opposite[side])], id);
        }
        for (const TCreature_Record& c : m.Creatures) {
            // The creature sheet is opened anew for each creature, so each kind's search runs on
            // its own stream.
            plat::StreamPtr sheet = plat::Read_Stream(Creature_Sheet_Url);
            ASSERT_TRUE(sheet);
            EXPECT_TRUE(Find_Creature_Row(*sheet, c.ID)) << "creature kind " << c.ID;
        }
        for (const auto& o : m.Objects) {
            // Tile code 6 marks an exit. Its Description names the destination map and
            // Description2 holds the arrival tile as decimal text; std::stoi throws on non-numeric
            // text, which gtest reports as a failure.
            if (m.Cells[static_cast<std::size_t>(o->Tile)]->Tile_Code != 6) continue;
            ASSERT_TRUE(maps.count(o->Description)) << "exit to " << o->Description;
            const int arrival = std::stoi(o->Description2);
            EXPECT_TRUE(Walkable(*maps.at(o->Description).Cells[static_cast<std::size_t>(arrival)])) << arrival;
        }
    }
}

// Every edge with a neighbour has a place to cross it on foot, both ways: a
// free tile past the edge's line and a free tile where the neighbour puts
// the player (the row kept across east and west, the column across north
// and south).
TEST(World_Maps, EveryEdgeWithANeighbourCanBeCrossed) {
    const auto maps = Read_World_Maps();
    // Takes column then row and builds the tile as row * 100 + column; no bounds are checked, so
    // callers keep columns in 0..99.
    const auto free = [](const TMap_Data& m, int column, int row) {
        return Walkable(*m.Cells[static_cast<std::size_t>(row * 100 + column)]);
    };
    for (const auto& [id, m] : maps)
        for (int side = 0; side < 4; ++side) {
            const std::string& next = m.Header.Neighbour[static_cast<std::size_t>(side)];
            // A neighbour missing from the folder is skipped here; the first test already reports
            // it.
            if (next.empty() || !maps.count(next)) continue;
            const TMap_Data& there = maps.at(next);
            bool crossing = false;
            // One index runs along the edge. For sides 0 and 2 it is a column, and only values
            // below 100 count. For sides 1 and 3 it is a row, and only 4 through 196 count. The
            // loop stops at the first crossing found.
            for (int i = 0; i < 200 && !crossing; ++i) {
                switch (side) {
                    // Side 0 pairs row 3 here with row 195 on the neighbour. For example, column
                    // 40 crosses only if tile 340 here and tile 19540 there are both standable.
                    case 0: crossing = i < 100 && free(m, i, 3) && free(there, i, 195); break;
                    // Side 1 pairs column 99 here with column 2 on the neighbour, in the same row.
                    case 1: crossing = i >= 4 && i <= 196 && free(m, 99, i) && free(there, 2, i); break;
                    // Side 2 pairs row 197 here with row 5 on the neighbour, in the same column.
                    case 2: crossing = i < 100 && free(m, i, 197) && free(there, i, 5); break;
                    // Side 3 pairs column 1 here with column 98 on the neighbour, mirroring side
                    // 1.
                    case 3: crossing = i >= 4 && i <= 196 && free(m, 1, i) && free(there, 98, i); break;
                }
            }
            EXPECT_TRUE(crossing) << id << " to " << next << " across side " << side;
        }
}

// An exit is taken by pointing at it from a tile next to it: some neighbour
// of every exit must be a tile a player can stand on.
TEST(World_Maps, EveryExitCanBeReachedOnFoot) {
    const auto maps = Read_World_Maps();
    for (const auto& [id, m] : maps)
        for (const auto& o : m.Objects) {
            if (m.Cells[static_cast<std::size_t>(o->Tile)]->Tile_Code != 6) continue;
            bool reachable = false;
            for (int d = 1; d <= 8; ++d) {
                const int next = Neighbor_Tile(o->Tile, d);
                // Directions that run off the map yield Off_Map and never count as a place to
                // stand.
                if (next != Off_Map && Walkable(*m.Cells[static_cast<std::size_t>(next)])) reachable = true;
            }
            EXPECT_TRUE(reachable) << "the exit of map " << id << " at " << o->Tile;
        }
}

TEST(World_Maps, TheFirstMapHasTheStartingContainerAndQuickTravelArrivals) {
    const auto maps = Read_World_Maps();
    ASSERT_TRUE(maps.count("35"));
    const TMap_Data& m = maps.at("35");
    EXPECT_EQ(m.Header.Outdoors, 1);
    // The start chest's tile must carry one of the container codes 1, 3 or 4, which are the codes
    // the "Random" rule test below also names.
    const TTile& chest_cell = *m.Cells[17332];
    EXPECT_TRUE(chest_cell.Tile_Code == 1 || chest_cell.Tile_Code == 3 || chest_cell.Tile_Code == 4);
    bool found = false;
    for (const auto& o : m.Objects)
        if (o->Tile == 17332) {
            found = true;
            // The start chest's first place must name an item, not the "Random" fill rule.
            EXPECT_NE(o->Item[0]->Description, "Random");
        }
    EXPECT_TRUE(found);
    // Both quick-travel arrival tiles on the first map must be standable.
    for (int tile : {4071, 2706}) EXPECT_TRUE(Walkable(*m.Cells[static_cast<std::size_t>(tile)])) << tile;
    EXPECT_FALSE(m.Creatures.empty());
    const TMap_Data& cave = maps.at("35_cave");
    EXPECT_EQ(cave.Header.Outdoors, 0);
    EXPECT_FALSE(cave.Creatures.empty());
}

// The story events read fixed tiles of the maps they were written for:
// each of those tiles holds what its event reads, changes or fills.
TEST(World_Maps, EachStoryEventFindsItsFixturesOnItsMap) {
    const auto maps = Read_World_Maps();
    // Returns the first object record on the given tile, or null if the tile has none.
    const auto object = [](const TMap_Data& m, int tile) -> const TTInfo* {
        for (const auto& o : m.Objects)
            if (o->Tile == tile) return o.get();
        return nullptr;
    };
    // A tile of 0 means any tile; otherwise the creature's row and column must encode exactly that
    // tile.
    const auto kind_on = [](const TMap_Data& m, int kind, int tile) {
        for (const TCreature_Record& c : m.Creatures)
            if (c.ID == kind && (tile == 0 || c.Row * 100 + c.Column == tile)) return true;
        return false;
    };
    // Each kind states what the event needs: an object on a container code, a script containing a
    // fragment, any object graphic, a standable tile, or a wall torch with decal 16 or 15.
    enum class Holds { Container, Script, Object, Free, Torch_16, Torch_15 };
    struct Case {
        const char* map;
        int tile;
        Holds holds;
        // Matched as a substring, so an empty fragment matches any script and only requires that
        // an object exists.
        const char* script;  // a part of the object's script
    };
    const Case cases[] = {
        {"35", 6030, Holds::Container, ""}, {"35", 6432, Holds::Container, ""},
        {"35", 6376, Holds::Container, ""}, {"35", 6078, Holds::Container, ""},
        {"35", 6179, Holds::Container, ""}, {"35", 6481, Holds::Container, ""},
        {"35", 6231, Holds::Script, "cond_special 1 ; give_item (Clé verte)"},
        {"35", 6580, Holds::Script, "cond_special 3 ; give_item (   Clé bleue   )"},
        {"35", 5884, Holds::Script, "cond_special 12"},
        {"35_cave", 14373, Holds::Torch_16, ""}, {"35_cave", 13975, Holds::Torch_16, ""},
        {"35_cave", 14576, Holds::Torch_16, ""}, {"35_cave", 14374, Holds::Torch_15, ""},
        {"35_cave", 13976, Holds::Torch_15, ""}, {"35_cave", 14577, Holds::Torch_15, ""},
        {"35_cave", 14779, Holds::Script, "cond_special 5 ; give_item (  Clé rouge   )"},
        {"35_cave", 14772, Holds::Script, "unlocked_with (Clé argent)"},
        {"36", 1262, Holds::Script, "cond_special 4 ; destroy_obj 1260"},
        {"36", 1260, Holds::Object, ""},
        {"36", 14048, Holds::Script, "cond_special 10"},
        {"36", 4036, Holds::Script, "cond_special 13"},
        {"36", 3732, Holds::Free, ""}, {"36", 3837, Holds::Free, ""}, {"36", 5139, Holds::Free, ""},
        {"phare", 10150, Holds::Object, ""}, {"phare", 10051, Holds::Object, ""},
        {"phare", 10049, Holds::Script, "cond_special 14"},
        {"phare", 10141, Holds::Script, "cond_quest 67 2 ; destroy_script ; cond_special 16"},
        {"morneval", 9950, Holds::Script, "cond_item (Coeur de Varn) ; cond_special 7 ; remove_item (Coeur de Varn)"},
        {"morneval", 10154, Holds::Script, ""},
        {"morneval", 10229, Holds::Free, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " " + std::to_string(c.tile));
        ASSERT_TRUE(maps.count(c.map));
        const TMap_Data& m = maps.at(c.map);
        const TTile& cell = *m.Cells[static_cast<std::size_t>(c.tile)];
        const TTInfo* o = object(m, c.tile);
        switch (c.holds) {
            case Holds::Container:
                // Container codes are 1 through 4 here, a wider set than the start-chest check
                // above.
                EXPECT_TRUE(cell.Tile_Code >= 1 && cell.Tile_Code <= 4);
                EXPECT_NE(o, nullptr);
                break;
            case Holds::Script:
                // ASSERT rather than EXPECT, because the script lookup below would dereference a
                // null object.
                ASSERT_NE(o, nullptr);
                EXPECT_NE(o->Script.find(c.script), std::string::npos) << o->Script;
                // The cell must show an object graphic or carry a tile code; a bare floor tile
                // with a script fails.
                EXPECT_NE(cell.Obj + cell.Tile_Code, 0);
                break;
            case Holds::Object: EXPECT_NE(cell.Obj, 0); break;
            case Holds::Free: EXPECT_TRUE(Walkable(cell)); break;
            case Holds::Torch_16:
            case Holds::Torch_15:
                EXPECT_EQ(cell.Tile_Code, 13);
                EXPECT_EQ(cell.Obj_Decal, c.holds == Holds::Torch_16 ? 16 : 15);
                break;
        }
    }
    // These lighthouse tiles must be standable in addition to the table above.
    for (const int tile : {10248, 10349, 10350, 9747, 11051, 10752, 9646, 9344})
        EXPECT_TRUE(Walkable(*maps.at("phare").Cells[static_cast<std::size_t>(tile)])) << tile;
    // Every tile the event code lists in Guard_Tiles must be standable on "morneval".
    for (const int tile : Guard_Tiles) EXPECT_TRUE(Walkable(*maps.at("morneval").Cells[static_cast<std::size_t>(tile)])) << tile;
    // The people of the events.
    for (const int tile : {12344, 13240, 13044}) EXPECT_TRUE(kind_on(maps.at("35"), 69, tile)) << tile;
    EXPECT_TRUE(kind_on(maps.at("35"), 68, 12340));
    for (const int kind : {70, 71}) EXPECT_TRUE(kind_on(maps.at("35"), kind, 0)) << kind;
    EXPECT_TRUE(kind_on(maps.at("35_cave"), 87, 0));
    EXPECT_TRUE(kind_on(maps.at("36"), 95, 0));
    EXPECT_TRUE(kind_on(maps.at("phare"), 77, 0));
    for (const int kind : {88, 90}) EXPECT_TRUE(kind_on(maps.at("morneval"), kind, 0)) << kind;
    // The lighthouse is reached on foot across the moors' east edge.
    bool crossing = false;
    // Scans rows 4 through 196, the same window as the east-side case of the edge test, for one
    // row standable at column 99 of "36" and column 2 of "phare".
    for (int row = 4; row <= 196; ++row)
        crossing = crossing || (Walkable(*maps.at("36").Cells[static_cast<std::size_t>(row * 100 + 99)]) &&
                                Walkable(*maps.at("phare").Cells[static_cast<std::size_t>(row * 100 + 2)]));
    EXPECT_TRUE(crossing);
    // The boat's island is not in the world: event 17 says the current is
    // too strong.
    EXPECT_FALSE(maps.count("ash"));
}

// The chancellor's sixteen guards come all at once: the broken wall's corner
// beside the chancellor lets no more than three of them reach the player,
// from the east, the south-east and the south.
TEST(World_Maps, TheChancellorsGuardsCanBeMetInACornerOfWall) {
    const auto maps = Read_World_Maps();
    const TMap_Data& m = maps.at("morneval");
    // The tile number is used directly as the cell index; the corner itself must be standable.
    constexpr int corner = 10228;  // west of the chancellor (10229)
    ASSERT_TRUE(Walkable(*m.Cells[corner]));
    std::set<int> open;
    // Collects which of the corner's eight neighbours are standable.
    for (int d = 1; d <= 8; ++d) {
        const int next = Neighbor_Tile(corner, d);
        if (Walkable(*m.Cells[static_cast<std::size_t>(next)])) open.insert(next);
    }
    // The open neighbours must be exactly these three tiles; any further open neighbour would let
    // more guards reach a player standing in the corner.
    EXPECT_EQ(open, (std::set<int>{10229, 10328, 10428}));
}

class World_Containers : public ::testing::Test {
protected:
    // Loads the master item sheet and the start tables into globals before each container test.
    void SetUp() override {
        Read_Master_Item_Sheet();
        Fill_Start_Tables();
    }
    // Empties the global item sheet so the next test does not inherit its records.
    void TearDown() override {
        Master_Item.clear();
        Master_Item_Count = 0;
    }
    // Searches records 1 through Master_Item_Count and returns the first whose description matches
    // exactly, or null when none does.
    static const TItem* Sheet_Item(const std::string& name) {
        for (int i = 1; i <= Master_Item_Count; ++i)
            if (Master_Item[static_cast<std::size_t>(i)]->Description == name) return Master_Item[static_cast<std::size_t>(i)].get();
        return nullptr;
    }
    // Keeps empty descriptions, so the list has one entry per place, gaps included.
    static std::vector<std::string> Names(const TTInfo& o) {
        std::vector<std::string> names;
        for (const auto& item : o.Item) names.push_back(item->Description);
        return names;
    }
};

TEST_F(World_Containers, NameSheetItemsFromTheFirstPlaceOn) {
    for (const auto& [id, m] : Read_World_Maps()) {
        for (const auto& o : m.Objects) {
            const std::vector<std::string> names = Names(*o);
            // Once a place is empty, no named place may follow it.
            bool gap = false;
            for (std::size_t i = 0; i < names.size(); ++i) {
                const std::string& name = names[i];
                if (name.empty()) {
                    gap = true;
                    continue;
                }
                // The start chest's places 5 and 6 are filled by the new game.
                if (o->Tile != 17332) {
                    EXPECT_FALSE(gap) << id << " tile " << o->Tile << " place " << i;
                }
                // "-Or-" is exempt at any place. "Empty" and "Random" are exempt only at place 0,
                // where they act as fill rules. Everywhere else a name must be a sheet item.
                if (name == "-Or-" || ((name == "Empty" || name == "Random") && i == 0)) continue;
                EXPECT_TRUE(Sheet_Item(name)) << id << " tile " << o->Tile << ": " << name;
            }
        }
    }
}

TEST_F(World_Containers, TheFirstMapHasAPieceForEveryWornSlotAndEveryFillRule) {
    const auto maps = Read_World_Maps();
    const TMap_Data& m = maps.at("35");
    std::set<int> categories;
    std::set<int> rings_rarity;
    // Each "Random" container adds its tile code plus suffixes. For example, code 4 with object 16
    // gives "4/great chest", and code 1 with object 63 gives "1/bones", since 63 is not above 160.
    std::set<std::string> rules;  // "code/what" of each Random container
    for (const auto& o : m.Objects) {
        const TTile& cell = *m.Cells[static_cast<std::size_t>(o->Tile)];
        for (const std::string& name : Names(*o))
            if (const TItem* item = Sheet_Item(name)) {
                categories.insert(item->Item_Category);
                if (item->Item_Category == IC_RING) rings_rarity.insert(item->Rarity);
            }
        // Only containers whose first place is the "Random" rule add a rule string.
        if (o->Item[0]->Description != "Random") continue;
        std::string rule = std::to_string(cell.Tile_Code);
        if (cell.Obj >= 15 && cell.Obj <= 18) rule += "/great chest";
        if (cell.Tile_Code == 1 && cell.Obj > 160) rule += "/rock";
        if (cell.Obj >= 62 && cell.Obj <= 66) rule += "/bones";
        if (cell.Obj == 56 && o->Remove_if_Empty == 1) rule += "/bag";
        if (cell.Tile_Code == 3 && o->Script == "no_crime") rule += "/leave";
        rules.insert(rule);
    }
    // Worn slot 70 + k must be covered by an item of the category Slot_Category gives for k, for k
    // from 1 to 14.
    for (int k = 1; k <= 14; ++k) EXPECT_TRUE(categories.count(Slot_Category[static_cast<std::size_t>(k)])) << "worn slot " << 70 + k;
    for (int c : {IC_WAND, IC_POTION, IC_SCROLL, IC_REAGENT, IC_REACTANT}) EXPECT_TRUE(categories.count(c)) << c;
    // Rings of both rarity 1 and rarity 3 must appear on the first map.
    EXPECT_TRUE(rings_rarity.count(1) && rings_rarity.count(3));
    for (const char* rule : {"4", "4/great chest", "4/bag", "3", "3/leave", "2", "11", "1/rock", "1/bones"})
        EXPECT_TRUE(rules.count(rule)) << rule;
}

TEST_F(World_Containers, TheCellarHoldsTheAlembicAndItsFourReagents) {
    const auto maps = Read_World_Maps();
    ASSERT_TRUE(maps.count("14_basement"));
    const TMap_Data& m = maps.at("14_basement");
    // The alembic's cell sits at column 15, row 42, which is the centre of the distance measure
    // below.
    const TTile& alembic = *m.Cells[4215];
    EXPECT_EQ(alembic.Tile_Code, 4);
    EXPECT_NE(alembic.Obj, 0);
    std::multiset<std::string> reagents;
    for (const auto& o : m.Objects) {
        if (o->Tile == 4215) {
            // The alembic itself must start with an empty first place.
            EXPECT_EQ(o->Item[0]->Description, "");
        }
        // Manhattan distance from column 15, row 42. For example, tile 4418 gives 3 + 2 = 5, so
        // its items are not counted.
        const int distance = std::abs(o->Tile % 100 - 15) + std::abs(o->Tile / 100 - 42);
        if (o->Tile != 4215 && distance <= 4)
            for (const std::string& name : Names(*o)) reagents.insert(name);
    }
    for (std::string_view name : {Item_Name::Bromine, Item_Name::Amber, Item_Name::Ectoplasm, Item_Name::Mercury})
        EXPECT_EQ(reagents.count(std::string(name)), 1u) << name;
}

class World_Presets : public ::testing::Test {
protected:
    void SetUp() override { Read_Master_Item_Sheet(); }
    void TearDown() override {
        Master_Item.clear();
        Master_Item_Count = 0;
        // Reading a character record puts his items into the global Inventory, so it is emptied
        // after each test.
        for (auto& slot : Inventory) slot.reset();
    }

    // The built world's preset `file` read into `who` as the character
    // editor reads it (his items go into the inventory), the whole file.
    static bool Read_Preset(const std::string& file, TEntity& who, std::vector<std::uint8_t>& bytes) {
        // Keeps the raw bytes in the caller's buffer so the test can compare them with a rewrite.
        if (!plat::Load_Bytes(kData + file, bytes)) return false;
        plat::MemoryStream in(bytes);
        Read_Character_Record(in, who);
        // True only if the record ended exactly at the end of the file, so trailing bytes fail.
        return in.Eof();
    }
};

TEST_F(World_Presets, AreWholeCharactersOfEachClass) {
    const std::map<std::string, std::string> classes = {
        {"fighter", "Soldat"}, {"rogue", "Paria"}, {"magick", "Magicien"}, {"healer", "Prêtre"}, {"ranger", "Archer"}};
    for (const auto& [file, klass] : classes) {
        SCOPED_TRACE(file);
        std::vector<std::uint8_t> bytes;
        TEntity who;
        ASSERT_TRUE(Read_Preset(file, who, bytes));
        EXPECT_EQ(who.Class, klass);
        EXPECT_FALSE(who.Name.empty());
        // Hit points must follow the formula: for example, endurance 10 and strength 8 give 28.
        EXPECT_EQ(who.GROSS_HP, 2 * who.ATTRIBUTE[ATT_END] + who.ATTRIBUTE[ATT_STR]);
        // Magic points follow the same pattern from perception and intelligence.
        EXPECT_EQ(who.GROSS_MP, 2 * who.ATTRIBUTE[ATT_PER] + who.ATTRIBUTE[ATT_INT]);
        EXPECT_EQ(who.Torches, 3) << "the torch key has torches to light";
        // Each item is the item sheet's record of its name (a stack with
        // its own count).
        int items = 0;
        for (const auto& item : Inventory) {
            if (!item || item->Description.empty()) continue;
            ++items;
            int index = 0;
            // Sheet records start at 1, so an index of 0 after the loop means no record has this
            // name.
            for (int i = 1; i <= Master_Item_Count && index == 0; ++i)
                if (Master_Item[static_cast<std::size_t>(i)]->Description == item->Description) index = i;
            ASSERT_NE(index, 0) << item->Description;
            plat::BufferStream theirs, ours;
            const TItemPtr master = TItem::Copy_Master(index);
            // The master copy takes the carried count, so a stack differs from its sheet record
            // only by its quantity.
            if (item->Quantity > 1) master->Quantity = item->Quantity;
            master->Save_Item(theirs);
            item->Save_Item(ours);
            // Compares the item's serialized bytes with the master record's, so every field must
            // match, not only the name.
            EXPECT_EQ(ours.Bytes(), theirs.Bytes()) << item->Description;
        }
        EXPECT_GT(items, 0);
        // The game writes the same bytes back.
        plat::BufferStream again;
        Write_Character_Record(again, who);
        // Writing the record back must reproduce the file byte for byte.
        EXPECT_EQ(again.Bytes(), bytes);
    }
}

// No preset starts with the weapon or armour penalty: every weapon and
// armour he wears, holds ready or carries on the belt is one of his skills.
TEST_F(World_Presets, EachStartsWithGearHisSkillsCarry) {
    for (const char* file : {"fighter", "rogue", "magick", "healer", "ranger"}) {
        SCOPED_TRACE(file);
        std::vector<std::uint8_t> bytes;
        TEntity who;
        ASSERT_TRUE(Read_Preset(file, who, bytes));
        // Update_Stats sets the penalty flags that are checked next from the current gear and
        // skills.
        who.Update_Stats();
        EXPECT_EQ(who.FLAG_WEAPON_PEN, 0);
        EXPECT_EQ(who.FLAG_ARMOR_PEN, 0);
        for (int slot = 71; slot <= 92; ++slot) {
            const TItem& item = Slot_Item(slot);
            // Empty slots and items whose skill requirement lies outside 1 through Item_Skill_Max
            // are not checked.
            if (item.Description.empty() || item.Skill_Req < 1 || item.Skill_Req > Item_Skill_Max) continue;
            EXPECT_GT(who.SKILL[static_cast<std::size_t>(item.Skill_Req)], 0)
                << item.Description << " in slot " << slot;
        }
        // Inventory is emptied before the next preset is read, so the slot checks see only that
        // preset's items.
        for (auto& slot : Inventory) slot.reset();
    }
}

TEST_F(World_Presets, TheSoldierCarriesSpearsABowArrowsAndPotions) {
    std::vector<std::uint8_t> bytes;
    TEntity who;
    ASSERT_TRUE(Read_Preset("fighter", who, bytes));
    struct Slot {
        int slot;
        const char* name;
        int quantity;
    };
    // Slot 71 and slot 87 both hold "Flèch", in stacks of 30 and 10; the bow in slot 84 reports a
    // quantity of 0.
    for (const Slot& s : {Slot{76, "Lance", 8}, Slot{71, "Flèch", 30}, Slot{84, "Arc court en if", 0},
                          Slot{85, "Potion de Soin I", 3}, Slot{87, "Flèch", 10}}) {
        SCOPED_TRACE(s.slot);
        EXPECT_EQ(Slot_Item(s.slot).Description, s.name);
        EXPECT_EQ(Slot_Item(s.slot).Quantity, s.quantity);
    }
    // The spears and the bow must need the skills with these indexes.
    EXPECT_EQ(Slot_Item(76).Skill_Req, 24);
    EXPECT_EQ(Slot_Item(84).Skill_Req, 20);
}

}  // namespace
