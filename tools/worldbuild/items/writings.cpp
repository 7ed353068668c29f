// Scrolls, bound books, letters and notes (pages, scraps, maps) and wands.
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

constexpr Color kInk{58, 50, 70};

// A wax seal: a lit disc with a darker rim.
void seal(Canvas& c, double x, double y, double r, Color wax) {
    lit_fill(c, [&](Canvas& m) { m.circle(x, y, r, kWhite); }, wax, 1.2);
    c.ring(x, y, r, 1, art::shade(wax, 0.7));
    // A one-pixel highlight goes up and to the left of the centre.
    c.set(static_cast<int>(x) - 1, static_cast<int>(y) - 1, art::mix(wax, kWhite, 0.5));
}

// Lines of writing across a box, each of a random length.
void writing(Canvas& c, art::Rng& r, int x0, int y0, int x1, int y1, int step, Color ink) {
    for (int y = y0; y < y1; y += step) {
        // Each line loses up to a third of the box width at the right, and each of its pixels is
        // inked with chance 0.8, which gives broken strokes.
        int end = x1 - r.range(0, (x1 - x0) / 3);
        for (int x = x0; x < end; ++x)
            if (r.chance(0.8)) c.set(x, y, ink);
    }
}

}  // namespace

void paint_scroll(Canvas& c, const Icon& ic, art::Rng&) {
    const Color paper = ic.look.main(kParchment);
    // The seal colour falls back from the "seal" part to the "wax" part, and then to a fixed
    // colour.
    const Color wax = ic.look.part("seal", ic.look.part("wax", {168, 34, 34}));
    // A roll lying from the bottom-left to the top-right.
    const Axis a({7, 31}, {35, 11});
    const double len = a.length, rad = 5.2;
    paint_along(
        c, a, [&](double u, double v) { return u >= 0 && u <= len && std::abs(v) < rad; },
        [&](double u, double v) {
            // A thin stripe at v ≈ -1.5, kept 2 units clear of each end, is brightened.
            Color col = lit(paper, v / rad * 1.1);
            if (std::abs(v + 1.5) < 0.5 && u > 2 && u < len - 2) col = art::shade(col, 1.08);
            return col;
        });
    // The rolled ends: spirals of paper.
    for (double u : {0.0, len}) {
        Point p = a.at(u, 0);
        lit_fill(c, [&](Canvas& m) { m.ellipse(p.x, p.y, 3.2, 5.4, kWhite); }, art::shade(paper, u > 0 ? 1.05 : 0.9), 0.8);
        c.ring(p.x, p.y, 2.3, 0.9, art::shade(paper, 0.62));
        c.set(static_cast<int>(p.x), static_cast<int>(p.y), art::shade(paper, 0.55));
    }
    // The ribbon round the middle, and its seal.
    const Color ribbon = art::shade(wax, 0.85);
    paint_along(
        c, a, [&](double u, double v) { return std::abs(u - len / 2) < 1.4 && std::abs(v) < rad + 0.2; },
        [&](double, double v) { return lit(ribbon, v / rad); });
    // The knot sits 1.5 inside the v = rad edge. Two tails hang from it, the second one darker,
    // and the seal goes on last so it covers where they start.
    Point s = a.at(len / 2, rad - 1.5);
    c.thick_line(s.x, s.y, s.x - 2, s.y + 7, 1.6, ribbon);
    c.thick_line(s.x, s.y, s.x + 2.5, s.y + 6.5, 1.6, art::shade(ribbon, 0.8));
    seal(c, s.x, s.y, 3.4, wax);
}

void paint_book(Canvas& c, const Icon& ic, art::Rng& r) {
    const Color cover = ic.look.part("colour", ic.look.main(kLeather));
    const Color pages{236, 228, 204};
    // The page block, then the cover on top, then the spine.
    lit_fill(c, [](Canvas& m) { m.polygon({{12, 10}, {33, 8}, {35, 32}, {15, 35}}, kWhite); }, pages, 0.6);
    for (int k = 0; k < 4; ++k) c.line(16, 35 - k, 35, 32 - k, art::shade(pages, 0.8 + 0.05 * k));
    lit_fill(c, [](Canvas& m) { m.polygon({{9, 8}, {31, 6}, {33, 30}, {12, 33}}, kWhite); }, cover, 1.0);
    lit_fill(c, [](Canvas& m) { m.polygon({{7, 9}, {11, 8}, {14, 34}, {10, 35}}, kWhite); }, art::shade(cover, 0.75), 1.0);
    for (double y : {13.0, 28.0}) c.thick_line(8.2, y, 12, y - 0.5, 1.2, kGold);  // bands on the spine
    // A gilt frame and an emblem of its own on the cover.
    const Color gilt = art::shade(kGold, 0.9);
    c.line(14, 10, 29, 9, gilt);
    c.line(29, 9, 31, 27, gilt);
    c.line(31, 27, 16, 29, gilt);
    c.line(16, 29, 14, 10, gilt);
    // Cases 0 to 2 give a ring, a diamond and a cross; any other value falls to a twinkle.
    const int shape = r.range(0, 3);
    const int ex = 22, ey = 19;
    switch (shape) {
        case 0: c.circle(ex, ey, 3, gilt); c.circle(ex, ey, 1.5, cover); break;
        case 1: c.polygon({{ex + 0.0, ey - 4.0}, {ex + 3.5, ey + 0.0}, {ex + 0.0, ey + 4.0}, {ex - 3.5, ey + 0.0}}, gilt); break;
        case 2: c.rect(ex - 1, ey - 4, 3, 9, gilt); c.rect(ex - 3, ey - 2, 7, 2, gilt); break;
        default: twinkle(c, ex, ey, gilt, 3); break;
    }
}

void paint_note(Canvas& c, const Icon& ic, art::Rng& r) {
    const Color paper = ic.look.main(kParchment);
    const Color ink = kInk;
    // Maps are checked first, so a map ignores "letter", "seal", "crumpled", "torn" and
    // "scribbled".
    if (ic.is("map")) {
        // Three folded panels, the middle one in shade, with lands and a river.
        const std::vector<Point> panels[3] = {{{6, 10}, {16, 13}, {16, 36}, {6, 33}},
                                             {{16, 13}, {26, 10}, {26, 33}, {16, 36}},
                                             {{26, 10}, {36, 13}, {36, 36}, {26, 33}}};
        for (int k = 0; k < 3; ++k) {
            Canvas m = lit_fill(c, [&](Canvas& mm) { mm.polygon(panels[k], kWhite); }, art::shade(paper, k == 1 ? 0.85 : 1.0), 0.5);
            over_mask(c, m, [&](int x, int y, Color now) {
                // The value of land lies in [-2, 2]. Above 0.9 the paper is tinted as land, below
                // -1.2 as water, and otherwise it is left bare. At x 0, y 0 the value is 1, which
                // gives land.
                double land = std::sin(x * 0.45) + std::cos(y * 0.38 + x * 0.1);
                if (land > 0.9) return art::mix(now, {90, 150, 70}, 0.6);
                if (land < -1.2) return art::mix(now, {70, 120, 190}, 0.55);
                return now;
            });
        }
        c.line(9, 30, 33, 15, art::mix(paper, {70, 120, 190}, 0.7));
        c.set(28, 26, {180, 40, 36});
        c.set(27, 25, {180, 40, 36});
        c.set(29, 25, {180, 40, 36});
        c.set(27, 27, {180, 40, 36});
        c.set(29, 27, {180, 40, 36});
        return;
    }
    // A letter needs both "letter" and a seal; without the seal it falls through to the crumpled
    // or sheet paths below.
    if (ic.is("letter") && ic.look.says("seal")) {  // a folded letter, sealed
        lit_fill(c, [](Canvas& m) { m.rect(7, 12, 29, 19, kWhite); }, paper, 0.6);
        c.line(7, 12, 21, 23, art::shade(paper, 0.7));
        c.line(35, 12, 21, 23, art::shade(paper, 0.7));
        c.line(7, 30, 17, 21, art::shade(paper, 0.82));
        c.line(35, 30, 25, 21, art::shade(paper, 0.82));
        seal(c, 21, 23, 3.6, ic.look.part("seal", {168, 34, 34}));
        return;
    }
    if (ic.look.says("crumpled")) {  // a ball of paper smoothed out again
        std::vector<Point> edge;
        // Fourteen points around (21, 21), at a random radius from 10 to 14.5 and flattened to 0.9
        // vertically, form a ragged outline.
        for (int k = 0; k < 14; ++k) {
            double a = k * 2 * 3.14159265358979 / 14, d = r.real(10, 14.5);
            edge.push_back({21 + std::cos(a) * d, 21 + std::sin(a) * d * 0.9});
        }
        lit_fill(c, [&](Canvas& m) { m.polygon(edge, kWhite); }, paper, 0.6);
        for (int k = 0; k < 6; ++k) {
            Point a = edge[r.range(0, 13)];
            // Each crease starts 60% of the way from the centre to a random edge point and ends at
            // a random point near the centre.
            c.line(static_cast<int>(a.x * 0.6 + 21 * 0.4), static_cast<int>(a.y * 0.6 + 21 * 0.4), r.range(17, 25), r.range(17, 25),
                   art::shade(paper, 0.75));
        }
        writing(c, r, 14, 17, 29, 27, 3, art::mix(ink, paper, 0.4));
        return;
    }
    // A sheet: a page (torn on one side), a smaller note, or a scrap.
    const bool scrap = ic.is("scrap");
    const bool small_note = ic.is("note");
    // Each kind has its own box: a page spans 9–33 by 6–37, a note 10–32 by 10–32, and a scrap
    // 11–31 by 13–29.
    const int x0 = scrap ? 11 : small_note ? 10 : 9, x1 = scrap ? 31 : small_note ? 32 : 33;
    const int y0 = scrap ? 13 : small_note ? 10 : 6, y1 = scrap ? 29 : small_note ? 32 : 37;
    std::vector<Point> edge = {{static_cast<double>(x0), static_cast<double>(y0)}, {static_cast<double>(x1), y0 + 1.0}};
    const bool torn = ic.look.says("torn");
    // The right edge gets a point every 2 rows; when the sheet is torn, each point shifts between
    // 2.5 inwards and 0.5 outwards.
    for (int y = y0 + 2; y <= y1; y += 2) edge.push_back({x1 + (torn ? r.real(-2.5, 0.5) : 0.0), static_cast<double>(y)});
    edge.push_back({static_cast<double>(x0 + 1), static_cast<double>(y1)});
    // Only a scrap walks back up the left side with ragged points; other sheets close straight
    // from the bottom-left corner to the top.
    if (scrap)
        for (int y = y1 - 2; y > y0; y -= 2) edge.push_back({x0 + r.real(-0.5, 2.5), static_cast<double>(y)});
    lit_fill(c, [&](Canvas& m) { m.polygon(edge, kWhite); }, paper, 0.6);
    if (ic.look.says("scribbled")) {
        for (int y = y0 + 4; y < y1 - 2; y += 4) {
            int px = x0 + 3, py = y;
            for (int x = x0 + 3; x < x1 - 4; ++x) {
                // Each wavy line is joined point to point from the previous column, and lround of
                // sin × 1.2 keeps the wave within one row of y.
                int ny = y + static_cast<int>(std::lround(std::sin(x * 1.3 + y) * 1.2));
                c.line(px, py, x, ny, ink);
                px = x, py = ny;
            }
        }
    } else {
        writing(c, r, x0 + 3, y0 + 4, x1 - 3, y1 - 2, 3, ink);
    }
}

void paint_wand(Canvas& c, const Icon& ic, art::Rng&) {
    const Color main = ic.look.main({128, 52, 36});
    const bool crystal = ic.look.says("crystal") || ic.look.says("clear");
    const Axis a = centred(34, 45, 21, 21);
    const double len = a.length;
    paint_along(
        c, a,
        [&](double u, double v) {
            // The shaft stops 3 short of the axis end to leave room for the tip.
            if (u < 0 || u > len - 3) return false;
            // The grip, where u is below 9, has a half-width of 1.9; past it the shaft tapers from
            // 1.6 at u 9 to 1.0 at u len - 3.
            double half = u < 9 ? 1.9 : 1.6 - 0.6 * (u - 9) / (len - 12);
            return std::abs(v) < half;
        },
        [&](double u, double v) {
            Color col = crystal ? art::mix(main, {150, 210, 235}, 0.35) : main;
            if (u < 9 && static_cast<int>(u) % 3 == 0) col = art::shade(col, 0.7);  // the carved grip
            return crystal ? shine(col, v / 1.8) : lit(col, v / 1.8);
        });
    // A metal band below the grip's end and a tip.
    paint_along(
        c, a, [&](double u, double v) { return u >= 9 && u < 10.5 && std::abs(v) < 2.1; },
        [&](double, double v) { return shine(crystal ? kSteel : kGold, v / 2.1); });
    Point tip = a.at(len - 2.5, 0);
    if (crystal) {
        // A crystal wand ends in a pale four-sided shard tipped with a twinkle; any other wand
        // ends in a lit knob with one highlight pixel.
        c.polygon({{tip.x - 2.5, tip.y + 0.5}, {tip.x + 1, tip.y - 4}, {tip.x + 3.5, tip.y - 1}, {tip.x - 0.5, tip.y + 3}},
                  art::mix(main, kWhite, 0.5));
        twinkle(c, static_cast<int>(tip.x) + 1, static_cast<int>(tip.y) - 2, kWhite, 2);
    } else {
        lit_fill(c, [&](Canvas& m) { m.circle(tip.x, tip.y, 2.3, kWhite); }, art::mix(main, kWhite, 0.15), 1.0);
        c.set(static_cast<int>(tip.x) - 1, static_cast<int>(tip.y) - 1, art::mix(main, kWhite, 0.6));
    }
}

}  // namespace items
