// Shields (round, tower, kite), helmets (caps, coifs, helmets, great
// helms, pointed hats) and cloaks, seen from the front.
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

constexpr double kPi = 3.14159265358979;

// Vertical planks over a mask: seams every `width` pixels, each plank a
// little lighter or darker.
void planks(Canvas& c, const Canvas& mask, int x0, int width, art::Rng& r) {
    // Twelve plank tones are drawn from r before any painting, so the same generator state always
    // gives the same planks. The +120 keeps the column offset positive for columns left of x0, so
    // the division and modulo never go negative. With x0 10 and width 4, column 14 gives 124,
    // which divides evenly, so it is a seam, and otherwise it takes tone[31 % 12].
    double tone[12];
    for (double& t : tone) t = r.real(0.88, 1.08);
    over_mask(c, mask, [&](int x, int, Color now) {
        int k = (x - x0 + 120) / width;
        if ((x - x0 + 120) % width == 0) return art::shade(now, 0.6);
        return art::shade(now, tone[k % 12]);
    });
}

// A 2 x 2 stud covering (x..x+1, y..y+1), lit from the top left: that pixel is mixed toward white
// and the other three are darkened.
void rivet(Canvas& c, int x, int y, Color metal) {
    c.set(x, y, art::mix(metal, kWhite, 0.5));
    c.set(x + 1, y, art::shade(metal, 0.8));
    c.set(x, y + 1, art::shade(metal, 0.7));
    c.set(x + 1, y + 1, art::shade(metal, 0.55));
}

}  // namespace

void paint_shield(Canvas& c, const Icon& ic, art::Rng& r) {
    // Tower, then kite, are checked before the round shield, so a name matching both takes the
    // tower. A look that says wood or planks gets the wood default colour, planks and an iron rim.
    const bool wood = ic.look.says("wood") || ic.look.says("planks");
    const Color field = ic.look.main(wood ? kWood : kSteel);
    if (ic.is("tower")) {
        const Color rim = ic.look.part("rim", kIron);
        // The shape is drawn twice: once grown by 1.5 as the rim, then at its own size as the face
        // on top, leaving a band of about a pixel and a half. With grow 1.5 the rect spans columns
        // 8..32 and rows 9..38; the face spans columns 10..31 and rows 9..37.
        auto body = [](Canvas& m, double grow) {
            m.rect(static_cast<int>(10 - grow), 9, static_cast<int>(22 + 2 * grow), static_cast<int>(29 + grow), kWhite);
            m.ellipse(21, 9, 11 + grow, 5 + grow, kWhite);
        };
        lit_fill(c, [&](Canvas& m) { body(m, 1.5); }, rim, 1.0);
        // The face's returned mask is kept so that the planks and the painted cross stay inside
        // the face and never cover the rim.
        Canvas inner = lit_fill(c, [&](Canvas& m) { body(m, 0); }, field, 0.8);
        if (wood) planks(c, inner, 10, 4, r);
        if (ic.look.says("paint")) {  // a painted cross over the planks
            const Color paint = ic.look.part("paint", {192, 40, 36});
            over_mask(c, inner, [&](int x, int y, Color now) {
                // Pixel centres within 3 of column 21 or row 20 form the cross, which makes each
                // arm six pixels wide (columns 18..23). Its shading runs with the offset from the
                // centre.
                bool band = std::abs(x + 0.5 - 21) < 3 || std::abs(y + 0.5 - 20) < 3;
                return band ? lit(paint, (x - 21) / 14.0 + (y - 20) / 30.0) : now;
            });
        }
        for (int y : {8, 22, 35}) {
            rivet(c, 11, y, rim);
            rivet(c, 30, y, rim);
        }
        return;
    }
    if (ic.is("kite")) {
        const Color rim = field;
        // The rim takes the main colour and the face takes the look's second colour, falling back
        // to the main one.
        const Color face = ic.look.nth(1, field);
        auto kite = [](Canvas& m, double g) {
            // g grows the outline on every side, and the lower point moves down by half as much
            // again (from 39 to 41.25 at g 1.5).
            m.polygon({{9 - g, 8 - g}, {33 + g, 8 - g}, {33 + g, 17}, {21, 39 + g * 1.5}, {9 - g, 17}}, kWhite);
            m.ellipse(21, 8, 12 + g, 3 + g, kWhite);
        };
        lit_fill(c, [&](Canvas& m) { kite(m, 1.5); }, rim, 1.2);
        lit_fill(c, [&](Canvas& m) { kite(m, 0); }, face, 0.5);
        const Color emblem = ic.look.part("emblem", kGold);
        // A cross-shaped emblem.
        lit_fill(c, [&](Canvas& m) {
            m.rect(19, 10, 5, 18, kWhite);
            m.rect(13, 14, 17, 5, kWhite);
        }, emblem, 1.0);
        return;
    }
    // Round shield.
    const Color rim = wood ? kIron : art::shade(field, 0.85);
    lit_fill(c, [](Canvas& m) { m.circle(21, 21, 16, kWhite); }, rim, 1.0);
    // The rim circle of radius 16 shows only as the ring outside this 14.2 face.
    Canvas face = lit_fill(c, [](Canvas& m) { m.circle(21, 21, 14.2, kWhite); }, field, wood ? 0.7 : 1.2);
    if (wood) {
        planks(c, face, 7, 5, r);
    } else {  // rings of the dish
        over_mask(c, face, [](int x, int y, Color now) {
            // Only pixels whose centres lie within 0.6 of radius 10.5 are darkened, which gives a
            // single thin ring.
            double d = std::hypot(x + 0.5 - 21, y + 0.5 - 21);
            return std::abs(d - 10.5) < 0.6 ? art::shade(now, 0.75) : now;
        });
    }
    lit_fill(c, [](Canvas& m) { m.circle(21, 21, 4.6, kWhite); }, wood ? kIron : art::shade(field, 1.1), 1.6);
    // A one-pixel highlight on the boss's upper left.
    c.set(19, 19, kWhite);
    for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4;
        // Eight studs, one every 45 degrees at radius 15, which lies on the rim band between 14.2
        // and 16. The -1 centres each 2 x 2 stud on its point; for k 0 the stud covers (35..36,
        // 20..21).
        rivet(c, static_cast<int>(21 + std::cos(a) * 15) - 1, static_cast<int>(21 + std::sin(a) * 15) - 1, wood ? kIron : rim);
    }
}

// Hat, coif, cap and great are tried in that order, and any other name gets the open helmet. The
// generator is never used here.
void paint_helmet(Canvas& c, const Icon& ic, art::Rng&) {
    const Color main = ic.look.main(kIron);
    if (ic.is("hat")) {
        lit_fill(c, [](Canvas& m) { m.ellipse(21, 32, 17, 5, kWhite); }, art::shade(main, 0.85), 0.8);
        lit_fill(c, [](Canvas& m) {
            m.polygon({{10, 32}, {32, 32}, {26, 16}, {27, 6}, {30, 2}, {22, 5}, {17, 15}}, kWhite);
            m.ellipse(21, 31.5, 11, 3.5, kWhite);
        }, main, 1.0);
        c.thick_line(10, 30, 32, 30, 2.2, art::shade(main, 0.65));  // the band
        if (ic.look.says("stars")) {
            const Color star = ic.look.part("stars", {240, 220, 110});
            twinkle(c, 20, 20, star, 1);
            twinkle(c, 25, 12, star, 1);
            c.set(16, 26, star);
            c.set(26, 24, star);
            c.set(23, 8, star);
        }
        return;
    }
    if (ic.is("coif")) {
        Canvas hood = lit_fill(c, [](Canvas& m) {
            m.ellipse(21, 18, 11, 13, kWhite);
            m.polygon({{10, 20}, {32, 20}, {37, 36}, {5, 36}}, kWhite);
            m.ellipse(21, 36, 16, 3, kWhite);
        }, main, 1.0);
        chain_mail(c, hood);
        // The face opening is drawn after the chain mail so that it covers the mail there.
        lit_fill(c, [](Canvas& m) { m.ellipse(21, 21, 6, 7.5, kWhite); }, {58, 46, 40}, -0.8);  // the face opening
        return;
    }
    if (ic.is("cap")) {
        lit_fill(c, [](Canvas& m) {
            m.ellipse(21, 24, 13, 14, kWhite);
            m.rect(6, 24, 31, 1, kClear);
        }, main, 1.0);
        // Clears every row from 25 down, leaving only the top half of the dome. The brim is then
        // drawn over rows 24..28.
        c.rect(0, 25, 42, 17, kClear);
        lit_fill(c, [](Canvas& m) { m.rect(7, 24, 28, 5, kWhite); }, art::shade(main, 0.8), 1.0);
        for (double a : {-0.55, 0.0, 0.55}) {  // seams
            for (int y = 11; y < 24; ++y) {
                // Each seam follows the dome's edge, scaled by sin(a). For a 0.55 at row 24 it
                // falls near x 27.8, which becomes column 27. Rows divisible by 3 are skipped, so
                // the seams are dashed.
                double x = 21 + std::sin(a) * 13 * std::sqrt(1 - std::pow((24 - y) / 14.0, 2));
                if ((y % 3) != 0) c.set(static_cast<int>(x), y, art::shade(main, 0.65));
            }
        }
        // Stitch dots every third column along the brim.
        for (int x = 9; x < 34; x += 3) c.set(x, 26, art::shade(main, 1.3));
        return;
    }
    if (ic.is("great")) {  // a closed, flat-topped helm
        lit_fill_x(c, [](Canvas& m) {
            m.rect(10, 10, 23, 26, kWhite);
            m.ellipse(21, 10, 11.5, 4, kWhite);
        }, main, 1.2);
        c.rect(11, 19, 21, 2, {40, 38, 42});  // eye slit
        c.rect(20, 21, 3, 14, art::shade(main, 1.2));  // the ridge down the face
        // Breathing holes at rows 25, 28 and 31 and columns 25 and 28: six dots in all.
        for (int y = 25; y < 33; y += 3)
            for (int x = 25; x < 31; x += 3) c.set(x, y, {40, 38, 42});  // breaths
        c.rect(10, 34, 23, 2, art::shade(main, 0.7));
        return;
    }
    // An open helmet: dome, rim, nasal.
    lit_fill(c, [](Canvas& m) {
        m.ellipse(21, 25, 13, 17, kWhite);
        // Clears the mask below row 25, so the dome is a half ellipse resting on the rim.
        m.rect(0, 25, 42, 17, kClear);
    }, main, 1.3);
    lit_fill(c, [](Canvas& m) {
        m.rect(7, 23, 29, 5, kWhite);
        m.polygon({{19, 24}, {23, 24}, {22.5, 34}, {19.5, 34}}, kWhite);
    }, art::shade(main, 0.9), 1.0);
    c.line(21, 9, 21, 22, art::mix(main, kWhite, 0.4));  // the crest ridge
    for (int x = 9; x < 35; x += 4) c.set(x, 25, art::shade(main, 0.6));  // rivets on the rim
    if (ic.look.says("runes")) {
        const Color rune = art::shade(art::mix(ic.look.part("runes", {90, 140, 255}), kWhite, 0.2), 1.2);
        // The rune dots fall at columns 11, 15, ..., 31, between the rim rivets at 9, 13, ..., 33.
        for (int x = 11; x < 34; x += 4) c.set(x, 25, rune);
        c.set(17, 16, rune);
        c.set(25, 16, rune);
        c.set(21, 13, rune);
    }
}

void paint_cloak(Canvas& c, const Icon& ic, art::Rng& r) {
    const Color main = ic.look.main({64, 156, 64});
    const bool fur = ic.look.says("fur");
    const bool mantle = ic.is("mantle");
    // A mantle hangs longer and spreads wider: its hem is at 39 with a spread of 16, against 36
    // and 14.
    const double bottom = mantle ? 39 : 36, spread = mantle ? 16 : 14;
    Canvas body = lit_fill_x(c, [&](Canvas& m) {
        m.polygon({{16, 8}, {26, 8}, {21 + spread, bottom}, {21 - spread, bottom}}, kWhite);
        m.ellipse(21, bottom, spread, 2.5, kWhite);
    }, main, 1.0);
    // Folds falling from the collar.
    over_mask(c, body, [&](int x, int y, Color now) {
        // t runs from 0 at the collar to 1 at the hem. The fold width widens from 5 to spread, so
        // the folds fan out. The min(1, t * 2) term fades the folds in over the upper half. At the
        // hem the shade ranges from 0.84 to 1.16.
        double t = (y - 8) / (bottom - 8);
        double s = (x + 0.5 - 21) / (5 + t * (spread - 5));
        double fold = std::sin(s * 7.5);
        return art::shade(now, 1.0 + 0.16 * fold * std::min(1.0, t * 2));
    });
    if (fur) {
        // Fur lightens about a quarter of the pixels, drawing from r in paint order. A fringe dot
        // is then set every other column, at row bottom+2 or bottom+3.
        over_mask(c, body, [&](int, int, Color now) { return r.chance(0.25) ? art::shade(now, 1.35) : now; });
        for (int x = static_cast<int>(21 - spread); x <= 21 + spread; x += 2)
            c.set(x, static_cast<int>(bottom + 2 + r.range(0, 1)), art::shade(main, 1.2));
    }
    if (ic.look.says("trim")) {
        const Color trim = ic.look.part("trim", kGold);
        c.thick_line(19, 9, 19, bottom + 2, 1.3, trim);
        c.thick_line(23, 9, 23, bottom + 2, 1.3, art::shade(trim, 0.8));
        // The trim's hem line runs one row below the hem's centre line, from just inside the left
        // edge.
        for (int x = static_cast<int>(22 - spread); x < 21 + spread; ++x) c.set(x, static_cast<int>(bottom + 1), trim);
    }
    // Collar and clasp.
    lit_fill(c, [](Canvas& m) { m.ellipse(21, 8, 8, 3.2, kWhite); }, art::shade(main, fur ? 1.3 : 1.15), 1.0);
    lit_fill(c, [](Canvas& m) { m.circle(21, 10.5, 1.8, kWhite); }, kGold, 1.0);
}

}  // namespace items
