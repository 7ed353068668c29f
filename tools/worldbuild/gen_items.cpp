// Item family: the item icons, 42 x 42 cells, 20 per row (12 rows), drawn
// around the cell's centre (their handle). An item's Icon is its frame.
//
// Icon plan (frame ranges; later items pick from these or replace them):
//   0-9 swords and daggers      10-19 axes, maces, clubs    20-29 bows, arrows, spears
//   30-39 thrown weapons, oils  40-47 helmets              48-55 cloaks
//   56, 77 leg armour           57-63 belts, gloves, boots 64, 78-89 body armour
//   65-76 rings and amulets     90-109 potions             110 torch
//   111-129 scrolls, books, notes, wands                   130-149 herbs and reagents
//   150-169 gems, keys, lockpicks                          170-189 food and drink
//   190-196 odds and ends       197-199 gold piles (small, medium, large)
//   200-239 quest things and spare
#include <cmath>
#include "art/iso.h"
#include "art/props.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kSteel{190, 194, 204};
constexpr Color kWood{130, 90, 52};
constexpr Color kLeather{130, 86, 50};
constexpr Color kGold{222, 188, 70};

Color hue(int i) {
    static constexpr Color kHues[8] = {{200, 50, 50},  {60, 90, 210}, {60, 170, 70},  {200, 170, 60},
                                       {150, 70, 190}, {60, 180, 190}, {220, 120, 40}, {210, 210, 220}};
    return kHues[i % 8];
}

void sword(Canvas& c, int v) {
    double len = 14 + (v % 5) * 2.5;
    c.thick_line(12, 30, 12 + len * 0.7, 30 - len * 0.7, 3.2 - (v >= 5 ? 1 : 0), kSteel);
    c.thick_line(9, 27, 16, 34, 2.5, kGold);       // guard
    c.thick_line(12, 30, 7, 35, 2.5, kLeather);    // grip
}

void axe(Canvas& c, int v) {
    c.thick_line(11, 33, 29, 11, 2.6, kWood);
    if (v < 4) {
        c.polygon({{24, 10}, {34, 12}, {32, 22}, {26, 17}}, kSteel);
    } else if (v < 8) {
        c.circle(29, 12, 6, {120, 120, 130});
        for (int k = 0; k < 6; ++k) c.circle(29 + 6 * std::cos(k), 12 + 6 * std::sin(k), 1.5, kSteel);
    } else {
        c.thick_line(20, 22, 30, 10, 6, shade(kWood, 0.8));  // club
    }
}

void bow_or_spear(Canvas& c, int v) {
    if (v < 3) {
        c.ring(28, 22, 16, 2.5, kWood);
        c.rect(27, 0, 15, 42, kClear);  // cut the ring into an arc
        c.line(21, 8, 21, 36, {230, 230, 220});
    } else if (v < 7) {  // arrows
        for (int k = 0; k < 3; ++k) {
            int o = k * 4 - 4;
            c.line(10 + o, 32, 30 + o, 12, kWood);
            c.polygon({{30.0 + o, 12}, {27.0 + o, 13}, {31.0 + o, 16}}, kSteel);
            c.line(10 + o, 32, 8 + o, 30, {220, 220, 220});
        }
    } else {  // spear
        c.thick_line(8, 34, 30, 12, 2, kWood);
        c.polygon({{29, 9}, {35, 7}, {33, 13}}, kSteel);
    }
}

void thrown(Canvas& c, int v) {
    if (v < 5) {  // darts
        c.thick_line(12, 30, 28, 14, 1.8, kSteel);
        c.polygon({{10, 30}, {14, 34}, {12, 28}}, hue(v));
    } else {      // oil flasks
        c.ellipse(21, 26, 8, 8, hue(v + 2));
        c.rect(18, 12, 6, 8, {200, 200, 190});
        c.rect(18, 10, 6, 3, kLeather);
    }
}

void helmet(Canvas& c, int v) {
    Color m = v % 2 ? kSteel : kLeather;
    c.ellipse(21, 20, 11, 10, m);
    c.rect(10, 20, 23, 8, m);
    if (v % 3 == 0) c.rect(14, 21, 14, 3, {30, 30, 34});
    if (v >= 6) c.polygon({{21, 4}, {12, 16}, {30, 16}}, {60, 60, 140});  // wizard's point
}

void cloak(Canvas& c, int v) {
    c.polygon({{16, 8}, {26, 8}, {34, 34}, {8, 34}}, hue(v + 1));
    c.ellipse(21, 9, 6, 2.5, shade(hue(v + 1), 1.3));
}

void legs(Canvas& c, int v) {
    Color m = v == 77 ? kSteel : kLeather;
    c.polygon({{12, 8}, {30, 8}, {30, 14}, {27, 36}, {22, 36}, {21, 18}, {20, 36}, {15, 36}, {12, 14}}, m);
}

void worn_small(Canvas& c, int v) {
    if (v < 59) {  // belts
        c.rect(6, 18, 30, 6, kLeather);
        c.ring(21, 21, 4.5, 1.5, kGold);
    } else if (v < 61) {  // gloves
        c.ellipse(18, 24, 7, 9, kLeather);
        c.rect(22, 14, 4, 8, kLeather);
    } else {  // boots
        c.polygon({{14, 8}, {22, 8}, {22, 28}, {32, 30}, {32, 35}, {14, 35}}, v == 63 ? kSteel : kLeather);
    }
}

void torso(Canvas& c, int v) {
    Color m = v == 64 || v >= 88 ? kSteel : v >= 84 ? Color{150, 150, 160} : kLeather;
    c.polygon({{12, 8}, {30, 8}, {36, 16}, {31, 19}, {30, 35}, {12, 35}, {11, 19}, {6, 16}}, m);
    c.line(21, 10, 21, 34, shade(m, 0.7));
    if (v >= 84 && v < 88)  // chain rings
        for (int y = 12; y < 34; y += 3)
            for (int x = 13; x < 30; x += 3) c.set(x, y, shade(m, 0.6));
}

void jewel(Canvas& c, int v) {
    if (v < 71) {  // rings
        c.ring(21, 23, 8, 2.5, kGold);
        c.circle(21, 14, 3.5, hue(v));
    } else {       // amulets
        c.ring(21, 15, 10, 1.2, kGold);
        c.circle(21, 27, 5, hue(v));
        c.ring(21, 27, 5.5, 1.2, kGold);
    }
}

void potion(Canvas& c, int v) {
    Color liquid = hue(v / 3 + v % 3 * 3);
    c.circle(21, 26, 9, {200, 210, 220});
    c.circle(21, 27, 7.5, liquid);
    c.rect(18, 10, 7, 9, {200, 210, 220});
    c.rect(18, 8, 7, 3, kLeather);
    c.set(17, 23, {255, 255, 255});
}

void torch(Canvas& c) {
    c.thick_line(13, 34, 25, 16, 3, kWood);
    c.ellipse(26, 12, 4, 6, {250, 160, 50});
    c.ellipse(26, 13, 2, 3, {255, 240, 170});
}

void paper(Canvas& c, int v) {
    if (v < 118) {  // scrolls
        c.rect(10, 12, 22, 18, {226, 214, 180});
        c.ellipse(10, 21, 3, 9, {200, 186, 150});
        c.ellipse(32, 21, 3, 9, {200, 186, 150});
        c.circle(21, 26, 2.5, hue(v));
        for (int k = 0; k < 3; ++k) c.line(14, 15 + k * 3, 28, 15 + k * 3, {120, 100, 80});
    } else if (v < 124) {  // books
        c.polygon({{11, 10}, {29, 8}, {32, 31}, {13, 33}}, hue(v));
        c.polygon({{13, 33}, {32, 31}, {32, 33}, {13, 35}}, {230, 224, 200});
    } else if (v < 127) {  // notes
        c.polygon({{11, 9}, {30, 11}, {28, 33}, {12, 31}}, {236, 228, 200});
        for (int k = 0; k < 4; ++k) c.line(14, 15 + k * 4, 26, 16 + k * 4, {110, 100, 90});
    } else {  // wands
        c.thick_line(10, 32, 30, 12, 2.5, {110, 60, 40});
        c.circle(30, 12, 2.5, hue(v));
    }
}

void reagent(Canvas& c, Rng& r, int v) {
    switch (v % 4) {
        case 0:  // herb sprig
            c.line(21, 34, 21, 10, {60, 110, 50});
            for (int k = 0; k < 4; ++k) {
                c.ellipse(17, 14 + k * 5, 4, 2, {80, 150, 60});
                c.ellipse(25, 16 + k * 5, 4, 2, {80, 150, 60});
            }
            break;
        case 1:  // mushroom
            c.rect(19, 22, 5, 12, {220, 210, 190});
            c.ellipse(21, 21, 10, 6, hue(v));
            break;
        case 2:  // lump of resin or mineral
            c.ellipse(21, 23, 10, 8, hue(v + 3));
            c.ellipse(18, 20, 3, 2, shade(hue(v + 3), 1.5));
            break;
        default:  // powder in a pouch
            sack(c, 21, 33, 9, hue(v + 5));
            for (int k = 0; k < 5; ++k) c.set(r.range(14, 28), r.range(30, 34), shade(hue(v + 5), 1.4));
            break;
    }
}

void gem_key_pick(Canvas& c, int v) {
    if (v < 158) {  // gems
        Color g = hue(v);
        c.polygon({{21, 10}, {31, 18}, {21, 33}, {11, 18}}, g);
        c.polygon({{21, 10}, {31, 18}, {21, 33}}, shade(g, 0.7));
        c.line(14, 18, 28, 18, shade(g, 1.5));
    } else if (v < 166) {  // keys
        Color k = v % 2 ? kGold : kSteel;
        c.ring(14, 16, 6, 2.2, k);
        c.thick_line(19, 20, 32, 31, 2.2, k);
        c.thick_line(28, 28, 25, 32, 2, k);
    } else {  // lockpicks
        c.thick_line(10, 32, 30, 12, 1.5, kSteel);
        c.thick_line(14, 34, 32, 16, 1.5, kSteel);
        c.line(30, 12, 33, 10, kSteel);
    }
}

void food(Canvas& c, int v) {
    switch (v % 5) {
        case 0: c.circle(21, 23, 9, {200, 40, 40}); c.line(21, 14, 23, 10, kWood); break;  // apple
        case 1: c.ellipse(21, 24, 13, 8, {200, 150, 80}); c.ellipse(21, 21, 10, 4, {230, 190, 120}); break;  // bread
        case 2: c.ellipse(20, 22, 12, 5, {150, 170, 190}); c.polygon({{31, 22}, {37, 17}, {37, 27}}, {150, 170, 190}); break;  // fish
        case 3: c.rect(15, 12, 12, 22, {110, 60, 40}); c.rect(18, 6, 6, 7, {110, 60, 40}); break;  // bottle
        default: cylinder(c, 21, 34, 8, 18, kWood); break;  // mug or keg
    }
}

void odds(Canvas& c, Rng& r, int v) {
    if (v < 193) {
        bones(c, r, 21, 26, 1 + v % 2);
    } else {  // tools
        c.thick_line(10, 32, 28, 14, 3, kWood);
        c.thick_line(24, 10, 34, 20, 5, kSteel);
    }
}

void gold_pile(Canvas& c, int size) {
    static constexpr int kCoins[3] = {3, 7, 14};
    Rng r("items_mastersheet.png", 197 + size);
    for (int k = 0; k < kCoins[size]; ++k) {
        double x = 21 + r.real(-4.0 - 2 * size, 4.0 + 2 * size), y = 27 - k * (size + 1) * 0.5 + r.real(-1, 1);
        c.ellipse(x, y, 5, 2.5, shade(kGold, r.real(0.8, 1.1)));
        c.ellipse(x, y - 0.5, 3.5, 1.4, shade(kGold, 1.3));
    }
}

void quest_thing(Canvas& c, Rng& r, int v) {
    switch (v % 5) {
        case 0: c.ellipse(21, 22, 8, 11, {236, 230, 206}); break;  // egg
        case 1: c.polygon({{21, 6}, {29, 20}, {21, 36}, {13, 20}}, hue(v)); break;  // crystal
        case 2: c.rect(10, 12, 22, 18, {90, 70, 50}); c.frame(10, 12, 22, 18, kGold); break;  // casket
        case 3: c.circle(21, 21, 10, {150, 150, 160}); c.circle(21, 21, 4, hue(v)); break;  // orb
        default:  // glass vessel
            c.ellipse(21, 26, 9, 8, {170, 210, 220});
            c.rect(18, 10, 6, 10, {170, 210, 220});
            for (int k = 0; k < 4; ++k) c.set(r.range(15, 27), r.range(22, 30), {255, 255, 255});
            break;
    }
}

void paint_icon(Canvas& c, int f) {
    Rng r("items_mastersheet.png", f);
    if (f <= 9) return sword(c, f);
    if (f <= 19) return axe(c, f - 10);
    if (f <= 29) return bow_or_spear(c, f - 20);
    if (f <= 39) return thrown(c, f - 30);
    if (f <= 47) return helmet(c, f - 40);
    if (f <= 55) return cloak(c, f - 48);
    if (f == 56 || f == 77) return legs(c, f);
    if (f <= 63) return worn_small(c, f);
    if (f == 64 || (f >= 78 && f <= 89)) return torso(c, f);
    if (f <= 76) return jewel(c, f);
    if (f <= 109) return potion(c, f - 90);
    if (f == 110) return torch(c);
    if (f <= 129) return paper(c, f);
    if (f <= 149) return reagent(c, r, f);
    if (f <= 169) return gem_key_pick(c, f);
    if (f <= 189) return food(c, f);
    if (f <= 196) return odds(c, r, f);
    if (f <= 199) return gold_pile(c, f - 197);
    quest_thing(c, r, f);
}

}  // namespace

void add_item_images(std::vector<ImageSpec>& out) {
    out.push_back(sheet("items_mastersheet.png", 42, 42, 240, 20, paint_icon));
}

}  // namespace world
