// Slot windows family: the save and load window, the text cursor and the
// options menu.
//   saveload.png     500 x 220, 2 in a column: 0 the load window, 1 the save
//                    window, drawn at (150, 179). The ten slot rows lie at
//                    cell y 20 + 18 (i - 1), the list from cell x 156 to 477;
//                    the game writes names and dates over them.
//   cursor.png       3 x 56: the text cursor; its bar is the bottom part
//                    (rows 38 to 54), since the game draws the picture 36
//                    to 38 pixels above the text it follows.
//   Option_Menu.png  300 x 310: the options window, centred on the screen;
//                    the buttons stand at y 75 to 270.
//   OptionsText.png  178 x 44, 10 in a column: the buttons "Options",
//                    "Sauvegarder", "Charger", "Quitter", "Fermer" (0 to 4)
//                    and the same lit (5 to 9).
#include <string>
#include "art/panels.h"
#include "art/random.h"
#include "art/ttf_text.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kStone{92, 84, 74};
constexpr Color kDeep{34, 30, 30};
constexpr Color kGold{226, 196, 110};
constexpr Color kPale{214, 210, 200};

void paint_slot_window(Canvas& c, int frame) {
    const bool saving = frame == 1;
    textured_rect(c, 0, 0, 500, 220, kStone, hash_name(saving ? "saveload.png/save" : "saveload.png/load"));
    bevel(c, 0, 0, 500, 220, kStone, 3);
    recess(c, 150, 14, 336, 194, kDeep);
    for (int row = 0; row < 10; ++row) {
        const int y = 20 + 18 * row;
        if (row % 2 == 1) c.rect(152, y, 332, 18, shade(kDeep, 1.25));
        draw_ttf(c, std::to_string(row + 1), Typeface::Sans, 11,
                 132 - ttf_width(std::to_string(row + 1), Typeface::Sans, 11), y + 2, row == 0 ? kGold : kPale);
    }
    draw_ttf_centred(c, saving ? "Sauvegarder" : "Charger", Typeface::Serif_Bold, 16, 66, 24, kGold);
    if (saving) {
        // A quill over a page.
        c.rect(46, 70, 46, 60, {220, 212, 186});
        for (int l = 0; l < 5; ++l) c.rect(52, 80 + 10 * l, 34, 1, {150, 140, 120});
        c.thick_line(70, 128, 104, 62, 3, {240, 240, 236});
        c.thick_line(70, 128, 76, 118, 2, {60, 50, 40});
    } else {
        // A closed book.
        c.rect(44, 72, 56, 56, {120, 40, 36});
        c.rect(48, 76, 48, 48, {150, 56, 46});
        c.rect(96, 74, 4, 52, {230, 222, 196});
        c.diamond(72, 100, 10, 10, kGold);
    }
    // The hints keep clear of the slot numbers on their right.
    constexpr int kHintCentre = 62;
    draw_ttf_centred(c, "Clic gauche : choisir", Typeface::Sans, 10, kHintCentre, 150, kPale);
    if (saving) draw_ttf_centred(c, "Clic droit : effacer", Typeface::Sans, 10, kHintCentre, 166, kPale);
    draw_ttf_centred(c, "Échap : retour", Typeface::Sans, 10, kHintCentre, saving ? 182 : 166, kPale);
}

void paint_cursor(Canvas& c) { c.rect(0, 38, 3, 17, {240, 232, 200}); }

void paint_options_window(Canvas& c) {
    textured_rect(c, 0, 0, 300, 310, kStone, hash_name("Option_Menu.png"));
    bevel(c, 0, 0, 300, 310, kStone, 3);
    c.rect(12, 8, 276, 22, shade(kStone, 0.7));
    draw_ttf_centred(c, "Menu", Typeface::Serif_Bold, 17, 150, 9, kGold);
}

void paint_options_label(Canvas& c, int frame) {
    static const char* const labels[5] = {"Options", "Sauvegarder", "Charger", "Quitter", "Fermer"};
    const bool lit = frame >= 5;
    const Color plate_colour = lit ? Color{140, 108, 64} : Color{96, 74, 52};
    plate(c, 4, 4, 170, 36, plate_colour);
    draw_ttf_outlined(c, labels[frame % 5], Typeface::Serif_Bold, 18, 89, 11, lit ? Color{255, 230, 160} : kPale,
                      {30, 22, 16});
}

}  // namespace

void add_slot_window_images(std::vector<ImageSpec>& out) {
    out.push_back(sheet("saveload.png", 500, 220, 2, 1, paint_slot_window));
    out.push_back(single("cursor.png", 3, 56, paint_cursor));
    out.push_back(single("Option_Menu.png", 300, 310, paint_options_window));
    out.push_back(sheet("OptionsText.png", 178, 44, 10, 1, paint_options_label));
}

}  // namespace world
