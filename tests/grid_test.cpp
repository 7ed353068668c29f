#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/grid.h"
#include "map_fixture.h"

namespace {

int At(int column, int row) {
    return row * 100 + column;
}

}  // namespace

TEST(Grid, NeighboursByRowParityAndAtTheEdges) {
    constexpr int X = Off_Map;
    struct Case {
        int tile;
        int by_direction[9];  // 0 (itself) to 8
    };
    const Case cases[] = {
        // Even row 50, column 50.
        {At(50, 50), {At(50, 50), At(50, 48), At(50, 49), At(51, 50), At(50, 51), At(50, 52),
                      At(49, 51), At(49, 50), At(49, 49)}},
        // Odd row 51, column 50.
        {At(50, 51), {At(50, 51), At(50, 49), At(51, 50), At(51, 51), At(51, 52), At(50, 53),
                      At(50, 52), At(49, 51), At(50, 50)}},
        // Top left corner, even row.
        {At(0, 0), {At(0, 0), X, X, At(1, 0), At(0, 1), At(0, 2), X, X, X}},
        // Left edge, odd row: its west-side diagonals are column 0.
        {At(0, 1), {At(0, 1), X, At(1, 0), At(1, 1), At(1, 2), At(0, 3), At(0, 2), X, At(0, 0)}},
        // Right edge, odd row: nothing east of column 99 (no wrap to column 0).
        {At(99, 1), {At(99, 1), X, X, X, X, At(99, 3), At(99, 2), At(98, 1), At(99, 0)}},
        // Right edge, even row: the diagonals stay in column 99.
        {At(99, 2), {At(99, 2), At(99, 0), At(99, 1), X, At(99, 3), At(99, 4), At(98, 3),
                     At(98, 2), At(98, 1)}},
        // Bottom edge, odd row 199.
        {At(40, 199), {At(40, 199), At(40, 197), At(41, 198), At(41, 199), X, X, X, At(39, 199),
                       At(40, 198)}},
        // Bottom right corner.
        {At(99, 199), {At(99, 199), At(99, 197), X, X, X, X, X, At(98, 199), At(99, 198)}},
        // Row 198 (even) near the bottom: south is off the map.
        {At(0, 198), {At(0, 198), At(0, 196), At(0, 197), At(1, 198), At(0, 199), X, X, X, X}},
        // A tile off the map has no neighbours.
        {-1, {X, X, X, X, X, X, X, X, X}},
        {Map_Size, {X, X, X, X, X, X, X, X, X}},
    };
    for (const Case& c : cases) {
        for (int d = 0; d <= 8; ++d) {
            EXPECT_EQ(Neighbor_Tile(c.tile, d), c.by_direction[d]) << "tile " << c.tile << " direction " << d;
        }
    }
    EXPECT_EQ(Neighbor_Tile(At(50, 50), 9), Off_Map);
    EXPECT_EQ(Neighbor_Tile(At(50, 50), -1), Off_Map);
}

TEST(Grid, OppositeDirectionLeadsBackAndNeighboursAreAtTheirDistance) {
    for (int tile = 0; tile < Map_Size; ++tile) {
        EXPECT_EQ(Tile_Distance(tile, tile), 0);
        for (int d = 1; d <= 8; ++d) {
            const int n = Neighbor_Tile(tile, d);
            if (n == Off_Map) continue;
            ASSERT_EQ(Neighbor_Tile(n, Opposite_Direction(d)), tile) << tile << " direction " << d;
            ASSERT_EQ(Tile_Distance(tile, n), d % 2 == 1 ? 52 : 36) << tile << " direction " << d;
            ASSERT_EQ(Tile_Distance(n, tile), Tile_Distance(tile, n));
        }
    }
}

TEST(Grid, TileDistanceDoublesTheVerticalDifference) {
    struct Case {
        int a, b, distance;
    };
    const Case cases[] = {
        {At(10, 10), At(13, 10), 156},
        {At(10, 10), At(10, 20), 260},    // 130 pixels down, doubled
        {At(10, 10), At(13, 14), 187},    // sqrt(156^2 + 104^2) = 187.49
        {At(0, 0), At(1, 1), 82},         // odd row shifted: sqrt(78^2 + 26^2) = 82.2
        {At(0, 0), At(99, 199), 7317},    // sqrt(5174^2 + 5174^2) = 7317.1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tile_Distance(c.a, c.b), c.distance) << c.a << " to " << c.b;
        EXPECT_EQ(Tile_Distance(c.b, c.a), c.distance) << c.b << " to " << c.a;
    }
}

TEST_F(EmptyMap, FindFreeNeighborTakesTheFirstFreeInTableOrder) {
    const int centre = At(50, 51);  // odd row
    EXPECT_EQ(Find_Free_Neighbor(centre), centre);

    Cell(centre).Barrier = 6;  // any barrier counts
    EXPECT_EQ(Find_Free_Neighbor(centre), Neighbor_Tile(centre, 1));
    Cell(Neighbor_Tile(centre, 1)).Tile_Code = 12;
    EXPECT_EQ(Find_Free_Neighbor(centre), Neighbor_Tile(centre, 2));
    Cell(Neighbor_Tile(centre, 2)).Obj = 40;
    EXPECT_EQ(Find_Free_Neighbor(centre), Neighbor_Tile(centre, 3));
    for (int d = 3; d <= 7; ++d) Cell(Neighbor_Tile(centre, d)).Barrier = 1;
    EXPECT_EQ(Find_Free_Neighbor(centre), At(50, 50));  // direction 8 of an odd row
    Cell(At(50, 50)).Obj = 1;
    EXPECT_EQ(Find_Free_Neighbor(centre), 0);
}

TEST_F(EmptyMap, FindFreeNeighborPassesOverCellsOffTheMap) {
    struct Case {
        int tile, expected;
    };
    // Each tile is taken; the first neighbour on the map is found, never a
    // cell on the far side of the map (column 99 + 1 is not column 0).
    const Case cases[] = {
        {At(0, 0), At(1, 0)},      // north and north-east are off the map
        {At(99, 1), At(99, 3)},    // north to south-east are off the map
        {At(99, 199), At(99, 197)},
        {At(0, 199), At(0, 197)},
    };
    for (const Case& c : cases) {
        Cell(c.tile).Barrier = 1;
        EXPECT_EQ(Find_Free_Neighbor(c.tile), c.expected) << c.tile;
    }
    // A right-edge tile with every neighbour taken: the free cells of
    // column 0 (where column 100 would wrap to) are no neighbours of it.
    const int edge = At(99, 101);
    for (int d = 0; d <= 8; ++d) {
        const int n = Neighbor_Tile(edge, d);
        if (n != Off_Map) Cell(n).Barrier = 1;
    }
    EXPECT_EQ(Find_Free_Neighbor(edge), 0);
    EXPECT_EQ(Find_Free_Neighbor(-5), 0);
    EXPECT_EQ(Find_Free_Neighbor(Map_Size + 3), 0);
}

TEST(Grid, NothingLoadedYet) {
    // Map_Tile holds no cells before the first map load.
    EXPECT_EQ(Get_Tile(At(5, 5)), nullptr);
    EXPECT_EQ(Find_Free_Neighbor(At(5, 5)), 0);
}

TEST_F(EmptyMap, GetTileOnlyOnTheMap) {
    EXPECT_EQ(Get_Tile(0), Map_Tile[0].get());
    EXPECT_EQ(Get_Tile(Map_Size - 1), Map_Tile[Map_Size - 1].get());
    EXPECT_EQ(Get_Tile(-1), nullptr);
    EXPECT_EQ(Get_Tile(Map_Size), nullptr);
    EXPECT_EQ(Get_Tile(Off_Map), nullptr);
}
