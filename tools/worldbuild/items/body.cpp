// Torso armour (shirts, vests, mail, leather coats, plate) and leg
// armour (trousers, leggings of leather, mail or plate), seen from the
// front. Their frames also choose the armour drawn on the player, so each
// should read as the kind of armour it is.
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

// Sleeve cut for torso_shape; each value selects its own outline polygon.
enum class Sleeves { None, Short, Long };

// Fills the torso outline in white on the mask canvas m. All three outlines share the body from y
// 18 down to the bottom edge at y = hem, so only the shoulders and sleeves differ. None stays
// within x 10 to 32. Short reaches x 5 to 37 and down to y 20. Long reaches x 4 to 38 and down to
// y 30.
void torso_shape(Canvas& m, Sleeves s, double hem) {
    switch (s) {
        case Sleeves::None:
            m.polygon({{16, 6}, {26, 6}, {31, 8}, {32, 14}, {30, 18}, {30.5, hem}, {11.5, hem}, {12, 18}, {10, 14}, {11, 8}},
                      kWhite);
            break;
        case Sleeves::Short:
            m.polygon({{16, 6}, {26, 6}, {32, 8}, {37, 18}, {32, 20}, {30, 16}, {30.5, hem}, {11.5, hem}, {12, 16},
                       {10, 20}, {5, 18}, {10, 8}},
                      kWhite);
            break;
        case Sleeves::Long:
            m.polygon({{16, 6}, {26, 6}, {32, 8}, {38, 29}, {33.5, 30}, {30, 17}, {30.5, hem}, {11.5, hem}, {12, 17},
                       {8.5, 30}, {4, 29}, {10, 8}},
                      kWhite);
            break;
    }
}

void neck(Canvas& c, Color garment) {
    // Darkens an ellipse around the collar, then clears the 12 by 5 rectangle from (15, 0) so the
    // ellipse's upper half is cut away.
    c.ellipse(21, 6, 4.5, 3, art::shade(garment, 0.35));
    c.rect(15, 0, 12, 5, kClear);
}

// Overlapping rows of scales, each lit at its top.
void scales(Canvas& c, const Canvas& mask) {
    // Each scale is a 4 by 3 cell, and odd rows shift by 2 so the scales sit in brick order. The
    // bottom row and the side pixels of the middle row are darkened, and the two middle pixels of
    // the top row are lit. Example: y 4 is row 1 (off 2, ly 1); at x 1, lx is 3, so the pixel is
    // darkened.
    over_mask(c, mask, [](int x, int y, Color now) {
        int row = y / 3, off = (row % 2) * 2;
        int lx = (x + off) % 4, ly = y % 3;
        if (ly == 2 || (ly == 1 && (lx == 0 || lx == 3))) return art::shade(now, 0.62);
        return ly == 0 && (lx == 1 || lx == 2) ? art::shade(now, 1.2) : now;
    });
}

// Rivets lie on a staggered grid of pitch step, from y0 down to y 41 and x 8 to 35; every other
// row starts step / 2 further right. A rivet is a light pixel with a dark one below-right, and
// both must lie on non-black mask pixels. With step 4 and y0 11: y 11 gives 11 / 4 = 2, so the row
// starts at x 8; y 15 gives 3, so it starts at x 10.
void rivet_grid(Canvas& c, const Canvas& mask, Color metal, int step, int y0) {
    for (int y = y0; y < 42; y += step)
        for (int x = 8 + (y / step) % 2 * (step / 2); x < 36; x += step)
            if (!mask.at(x, y).is_black() && !mask.at(x + 1, y + 1).is_black()) {
                c.set(x, y, art::mix(metal, kWhite, 0.4));
                c.set(x + 1, y + 1, art::shade(metal, 0.6));
            }
}

}  // namespace

// The cut rules run in order, and later ones override earlier ones. A mail shirt keeps short
// sleeves because the shirt rule skips mail. A hauberk gets long sleeves and hem 39. A breastplate
// gets no sleeves and hem 32.
void paint_torso(Canvas& c, const Icon& ic, art::Rng& r) {
    const bool mail = ic.is("mail");
    const bool plate = ic.is("cuirass") || ic.is("breastplate") || ic.is("plate");
    const Color main = ic.look.main(mail || plate ? kSteel : kLeather);
    Sleeves sleeves = Sleeves::Short;
    double hem = 34;
    if (ic.is("vest") || ic.is("breastplate")) sleeves = Sleeves::None;
    if (ic.is("shirt") && !mail) sleeves = Sleeves::Long, hem = 35;
    if (ic.is("coat")) hem = 37;
    if (ic.is("hauberk")) sleeves = Sleeves::Long, hem = 39;
    if (ic.is("breastplate")) hem = 32;

    // The returned canvas is the torso mask, and every later pattern is confined to it. Metal uses
    // lit_fill_x, and plate is lit harder, at 1.4.
    Canvas body = (mail || plate ? lit_fill_x : lit_fill)(c, [&](Canvas& m) { torso_shape(m, sleeves, hem); }, main, plate ? 1.4 : 1.0);
    if (mail) {
        chain_mail(c, body);
        if (ic.look.says("rusty"))
            over_mask(c, body, [&](int, int, Color now) { return r.chance(0.3) ? art::mix(now, {120, 60, 30}, 0.5) : now; });
        if (ic.is("hauberk")) c.polygon({{20, 33}, {22, 33}, {23, 40}, {19, 40}}, kClear);  // the riding slit
        // A leather collar and belt.
        c.thick_line(12, 8, 30, 8, 2.2, art::shade(kLeather, 0.9));
    } else if (plate) {
        over_mask(c, body, [&](int x, int y, Color now) {
            // The test |x + 0.5 - 21| < 1 holds only for x 20 and 21, giving a two-pixel ridge
            // that stops 6 rows above the hem.
            if (std::abs(x + 0.5 - 21) < 1.0 && y < hem - 6) return art::mix(now, kWhite, 0.35);  // the ridge
            // Lames are every third row counted up from the hem, below hem - 7. With hem 32 these
            // are rows 26, 29 and 32.
            if (y > hem - 7 && (static_cast<int>(hem) - y) % 3 == 0) return art::shade(now, 0.62);  // lames
            return now;
        });
        // Only cuirass and plate get pauldrons; a breastplate does not. They are drawn after the
        // body pattern, so they cover it.
        if (ic.is("cuirass") || ic.is("plate")) {  // pauldrons
            lit_fill(c, [](Canvas& m) {
                m.ellipse(9, 12, 5.5, 6.5, kWhite);
                m.ellipse(33, 12, 5.5, 6.5, kWhite);
            }, main, 1.3);
            for (int x : {9, 33}) {
                c.line(x - 4, 14, x + 4, 14, art::shade(main, 0.65));
                c.line(x - 3, 16, x + 3, 16, art::shade(main, 0.65));
            }
        }
    } else if (ic.look.says("scales")) {
        scales(c, body);
    } else if (ic.is("banded")) {
        // From y 11 down, the torso is in 4-row bands: the first row of each band is lit and the
        // last is darkened. So y 11 is lit, y 14 is dark and y 15 is lit.
        over_mask(c, body, [&](int, int y, Color now) {
            if (y < 11) return now;
            return (y - 11) % 4 == 3 ? art::shade(now, 0.55) : (y - 11) % 4 == 0 ? art::shade(now, 1.2) : now;
        });
    } else if (ic.is("brigandine")) {
        rivet_grid(c, body, ic.look.part("rivets", kSteel), 4, 11);
    } else if (ic.look.says("studs")) {
        rivet_grid(c, body, ic.look.part("studs", kIron), 4, 12);
    }
    // Only non-metal vests, coats and shirts get the front seam, which runs from y 8 to hem - 1.
    if (!mail && !plate && (ic.is("vest") || ic.is("coat") || ic.is("shirt"))) {
        // The front opening, with laces on a shirt.
        const Color seam = art::shade(main, 0.55);
        c.line(21, 8, 21, static_cast<int>(hem) - 1, seam);
        if (ic.is("shirt")) {
            // For a shirt, the seam's top (x 21, y 7 to 15) is cleared and replaced by a dark
            // V-neck crossed by laces at y 9, 11 and 13.
            c.rect(21, 7, 1, 9, kClear);
            c.polygon({{19, 6}, {23, 6}, {21, 15}}, art::shade(main, 0.4));
            for (int y = 9; y < 14; y += 2) c.line(19, y, 23, y, art::shade(kLeather, 0.9));
        } else {
            // Otherwise buttons go at x 23 every 5 rows from y 12 while y < hem - 2; a coat (hem
            // 37) gets them at y 12, 17, 22, 27 and 32.
            for (int y = 12; y < hem - 2; y += 5) c.set(23, y, art::shade(main, 1.35));
        }
    }
    // Drawn last, so the collar cut clears anything painted over the neck.
    neck(c, main);
}

void paint_legs(Canvas& c, const Icon& ic, art::Rng& r) {
    // Mail and plate come from the kind or the colour text, and both can be true at once.
    const bool mail = ic.look.says("mail") || ic.is("mail");
    const bool plate = ic.is("plate") || ic.look.says("plates");
    const Color main = ic.look.main(mail || plate ? kSteel : kLeather);
    auto legs = [](Canvas& m) {
        // Two legs joined at the waist; the gap between them runs from y 17 down to 38 at x 20.5
        // to 21.5.
        m.polygon({{12, 8}, {30, 8}, {31, 21}, {30, 38}, {23, 38}, {21.5, 17}, {20.5, 17}, {19, 38}, {12, 38}, {11, 21}}, kWhite);
    };
    Canvas body = (plate ? lit_fill_x : lit_fill)(c, legs, main, plate ? 1.3 : 1.0);
    if (ic.look.says("torn")) {  // ragged hems and a hole
        for (int x = 12; x < 31; ++x) {
            // In each column from x 12 to 30, cut pixels are cleared upward from y 37, with cut
            // drawn from r.range(0, 3).
            int cut = r.range(0, 3);
            for (int k = 0; k < cut; ++k) c.set(x, 37 - k, kClear);
        }
        c.ellipse(15.5, 26, 1.6, 2.2, kClear);
        c.set(14, 26, art::shade(main, 0.6));
    }
    if (mail) chain_mail(c, body);
    if (plate) {
        over_mask(c, body, [&](int, int y, Color now) {
            // Plate bands are the rows divisible by 5 below y 10, skipping 21 to 28 where the knee
            // cops sit. That gives rows 15, 20, 30 and 35.
            return y > 10 && (y % 5 == 0) && (y < 21 || y > 28) ? art::shade(now, 0.62) : now;
        });
        for (double x : {15.5, 26.5}) lit_fill(c, [&](Canvas& m) { m.circle(x, 24.5, 3.4, kWhite); }, art::mix(main, kWhite, 0.2), 1.3);
    }
    // Plain leather only: a knee patch on each leg, and outer edges dotted every other row, light
    // on the left at x 13 and dark on the right at x 29.
    if (!mail && !plate && !ic.look.says("torn")) {  // stitched leather with knee patches
        for (double x : {15.5, 26.5})
            lit_fill(c, [&](Canvas& m) { m.ellipse(x, 25, 3, 3.6, kWhite); }, art::shade(main, 0.85), 1.0);
        for (int y = 10; y < 37; y += 2) {
            c.set(13, y, art::shade(main, 1.3));
            c.set(29, y, art::shade(main, 0.7));
        }
    }
    // The waistband.
    lit_fill(c, [](Canvas& m) { m.rect(12, 6, 19, 4, kWhite); }, plate || mail ? art::shade(kLeather, 0.9) : art::shade(main, 0.8), 1.0);
    if (!plate && !mail) {
        c.line(20, 9, 19, 13, art::shade(main, 0.5));
        c.line(22, 9, 23, 13, art::shade(main, 0.5));
    }
}

}  // namespace items
