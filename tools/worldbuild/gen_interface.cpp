// Interface family: the side and bottom panels, the head-up display's
// buttons, bars, digits and compass, the day dial and the quick-travel
// list, and the paralysis warning. Hot regions are laid where the game tests the pointer (screen
// positions noted below, panel-relative coordinates in the code).
//
// Sheet layouts:
//   Menu_Bar.png      40 x 33, 5 per row (4 rows): frames 0-4 and 5-9 are
//                     the two rows of buttons, 11-15, 18, 19 the lit
//                     overlays of the open windows, 10, 16, 17 empty.
//   bar_colors.png    88 x 11, 1 per row (10 rows): 0 red, 1 amber, 3 green,
//                     5 blue, 6 sickly green, 8 gold; 2, 4, 7, 9 grey.
//   TinyNums.png      5 x 7, 10 in a row: digits 0-9.
//   CompassTiles.png  20 x 20, 8 in a row: arrows N, NE, E, SE, S, SW, W, NW.
//   QT2.png, QT3.png  200 x 22, 1 per row (8 rows): destination rows 1-8,
//                     plain and under the pointer.
//   hourglass.png     60 x 60, 10 in a row: the rest's hourglass running out.
//   Buttons.png       118 x 30, 2 in a row: the modal screens' button up
//                     and pressed.
//   Spell_Levels.png  46 x 46, 6 in a row: the spell book's level buttons
//                     1-6, drawn light so that the game's tint shows.
#include <cmath>
#include <string>
#include "art/panels.h"
#include "art/pixel_font.h"
#include "art/props.h"
#include "art/random.h"
#include "catalog.h"
#include "rules/travel_destinations.h"

using namespace art;

namespace world {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr Color kPanelStone{92, 84, 74};
constexpr Color kGold{220, 190, 90};
constexpr Color kRecess{28, 26, 30};

// SOL1.png, 230 x 600, drawn at (570, 0).
void paint_sol1(Canvas& c) {
    textured_rect(c, 0, 0, 230, 600, kPanelStone, hash_name("SOL1.png"));
    bevel(c, 0, 0, 230, 600, kPanelStone, 3);
    recess(c, 15, 1, 205, 71, kRecess);     // behind the ten buttons (587..786 x 3..69)
    recess(c, 14, 74, 206, 205, kRecess);   // automap / quick-travel list (586..789 x 76..276)
    recess(c, 16, 286, 198, 76, {36, 30, 34});  // status lines (y 295..351)
    for (int bx : {18, 125})
        for (int by : {387, 440}) {
            recess(c, bx - 2, by - 2, 92, 15, kRecess);  // bars at (588|695, 387|440)
        }
    for (int by : {482, 537})  // belt boxes
        for (int bx : {17, 69, 122, 174}) {
            recess(c, bx, by, 43, 43, {40, 36, 34});
            bevel(c, bx - 2, by - 2, 47, 47, kPanelStone, 1);
        }
}

// SOL2.png, 570 x 152, drawn at (0, 448): the message log.
void paint_sol2(Canvas& c) {
    textured_rect(c, 0, 0, 570, 152, kPanelStone, hash_name("SOL2.png"));
    bevel(c, 0, 0, 570, 152, kPanelStone, 3);
    recess(c, 18, 18, 544, 124, kRecess);  // log lines at x 25, y 471..583
    // Scroll buttons: x below 16, 468 < y < 489 and 569 < y < 590.
    plate(c, 1, 21, 14, 20, shade(kPanelStone, 1.1));
    plate(c, 1, 122, 14, 20, shade(kPanelStone, 1.1));
    c.polygon({{8, 25}, {13, 36}, {3, 36}}, kGold);
    c.polygon({{3, 127}, {13, 127}, {8, 138}}, kGold);
}

void icon_book(Canvas& c, Color cover, bool star) {
    c.polygon({{10, 9}, {29, 7}, {31, 25}, {12, 27}}, cover);
    c.polygon({{12, 27}, {31, 25}, {31, 27}, {12, 29}}, {230, 224, 200});
    if (star) c.circle(20.5, 17, 3.5, kGold);
    else c.line(15, 13, 26, 12, shade(cover, 1.6));
}

void paint_menu_icon(Canvas& c, int k) {
    plate(c, 1, 1, 38, 31, {70, 62, 56});
    switch (k) {
        case 0:  // torch, its head top-left where the lit torch's flame stands (599, 14)
            c.thick_line(25, 27, 16, 12, 3, {110, 76, 44});
            c.ellipse(14, 9, 4, 6, {250, 170, 50});
            c.ellipse(14, 10, 2, 3, {255, 240, 160});
            break;
        case 1:  // backpack
            c.ellipse(20, 18, 10, 10, {140, 100, 60});
            c.rect(13, 17, 14, 3, {100, 70, 40});
            c.ring(20, 8, 4, 1.5, {100, 70, 40});
            break;
        case 2:  // equipment: a helmet
            c.ellipse(20, 18, 10, 9, {170, 170, 180});
            c.rect(10, 18, 21, 9, {170, 170, 180});
            c.rect(15, 19, 11, 3, {30, 30, 34});
            c.rect(19, 19, 3, 8, {170, 170, 180});
            break;
        case 3:  // character sheet: a bust
            c.circle(20, 11, 5, {222, 182, 142});
            c.ellipse(20, 25, 10, 6, {90, 110, 160});
            break;
        case 4: icon_book(c, {120, 60, 40}, false); break;   // journal
        case 5: icon_book(c, {50, 60, 140}, true); break;    // spell book
        case 6:  // weapon swap: two arrows in a circle
            c.ring(20, 16, 10, 2, {200, 200, 210});
            c.polygon({{27, 5}, {33, 8}, {27, 12}}, {200, 200, 210});
            c.polygon({{13, 20}, {7, 24}, {13, 27}}, {200, 200, 210});
            break;
        case 7:  // level up: an arrow pointing up
            c.polygon({{20, 5}, {30, 17}, {24, 17}, {24, 27}, {16, 27}, {16, 17}, {10, 17}}, kGold);
            break;
        case 8:  // camping: a tent by a fire
            c.polygon({{14, 6}, {4, 27}, {24, 27}}, {180, 160, 120});
            c.polygon({{14, 12}, {11, 27}, {17, 27}}, {50, 40, 30});
            c.ellipse(30, 25, 4, 2, {110, 76, 44});
            c.ellipse(30, 21, 2.5, 4, {250, 160, 50});
            break;
        default:  // options: a cog
            for (int t = 0; t < 8; ++t) {
                double a = t * kPi / 4;
                c.thick_line(20, 16, 20 + 11 * std::cos(a), 16 + 11 * std::sin(a), 4, {180, 180, 190});
            }
            c.circle(20, 16, 8, {180, 180, 190});
            c.circle(20, 16, 3, {50, 46, 44});
            break;
    }
}

void paint_menu_bar(Canvas& c, int frame) {
    if (frame <= 9) return paint_menu_icon(c, frame);
    if (frame == 10 || frame == 16 || frame == 17) return;  // unused
    // Lit overlay of an open window: a glowing rim, the face left visible.
    for (int d = 0; d < 3; ++d) c.frame(d, d, 40 - 2 * d, 33 - 2 * d, shade({255, 220, 120}, 1.0 - 0.25 * d));
}

void paint_level_up(Canvas& c) {
    for (int d = 0; d < 4; ++d) c.frame(d, d, 40 - 2 * d, 33 - 2 * d, shade({255, 230, 120}, 1.0 - 0.2 * d));
    c.polygon({{20, 5}, {30, 17}, {24, 17}, {24, 28}, {16, 28}, {16, 17}, {10, 17}}, {255, 240, 150});
}

void paint_compass(Canvas& c, int frame) {
    static constexpr double kDirs[8][2] = {{0, -1}, {0.89, -0.45}, {1, 0}, {0.89, 0.45},
                                           {0, 1},  {-0.89, 0.45}, {-1, 0}, {-0.89, -0.45}};
    double dx = kDirs[frame][0], dy = kDirs[frame][1];
    double px = -dy, py = dx;  // perpendicular
    Point tip{10 + dx * 8, 10 + dy * 8}, back{10 - dx * 6, 10 - dy * 6};
    c.circle(10, 10, 9, {50, 44, 40});
    c.polygon({tip, {back.x + px * 5, back.y + py * 5}, {10 - dx * 2, 10 - dy * 2}, {back.x - px * 5, back.y - py * 5}}, kGold);
    c.ring(10, 10, 9.5, 1.2, shade(kGold, 0.7));
}

void paint_bar(Canvas& c, int frame) {
    static constexpr Color kBars[10] = {{200, 40, 40},  {220, 150, 40}, {120, 120, 120}, {60, 170, 60}, {120, 120, 120},
                                        {50, 90, 210},  {140, 190, 40}, {120, 120, 120}, {220, 190, 60}, {120, 120, 120}};
    Color base = kBars[frame];
    for (int y = 0; y < 11; ++y) {
        double f = 1.25 - 0.55 * std::abs(y - 3.5) / 7.0;
        if (y == 0 || y == 10) f = 0.6;
        for (int x = 0; x < 88; ++x) c.set(x, y, shade(base, f));
    }
}

void paint_tiny_num(Canvas& c, int frame) {
    for (int y = 0; y < kGlyphH; ++y)
        for (int x = 0; x < kGlyphW; ++x)
            if (glyph_pixel(static_cast<char>('0' + frame), x, y)) c.set(x, y, {255, 255, 255});
}

// Day dial: the disc turns under the dial's window; the sun stands at the
// top of the disc, the moon at the bottom.
void paint_sunmoon(Canvas& c) {
    const double cx = 28, cy = 28;
    c.paint([&](double x, double y) { return std::hypot(x - cx, y - cy) < 28; },
            [&](int, int y) {
                double t = (y + 0.5) / 56.0;
                return mix({110, 170, 230}, {16, 20, 60}, std::clamp((t - 0.35) / 0.3, 0.0, 1.0));
            });
    c.circle(cx, cy - 18, 6, {255, 220, 90});
    c.circle(cx, cy + 18, 5.5, {230, 230, 220});
    c.circle(cx + 2.5, cy + 16.5, 4.5, {16, 20, 60});
    Rng r("sunmoon.png", 0);
    for (int i = 0; i < 12; ++i) {
        double a = r.real(0.3, kPi - 0.3), d = r.real(8, 26);
        c.set(static_cast<int>(cx + std::cos(a) * d), static_cast<int>(cy + std::sin(a) * d), {240, 240, 255});
    }
}

// The dial's frame, handle (47, 0): a bronze plate with a half-round window
// through which the disc shows.
void paint_phasedial(Canvas& c) {
    Color bronze{160, 120, 60};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 94; ++x) {
            double d = std::hypot(x + 0.5 - 47, y + 0.5 + 2);
            bool inside_plate = std::abs(x + 0.5 - 47) < 47 - y * 0.6;
            if (!inside_plate || d < 23) continue;
            double f = d < 25 ? 1.4 : (y > 26 ? 0.6 : 1.0 - 0.005 * std::abs(x - 47));
            c.set(x, y, shade(bronze, f));
        }
}

void paint_qt1(Canvas& c) {
    textured_rect(c, 0, 0, 200, 200, {70, 58, 46}, hash_name("QT1.png"), 0.2);
    bevel(c, 0, 0, 200, 200, {70, 58, 46}, 2);
    draw_text_centred(c, "VOYAGE RAPIDE", 100, 8, 1, kGold);
    c.line(20, 19, 180, 19, shade(kGold, 0.7));
}

void paint_qt_row(Canvas& c, int frame, bool hovered) {
    Color base = hovered ? Color{120, 96, 60} : Color{84, 70, 54};
    plate(c, 2, 1, 196, 20, base);
    // The eight quick-travel destinations by their names, in the pixel
    // font's capitals.
    draw_text(c, Travel_Destination(frame % Travel_Destinations + 1).Name, 12, 8, 1,
              hovered ? Color{255, 240, 170} : Color{210, 200, 180});
    c.diamond(190, 11, 4, 4, hovered ? kGold : shade(kGold, 0.6));
}

// hourglass.png, 10 frames of 60 x 60 drawn over the view while the player
// rests: the sand runs from the upper bulb to the lower one.
void paint_hourglass(Canvas& c, int frame) {
    const Color wood{110, 76, 44};
    const Color glass{170, 190, 200};
    const Color sand{226, 196, 120};
    c.rect(14, 4, 32, 5, wood);
    c.rect(14, 51, 32, 5, wood);
    c.polygon({{18, 9}, {42, 9}, {31, 30}, {29, 30}}, glass);
    c.polygon({{29, 30}, {31, 30}, {42, 51}, {18, 51}}, glass);
    const double top = 11 + frame * 17 / 9;        // the upper sand's surface sinks
    const double bottom = 49 - frame * 16 / 9;     // the lower heap grows
    if (top < 28) c.polygon({{18 + (top - 9) * 12 / 21, top}, {42 - (top - 9) * 12 / 21, top}, {30, 29}}, sand);
    c.polygon({{30, bottom}, {42, 50}, {18, 50}}, sand);
    if (frame < 9) c.line(30, 30, 30, 49, sand);
}

// keyboard_shortcuts.png, 440 x 400, shown centred on the screen by F3.
void paint_keyboard_shortcuts(Canvas& c) {
    struct Row {
        const char* key;
        const char* action;
    };
    static constexpr Row kRows[] = {
        {"W", "MARCHE CONTINUE"},        {"X", "FENÊTRES DU PERSONNAGE"},
        {"I", "SAC À DOS"},              {"S", "FEUILLE DU PERSONNAGE"},
        {"E", "ÉQUIPEMENT"},             {"M", "LIVRE DES SORTS"},
        {"J", "JOURNAL"},                {"C", "CAMPER"},
        {"T", "TORCHE"},                 {"1-9 0", "SORT RAPIDE"},
        {"ESPACE", "ATTENDRE UN TOUR"},  {"ÉCHAP", "OPTIONS"},
        {"ENTRÉE", "ARME SECONDAIRE"},   {"TAB", "GRILLE TACTIQUE"},
        {"MAJ", "ATTAQUE FORCÉE"},       {"F1", "CONSEILS"},
        {"F2", "SAUVEGARDE RAPIDE"},     {"F3", "RACCOURCIS"},
    };
    textured_rect(c, 0, 0, 440, 400, kPanelStone, hash_name("keyboard_shortcuts.png"));
    bevel(c, 0, 0, 440, 400, kPanelStone, 3);
    recess(c, 12, 40, 416, 348, kRecess);
    draw_text_outlined(c, "RACCOURCIS DU CLAVIER", 220, 14, 2, kGold, {30, 24, 20});
    int y = 50;
    for (const Row& row : kRows) {
        draw_text(c, row.key, 24, y, 2, kGold);
        draw_text(c, row.action, 140, y, 2, {220, 214, 200});
        y += 18;
    }
}

// Warning_Paralyzed.png, 410 x 44, drawn at (80, 25) over the map view
// while the player is paralysed: a red banner.
void paint_paralysis_warning(Canvas& c) {
    constexpr Color kRed{150, 24, 20};
    textured_rect(c, 0, 0, 410, 44, kRed, hash_name("Warning_Paralyzed.png"), 0.12);
    bevel(c, 0, 0, 410, 44, kRed, 2);
    draw_text_outlined(c, "PARALYSÉ !", 205, 6, 2, {255, 236, 200}, {60, 8, 6});
    draw_text_centred(c, "ESPACE POUR PASSER", 205, 28, 1, {255, 200, 180});
}

// msg_window.png, 320 x 218, drawn at (240, 190): the message box, the
// quantity slider and the tips. Text from (265, 212), buttons along y 355..385.
void paint_msg_window(Canvas& c) {
    textured_rect(c, 0, 0, 320, 218, kPanelStone, hash_name("msg_window.png"));
    bevel(c, 0, 0, 320, 218, kPanelStone, 3);
    recess(c, 16, 14, 288, 146, {40, 36, 34});
}

// Buttons.png, 118 x 30, 2 in a row: frame 0 up, frame 1 pressed. The label
// is drawn over it by the game.
void paint_button(Canvas& c, int frame) {
    constexpr Color kUp{96, 74, 52};
    if (frame == 0) {
        plate(c, 0, 0, 118, 30, kUp);
    } else {
        recess(c, 0, 0, 118, 30, shade(kUp, 0.7));
    }
}

// slider_knob.png, 30 x 30, handle at its centre.
void paint_slider_knob(Canvas& c) {
    c.diamond(15, 15, 13, 13, shade(kGold, 0.5));
    c.diamond(15, 15, 10, 10, kGold);
}

// Spell_Tablet.png, 280 x 300: the spell book. Window-relative regions the
// game tests: the drag handle (0..24, 0..24), the close box (x > 254,
// y < 24), the list of nine rows 15 high (13..256 x 51..186), the up and
// down arrows (260..270 x 54..66 and 173..186) with the track between them
// (262..270 x 67..171), the level strip (frames at y 218, 46 apart), and the
// bottom row below y 271: "OK" on the left half, "Effacer" on the right.
void paint_spell_tablet(Canvas& c) {
    constexpr Color kLeather{86, 52, 38};
    constexpr Color kPage{44, 36, 34};
    textured_rect(c, 0, 0, 280, 300, kLeather, hash_name("Spell_Tablet.png"));
    bevel(c, 0, 0, 280, 300, kLeather, 3);
    plate(c, 2, 2, 22, 22, shade(kLeather, 1.2));  // drag handle
    for (int k = 0; k < 3; ++k) c.line(7, 8 + 4 * k, 19, 8 + 4 * k, kGold);
    plate(c, 256, 2, 22, 22, shade(kLeather, 1.2));  // close box
    c.thick_line(261, 7, 273, 19, 2, kGold);
    c.thick_line(273, 7, 261, 19, 2, kGold);
    draw_text_outlined(c, "GRIMOIRE", 140, 10, 2, kGold, {30, 20, 14});
    draw_text(c, "SORT", 54, 40, 1, shade(kGold, 0.8));
    draw_text(c, "MANA", 228, 40, 1, shade(kGold, 0.8));
    recess(c, 12, 50, 246, 138, kPage);             // the list
    plate(c, 259, 53, 12, 14, shade(kLeather, 1.3));  // up arrow
    c.polygon({{265, 56}, {269, 64}, {261, 64}}, kGold);
    recess(c, 261, 66, 10, 106, kRecess);            // track
    plate(c, 259, 172, 12, 15, shade(kLeather, 1.3));  // down arrow
    c.polygon({{261, 176}, {269, 176}, {265, 184}}, kGold);
    draw_text(c, "NIVEAU", 13, 200, 1, shade(kGold, 0.8));
    recess(c, 0, 216, 278, 50, kPage);               // behind the level strip
    plate(c, 4, 273, 132, 24, shade(kLeather, 1.15));  // OK
    draw_text_centred(c, "OK", 70, 281, 1, kGold);
    plate(c, 144, 273, 132, 24, shade(kLeather, 1.15));  // Effacer
    draw_text_centred(c, "EFFACER", 210, 281, 1, kGold);
}

void paint_spell_level(Canvas& c, int frame) {
    plate(c, 1, 1, 44, 44, {200, 196, 188});
    c.circle(23, 23, 15, {236, 232, 224});
    draw_text_centred(c, std::to_string(frame + 1), 23, 16, 2, {60, 50, 40});
}

}  // namespace

void add_interface_images(std::vector<ImageSpec>& out) {
    out.push_back(single("SOL1.png", 230, 600, paint_sol1));
    out.push_back(single("SOL2.png", 570, 152, paint_sol2));
    out.push_back(sheet("Menu_Bar.png", 40, 33, 20, 5, paint_menu_bar));
    out.push_back(single("LevelUp.png", 40, 33, paint_level_up));
    out.push_back(sheet("CompassTiles.png", 20, 20, 8, 8, paint_compass));
    out.push_back(sheet("bar_colors.png", 88, 11, 10, 1, paint_bar));
    out.push_back(sheet("TinyNums.png", 5, 7, 10, 10, paint_tiny_num));
    out.push_back(single("Player_Marker.png", 2, 2, [](Canvas& c) { c.rect(0, 0, 2, 2, {255, 255, 255}); }));
    out.push_back(single("sunmoon.png", 56, 56, paint_sunmoon));
    out.push_back(single("phasedial.png", 94, 30, paint_phasedial));
    out.push_back(single("combcorn.png", 8, 8, [](Canvas& c) { c.polygon({{0, 0}, {8, 0}, {0, 8}}, kGold); }));
    out.push_back(single("magitemglow.png", 42, 42, [](Canvas& c) { glow(c, 21, 21, 21, {120, 160, 255}); }));
    out.push_back(single("QT1.png", 200, 200, paint_qt1));
    out.push_back(sheet("QT2.png", 200, 22, 8, 1, [](Canvas& c, int f) { paint_qt_row(c, f, false); }));
    out.push_back(sheet("QT3.png", 200, 22, 8, 1, [](Canvas& c, int f) { paint_qt_row(c, f, true); }));
    out.push_back(single("keyboard_shortcuts.png", 440, 400, paint_keyboard_shortcuts));
    out.push_back(sheet("hourglass.png", 60, 60, 10, 10, paint_hourglass));
    out.push_back(single("msg_window.png", 320, 218, paint_msg_window));
    out.push_back(single("Warning_Paralyzed.png", 410, 44, paint_paralysis_warning));
    out.push_back(sheet("Buttons.png", 118, 30, 2, 2, paint_button));
    out.push_back(single("slider_knob.png", 30, 30, paint_slider_knob));
    out.push_back(single("Spell_Tablet.png", 280, 300, paint_spell_tablet));
    out.push_back(sheet("Spell_Levels.png", 46, 46, 6, 6, paint_spell_level));
}

}  // namespace world
