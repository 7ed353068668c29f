// Editor family: the character editor's panel and marks (the portraits are
// the portrait family's). Panel coordinates below are the panel's own (it is drawn at
// (80, 60)); the game draws the values, names, lists and help text over it.
//   ChEd.png            640 x 480: the panel. Name field (86..316, 14..40),
//                       title (356..527) and sex (526..640) on the top row;
//                       the headings Origine, Caractère, Classe (y 52..75)
//                       over their five entries (rows 17 pixels apart from
//                       y 77, columns from x 21, 121, 221, 90 wide); the
//                       portrait frame and its SUIVANT button (330..395,
//                       135..158); the attribute pool (409..608, 53..74);
//                       the eight attributes with their lower and raise
//                       arrows (x 430..446, 447..463) and value boxes, rows
//                       24 pixels apart from y 78; the dice (576..626,
//                       88..124); the known-skill list (25..192) and the
//                       full list (232..383), both y 205..345, with their
//                       scroll arrows; the skill pool (398..507, 292..316);
//                       the green arrow (549..610, 300..339); the help box
//                       below (from y 356).
//   ChEd_Top.png        290 x 90: gold rules between the three columns,
//                       drawn over the entries' marks at screen (106, 136).
//   gembar.png          90 x 21, 2 in a row: 0 the chosen entry (gems at both
//                       ends), 1 the entry under the pointer (a thin frame).
//   GLW_Dice.png        56 x 42: a ring of light around the dice.
//   ChEd_Skill_Plq.png  150 x 14: the plaque behind a known skill's row.
//   ChEd_Help.png       800 x 600: notes over the screen, shown with F12,
//                       clear of everything the editor draws over it.
#include <cmath>
#include <initializer_list>
#include <string>
#include "art/panels.h"
#include "art/ttf_text.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kStone{84, 76, 68};
constexpr Color kDeep{30, 27, 26};
constexpr Color kGold{226, 196, 110};
constexpr Color kPale{214, 210, 200};
constexpr Color kDim{170, 160, 140};

void label(Canvas& c, const char* text, int x, int y, int size = 12, Color col = kPale) {
    draw_ttf(c, text, Typeface::Sans, size, x, y, col);
}
void centred(Canvas& c, const char* text, int cx, int y, int size = 12, Color col = kPale) {
    draw_ttf_centred(c, text, Typeface::Sans, size, cx, y, col);
}
// The largest size (from `size` down) at which the text fits the width.
int fitting(const char* text, int size, int width, Typeface face = Typeface::Sans) {
    while (size > 8 && ttf_width(text, face, size) > width) --size;
    return size;
}

void arrow(Canvas& c, double cx, double cy, bool up, Color col) {
    const double d = up ? -1 : 1;
    c.polygon({{cx - 6, cy - 3 * d}, {cx + 6, cy - 3 * d}, {cx, cy + 4 * d}}, col);
}

void die(Canvas& c, int x, int y, int size, int pips) {
    c.rect(x, y, size, size, {236, 230, 214});
    c.frame(x, y, size, size, {120, 110, 96});
    const double q = size / 4.0;
    auto pip = [&](double px, double py) { c.circle(x + px, y + py, size / 10.0, {40, 30, 30}); };
    if (pips % 2 == 1) pip(2 * q, 2 * q);
    if (pips >= 2) {
        pip(q, q);
        pip(3 * q, 3 * q);
    }
    if (pips >= 4) {
        pip(3 * q, q);
        pip(q, 3 * q);
    }
    if (pips == 6) {
        pip(q, 2 * q);
        pip(3 * q, 2 * q);
    }
}

void paint_panel(Canvas& c) {
    textured_rect(c, 0, 0, 640, 480, kStone, hash_name("ChEd.png"));
    bevel(c, 0, 0, 640, 480, kStone, 3);

    // Top row: name, title, sex.
    label(c, "Nom :", 40, 20, 13, kGold);
    recess(c, 86, 14, 230, 26, kDeep);
    recess(c, 360, 6, 164, 38, kDeep);
    centred(c, "Titre", 442, 6, 9, kDim);
    recess(c, 530, 6, 104, 38, kDeep);
    centred(c, "Sexe", 582, 7, 9, kDim);
    centred(c, "Homme", 582, 21, 13, kPale);

    // The three columns.
    static const char* const headings[3] = {"Origine", "Caractère", "Classe"};
    static const char* const entries[3][5] = {
        {"Hautes-Terres", "Val-Brumeux", "Sylvebrune", "Port-Ombre", "Clerval"},
        {"Athéiste", "Druide", "Vertueux", "Nefarious", "Agnostic"},
        {"Soldat", "Paria", "Magicien", "Prêtre", "Archer"},
    };
    for (int column = 0; column < 3; ++column) {
        const int left = 21 + 100 * column;
        draw_ttf_centred(c, headings[column], Typeface::Serif_Bold, 14, left + 45, 55, kGold);
        recess(c, left - 1, 76, 92, 91, kDeep);
        for (int row = 0; row < 5; ++row) {
            const char* entry = entries[column][row];
            centred(c, entry, left + 45, 79 + 17 * row, fitting(entry, 12, 84), kPale);
        }
    }

    // The portrait and its button.
    bevel(c, 330, 64, 68, 68, {150, 120, 70}, 3);
    c.rect(333, 67, 62, 62, kDeep);
    plate(c, 330, 135, 66, 24, {96, 74, 52});
    centred(c, "SUIVANT", 363, 140, 11, kGold);

    // The attributes.
    label(c, "Points d'attribut :", 414, 56, 12, kGold);
    recess(c, 570, 52, 40, 22, kDeep);
    static const char* const attributes[8] = {"Force",        "Dextérité", "Endurance",  "Vitesse",
                                              "Intelligence", "Sagesse",   "Perception", "Concentration"};
    for (int k = 0; k < 8; ++k) {
        const int y = 78 + 24 * k;
        arrow(c, 438, y + 11, false, {200, 90, 70});
        arrow(c, 455, y + 11, true, {110, 200, 110});
        recess(c, 468, y + 1, 36, 21, kDeep);
        label(c, attributes[k], 505, y + 4, fitting(attributes[k], 12, 68), kPale);
    }
    die(c, 578, 92, 22, 5);
    die(c, 600, 100, 22, 3);

    // The skills.
    draw_ttf_centred(c, "Compétences connues", Typeface::Serif_Bold, 13, 108, 184, kGold);
    draw_ttf_centred(c, "Toutes les compétences", Typeface::Serif_Bold, 13, 300, 184, kGold);
    recess(c, 25, 205, 166, 140, kDeep);
    recess(c, 232, 205, 152, 140, kDeep);
    for (const int x : {200, 224}) {
        plate(c, x - 8, 206, 17, 15, {96, 74, 52});
        arrow(c, x, 213, true, kGold);
        plate(c, x - 8, 329, 17, 15, {96, 74, 52});
        arrow(c, x, 336, false, kGold);
    }
    centred(c, "Points de compétence", 452, 294, 11, kGold);
    recess(c, 430, 312, 54, 22, kDeep);

    // The green arrow that finishes the character.
    c.polygon({{552, 308}, {584, 308}, {584, 300}, {608, 319}, {584, 338}, {584, 330}, {552, 330}}, {70, 190, 80});
    c.polygon({{556, 312}, {588, 312}, {588, 307}, {602, 319}, {588, 331}, {588, 326}, {556, 326}}, {120, 230, 120});

    // The help box.
    recess(c, 20, 356, 600, 118, kDeep);
}

void paint_top(Canvas& c) {
    for (const int x : {90, 190}) c.rect(x, 0, 2, 88, kGold);
    c.rect(0, 0, 290, 1, shade(kGold, 0.7));
    c.rect(0, 87, 290, 1, shade(kGold, 0.7));
}

void paint_gembar(Canvas& c, int frame) {
    if (frame == 0) {
        c.frame(0, 0, 90, 21, kGold);
        for (const int x : {3, 86}) {
            c.diamond(x, 10, 3, 6, {120, 20, 30});
            c.diamond(x, 10, 2, 4, {220, 60, 70});
        }
    } else {
        c.frame(1, 1, 88, 19, {110, 160, 240});
        c.frame(2, 2, 86, 17, {60, 90, 160});
    }
}

void paint_dice_glow(Canvas& c) {
    for (int ring = 0; ring < 4; ++ring)
        c.frame(ring, ring, 56 - 2 * ring, 42 - 2 * ring, shade({255, 230, 140}, 1.0 - ring * 0.2));
}

// The value's box and a rule under the name; the name's band stays clear
// so that the highlight of the row shows through.
void paint_plaque(Canvas& c) {
    c.rect(0, 1, 20, 12, {110, 90, 60});
    c.frame(0, 1, 20, 12, kGold);
    c.rect(22, 13, 128, 1, shade(kGold, 0.5));
}

constexpr Color kNoteFill{24, 30, 52};
constexpr Color kNoteEdge{140, 170, 240};
constexpr Color kNoteText{240, 240, 250};

// A note of one or more lines, each fitted to the box's width.
void note(Canvas& c, int x, int y, int w, std::initializer_list<const char*> lines) {
    const int h = 8 + 14 * static_cast<int>(lines.size());
    c.rect(x, y, w, h, kNoteFill);
    c.frame(x, y, w, h, kNoteEdge);
    int line_y = y + 4;
    for (const char* text : lines) {
        centred(c, text, x + w / 2, line_y, fitting(text, 12, w - 8), kNoteText);
        line_y += 14;
    }
}

// A leader from a note to what it explains, ending in a dot.
void leader(Canvas& c, std::initializer_list<Point> points) {
    const Point* last = nullptr;
    for (const Point& p : points) {
        if (last) c.thick_line(last->x, last->y, p.x, p.y, 1.6, kNoteEdge);
        last = &p;
    }
    if (last) c.circle(last->x, last->y, 2.5, kNoteEdge);
}

// Screen coordinates. The notes keep out of every place where the editor
// draws over this picture: the name and its cursor (x 170 on, y 42 to
// 98), the title (y 83 to 101), the attribute values (x 548 to 584), the
// column marks and the gold rules (x 101 to 396, y 136 to 226), the two
// skill lists (x 105 to 465, y 262 to 410), the skill pool, the
// description box (x 100 to 700, y 414 to 536) and the status line (y 566
// on, x 130 to 670); the portrait is left uncovered too.
void paint_help(Canvas& c) {
    // The top margin, above the panel.
    note(c, 8, 6, 230, {"Tapez le nom de votre héros"});
    leader(c, {{148, 28}, {161, 78}});
    note(c, 290, 6, 230, {"SUIVANT : un autre portrait"});
    leader(c, {{404, 28}, {404, 206}});
    note(c, 560, 6, 232, {"Dés : relancer les attributs"});
    leader(c, {{750, 28}, {750, 166}, {711, 166}});

    // The side margins.
    note(c, 3, 118, 74, {"Origine,", "caractère,", "classe :", "cliquez pour", "choisir"});
    leader(c, {{77, 158}, {98, 158}});
    note(c, 3, 268, 74, {"Compétences", "clic gauche :", "apprendre", "clic droit :", "reprendre"});
    leader(c, {{77, 300}, {103, 300}});
    note(c, 723, 352, 74, {"Flèche", "verte :", "terminer"});
    leader(c, {{723, 380}, {693, 380}});

    // Under the attributes, above the skill pool.
    note(c, 478, 330, 236, {"Flèches : ajouter ou retirer un point"});

    // Between the description box and the status line.
    note(c, 10, 540, 380, {"Pointez un élément : son aide s'affiche au-dessus"});
    note(c, 400, 540, 390, {"F1 à F5 : un personnage prédéfini    F12 : fermer l'aide"});
}

}  // namespace

void add_editor_images(std::vector<ImageSpec>& out) {
    out.push_back(single("ChEd.png", 640, 480, paint_panel));
    out.push_back(single("ChEd_Top.png", 290, 90, paint_top));
    out.push_back(sheet("gembar.png", 90, 21, 2, 2, paint_gembar));
    out.push_back(single("GLW_Dice.png", 56, 42, paint_dice_glow));
    out.push_back(single("ChEd_Skill_Plq.png", 150, 14, paint_plaque));
    out.push_back(single("ChEd_Help.png", 800, 600, paint_help));
}

}  // namespace world
