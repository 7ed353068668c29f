#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <utility>

#include "core/globals.h"
#include "core/grid.h"
#include "core/line_of_sight.h"
#include "core/mouse_map.h"
#include "map_fixture.h"

namespace {

int At(int column, int row) {
    return row * 100 + column;
}

// The walk written out step by step in the view's drawing space of the
// current view: Bresenham from centre to centre, the tile under the pixel
// taken at steps 1, 16, 31..., the end tile not counting.
int Walked_Line_Blocked(int from, int to, int any_barrier) {
    auto view_x = [](int t) {
        int x = (t % 100 - View_X - 3) * 52;
        if (((t / 100 - View_Y) & 1) != 0) x += (View_Y & 1) == 0 ? 26 : -26;
        return x + 26;
    };
    auto view_y = [](int t) { return (t / 100 - View_Y) * 13 + 13; };
    int x0 = view_x(from), y0 = view_y(from), x1 = view_x(to), y1 = view_y(to);
    const bool steep = std::abs(x1 - x0) < std::abs(y1 - y0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    const int major = std::abs(x1 - x0), minor = std::abs(y1 - y0);
    int error = 0, step = 0, tile = Off_Map;
    int x = x0, y = y0;
    while (x != x1) {
        ++step;
        if (step % 15 == 1) {
            tile = steep ? Pick_Tile(y, x, View_X, View_Y, Mouse_Map)
                         : Pick_Tile(x, y, View_X, View_Y, Mouse_Map);
        }
        if (tile != to) {
            const TTile* cell = Get_Tile(tile);
            if (cell == nullptr) return 1;
            if (any_barrier != 0 ? cell->Barrier != 0 : cell->Barrier == 1) return 1;
        }
        error += minor;
        if (2 * error > major) {
            y += y1 > y0 ? 1 : -1;
            error -= major;
        }
        x += x1 > x0 ? 1 : -1;
    }
    return 0;
}

}  // namespace

TEST_F(EmptyMap, BetweenNeighboursOnlyTheStartTileCounts) {
    for (const int start : {At(40, 60), At(40, 61)}) {  // even and odd rows
        for (int d = 1; d <= 8; ++d) {
            const int end = Neighbor_Tile(start, d);
            Cell(end).Barrier = 1;
            EXPECT_EQ(Line_Blocked(start, end, 0), 0) << start << " direction " << d;
            Cell(start).Barrier = 1;
            EXPECT_EQ(Line_Blocked(start, end, 0), 1) << start << " direction " << d;
            Cell(start).Barrier = 0;
            Cell(end).Barrier = 0;
        }
    }
}

TEST_F(EmptyMap, BarrierKindsAndTheEndTile) {
    const int from = At(20, 40), to = At(26, 40), middle = At(23, 40);
    struct Case {
        int middle_barrier, end_barrier, any_barrier, blocked;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 0, 0, 1}, {1, 0, 1, 1}, {5, 0, 0, 0}, {5, 0, 1, 1},
        {4, 0, 0, 0}, {4, 0, 1, 1}, {6, 0, 1, 1}, {0, 1, 0, 0}, {0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Cell(middle).Barrier = c.middle_barrier;
        Cell(to).Barrier = c.end_barrier;
        EXPECT_EQ(Line_Blocked(from, to, c.any_barrier), c.blocked)
            << "middle " << c.middle_barrier << " end " << c.end_barrier << " any " << c.any_barrier;
    }
    Cell(from).Barrier = 1;
    EXPECT_EQ(Line_Blocked(from, from, 0), 0);  // no walk at all
}

TEST_F(EmptyMap, SamplesEveryFifteenPixels) {
    // Along row 40 from column 20 the samples fall 0, 15, 30, 45... pixels
    // east of its centre: a barrier in column 21 is hit (30, 45 and 60 lie
    // in it), while the diamond of row 41 below the line, whose top point
    // touches it only 25 and 26 pixels east, is never sampled.
    const int from = At(20, 40), to = At(30, 40);
    Cell(At(21, 40)).Barrier = 1;
    EXPECT_EQ(Line_Blocked(from, to, 0), 1);
    Cell(At(21, 40)).Barrier = 0;
    Cell(At(20, 41)).Barrier = 1;
    EXPECT_EQ(Line_Blocked(from, to, 0), 0);
}

TEST_F(EmptyMap, StepByStepWalkAgreesInEveryView) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> any_tile(0, Map_Size - 1), percent(0, 99);
    for (auto& cell : Map_Tile) {
        const int p = percent(random);
        cell->Barrier = p < 6 ? 1 : p < 10 ? 5 : 0;
    }
    struct View {
        int x, y;
    };
    const View views[] = {{-3, 0}, {10, 20}, {11, 21}, {60, -17}, {-40, 150}};
    std::uniform_int_distribution<int> near(-12, 12);
    for (int i = 0; i < 3000; ++i) {
        const int from = any_tile(random);
        int to = Tile_At(Tile_Column(from) + near(random), Tile_Row(from) + 2 * near(random));
        if (i % 10 == 0) to = any_tile(random);  // across the map
        if (to == Off_Map) continue;
        const int any = i % 2;
        const int result = Line_Blocked(from, to, any);
        for (const View& v : views) {
            View_X = v.x;
            View_Y = v.y;
            ASSERT_EQ(result, Walked_Line_Blocked(from, to, any))
                << from << " to " << to << " any " << any << " view " << v.x << ", " << v.y;
        }
    }
}

TEST_F(EmptyMap, TheOutsideOfTheMapBlocks) {
    // Along the bottom row the sample 285 pixels east of the start lands in
    // the top point of a diamond of row 200, off the map.
    EXPECT_EQ(Line_Blocked(At(10, 199), At(16, 199), 0), 1);
    EXPECT_EQ(Line_Blocked(At(10, 199), At(15, 199), 0), 0);  // ends before it
    EXPECT_EQ(Line_Blocked(At(10, 99), At(16, 99), 0), 0);    // the same line mid-map

    struct Case {
        int from, to;
    };
    const Case off_the_map[] = {{-1, 500}, {500, -1}, {Map_Size, 500}, {500, Map_Size + 100},
                                {Off_Map, Off_Map}};
    for (const Case& c : off_the_map) {
        EXPECT_EQ(Line_Blocked(c.from, c.to, 0), 1) << c.from << " to " << c.to;
    }
}

TEST(LineOfSight, NothingLoadedYet) {
    // Cells that no map has filled yet block without being read.
    EXPECT_EQ(Line_Blocked(At(10, 10), At(14, 18), 0), 1);
    EXPECT_EQ(Line_Blocked(At(10, 10), At(10, 10), 0), 0);
}
