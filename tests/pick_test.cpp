#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/globals.h"
#include "core/grid.h"
#include "core/mouse_map.h"

namespace {

// The mouse map as the art describes it: a 52 x 26 image whose four corners
// outside the inscribed diamond are red 50 (upper left), 100 (upper right),
// 150 (lower right) and 200 (lower left); the diamond itself is white.
TMouse_Map Painted_Mouse_Map() {
    TMouse_Map mask;
    mask.Width = 52;
    mask.Height = 26;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 52; ++x) {
            const double cx = x + 0.5 - 26.0, cy = y + 0.5 - 13.0;
            std::uint32_t colour = 0xFFFFFFFFu;
            if (std::fabs(cx) / 26.0 + std::fabs(cy) / 13.0 > 1.0) {
                const int red = cy < 0 ? (cx < 0 ? 50 : 100) : (cx < 0 ? 200 : 150);
                colour = 0xFF000000u | (static_cast<std::uint32_t>(red) << 16) | 0x3344u;
            }
            mask.Pixels.push_back(colour);
        }
    }
    return mask;
}

// The tile whose diamond holds the centre of view pixel (px, py), found from
// the diamonds' centres in the view: tile (column, row) is centred at
// x = (column - view_x - 3) * 52 + 26, plus 26 when the row is odd and less
// 26 when view_y is odd, and y = (row - view_y) * 13 + 13.
int Tile_Under(int px, int py, int view_x, int view_y) {
    const double x = px + 0.5, y = py + 0.5;
    const int near_row = static_cast<int>(std::floor((y - 13.0) / 13.0)) + view_y;
    for (int row = near_row - 1; row <= near_row + 2; ++row) {
        const int shift = (row & 1) != 0 ? 26 : 0;
        const int view_shift = (view_y & 1) != 0 ? -26 : 0;
        const int near_column =
            static_cast<int>(std::floor((x - shift - view_shift) / 52.0)) + view_x + 3;
        for (int column = near_column - 1; column <= near_column + 1; ++column) {
            const double centre_x = (column - view_x - 3) * 52.0 + 26 + shift + view_shift;
            const double centre_y = (row - view_y) * 13.0 + 13;
            if (std::fabs(x - centre_x) / 26.0 + std::fabs(y - centre_y) / 13.0 < 1.0) {
                if (column < 0 || column > 99 || row < 0 || row > 199) return Off_Map;
                return row * 100 + column;
            }
        }
    }
    ADD_FAILURE() << "no diamond holds pixel " << px << ", " << py;
    return -2;
}

}  // namespace

TEST(Pick, BuiltInMaskMatchesThePaintedOne) {
    // Only the four corner values mean something; any other red is the centre.
    auto corner = [](int red) { return red == 50 || red == 100 || red == 150 || red == 200 ? red : 0; };
    const TMouse_Map painted = Painted_Mouse_Map();
    const TMouse_Map built_in = Diamond_Mouse_Map();
    ASSERT_EQ(built_in.Width, 52);
    ASSERT_EQ(built_in.Height, 26);
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 52; ++x) {
            EXPECT_EQ(corner(built_in.Red_At(x, y)), corner(painted.Red_At(x, y))) << x << ", " << y;
        }
    }
}

TEST(Pick, EveryScreenPixelFallsInItsDiamond) {
    Mouse_Map = Painted_Mouse_Map();
    struct View {
        int x, y;
    };
    // Views in the middle of the map (both row parities) and at its corners,
    // where part of the screen lies off the map.
    const View views[] = {{10, 20}, {11, 21}, {-8, -18}, {-7, -17}, {91, 181}, {90, 180}};
    for (const View& v : views) {
        View_X = v.x;
        View_Y = v.y;
        int failures = 0;
        for (int py = 0; py < 600 && failures < 10; ++py) {
            for (int px = 0; px < 800 && failures < 10; ++px) {
                const int expected = Tile_Under(px, py, v.x, v.y);
                const int picked = Pixel_To_Tile(px, py);
                if (picked != expected) {
                    ++failures;
                    ADD_FAILURE() << "view " << v.x << ", " << v.y << " pixel " << px << ", " << py
                                  << ": picked " << picked << ", diamond " << expected;
                }
            }
        }
    }
}

TEST(Pick, PixelsLeftOfAndAboveTheOrigin) {
    // Negative coordinates arise for lines and points left of or above the
    // view; they fall in their own diamonds, not mirrored into the cell.
    for (int py = -80; py < 30; ++py) {
        for (int px = -160; px < 60; ++px) {
            ASSERT_EQ(Pick_Tile(px, py, 20, 40, Diamond_Mouse_Map()), Tile_Under(px, py, 20, 40))
                << px << ", " << py;
            ASSERT_EQ(Pick_Tile(px, py, 21, 41, Diamond_Mouse_Map()), Tile_Under(px, py, 21, 41))
                << px << ", " << py;
        }
    }
}

TEST(Pick, OutsideInputNeverGivesATileOffTheMap) {
    const TMouse_Map mask = Diamond_Mouse_Map();
    struct Case {
        int px, py, view_x, view_y;
    };
    const Case cases[] = {
        {INT_MIN, INT_MIN, 0, 0}, {INT_MAX, INT_MAX, 0, 0}, {INT_MAX, 0, INT_MAX, 0},
        {0, INT_MAX, 0, INT_MAX}, {INT_MIN, 100, INT_MIN, INT_MIN}, {100, 100, 200, 0},
        {100, 100, 0, 300}, {5, 5, -3, 0},  // the top-left corner of row -1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pick_Tile(c.px, c.py, c.view_x, c.view_y, mask), Off_Map)
            << c.px << ", " << c.py << " view " << c.view_x << ", " << c.view_y;
    }
}

TEST(Pick, MaskImageOfTheWrongSize) {
    // A mask image smaller than a cell reads as centre outside its pixels.
    const TMouse_Map empty;
    EXPECT_EQ(Pick_Tile(1, 1, 0, 0, empty), 3);                  // the cell's own diamond
    EXPECT_EQ(Pick_Tile(1, 1, 0, 0, Diamond_Mouse_Map()), Off_Map);  // row -1 really
    TMouse_Map small = Diamond_Mouse_Map();
    small.Width = 10;
    small.Height = 5;
    small.Pixels.resize(20);  // fewer pixels than its size says
    EXPECT_EQ(small.Red_At(9, 4), 0);
    EXPECT_EQ(Pick_Tile(9, 4, 0, 0, small), 3);
}
