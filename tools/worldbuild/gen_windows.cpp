// Window family: the character windows (character sheet with its skill
// scroll buttons, backpack, equipment figure with its warning frame) and
// the container window in its chest and rock looks, the alchemy window and
// the trade screen's menu. The game draws the
// texts, numbers, items and the backpack's grid lines over them; the
// pictures lay out the places it draws them (window-relative coordinates
// below, as the game uses them).
#include <array>
#include <cmath>
#include "art/panels.h"
#include "art/pixel_font.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kStone{92, 84, 74};
constexpr Color kLeather{104, 74, 50};
constexpr Color kWood{112, 80, 50};
constexpr Color kRockGrey{96, 96, 100};
constexpr Color kGold{220, 190, 90};
constexpr Color kInk{210, 200, 180};
constexpr Color kRecess{28, 26, 30};
constexpr Color kSlotInside{40, 36, 34};

// A 42-pixel item box: a sunken square with a thin raised rim.
void slot_box(Canvas& c, int x, int y, Color base) {
    bevel(c, x - 2, y - 2, 46, 46, base, 1);
    recess(c, x, y, 42, 42, kSlotInside);
}

// A label in the pixel font, its top-left corner at (x, y).
void label(Canvas& c, const char* text, int x, int y) { draw_text(c, text, x, y, 1, kInk); }

// Stats_Window.png, 280 x 420. Portrait at (11, 9) 45 x 45; header lines
// centred in the band 26..276 at y 9, 24, 38; attributes centred at x 100
// (1-4) and 224 (5-8) on rows 66, 87, 108, 129; combat values at x 110
// (damage bonus 138) and resistances at x 212 on rows 190, 209, 227, 246;
// eight skill rows from y 297, 15 apart, name from x 46, value at 193; the
// scroll buttons at (204, 294).
void paint_stats_window(Canvas& c) {
    textured_rect(c, 0, 0, 280, 420, kStone, hash_name("Stats_Window.png"));
    bevel(c, 0, 0, 280, 420, kStone, 3);
    recess(c, 9, 7, 49, 49, kRecess);
    recess(c, 62, 7, 210, 50, shade(kStone, 0.6));

    draw_text_centred(c, "ATTRIBUTS", 140, 56, 1, kGold);
    static constexpr std::array<const char*, 8> kAttributes{"FORCE",    "DEXTÉRITÉ", "ENDURANCE",  "VITESSE",
                                                            "INTELLECT", "SAVOIR",    "PERCEPTION", "CONCENT."};
    static constexpr std::array<int, 4> kRows{66, 87, 108, 129};
    for (int a = 0; a < 8; ++a) {
        const int row = kRows[static_cast<std::size_t>(a % 4)];
        const int centre = a < 4 ? 100 : 224;
        label(c, kAttributes[static_cast<std::size_t>(a)], a < 4 ? 16 : 140, row + 3);
        recess(c, centre - 15, row - 1, 30, 15, kRecess);
    }

    draw_text_centred(c, "COMBAT", 72, 176, 1, kGold);
    draw_text_centred(c, "RÉSISTANCES", 206, 176, 1, kGold);
    static constexpr std::array<const char*, 4> kCombat{"TOUCHER", "DÉGÂTS", "ARMURE", "ABSORBE"};
    static constexpr std::array<const char*, 4> kResists{"ÉLÉM.", "TOXIN.", "MAGIE", "MALAD."};
    static constexpr std::array<int, 4> kLower{190, 209, 227, 246};
    for (std::size_t i = 0; i < 4; ++i) {
        const int row = kLower[i];
        label(c, kCombat[i], 16, row + 3);
        recess(c, 95, row - 1, 30, 15, kRecess);
        label(c, kResists[i], 160, row + 3);
        recess(c, 199, row - 1, 27, 15, kRecess);
    }
    recess(c, 126, 208, 26, 15, kRecess);  // the damage bonus

    draw_text_centred(c, "COMPÉTENCES", 122, 282, 1, kGold);
    recess(c, 38, 294, 168, 122, kRecess);
}

// Stats_Scroll_Buttons.png, 12 x 121, drawn at the sheet's (204, 294): the
// up button on window (205..215, 295..305), the down button on
// (205..215, 404..414), the thumb's track between.
void paint_stats_scroll(Canvas& c) {
    recess(c, 0, 0, 12, 121, kRecess);
    plate(c, 0, 0, 12, 12, shade(kStone, 1.2));
    plate(c, 0, 109, 12, 12, shade(kStone, 1.2));
    c.polygon({{6, 2.5}, {10, 9}, {2, 9}}, kGold);
    c.polygon({{2, 112}, {10, 112}, {6, 118.5}}, kGold);
}

// Inventory_Window.png, 314 x 440, drawn 10 pixels up and left of the grid:
// the 7 x 10 cells of 42 pixels from (10, 10); the last cell (row 9,
// column 6) is never filled and shows the purse, the gold figure centred
// at grid (274, 405).
void paint_inventory_window(Canvas& c) {
    textured_rect(c, 0, 0, 314, 440, kLeather, hash_name("Inventory_Window.png"));
    bevel(c, 0, 0, 314, 440, kLeather, 3);
    recess(c, 10, 10, 294, 420, kSlotInside);
    for (int r = 0; r < 10; ++r)
        for (int col = 0; col < 7; ++col) {
            if (r == 9 && col == 6) continue;
            c.frame(10 + 42 * col + 3, 10 + 42 * r + 3, 36, 36, shade(kSlotInside, 1.25));
        }
    // The purse.
    const int px = 10 + 42 * 6, py = 10 + 42 * 9;
    c.rect(px, py, 42, 42, shade(kLeather, 0.55));
    c.circle(px + 21, py + 11, 7, kGold);
    c.circle(px + 21, py + 11, 4.5, shade(kGold, 0.75));
}

// PD_Male.png, 215 x 400: a man's figure with the fourteen worn-slot boxes
// at the slot layout's places, and the weight bar's recess at (16, 381),
// 90 x 13, its figures centred at x 140 beside it.
void paint_paperdoll(Canvas& c) {
    textured_rect(c, 0, 0, 215, 400, kStone, hash_name("PD_Male.png"));
    bevel(c, 0, 0, 215, 400, kStone, 3);
    // The figure, faint behind the boxes.
    const Color body = shade(kStone, 0.7);
    c.circle(111, 52, 17, body);                       // head
    c.rect(104, 66, 14, 14, body);                     // neck
    c.polygon({{72, 84}, {150, 84}, {140, 200}, {82, 200}}, body);  // torso
    c.thick_line(76, 90, 52, 190, 16, body);           // arms
    c.thick_line(146, 90, 170, 190, 16, body);
    c.polygon({{84, 198}, {109, 198}, {106, 352}, {86, 352}}, body);  // legs
    c.polygon({{113, 198}, {138, 198}, {136, 352}, {116, 352}}, body);

    static constexpr std::array<std::array<int, 2>, 14> kBoxes{{{35, 31},   {90, 31},   {147, 52},  {35, 85},
                                                                {90, 109},  {28, 168},  {90, 158},  {158, 168},
                                                                {90, 202},  {18, 232},  {160, 232}, {160, 276},
                                                                {88, 318},  {18, 276}}};
    for (const auto& box : kBoxes) slot_box(c, box[0], box[1], kStone);

    recess(c, 15, 380, 92, 15, kRecess);
    label(c, "POIDS", 16, 371);
}

// Warning_Frame.png, 56 x 56, drawn 7 pixels up and left of a 42-pixel box:
// a red rim around it, open in the middle.
void paint_warning_frame(Canvas& c) {
    for (int d = 0; d < 5; ++d) c.frame(1 + d, 1 + d, 54 - 2 * d, 54 - 2 * d, shade({230, 60, 40}, 1.0 - 0.12 * d));
    for (int k : {1, 54}) {
        c.rect(k - 1, 1, 2, 10, {255, 200, 60});
        c.rect(k - 1, 45, 2, 10, {255, 200, 60});
    }
}

// container_chest.png and container_rock.png, 220 x 110, drawn at
// (342, 61): the 4 x 2 slots of 42 pixels from (23, 14); the close box
// right of x 196 above y 19, the take-all button right of x 196 between
// y 19 and 39.
void paint_container(Canvas& c, Color base, const char* name) {
    textured_rect(c, 0, 0, 220, 110, base, hash_name(name), 0.35);
    bevel(c, 0, 0, 220, 110, base, 3);
    recess(c, 21, 12, 172, 88, kSlotInside);
    for (int i = 0; i < 8; ++i) c.frame(23 + 42 * (i % 4) + 3, 14 + 42 * (i / 4) + 3, 36, 36, shade(kSlotInside, 1.3));
    // Close box: a red cross.
    plate(c, 198, 2, 19, 16, {120, 40, 34});
    c.thick_line(203, 6, 212, 14, 2, {240, 220, 200});
    c.thick_line(212, 6, 203, 14, 2, {240, 220, 200});
    // Take all: a gold arrow down into a tray.
    plate(c, 198, 21, 19, 17, shade(base, 1.2));
    c.polygon({{204, 24}, {211, 24}, {211, 29}, {214, 29}, {207.5, 35}, {201, 29}, {204, 29}}, kGold);
    draw_text_centred(c, "TOUT", 207, 42, 1, kInk);
}

// Mixer.png, 160 x 195, the alchemy window drawn from (320, 160): the
// container's box around (80, 55), the reagent's around (52, 108) and the
// reactant's around (108, 108); the mix button across x 14..144, y
// 158..185; the drag handle in the top-left 24 pixels, the close box right
// of x 136 above y 24.
void paint_mixer(Canvas& c) {
    textured_rect(c, 0, 0, 160, 195, kStone, hash_name("Mixer.png"), 0.35);
    bevel(c, 0, 0, 160, 195, kStone, 3);
    // Handle: four grip dots.
    plate(c, 3, 3, 19, 19, shade(kStone, 1.2));
    for (int k = 0; k < 4; ++k) c.rect(7 + 6 * (k % 2), 7 + 6 * (k / 2), 4, 4, kGold);
    // Close box: a red cross.
    plate(c, 138, 3, 19, 19, {120, 40, 34});
    c.thick_line(143, 8, 152, 17, 2, {240, 220, 200});
    c.thick_line(152, 8, 143, 17, 2, {240, 220, 200});
    draw_text_centred(c, "ALCHIMIE", 80, 9, 1, kGold);
    slot_box(c, 59, 34, kStone);
    slot_box(c, 31, 87, kStone);
    slot_box(c, 87, 87, kStone);
    // Each label stands clear above its box's frame, centred on the
    // container's box and between the two others.
    draw_text_centred(c, "RÉCIPIENT", 80, 21, 1, kInk);
    draw_text_centred(c, "RÉACTIFS", 80, 74, 1, kInk);
    // The mix button: a raised gold-lettered plate.
    plate(c, 15, 159, 129, 26, kLeather);
    draw_text_centred(c, "MÉLANGER", 80, 169, 1, kGold);
}

// Trade_Menu.png, 155 x 440, between the two grids of the trade screen:
// the merchant's counter, the equipment button across x 22..133, y
// 322..345 and the leave button across x 22..133, y 400..423.
void paint_trade_menu(Canvas& c) {
    textured_rect(c, 0, 0, 155, 440, kWood, hash_name("Trade_Menu.png"), 0.35);
    bevel(c, 0, 0, 155, 440, kWood, 3);
    draw_text_centred(c, "COMMERCE", 77, 14, 2, kGold);
    recess(c, 16, 40, 123, 260, kRecess);
    // Scales on the counter.
    c.thick_line(77, 90, 77, 200, 3, kGold);
    c.thick_line(37, 110, 117, 110, 3, kGold);
    for (double cx : {37.0, 117.0}) c.polygon({{cx - 18, 150}, {cx + 18, 150}, {cx, 112}}, shade(kGold, 0.7));
    plate(c, 22, 322, 112, 24, kLeather);
    draw_text_centred(c, "ÉQUIPEMENT", 77, 330, 1, kInk);
    plate(c, 22, 400, 112, 24, kLeather);
    draw_text_centred(c, "SORTIR", 77, 408, 1, kInk);
}

}  // namespace

void add_window_images(std::vector<ImageSpec>& out) {
    out.push_back(single("Stats_Window.png", 280, 420, paint_stats_window));
    out.push_back(single("Stats_Scroll_Buttons.png", 12, 121, paint_stats_scroll));
    out.push_back(single("Inventory_Window.png", 314, 440, paint_inventory_window));
    out.push_back(single("PD_Male.png", 215, 400, paint_paperdoll));
    out.push_back(single("Warning_Frame.png", 56, 56, paint_warning_frame));
    out.push_back(single("container_chest.png", 220, 110,
                         [](Canvas& c) { paint_container(c, kWood, "container_chest.png"); }));
    out.push_back(single("Mixer.png", 160, 195, paint_mixer));
    out.push_back(single("Trade_Menu.png", 155, 440, paint_trade_menu));
    out.push_back(single("container_rock.png", 220, 110,
                         [](Canvas& c) { paint_container(c, kRockGrey, "container_rock.png"); }));
}

}  // namespace world
