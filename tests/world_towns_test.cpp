// The sample world's merchants and quick-travel places: every merchant a
// conversation opens trade with stands on a map where a walker reaches him,
// every quick-travel arrival on a map of the world is free ground a walker
// reaches, with the tile that unlocks it beside it or a person who does;
// and the road north out of the hamlet leads into the market town.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/message_log.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "game/quick_travel.h"
#include "game/object_use.h"
#include "interface/merchant_stock.h"
#include "rules/script_support.h"
#include "rules/travel_destinations.h"
#include "world_files.h"
#include "world_play_fixture.h"

namespace {

// The scripts of every conversation, by the creature kind it belongs to.
std::map<int, std::string> Dialogue_Scripts() {
    std::map<int, std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QV_SOURCE_DIR) / "content/dialogues")) {
        if (entry.path().extension() != ".dlg") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::string line, all;
        while (std::getline(file, line))
            if (line.rfind("script:", 0) == 0) all += line.substr(7) + "\n";
        scripts[std::stoi(entry.path().stem().string())] = all;
    }
    return scripts;
}

// The tiles a walker reaches from the map's start and from its open edges,
// doors opened.
std::set<int> Reached(const TMap_Data& m) {
    const auto free = [&](int tile) {
        const TTile& cell = *m.Cells[static_cast<std::size_t>(tile)];
        return cell.Barrier == 0 || cell.Barrier == 6 || cell.Tile_Code == 5;
    };
    std::set<int> seen{m.Header.Row * 100 + m.Header.Column};
    for (int tile = 0; tile < 20000; ++tile) {
        const int column = tile % 100, row = tile / 100;
        const bool edge = (row < 4 && !m.Header.Neighbour[0].empty()) || (column > 98 && !m.Header.Neighbour[1].empty()) ||
                          (row > 196 && !m.Header.Neighbour[2].empty()) || (column < 2 && !m.Header.Neighbour[3].empty());
        if (edge && free(tile)) seen.insert(tile);
    }
    return Reached_From(std::move(seen), free);
}

TEST(World_Towns, EveryMerchantStandsWhereAWalkerReachesHim) {
    const auto maps = Read_World_Maps();
    std::map<int, std::set<int>> reached;  // by creature kind: the map tiles where it stands, reached
    std::map<int, std::string> placed;     // creature kind -> map id
    for (const auto& [id, m] : maps) {
        const std::set<int> walk = Reached(m);
        for (const TCreature_Record& c : m.Creatures) {
            const int tile = c.Row * 100 + c.Column;
            if (walk.count(tile)) reached[c.ID].insert(tile);
            placed[c.ID] = id;
        }
    }
    const std::string trade = "init_trade (";
    std::set<std::string> keys;
    for (const auto& [kind, scripts] : Dialogue_Scripts()) {
        const std::size_t at = scripts.find(trade);
        if (at == std::string::npos) continue;
        const std::size_t from = at + trade.size();
        const std::string key = scripts.substr(from, scripts.find(')', from) - from);
        SCOPED_TRACE(key);
        keys.insert(key);
        EXPECT_NE(Merchant_Index(key), 0);
        EXPECT_TRUE(placed.count(kind)) << "creature " << kind << " stands on no map";
        EXPECT_TRUE(reached.count(kind)) << "creature " << kind << " cannot be walked to";
    }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(Merchant_Count)) << "one conversation for each merchant";
    EXPECT_EQ(placed[57], "14");
    EXPECT_EQ(placed[55], "35");
}

TEST(World_Towns, QuickTravelArrivalsAreReachedAndUnlockedThere) {
    const auto maps = Read_World_Maps();
    std::string given;  // every conversation's scripts
    for (const auto& [kind, scripts] : Dialogue_Scripts()) given += scripts;
    for (int k = 1; k <= Travel_Destinations; ++k) {
        const TTravel_Destination& to = Travel_Destination(k);
        SCOPED_TRACE(k);
        ASSERT_TRUE(maps.count(to.Map)) << "map " << to.Map;
        const TMap_Data& m = maps.at(to.Map);
        EXPECT_EQ(m.Header.Outdoors, 1) << "quick travel leaves only outdoor maps";
        const TTile& arrival = *m.Cells[static_cast<std::size_t>(to.Tile)];
        EXPECT_TRUE(arrival.Barrier == 0 && arrival.Obj == 0 && arrival.Tile_Code == 0);
        EXPECT_TRUE(Reached(m).count(to.Tile));
        // A script tile beside the arrival, or a person, unlocks it.
        const std::string unlock = "activate_qt " + std::to_string(k);
        bool unlocked = given.find(unlock + "\n") != std::string::npos;
        for (int d = 1; d <= 8; ++d) {
            const int next = Neighbor_Tile(to.Tile, d);
            for (const auto& o : m.Objects)
                if (o->Tile == next && m.Cells[static_cast<std::size_t>(next)]->Tile_Code == 12 &&
                    o->Script.rfind(unlock + " ", 0) == 0)
                    unlocked = true;
        }
        EXPECT_TRUE(unlocked);
    }
}

// A room rented at an inn puts the sleeper on its tile: free ground (no
// object, no barrier) that a walker reaches, on the inn-keeper's map.
TEST(World_Towns, EveryRentedRoomIsFreeGroundAWalkerReaches) {
    const auto maps = Read_World_Maps();
    std::map<int, std::string> placed;  // creature kind -> map id
    for (const auto& [id, m] : maps)
        for (const TCreature_Record& c : m.Creatures) placed[c.ID] = id;
    const std::string rent = "rent_room ";
    int rooms = 0;
    for (const auto& [kind, scripts] : Dialogue_Scripts()) {
        for (std::size_t at = scripts.find(rent); at != std::string::npos; at = scripts.find(rent, at + 1)) {
            int price = 0, tile = 0;
            ASSERT_EQ(std::sscanf(scripts.c_str() + at + rent.size(), "%d %d", &price, &tile), 2);
            SCOPED_TRACE("creature " + std::to_string(kind) + ", tile " + std::to_string(tile));
            ASSERT_TRUE(placed.count(kind));
            const TMap_Data& m = maps.at(placed[kind]);
            const TTile& bed = *m.Cells[static_cast<std::size_t>(tile)];
            EXPECT_TRUE(bed.Barrier == 0 && bed.Obj == 0);
            EXPECT_TRUE(Reached(m).count(tile));
            ++rooms;
        }
    }
    EXPECT_GT(rooms, 0);
}

class World_Towns_Play : public World_Play {};

TEST_F(World_Towns_Play, TheRoadNorthOutOfTheHamletLeadsIntoTheMarketTownAndBack) {
    Entry_Point = 8 * 100 + 73;  // on the road north of the hamlet
    ASSERT_TRUE(Load_Map("35", 0));
    Walk_To(2 * 100 + 73, 200);
    ASSERT_EQ(Map_File, "14");
    EXPECT_EQ(Player->X, 73);
    EXPECT_GE(Player->Y, 194);
    Walk_To(199 * 100 + 73, 200);
    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Player->X, 73);
    EXPECT_LE(Player->Y, 6);
}

// The roads out of the market town: west into the pass, east into the
// port; the pass's waymark unlocks its quick travel as the player walks up
// to it.
TEST_F(World_Towns_Play, TheMarketTownsRoadsLeadWestIntoThePassAndEastIntoThePort) {
    const struct {
        int from, toward;  // tiles of the market town, the second past its edge
        const char* map;
        int column, row;  // where the player stands on it
    } roads[] = {
        {21 * 100 + 6, 21 * 100 + 1, "34", 98, 21},
        {134 * 100 + 94, 134 * 100 + 99, "22", 2, 134},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.map);
        Entry_Point = road.from;
        ASSERT_TRUE(Load_Map("14", 0));
        Walk_To(road.toward, 200);
        ASSERT_EQ(Map_File, road.map);
        EXPECT_EQ(Player->X, road.column);
        EXPECT_EQ(Player->Y, road.row);
    }

    Entry_Point = 21 * 100 + 98;
    ASSERT_TRUE(Load_Map("34", 0));
    EXPECT_EQ(Bit_Test(Sys->QuickTravel, 4), 0);
    Walk_To(Travel_Destination(4).Tile, 200);
    EXPECT_EQ(Bit_Test(Sys->QuickTravel, 4), 1);
}

// Every destination, once unlocked, is travelled to from the first map and
// from every other destination: its map loads and the player stands on its
// arrival tile.
TEST_F(World_Towns_Play, QuickTravelReachesEveryDestination) {
    Entry_Point = Travel_Destination(1).Tile;
    ASSERT_TRUE(Load_Map("35", 0));
    Sys->QuickTravel = 0x1FE;  // destinations 1 to 8
    for (int k = Travel_Destinations; k >= 1; --k) {
        SCOPED_TRACE(k);
        Quick_Travel(k);
        EXPECT_EQ(Map_File, Travel_Destination(k).Map);
        EXPECT_EQ(Player->Tile, Travel_Destination(k).Tile);
        const std::string line = std::string("Voyage rapide vers ") + Travel_Destination(k).Name + "...";
        EXPECT_TRUE(std::any_of(Message_List.begin(), Message_List.end(),
                                [&](const TTextLine& l) { return l.TextLine == line; }));
        Message_List.clear();
    }
}


// Every fixed figure of the hamlet (a sheet of one direction, two frames)
// is drawn and picked by its body, not only by the tile it stands on.
TEST_F(World_Towns_Play, TheHamletsFixedFiguresAreDrawnAndPickedByTheirBodies) {
    Entry_Point = 44 * 100 + 73;
    ASSERT_TRUE(Load_Map("35", 0));
    std::vector<TEntityPtr> fixed;
    for (const TEntityPtr& e : Entity_List)
        if (e->Directions == 1) fixed.push_back(e);
    ASSERT_FALSE(fixed.empty());
    for (const TEntityPtr& who : fixed) {
        SCOPED_TRACE(who->ID);
        EXPECT_EQ(who->Facing, 1);
        // The player two rows below the figure, the pointer on its chest,
        // a row above the figure's own tile.
        Move_Player_To(who->Tile + 200);
        Pass({});
        const auto [x, y] = Screen_Point(who->Tile);
        Pass({.x = x, .y = y - 26});
        Pass({.x = x, .y = y - 26});
        EXPECT_EQ(Hover_Entity, who);
    }
}


// The hamlet's chapel: its front door opens to anyone, the sacristy's stays
// locked, and the cleric inside, clicked on, speaks with his healing on
// offer.
TEST_F(World_Towns_Play, TheClericIsReachedThroughTheChapelsFrontDoorAndTalks) {
    constexpr int kFrontDoor = 29 * 100 + 76, kSacristyDoor = 29 * 100 + 86;
    constexpr int kBesideTheCleric = 30 * 100 + 81;  // clear of his figure
    const auto use = [](int tile) {
        Hover_Tile = tile;
        Use_Map_Object();
    };
    const auto cell = [](int tile) -> const TTile& { return *Map_Tile[static_cast<std::size_t>(tile)]; };
    EXPECT_NE(Dialogue_Scripts()[52].find("cleric_heal\n"), std::string::npos);

    Entry_Point = kSacristyDoor + 1;
    ASSERT_TRUE(Load_Map("35", 0));
    const TEntityPtr cleric = Creature_On(27 * 100 + 81);
    ASSERT_TRUE(cleric);
    ASSERT_EQ(cleric->ID, 52);
    use(kSacristyDoor);
    EXPECT_EQ(cell(kSacristyDoor).Barrier, 1) << "the sacristy keeps its lock";

    Move_Player_To(kFrontDoor - 1);
    use(kFrontDoor);
    EXPECT_EQ(cell(kFrontDoor).Barrier, 0);
    Walk_To(kBesideTheCleric, 300);
    ASSERT_GT(Player->X, 76) << "he walked in through the front door";
    ASSERT_LT(Tile_Distance(Player->Tile, cleric->Tile), 201) << "near enough to talk";

    // The pointer on his chest, a row above his own tile; the click opens
    // the conversation, whose loop (unlike one pass of the main loop) runs
    // through twenty idle frames to the script's end.
    const auto [x, y] = Screen_Point(cleric->Tile);
    Pass({.x = x, .y = y - 26});
    EXPECT_EQ(Hover_Entity, cleric);
    struct Talking {};
    std::vector<plat::InputFrame> frames{{.x = x, .y = y - 26, .left = true}};
    frames.resize(21);
    plat::Set_Input_Script(std::move(frames));
    plat::Set_Input_Script_End_Hook([] { throw Talking{}; });
    plat::Poll_Input();
    EXPECT_THROW(Main_Loop_Pass(), Talking);
}

}  // namespace
