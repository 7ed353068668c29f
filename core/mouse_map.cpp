/*
 * Builds the 52 x 26 mouse-map mask arithmetically and picks the tile under a pixel with the
 * current view and whatever mask Mouse_Map holds at the time.
 */
#include "core/mouse_map.h"

#include <cstdlib>

#include "core/globals.h"

TMouse_Map Diamond_Mouse_Map() {
    constexpr int width = 52, height = 26;
    TMouse_Map mask;
    mask.Width = width;
    mask.Height = height;
    mask.Pixels.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centre against the inscribed diamond, in doubled units:
            // inside when |2x + 1 - 52| / 52 + |2y + 1 - 26| / 26 < 1.
            const int ax = std::abs(2 * x + 1 - width);
            const int ay = std::abs(2 * y + 1 - height);
            int red = 0;
            // This is the diamond test multiplied by 52. The corner pixel (0, 0) gives 51 + 2 * 25
            // = 101, which is outside, upper left, red 50. The centre pixel (26, 13) gives 1 + 2 =
            // 3, which is inside, red 0.
            if (ax + 2 * ay >= width) {
                const bool left = 2 * x + 1 < width;
                const bool upper = 2 * y + 1 < height;
                red = upper ? (left ? Mouse_Map_Upper_Left : Mouse_Map_Upper_Right)
                            : (left ? Mouse_Map_Lower_Left : Mouse_Map_Lower_Right);
            }
            // The alpha is opaque and red sits in bits 16 to 23, where Red_At reads it.
            mask.Pixels[static_cast<std::size_t>(y * width + x)] =
                0xFF000000u | (static_cast<std::uint32_t>(red) << 16);
        }
    }
    return mask;
}

int Pixel_To_Tile(int x, int y) {
    return Pick_Tile(x, y, View_X, View_Y, Mouse_Map);
}
