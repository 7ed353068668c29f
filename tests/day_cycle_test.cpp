/*
 * Checks how Update_Map_Color derives Map_Coloration from Map_Outdoors, Map_Color and Cycle.
 * Indoors the day colour is kept at every cycle. Outdoors each channel fades linearly from the day
 * colour to the night colour over cycles 700 to 800, holds night until 1340, then fades back by
 * 1440. Fractions are truncated.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game_state.h"
#include "core/globals.h"

namespace {

constexpr int Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

}  // namespace

TEST(Day_Cycle, OutdoorColourFadesToNightAndBack) {
    Sys = std::make_unique<TSystem>();
    struct Case {
        int outdoors, day, cycle, want;
    };
    const int white = Rgb(255, 255, 255);
    // The night colour as red 0, green 25, blue 50. At cycle 750, white's red channel is 255 + (0
    // - 255) * 50 / 100 = 127.5, kept as 127.
    const int night = 0x001932;
    const Case cases[] = {
        // Indoors keeps its colour all night.
        {0, 0x123456, 0, 0x123456},
        {0, 0x123456, 1000, 0x123456},
        {0, 0x123456, 750, 0x123456},
        // Day, dusk (truncated fade), night, dawn.
        {1, white, 0, white},
        {1, white, 699, white},
        {1, white, 700, white},
        {1, white, 750, Rgb(127, 140, 152)},
        {1, white, 799, Rgb(2, 27, 52)},
        {1, white, 800, night},
        {1, white, 1339, night},
        {1, white, 1340, night},
        {1, white, 1390, Rgb(127, 140, 152)},
        {1, white, 1439, Rgb(252, 252, 252)},
        // A day colour darker than the night's green fades up to it.
        {1, Rgb(200, 10, 100), 750, Rgb(100, 17, 75)},
        {1, Rgb(200, 10, 100), 1390, Rgb(100, 17, 75)},
        {1, Rgb(200, 10, 100), 300, Rgb(200, 10, 100)},
    };
    for (const Case& c : cases) {
        Sys->Map_Outdoors = c.outdoors;
        Sys->Map_Color = c.day;
        Sys->Cycle = c.cycle;
        // Seeded with -1, which no case expects, so a call that wrote nothing would fail the
        // check.
        Sys->Map_Coloration = -1;
        Sys->Update_Map_Color();
        EXPECT_EQ(Sys->Map_Coloration, c.want) << std::hex << "outdoors " << c.outdoors << " day " << c.day
                                               << std::dec << " cycle " << c.cycle;
    }
    Sys.reset();
}
