// Potions and everything else made of glass or clay that holds a liquid:
// flasks, vials, bottles, jars, the crucible. The liquid takes the colour
// the text names; clear potions shimmer.
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

constexpr Color kCork{170, 124, 80};

// Fills a glass shape drawn by `draw`: the liquid below `level`, the empty
// glass above it, a highlight down its left side.
void glass_body(Canvas& c, const std::function<void(Canvas&)>& draw, Color glass, Color liquid, double level,
                bool has_liquid) {
    // The mask comes back from the shaded fill, and the liquid pass and the highlight pass below
    // both reuse it.
    Canvas mask = lit_fill_x(c, draw, glass, 0.8);
    over_mask(c, mask, [&](int x, int y, Color now) {
        // A row is liquid once its centre is at or below level. Liquid shading is centred on x 21
        // and reaches full strength 9 px to either side.
        if (has_liquid && y + 0.5 >= level) {
            Color l = lit(liquid, (x - 21) / 9.0);
            // Rows within 1 px of the level are mixed 30% toward white, which draws the liquid's
            // surface line. A level beyond the canvas, such as 99, leaves only glass.
            return std::abs(y + 0.5 - level) < 1 ? art::mix(l, kWhite, 0.3) : l;
        }
        return art::mix(now, art::shade(glass, 0.75), 0.3);
    });
    // The highlight: the leftmost glass pixels of each row, one step in.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (!mask.at(x, y).is_black()) {
                // The pixel one step in is lightened only where the row has at least 3 mask
                // pixels. Rows with y % 7 == 3 are skipped, which breaks the streak. The break
                // stops at the first mask pixel of the row either way.
                if (!mask.at(x + 1, y).is_black() && !mask.at(x + 2, y).is_black() && y % 7 != 3)
                    c.set(x + 1, y, art::mix(c.at(x + 1, y), kWhite, 0.55));
                break;
            }
}

void cork(Canvas& c, int x, int y, int w, int h, Color col = kCork) {
    lit_fill_x(c, [&](Canvas& m) { m.rect(x, y, w, h, kWhite); }, col, 1.0);
}

void sparkles(Canvas& c, art::Rng& r, const Canvas& within, int count, Color col) {
    // There are at most count * 10 random tries. A hit needs the pixel and both its side
    // neighbours inside `within`, so fewer sparkles can land, and count ≤ 0 draws nothing.
    for (int k = 0; k < count * 10 && count > 0; ++k) {
        int x = r.range(0, 41), y = r.range(0, 41);
        if (within.at(x, y).is_black() || within.at(x - 1, y).is_black() || within.at(x + 1, y).is_black()) continue;
        c.set(x, y, col);
        if (--count == 0) break;
    }
}

}  // namespace

void paint_vessel(Canvas& c, const Icon& ic, art::Rng& r) {
    const Look& look = ic.look;
    // The glass and the liquid: "brown glass, amber drink", "bright green
    // liquid", or just "light red" for a potion.
    Color liquid = look.part("liquid", look.part("drink", look.part("oil", look.main({192, 40, 36}))));
    // For potions and vials the main colour outranks drink and oil, and the value found above is
    // its default.
    if (ic.is("potion") || ic.is("vial")) liquid = look.part("liquid", look.main(liquid));
    // A named liquid colour overrides "clear".
    const bool clear = look.says("clear") && !look.says("liquid");
    // The crucible counts as empty, so no liquid is drawn in it.
    const bool empty = ic.is("empty") || ic.is("crucible");

    if (ic.is("bottle")) {
        const bool wine = ic.is("wine");
        const Color glass = look.part("glass", wine ? Color{40, 90, 50} : Color{120, 70, 30});
        auto bottle = [&](Canvas& m) {
            m.rect(14, 19, 15, 19, kWhite);
            m.ellipse(21.5, 19, 7.5, 5, kWhite);
            m.rect(19, 6, 5, 12, kWhite);
        };
        // Bottles are solid glass with no liquid pass. A column of highlight at x 16 runs wherever
        // x 15 is inside the bottle.
        Canvas mask = lit_fill_x(c, bottle, glass, 1.2);
        for (int y = 14; y < 38; ++y)
            if (!mask.at(15, y).is_black()) c.set(16, y, art::mix(c.at(16, y), kWhite, 0.35));
        if (wine) {
            // Wine bottles get a wax seal and no label; other bottles get a cork and a label with
            // two text lines.
            lit_fill_x(c, [](Canvas& m) { m.rect(18, 4, 7, 8, kWhite); }, look.part("wax", {168, 34, 34}), 1.0);
        } else {
            cork(c, 19, 4, 5, 4);
            lit_fill_x(c, [](Canvas& m) { m.rect(14, 24, 15, 8, kWhite); }, {226, 214, 170}, 0.8);  // the label
            c.line(17, 27, 26, 27, {150, 60, 40});
            c.line(18, 29, 25, 29, {120, 100, 80});
        }
        return;
    }
    if (ic.is("jar")) {
        const bool clay = look.says("clay");
        // "clay" is checked before "glow", so a clay jar never glows.
        const bool ecto = look.says("glow") || look.says("ectoplasm") || ic.is("ectoplasm");
        auto jar = [](Canvas& m) {
            m.ellipse(21, 26, 11, 11, kWhite);
            m.rect(14, 12, 15, 6, kWhite);
        };
        if (clay) {
            const Color pot = look.part("clay", {172, 112, 80});
            lit_fill_x(c, [](Canvas& m) {
                m.ellipse(21, 27, 10, 10, kWhite);
                m.rect(16, 12, 11, 8, kWhite);
                m.ellipse(21, 12, 7, 2.5, kWhite);
            }, pot, 1.0);
            c.ellipse(21, 12, 4.5, 1.4, look.part("oil", {50, 34, 20}));  // the oil in the mouth
            c.line(12, 26, 30, 26, art::shade(pot, 0.75));
            return;
        }
        if (ecto) {
            const Color glow = look.main({160, 240, 160});
            // The glow fills the jar from row 17 down.
            glass_body(c, jar, kGlass, glow, 17, true);
            Canvas inner(42, 42);
            inner.ellipse(21, 27, 8, 8, kWhite);
            over_mask(c, inner, [&](int x, int y, Color now) {
                // d is the distance from (21, 27) over the inner radius 8, so the white mix falls
                // from 50% at the centre to 0 at the edge. The inner mask keeps d below 1.
                double d = std::hypot(x + 0.5 - 21, y + 0.5 - 27) / 8;
                return art::mix(now, kWhite, 0.5 * (1 - d));
            });
            for (int k = 0; k < 3; ++k) c.line(17 + k * 4, 9, 18 + k * 4, 5, art::mix(glow, kWhite, 0.3));  // wisps
            cork(c, 15, 9, 13, 4, art::shade(kCork, 0.8));
            return;
        }
        // A stoppered jar with a label.
        glass_body(c, jar, kGlass, liquid, 18, true);
        cork(c, 16, 7, 11, 6);
        // A label is drawn only when the text says "label"; its colour also darkens the line
        // across it.
        if (look.says("label")) {
            lit_fill(c, [](Canvas& m) { m.rect(14, 23, 15, 8, kWhite); }, look.part("label", {232, 204, 64}), 0.5);
            c.line(16, 26, 26, 26, art::shade(look.part("label", {232, 204, 64}), 0.5));
        }
        return;
    }
    if (ic.is("vial")) {
        auto vial = [](Canvas& m) {
            m.rect(17, 10, 9, 24, kWhite);
            m.ellipse(21.5, 34, 4.5, 3.5, kWhite);
            m.rect(16, 9, 11, 2, kWhite);
        };
        glass_body(c, vial, kGlass, liquid, 18, true);
        cork(c, 18, 5, 7, 5);
        return;
    }
    if (ic.is("crucible")) {
        auto bowl = [](Canvas& m) {
            m.ellipse(21, 22, 14, 13, kWhite);
            // Clearing rows 0 to 20 cuts off the top of the ellipse, leaving a bowl, and the flat
            // ellipse drawn next puts the rim back.
            m.rect(0, 0, 42, 21, kClear);
            m.ellipse(21, 21, 14, 4, kWhite);
            m.polygon({{5, 18}, {9, 20}, {7, 22}}, kWhite);  // the pouring lip
        };
        // A level of 99 and has_liquid false leave the crucible as tinted glass only.
        glass_body(c, bowl, look.main(kGlass), liquid, 99, false);
        c.ellipse(21, 21, 12, 2.8, art::shade(kGlass, 0.55));  // looking into the bowl
        c.ellipse(21, 20.5, 12, 2.2, art::shade(kGlass, 0.75));
        return;
    }
    // "oil" flasks always use plain glass, a pale cork and a rag wick; small flasks take their
    // glass colour from the text.
    if (ic.is("oil") || (ic.is("small") && ic.is("flask"))) {
        // A flat-sided flask: a rounded body and a short neck.
        const Color glass = ic.is("oil") ? kGlass : look.part("glass", kGlass);
        auto flask = [](Canvas& m) {
            m.ellipse(21, 27, 11, 10, kWhite);
            m.rect(10, 24, 23, 7, kWhite);
            m.rect(18, 11, 7, 9, kWhite);
        };
        glass_body(c, flask, glass, liquid, ic.is("oil") ? 21 : 23, true);
        cork(c, 17, 6, 9, 6, ic.is("oil") ? Color{200, 190, 160} : kCork);
        if (ic.is("oil")) c.thick_line(20, 7, 17, 3, 1.6, {210, 200, 170});  // the rag wick
        return;
    }
    // A round potion flask (or an empty one).
    auto potion = [](Canvas& m) {
        m.circle(21, 27, 10.5, kWhite);
        m.rect(18, 9, 7, 11, kWhite);
        m.rect(17, 8, 9, 2, kWhite);
    };
    // Only an empty flask shows the look's colour in its glass; a full one shows it in the liquid.
    const Color glass = empty ? look.main(kGlass) : kGlass;
    const Color fill = clear ? art::mix(kGlass, kWhite, 0.35) : liquid;
    glass_body(c, potion, glass, fill, empty ? 99 : 21, !empty);
    if (!empty) cork(c, 18, 4, 7, 5);
    // The body mask (radius 9) sits inside the flask's radius of 10.5, so sparkles and stony marks
    // stay off the glass rim.
    Canvas body(42, 42);
    body.circle(21, 27, 9, kWhite);
    if (look.says("shimmer") || look.says("shining") || look.says("golden")) {
        const Color spark = look.part("shimmer", kWhite);
        // A shimmer gets 9 sparkles if "bright", 3 if "faint" and 6 otherwise.
        const int n = look.says("bright") ? 9 : look.says("faint") ? 3 : 6;
        sparkles(c, r, body, n, art::mix(spark, kWhite, 0.4));
        if (!look.says("faint")) twinkle(c, 25, 26, kWhite, 1);
    }
    // Each pixel below row 21 has a 25% chance of being darkened, and every pixel of the mask
    // calls the random generator.
    if (look.says("stony"))
        over_mask(c, body, [&](int, int y, Color now) { return y > 21 && r.chance(0.25) ? art::shade(now, 0.7) : now; });
}

}  // namespace items
