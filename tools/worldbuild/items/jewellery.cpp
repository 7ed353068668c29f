// Rings, amulets (pendants, talismans) and gems.
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

constexpr double kPi = 3.14159265358979;

// A cut stone seen from the front: a lit crown, darker pavilion facets.
void stone(Canvas& c, double cx, double cy, double r, Color col) {
    lit_fill(c, [&](Canvas& m) { m.circle(cx, cy, r, kWhite); }, col, 1.2);
    c.set(static_cast<int>(cx - r * 0.4), static_cast<int>(cy - r * 0.4), art::mix(col, kWhite, 0.8));
    if (r > 2.5) c.set(static_cast<int>(cx - r * 0.4) + 1, static_cast<int>(cy - r * 0.4), art::mix(col, kWhite, 0.5));
}

// Sparks around a glowing thing.
void glow_sparks(Canvas& c, Color col) {
    const Color spark = art::mix(col, kWhite, 0.5);
    for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4 + 0.4, d = k % 2 ? 16.5 : 14.5;
        twinkle(c, static_cast<int>(21 + std::cos(a) * d), static_cast<int>(22 + std::sin(a) * d), k % 2 ? art::shade(spark, 0.8) : spark, k % 2 ? 0 : 1);
    }
}

// A chain (or a cord) hanging from the top of the cell down to (x, y).
void chain(Canvas& c, double x, double y, double spread, Color col, bool cord) {
    // The lower half of an ellipse from the top of the cell: the chain as
    // it hangs around the neck.
    const double rx = spread, ry = y - 5;
    for (int k = 0; k <= 80; ++k) {
        double a = kPi * k / 80;  // 0 .. pi over the lower half
        double px = x + rx * std::cos(a), py = 5 + ry * std::sin(a) * 0.9;
        Color col_k = cord ? col : (k % 3 == 0 ? art::shade(col, 0.6) : art::mix(col, kWhite, 0.15));
        c.set(static_cast<int>(px), static_cast<int>(py), col_k);
        if (cord) c.set(static_cast<int>(px), static_cast<int>(py) + 1, art::shade(col, 0.7));
    }
}

}  // namespace

void paint_ring(Canvas& c, const Icon& ic, art::Rng&) {
    const Color band = ic.look.main(kGold);
    const bool has_stone = ic.look.says("stone");
    // The band seen at a slant: an elliptical ring, its far side darker.
    c.paint([](double x, double y) {
        double u = (x - 21) / 13, v = (y - 26) / 8.8, w = (x - 21) / 9.0, z = (y - 26) / 5.2;
        return u * u + v * v <= 1 && w * w + z * z > 1;
    }, [&](int x, int y) {
        bool far = y + 0.5 < 26;
        double t = (x - 21) / 13.0;
        return far ? art::shade(band, 0.62 - 0.1 * t) : shine(band, t + (y - 30) / 8.0);
    });
    if (ic.look.says("feather")) {  // a feather pattern engraved on the band
        for (int x = 11; x < 32; x += 3) {
            int y = static_cast<int>(26 + 7 * std::sqrt(std::max(0.0, 1 - std::pow((x - 21) / 11.0, 2))));
            c.set(x, y, art::shade(band, 0.6));
            c.set(x + 1, y - 1, art::shade(band, 0.6));
        }
    }
    if (has_stone) {
        const Color gem = ic.look.part("stone", {192, 40, 36});
        lit_fill(c, [](Canvas& m) { m.polygon({{15, 20}, {27, 20}, {24, 15}, {18, 15}}, kWhite); }, band, 1.0);
        stone(c, 21, 13.5, 5, gem);
        for (int x : {16, 26}) c.set(x, 14, art::mix(band, kWhite, 0.3));  // prongs
    }
}

void paint_amulet(Canvas& c, const Icon& ic, art::Rng&) {
    const Color main = ic.look.main(kGold);
    const bool cord = ic.look.says("cord");
    if (ic.look.says("skull")) {
        chain(c, 21, 24, 10, kIron, false);
        const Color flame = ic.look.part("flame", {90, 230, 90});
        c.polygon({{17, 24}, {21, 13}, {25, 24}}, art::shade(flame, 0.8));
        c.polygon({{19, 24}, {21, 17}, {23, 24}}, art::mix(flame, kWhite, 0.4));
        lit_fill(c, [](Canvas& m) {
            m.circle(21, 27, 6, kWhite);
            m.rect(18, 30, 7, 5, kWhite);
        }, main, 1.0);
        c.rect(18, 26, 2, 2, flame);
        c.rect(23, 26, 2, 2, flame);
        c.set(21, 30, art::shade(flame, 0.6));
        for (int x = 19; x < 25; x += 2) c.set(x, 33, art::shade(main, 2.5));
        return;
    }
    if (ic.look.says("bone")) {  // a fang on a cord
        chain(c, 21, 22, 10, ic.look.part("cord", {110, 78, 48}), true);
        lit_fill(c, [](Canvas& m) { m.polygon({{17, 22}, {25, 22}, {23, 30}, {20, 37}, {19.5, 30}}, kWhite); }, main, 1.0);
        c.thick_line(17, 22, 25, 22, 2, {110, 78, 48});
        return;
    }
    if (ic.look.says("jade")) {  // a carved disc with a hole
        chain(c, 21, 21, 10, kGold, false);
        lit_fill(c, [](Canvas& m) {
            m.circle(21, 28, 8, kWhite);
            m.circle(21, 28, 2.2, kClear);
        }, main, 1.2);
        c.ring(21, 28, 5.5, 1, art::shade(main, 0.7));
        return;
    }
    // A stone in a setting: the setting's colour names the chain.
    const Color setting = ic.look.nth(1, kGold);
    const Color gem = ic.look.part("stone", main);
    chain(c, 21, 21, 10, setting, cord);
    if (ic.is("talisman")) {
        lit_fill(c, [](Canvas& m) { m.polygon({{21, 19}, {30, 28}, {21, 38}, {12, 28}}, kWhite); }, setting, 1.2);
        stone(c, 21, 28.5, 4.5, gem);
    } else {
        lit_fill(c, [](Canvas& m) { m.circle(21, 28, 7.5, kWhite); }, setting, 1.2);
        for (int k = 0; k < 8; ++k)
            c.set(static_cast<int>(21 + std::cos(k * kPi / 4) * 6.5), static_cast<int>(28 + std::sin(k * kPi / 4) * 6.5),
                  art::shade(setting, 0.65));
        stone(c, 21, 28, 4.8, gem);
    }
    lit_fill(c, [](Canvas& m) { m.rect(20, 19, 3, 3, kWhite); }, setting, 1.0);  // the bail
}

void paint_gem(Canvas& c, const Icon& ic, art::Rng&) {
    const Color col = ic.look.main({56, 92, 204});
    if (ic.is("heart")) {
        auto heart = [](Canvas& m) {
            m.circle(15.5, 15.5, 6.5, kWhite);
            m.circle(26.5, 15.5, 6.5, kWhite);
            m.polygon({{9.2, 18}, {32.8, 18}, {21, 33}}, kWhite);
        };
        lit_fill(c, heart, col, 1.3);
        c.line(21, 13, 21, 32, art::shade(col, 0.7));
        c.line(12, 17, 21, 24, art::shade(col, 1.3));
        c.line(30, 17, 21, 24, art::shade(col, 0.75));
        twinkle(c, 15, 13, art::mix(col, kWhite, 0.8), 1);
        if (ic.look.says("glowing")) glow_sparks(c, col);
        return;
    }
    // A brilliant cut seen from the side: table, crown, pavilion.
    const Color table = art::mix(col, kWhite, 0.3);
    c.polygon({{14, 13}, {28, 13}, {34, 19}, {8, 19}}, art::shade(col, 1.15));
    c.polygon({{16, 13}, {26, 13}, {24, 16}, {18, 16}}, table);
    c.polygon({{8, 19}, {34, 19}, {21, 35}}, art::shade(col, 0.85));
    c.polygon({{8, 19}, {16, 19}, {21, 35}}, art::shade(col, 1.1));
    c.polygon({{26, 19}, {34, 19}, {21, 35}}, art::shade(col, 0.62));
    c.line(18, 16, 14, 13, art::shade(col, 0.8));
    c.line(24, 16, 28, 13, art::shade(col, 0.8));
    c.line(8, 19, 33, 19, art::mix(col, kWhite, 0.45));
    twinkle(c, 13, 16, kWhite, ic.look.says("sparkling") ? 2 : 1);
    if (ic.look.says("sparkling")) {
        twinkle(c, 27, 25, kWhite, 1);
        twinkle(c, 31, 11, kWhite, 2);
    }
}

}  // namespace items
