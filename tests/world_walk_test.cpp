// The sample world walked through the real main loop, headless: continuous
// walking toward the pointer takes the player east along the road off the
// first map into the moors, and west back again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world_play_fixture.h"

namespace {

class World_Walk : public World_Play {
protected:
    void SetUp() override {
        World_Play::SetUp();
        // A plain walker rather than the soldier.
        Player = std::make_shared<TEntity>();
        Player->X = 50;
        Player->Y = 100;
        Player->Current_HP = Player->MAX_HP = 10;
        Player->Action = ACTION_IDLE;
        Player->Facing = 3;
    }

    // Walks on with the pointer at screen point (x, y) until the map changes
    // (at most `passes` passes).
    static void Walk_Toward(int x, int passes, int y = 247) {
        const std::string from = Map_File;
        Sys->ConstWalk = 1;
        plat::Set_Input_Script(std::vector<plat::InputFrame>(static_cast<std::size_t>(passes) + 1, {.x = x, .y = y}));
        plat::Poll_Input();  // the pointer is already there
        for (int i = 0; i < passes && Map_File == from; ++i) Main_Loop_Pass();
    }

    // Walks on with the pointer kept over a tile of the map (its diamond's
    // centre) until the map changes.
    static void Head_For(int tile, int passes) {
        const std::string from = Map_File;
        Sys->ConstWalk = 1;
        for (int i = 0; i < passes && Map_File == from; ++i) {
            const int row = Tile_Row(tile);
            const int x = 286 + (Tile_Column(tile) - Player->X) * 52 + (row % 2) * 26 - (Player->Y % 2) * 26;
            const int y = 247 + (row - Player->Y) * 13;
            plat::Set_Input_Script({{.x = x, .y = y}, {.x = x, .y = y}});
            plat::Poll_Input();
            Main_Loop_Pass();
        }
    }
};

TEST_F(World_Walk, EastOffTheFirstMapIntoTheMoorsAndBack) {
    Entry_Point = 169 * 100 + 95;  // on the road, four steps from the east edge
    ASSERT_TRUE(Load_Map("35", 0));

    Walk_Toward(520, 400);
    EXPECT_EQ(Map_File, "36");
    EXPECT_EQ(Player->X, 2);
    EXPECT_EQ(Player->Y, 169);
    EXPECT_EQ(Sys->ConstWalk, 0);  // a new map stops the walk

    Walk_Toward(60, 400);
    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Player->X, 98);
    EXPECT_EQ(Player->Y, 169);
    // The first map comes back from the cache, as it was left.
    EXPECT_EQ(plat::File_Type(plat::Resolve_Path(Cache_Map_Path("35", ".map"))), plat::FileType::File);
}

// The crypt under the first map: down its entrance, past the rock corners at
// the narrow passage north of the first hall, and up its stairs again.
TEST_F(World_Walk, DownIntoTheCryptPastTheRockCornersAndUpItsStairs) {
    Entry_Point = 184 * 100 + 46;  // north of the crypt's entrance
    ASSERT_TRUE(Load_Map("35", 0));
    Head_For(19046, 400);  // the entrance
    EXPECT_EQ(Map_File, "35_cave");
    EXPECT_EQ(Player->Tile, 18050);

    // North from the hall's top row: the rock corner north-west of it turns
    // the straight step aside into the passage.
    Entry_Point = 17250;
    ASSERT_TRUE(Load_Map("35_cave", 0));
    std::vector<int> tiles{Player->Tile};
    Sys->ConstWalk = 1;
    plat::Set_Input_Script(std::vector<plat::InputFrame>(200, {.x = 286, .y = 40}));
    plat::Poll_Input();
    for (int i = 0; i < 150; ++i) {
        Main_Loop_Pass();
        if (tiles.back() != Player->Tile) tiles.push_back(Player->Tile);
    }
    EXPECT_EQ(tiles, (std::vector<int>{17250, 17050, 16950, 16750, 16550}));

    // Down to the stairs and up to the first map.
    Head_For(19250, 2000);
    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Player->Tile, 18246);
}

}  // namespace
