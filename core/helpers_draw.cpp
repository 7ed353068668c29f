/*
 * Draws a fading shadow frame with the platform's line calls, and builds the window icon pixel by
 * pixel in memory before handing it to the window in one call.
 */
#include "core/helpers_draw.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/screen.h"
#include "platform/window_icon.h"

void Draw_Shadow_Frame(int x, int y, int width, int height) {
    plat::Set_Color(0, 0, 0);
    float alpha = 0.7f;
    const int right = x + width;
    const int bottom = y + height;
    // Ring i lies i pixels outside the rectangle; its alpha runs 0.7, 0.54, 0.38, 0.22 and 0.06
    // over the five rings.
    for (int i = 1; i <= 5; ++i) {
        plat::Set_Alpha(alpha);
        // Each line leaves out the pixel where the one before ended.
        plat::Draw_Line(x - i, y - i, right + i, y - i);
        plat::Draw_Line(right + i, y - i + 1, right + i, bottom + i);
        plat::Draw_Line(right + i - 1, bottom + i, x - i, bottom + i);
        plat::Draw_Line(x - i, bottom + i - 1, x - i, y - i + 1);
        alpha -= 0.16f;
    }
    plat::Set_Alpha(1);
    plat::Set_Color(255, 255, 255);
}

namespace {

constexpr int kIconSize = 32;

// The emblem: a green ground diamond with a flame standing on it, on a
// transparent background.
std::vector<std::uint32_t> Icon_Pixels() {
    // Pixels start at 0 and stay so outside every shape, which leaves the background clear.
    std::vector<std::uint32_t> pixels(kIconSize * kIconSize, 0);
    auto inside_ellipse = [](float dx, float dy, float rx, float ry) {
        return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0f;
    };
    for (int py = 0; py < kIconSize; ++py) {
        for (int px = 0; px < kIconSize; ++px) {
            const float fx = static_cast<float>(px) + 0.5f;
            const float fy = static_cast<float>(py) + 0.5f;
            const float dx = fx - 16.0f;
            // A normalized diamond distance: 1 on the edge of a diamond 30 pixels wide and 16 tall
            // centred at (16, 23); values above 0.8 form its dark rim.
            const float diamond = std::fabs(dx) / 15.0f + std::fabs(fy - 23.0f) / 8.0f;
            std::uint32_t& p = pixels[static_cast<std::size_t>(py) * kIconSize + px];
            if (diamond <= 1.0f) p = diamond > 0.8f ? plat::Argb(60, 95, 45) : plat::Argb(95, 145, 70);
            // Each later test overwrites the pixel, so the outer flame covers the ground and the
            // bright inner core covers the flame.
            if (inside_ellipse(dx, fy - 13.0f, 5.0f, 11.0f)) p = plat::Argb(240, 150, 50);
            if (inside_ellipse(dx, fy - 16.0f, 2.5f, 6.0f)) p = plat::Argb(255, 230, 150);
        }
    }
    return pixels;
}

}  // namespace

void Set_Window_Icon() {
    if (!plat::Screen_Window()) return;
    plat::Put_Window_Icon(plat::Pixmap(kIconSize, kIconSize, Icon_Pixels()));
}
