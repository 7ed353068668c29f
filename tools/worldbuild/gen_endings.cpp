// Endings family: the full-screen pictures of the story's three endings
// (the credits picture is the main menu's).
//   end1.png           800 x 600: the dark ending's first background, a
//                      ruined hall under a red moon.
//   end2.png           800 x 600: its second background, the same hall
//                      overgrown with shadow (drawn greyed over the first).
//   endtext1.png       600 x 360: the dark ending's text, scrolling up.
//   thankyou_text.png  520 x 90: "MERCI D'AVOIR JOUÉ", centred at the end.
//   endsky.png         1800 x 600: the dawn sky of the good ending, which
//                      slides left a tenth of a pixel a frame.
//   endtext_good1.png  600 x 120: the good ending's first text, at (100, 85).
//   endtext_good2.png  600 x 200: its second text, centred on the screen.
//   endtown.png        1024 x 600: the town on its hill (handle (512, 0)).
//   endtower.png       438 x 520: the queen's tower (handle (219, 65)).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "art/panels.h"
#include "art/pixel_font.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

// A vertical gradient over the whole canvas, top colour to bottom colour.
void gradient(Canvas& c, Color top, Color bottom) {
    for (int y = 0; y < c.height(); ++y) {
        const Color row = mix(top, bottom, static_cast<double>(y) / (c.height() - 1));
        for (int x = 0; x < c.width(); ++x) c.set(x, y, row);
    }
}

// Scattered stars over the upper part of the canvas.
void stars(Canvas& c, const char* seed, int count, int below) {
    Rng r(seed, 0);
    for (int i = 0; i < count; ++i) {
        const int x = r.range(0, c.width() - 1), y = r.range(0, below);
        c.set(x, y, grey(r.real(0.4, 1.0)));
    }
}

// A ruined hall: broken columns on a floor, against the sky.
void ruined_hall(Canvas& c, Color stone, const char* seed) {
    Rng r(seed, 1);
    c.rect(0, 470, 800, 130, shade(stone, 0.6));
    for (int i = 0; i < 7; ++i) {
        const int x = 40 + i * 118;
        const int top = 150 + r.range(0, 220);
        c.rect(x, top, 44, 470 - top, stone);
        c.rect(x - 8, 460, 60, 14, shade(stone, 1.2));
        c.polygon({{static_cast<double>(x), static_cast<double>(top)},
                   {static_cast<double>(x + 44), static_cast<double>(top + r.range(-30, 10))},
                   {static_cast<double>(x + 22), static_cast<double>(top - r.range(10, 40))}},
                  shade(stone, 0.85));
    }
}

void paint_end1(Canvas& c) {
    gradient(c, {14, 8, 20}, {70, 30, 36});
    stars(c, "end1.png", 160, 300);
    c.circle(600, 140, 60, {190, 50, 40});
    c.circle(620, 130, 56, {150, 34, 30});
    ruined_hall(c, {70, 64, 72}, "end1.png");
}

void paint_end2(Canvas& c) {
    gradient(c, {6, 6, 10}, {30, 26, 34});
    ruined_hall(c, {40, 36, 44}, "end2.png");
    // Shadowy tendrils climbing the columns.
    Rng r("end2.png", 2);
    for (int i = 0; i < 40; ++i) {
        double x = r.range(0, 799), y = 600;
        for (int step = 0; step < 30; ++step) {
            const double nx = x + r.real(-14, 14), ny = y - r.real(8, 20);
            c.thick_line(x, y, nx, ny, 3, {20, 12, 26});
            x = nx;
            y = ny;
        }
    }
}

// Lines of upper-case text, centred, at a scale, from the top.
void text_lines(Canvas& c, const std::vector<std::string>& lines, int top, int scale, int spacing, Color colour) {
    int y = top;
    for (const std::string& line : lines) {
        draw_text_outlined(c, line, c.width() / 2, y, scale, colour, {20, 14, 10});
        y += spacing;
    }
}

void paint_endtext1(Canvas& c) {
    text_lines(c,
               {"LE COEUR DE VARN", "EST RESTÉ DANS VOS MAINS.", "", "LA REINE SPECTRALE S'EST TUE", "ET SON ROYAUME NE DORT PAS.",
                "", "LES OMBRES MONTENT DE LA CRYPTE", "ET COUVRENT LA CLAIRIÈRE,", "LE HAMEAU, LES LANDES.", "",
                "NUL NE SE SOUVIENT DE VOTRE NOM."},
               10, 2, 32, {214, 196, 190});
}

void paint_thanks(Canvas& c) {
    draw_text_outlined(c, "MERCI D'AVOIR JOUÉ", 260, 24, 4, {236, 214, 150}, {40, 30, 20});
}

void paint_sky(Canvas& c) {
    gradient(c, {40, 60, 120}, {236, 170, 120});
    // Long clouds lit from below.
    Rng r("endsky.png", 0);
    for (int i = 0; i < 36; ++i) {
        const double x = r.range(0, 1799), y = r.range(40, 380);
        const double w = r.range(60, 200), h = r.range(8, 22);
        c.ellipse(x, y, w, h, mix({236, 200, 190}, {150, 120, 150}, y / 600.0));
    }
}

void paint_good1(Canvas& c) {
    text_lines(c, {"LE COEUR DE VARN A RETROUVÉ", "SON PIÉDESTAL.", "LA REINE S'ENDORT ENFIN."}, 20, 2, 32,
               {240, 226, 190});
}

void paint_good2(Canvas& c) {
    text_lines(c,
               {"AU MATIN, LES CLOCHES DE MORNEVAL", "SONNENT POUR LA PREMIÈRE FOIS", "DEPUIS CENT ANS.", "",
                "ON RACONTERA LONGTEMPS", "L'HISTOIRE DU VOYAGEUR."},
               10, 2, 32, {240, 226, 190});
}

void paint_town(Canvas& c) {
    // The hill, then roofs and walls climbing it.
    c.ellipse(512, 640, 560, 260, {60, 82, 50});
    Rng r("endtown.png", 0);
    for (int i = 0; i < 60; ++i) {
        const int x = r.range(120, 900);
        const double hill = 640 - 260 * std::sqrt(std::max(0.0, 1 - std::pow((x - 512) / 560.0, 2)));
        const int w = r.range(26, 48), h = r.range(24, 50);
        const int base = static_cast<int>(hill) + r.range(20, 160);
        c.rect(x, base - h, w, h, mix({200, 184, 150}, {150, 130, 110}, r.real()));
        c.polygon({{static_cast<double>(x - 4), static_cast<double>(base - h)},
                   {static_cast<double>(x + w + 4), static_cast<double>(base - h)},
                   {x + w / 2.0, static_cast<double>(base - h - 22)}},
                  mix({150, 60, 40}, {110, 50, 40}, r.real()));
    }
}

void paint_tower(Canvas& c) {
    const Color stone{170, 160, 150};
    c.rect(159, 65, 120, 455, stone);                              // the shaft below the handle
    c.rect(139, 40, 160, 30, shade(stone, 1.1));                   // the gallery
    for (int x = 139; x < 299; x += 20) c.rect(x, 28, 12, 14, shade(stone, 1.1));
    c.polygon({{149, 30}, {289, 30}, {219, 0}}, {90, 70, 110});   // the roof
    for (int y = 110; y < 500; y += 70) c.rect(209, y, 20, 34, {240, 210, 120});  // lit windows
}

}  // namespace

void add_ending_images(std::vector<ImageSpec>& out) {
    out.push_back(single("end1.png", 800, 600, paint_end1));
    out.push_back(single("end2.png", 800, 600, paint_end2));
    out.push_back(single("endtext1.png", 600, 360, paint_endtext1));
    out.push_back(single("thankyou_text.png", 520, 90, paint_thanks));
    out.push_back(single("endsky.png", 1800, 600, paint_sky));
    out.push_back(single("endtext_good1.png", 600, 120, paint_good1));
    out.push_back(single("endtext_good2.png", 600, 200, paint_good2));
    out.push_back(single("endtown.png", 1024, 600, paint_town));
    out.push_back(single("endtower.png", 438, 520, paint_tower));
}

}  // namespace world
