// Belts, gloves (gloves, fingerless gloves, bracers, gauntlets) and boots
// (boots, sandals, plate boots).
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

// A right hand seen from the back, fingers up; `tip` is where the cloth
// stops on the fingers (fingerless gloves show skin above it).
void hand(Canvas& c, Color main, bool metal, double cut) {
    // Draws the silhouette in white on a mask: a palm block capped by an ellipse, four
    // round-tipped finger bars, and a thumb slanting up and to the left.
    auto shape = [](Canvas& m) {
        m.rect(12, 16, 17, 15, kWhite);
        m.ellipse(20.5, 17, 8.5, 4, kWhite);
        // Finger centres sit 4 pixels apart; the tops make the second finger the longest and the
        // fourth the shortest.
        const double xs[4] = {14.2, 18.2, 22.2, 26.2}, tops[4] = {8, 5, 6, 9};
        for (int k = 0; k < 4; ++k) {
            m.rect(static_cast<int>(xs[k] - 1.8), static_cast<int>(tops[k] + 2), 4, 14, kWhite);
            m.circle(xs[k] + 0.2, tops[k] + 2, 1.9, kWhite);
        }
        m.thick_line(13, 27, 7, 18, 4.4, kWhite);
    };
    // Metal uses lit_fill_x at strength 1.2 and anything else uses lit_fill at 1.0; the mask it
    // returns bounds the per-pixel pass below.
    Canvas mask = (metal ? lit_fill_x : lit_fill)(c, shape, main, metal ? 1.2 : 1.0);
    over_mask(c, mask, [&](int x, int y, Color now) {
        // With cut 0 no row qualifies, so a full glove keeps its colour. With cut 13, rows above
        // 13 become skin, lit from -0.8 at x 12 to 0.9 at x 29. This test runs first, so skin wins
        // over the plates.
        if (y < cut && !(x < 12 && y > 14)) return lit(kSkin, (x - 20) / 10.0);
        // On metal, finger rows 6, 9, 12 and 15 darken into plates.
        if (metal && y < 17 && y % 3 == 0) return art::shade(now, 0.6);  // finger plates
        return now;
    });
    // Lines between the fingers.
    for (double x : {16.2, 20.2, 24.2}) c.line(static_cast<int>(x), std::max(static_cast<int>(cut), 9), static_cast<int>(x), 17, art::shade(main, 0.55));
}

}  // namespace

void paint_belt(Canvas& c, const Icon& ic, art::Rng&) {
    const bool wide = ic.is("wide");
    const Color main = ic.look.main(kLeather);
    const Color buckle = ic.look.part("buckle", kIron);
    // A buckled belt seen from above and in front: an elliptical band, the
    // inside of its far half in shade.
    const double h = wide ? 8 : 5, cx = 21, cy = 19 - h / 2, rx = 17, ry = 9;
    // These give the upper and lower arcs of the ellipse at column x; max(0, …) keeps the root
    // real beyond the ends. For the narrow belt cy is 16.5, so far_y(21) is 7.5 and near_y(21) is
    // 25.5.
    auto far_y = [&](double x) { return cy - ry * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / rx, 2))); };
    auto near_y = [&](double x) { return cy + ry * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / rx, 2))); };
    c.paint([&](double x, double y) { return std::abs(x - cx) < rx && y >= far_y(x) && y < far_y(x) + h; },
            [&](int x, int) { return art::shade(main, 0.55 + 0.1 * (x - cx) / rx); });
    // Besides the strip under the lower arc, 1.5-pixel pieces at both ends close the gap to the
    // back half painted above.
    Canvas band = lit_fill_x(c, [&](Canvas& m) {
        m.paint([&](double x, double y) { return std::abs(x - cx) < rx && y >= near_y(x) && y < near_y(x) + h; },
                [](int, int) { return kWhite; });
        m.paint([&](double x, double y) { return std::abs(x - cx) >= rx - 1.5 && std::abs(x - cx) < rx && y >= cy && y < cy + h; },
                [](int, int) { return kWhite; });
    }, main, 1.0);
    over_mask(c, band, [&](int x, int y, Color now) {
        // d is the pixel centre's depth below the front strip's top edge in that column; the
        // pixels within one of either edge are darkened.
        double top = near_y(x + 0.5), d = y + 0.5 - top;
        return d < 1 || d > h - 1 ? art::shade(now, 0.72) : now;  // the stitched edges
    });
    if (ic.look.says("studs")) {
        const Color stud = ic.look.part("studs", kIron);
        for (int x = 7; x < 36; x += 3) {
            if (std::abs(x - cx) < 6) continue;
            int y = static_cast<int>(near_y(x + 0.5) + h / 2);
            c.set(x, y, art::mix(stud, kWhite, 0.4));
            c.set(x + 1, y, art::shade(stud, 0.6));
        }
    }
    // The buckle at the front, its frame and tongue, and the strap's end.
    const double by = near_y(cx) - 1.5, bh = h + 3, bw = wide ? 11 : 8;
    // The strap end is drawn before the frame, so the frame hides where the strap leaves it.
    c.thick_line(cx + 3, near_y(cx) + h / 2, cx + 9, near_y(cx + 9) + h / 2 + 1, h - 1, art::shade(main, 0.9));
    lit_fill(c, [&](Canvas& m) {
        m.rect(static_cast<int>(cx - bw / 2), static_cast<int>(by), static_cast<int>(bw), static_cast<int>(bh), kWhite);
        // Painting kClear inside the outer rectangle punches the opening and leaves a 2-pixel
        // frame; the narrow belt's 8 by 8 frame keeps a 4 by 4 hole.
        m.rect(static_cast<int>(cx - bw / 2) + 2, static_cast<int>(by) + 2, static_cast<int>(bw) - 4, static_cast<int>(bh) - 4, kClear);
    }, buckle, 1.4);
    c.thick_line(cx - bw / 2 + 1, by + bh / 2, cx + bw / 2 - 1, by + bh / 2, 1.1, art::mix(buckle, kWhite, 0.3));
}

void paint_gloves(Canvas& c, const Icon& ic, art::Rng&) {
    const bool metal = ic.is("gauntlets") || ic.is("gauntlet");
    const Color main = ic.look.main(metal ? kSteel : kLeather);
    // Bracers replace the hand entirely with two tapering plates, the left one raised 2 pixels and
    // darker, and then the function returns early.
    if (ic.is("bracers") || ic.is("bracer")) {
        for (int k = 0; k < 2; ++k) {
            const double x = 13 + k * 15, lift = k ? 0 : 2;
            lit_fill_x(c, [&](Canvas& m) {
                m.polygon({{x - 6, 7 - lift}, {x + 6, 7 - lift}, {x + 4.5, 35 - lift}, {x - 4.5, 35 - lift}}, kWhite);
            }, k ? main : art::shade(main, 0.9), 1.3);
            // Each strap is a 12 by 2 leather band with a 3 by 4 buckle over its middle.
            for (double y : {12.0, 27.0}) {  // the straps
                c.rect(static_cast<int>(x - 6), static_cast<int>(y - lift), 12, 2, art::shade(kLeather, 0.7));
                c.rect(static_cast<int>(x - 1), static_cast<int>(y - lift - 1), 3, 4, art::mix(main, kWhite, 0.2));
            }
        }
        return;
    }
    // Only fingerless gloves pass a cut, so skin shows on the fingers above row 13.
    hand(c, main, metal, ic.is("fingerless") ? 13 : 0);
    // The cuff.
    const Color cuff = metal ? art::shade(main, 0.95) : art::shade(main, 0.8);
    lit_fill_x(c, [&](Canvas& m) {
        // Metal cuffs flare out to x 7 and x 34 at row 39; others stay nearly straight.
        if (metal) m.polygon({{11, 29}, {30, 29}, {34, 39}, {7, 39}}, kWhite);
        else m.polygon({{11, 29}, {30, 29}, {31, 37}, {10, 37}}, kWhite);
    }, cuff, 1.2);
    if (metal) c.line(11, 32, 30, 32, art::shade(main, 0.6));
    else c.line(11, 31, 30, 31, art::shade(main, 1.3));
}

void paint_boots(Canvas& c, const Icon& ic, art::Rng&) {
    const bool metal = ic.is("plate");
    const Color main = ic.look.main(metal ? kSteel : kLeather);
    // Sandals skip the boot shape: two soles seen from above, the right one 12 pixels over and 2
    // down, and then a return.
    if (ic.is("sandals") || ic.is("sandal")) {
        // A pair of soles seen from above, straps across them.
        const Color sole = art::shade(main, 0.75);
        for (int k = 0; k < 2; ++k) {
            const double x = k ? 27 : 15, y = k ? 22 : 20;
            lit_fill(c, [&](Canvas& m) {
                m.ellipse(x, y - 7, 5.5, 8, kWhite);
                m.ellipse(x - 0.5, y + 8, 4.5, 7, kWhite);
                m.rect(static_cast<int>(x - 4.5), static_cast<int>(y - 6), 9, 14, kWhite);
            }, sole, 1.0);
            // Three cross straps are drawn, then a lengthwise strap over them, and a dark knot
            // where it meets the middle one.
            for (double sy : {y - 10.0, y - 3.0, y + 5.0}) lit_fill_x(c, [&](Canvas& m) { m.rect(static_cast<int>(x - 6), static_cast<int>(sy), 12, 2, kWhite); }, main, 1.0);
            c.thick_line(x, y - 10, x, y + 5, 1.4, main);
            c.set(static_cast<int>(x), static_cast<int>(y - 3), art::shade(main, 0.6));
        }
        return;
    }
    // Each boot is a shaft plus a foot polygon, both offset by (dx, dy); metal gets a pointed toe
    // reaching x 35 and leather a blunt one reaching x 33.
    auto boot = [&](double dx, double dy, Color col) {
        Canvas mask = lit_fill(c, [&](Canvas& m) {
            m.rect(static_cast<int>(11 + dx), static_cast<int>(6 + dy), 11, 26, kWhite);
            if (metal) m.polygon({{11 + dx, 26 + dy}, {22 + dx, 26 + dy}, {30 + dx, 30 + dy}, {35 + dx, 35 + dy}, {11 + dx, 35 + dy}}, kWhite);
            else m.polygon({{11 + dx, 26 + dy}, {22 + dx, 26 + dy}, {30 + dx, 29 + dy}, {33 + dx, 33 + dy}, {33 + dx, 35 + dy}, {11 + dx, 35 + dy}}, kWhite);
        }, col, 1.0);
        if (metal) {
            over_mask(c, mask, [&](int x, int y, Color now) {
                // The stripes are keyed to the boot's own offset: every 4th column over the foot
                // and every 6th row on the shaft.
                if (x > 21 + dx && (x - static_cast<int>(dx)) % 4 == 0) return art::shade(now, 0.6);  // lames over the foot
                if (x <= 21 + dx && (y - static_cast<int>(dy)) % 6 == 0) return art::shade(now, 0.62);
                return now;
            });
        } else {
            // Leather gets a lighter turned-down top, one pixel wider on each side than the shaft.
            lit_fill(c, [&](Canvas& m) { m.rect(static_cast<int>(10 + dx), static_cast<int>(6 + dy), 13, 5, kWhite); }, art::shade(col, 1.15), 1.0);
        }
        c.rect(static_cast<int>(11 + dx), static_cast<int>(35 + dy), metal ? 24 : 22, 2, art::shade(col, metal ? 0.6 : 0.4));
        c.rect(static_cast<int>(11 + dx), static_cast<int>(35 + dy), 5, 3, art::shade(col, metal ? 0.6 : 0.4));  // heel
    };
    // The back boot is drawn first, 5 right, 3 up and darker, so the front boot overdraws it.
    boot(5, -3, art::shade(main, 0.8));
    boot(0, 0, main);
}

}  // namespace items
