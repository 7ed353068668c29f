// Blades (swords, daggers) and hafted weapons (clubs, maces, hammers,
// staves, axes, sickles), laid from the bottom-left (grip) to the
// top-right (point or head).
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

constexpr double kPi = 3.14159265358979;

// Guards use the blade metal darkened to 0.8 and mixed 30% toward gold.
Color guard_of(Color metal) { return art::mix(art::shade(metal, 0.8), kGold, 0.3); }

// Rune marks along the middle of a blade, every few pixels.
void runes_along(Canvas& c, const Axis& a, double u0, double u1, double vc, Color rune) {
    // One rune pixel is set every 3.5 px of u from u0 up to below u1, at offset vc across the
    // blade.
    for (double u = u0; u < u1; u += 3.5) {
        Point p = a.at(u, vc);
        c.set(static_cast<int>(p.x), static_cast<int>(p.y), art::shade(art::mix(rune, kWhite, 0.3), 1.2));
    }
}

// An axe blade on one side of the haft (side -1: upper-left, +1:
// lower-right), its edge an arc `reach` pixels from the haft.
void axe_head(Canvas& c, const Axis& a, double uc, double reach, double span, double side, Color metal) {
    // The polygon starts and ends 2.6 px either side of uc, 1 px off the haft, with 11 arc points
    // between.
    std::vector<Point> uv = {{uc + 2.6, side * 1.0}};
    // The arc's radius makes its ends, at ±55°, fall at uc ± span, with its centre at v =
    // side·(reach - r) and its middle at v = side·reach. For example, span 7.5 and reach 12 give r
    // ≈ 9.16, and the arc ends at v ≈ 8.1.
    const double r = span / std::sin(55 * kPi / 180);
    for (int k = 0; k <= 10; ++k) {
        double th = (55 - 11.0 * k) * kPi / 180;
        uv.push_back({uc + r * std::sin(th), side * (reach - r + r * std::cos(th))});
    }
    uv.push_back({uc - 2.6, side * 1.0});
    Canvas mask = lit_fill(c, [&](Canvas& m) { m.polygon(along(a, uv), kWhite); }, metal, 0.8);
    over_mask(c, mask, [&](int x, int y, Color now) {
        // For each pixel, the arc's v at that pixel's u is worked out, and pixels within 2.2 of it
        // are lightened as the cutting edge. abs(v) lets the same test serve both sides. The max
        // with 0 covers pixels beyond the arc's u range.
        double v = std::abs(a.v_of(x + 0.5, y + 0.5)), u = a.u_of(x + 0.5, y + 0.5) - uc;
        double edge = reach - r + std::sqrt(std::max(0.0, r * r - u * u));
        return edge - v < 2.2 ? art::mix(now, kWhite, 0.35) : now;
    });
}

// The shaft is a straight strip between u0 and u1, shaded across its width from -1 to +1.
void shaft(Canvas& c, const Axis& a, double u0, double u1, double half, Color wood) {
    paint_along(
        c, a, [&](double u, double v) { return u >= u0 && u <= u1 && std::abs(v) < half; },
        [&](double, double v) { return lit(wood, v / half); });
}

}  // namespace

void paint_blade(Canvas& c, const Icon& ic, art::Rng&) {
    const bool dagger = ic.is("dagger") || ic.is("knife");
    const bool thin = ic.is("thin");
    const bool curved = ic.is("curved");
    const bool bastard = ic.is("bastard");
    // Every blade is centred on (21, 21) at 45°, 29 px long for a dagger, 34 for a short sword and
    // 41 otherwise.
    const double len = dagger ? 29 : ic.is("short") ? 34 : 41;
    const double grip = bastard ? 10 : dagger ? 6 : 7.5;
    const double half = thin ? 1.25 : bastard ? 3.2 : 2.7;
    const double quillon = thin ? 3.6 : dagger ? 4.6 : 6.2;
    const Color metal = ic.look.main(kIron);
    const Color hilt = ic.look.part("grip", kLeather);
    const Color guard = guard_of(metal);
    const Axis a = centred(len);
    // g0 is where the guard starts and b0 where the blade starts. For example, a plain sword with
    // a grip of 7.5 gives g0 = 9.7 and b0 = 11.9.
    const double g0 = 2.2 + grip, b0 = g0 + 2.2, taper = dagger ? 7 : 8;
    // The centre line bends toward negative v, reaching -5.5 at the tip. With the power of 1.7
    // most of the bend lies near the tip. It is only evaluated for u at or beyond b0.
    auto centre = [&](double u) { return curved ? -5.5 * std::pow((u - b0) / (len - b0), 1.7) : 0.0; };
    // The half-width holds until the last `taper` px and then narrows linearly, keeping 0.2 at the
    // tip. For example, a sword 4 px from its tip is 2.7·0.5 + 0.2 = 1.55 wide.
    auto width = [&](double u) { return half * std::min(1.0, (len - u) / taper) + 0.2; };
    // The halo is drawn first, 1.6 px wider and 1.2 px past the tip, so the blade covers all of it
    // but its rim.
    if (ic.look.says("glowing")) {
        const Color halo = art::shade(ic.look.part("runes", {90, 140, 255}), 0.7);
        paint_along(
            c, a, [&](double u, double v) { return u > b0 && u < len + 1.2 && std::abs(v - centre(u)) < width(u) + 1.6; },
            [&](double, double) { return halo; });
    }
    paint_along(
        c, a, [&](double u, double v) { return u >= b0 && u <= len && std::abs(v - centre(u)) < width(u); },
        [&](double u, double v) {
            double t = (v - centre(u)) / width(u);
            // The fuller is the central 20% of the width, darkened to 0.78 everywhere but on thin
            // blades and in the taper.
            if (!thin && std::abs(t) < 0.2 && u < len - taper) return art::shade(metal, 0.78);  // fuller
            return shine(metal, t);
        });
    if (ic.look.says("runes")) runes_along(c, a, b0 + 2.5, len - taper, 0, ic.look.part("runes", {90, 140, 255}));
    // Guard, grip and pommel come after the blade, so they cover its base.
    paint_along(
        c, a, [&](double u, double v) { return u >= g0 && u < b0 && std::abs(v) < quillon; },
        [&](double, double v) { return shine(guard, v / quillon); });
    paint_along(
        c, a, [&](double u, double v) { return u >= 2 && u < g0 && std::abs(v) < 1.35; },
        [&](double u, double v) { return lit(static_cast<int>(u) % 2 ? hilt : art::shade(hilt, 0.75), v); });
    paint_along(
        c, a, [&](double u, double v) { return (u - 1.8) * (u - 1.8) + v * v < 4.0; },
        [&](double u, double v) { return shine(guard, (v - u + 1.8) / 2.5); });
}

// The first matching word picks the weapon: club, staff, mace, hammer, sickle, and otherwise an
// axe.
void paint_hafted(Canvas& c, const Icon& ic, art::Rng& r) {
    const Color main = ic.look.main(kIron);
    const Color wood = ic.look.part("wood", kWood);
    if (ic.is("club")) {
        const bool heavy = ic.is("heavy");
        const Axis a = centred(38);
        const double len = 38;
        // A club is drawn entirely in the main colour, not wood. Its half-width grows toward the
        // head, reaching 6.2 at u 38 for a heavy club and 5.0 for a light one.
        auto half = [&](double u) { return heavy ? 1.8 + 4.4 * std::pow(u / len, 1.4) : 1.6 + 3.4 * std::pow(u / len, 1.5); };
        // The round cap centred at end reaches the full length. For example, a heavy club gives
        // end = 31.8 and a cap radius of half(31.8).
        const double end = len - half(len);
        paint_along(
            c, a,
            [&](double u, double v) {
                if (u < 0) return false;
                if (u <= end) return std::abs(v) < half(u);
                double e = half(end);
                return (u - end) * (u - end) + v * v < e * e;
            },
            [&](double u, double v) { return lit(main, v / half(std::min(u, end))); });
        for (int k = 0; k < 5; ++k) {  // knots
            // Knots fall at random between u 8 and end - 2, near the middle of the width.
            Point p = a.at(r.real(8, end - 2), r.real(-1.5, 1.5));
            c.set(static_cast<int>(p.x), static_cast<int>(p.y), art::shade(main, 0.6));
        }
        if (ic.look.says("bands")) {
            const Color band = ic.look.part("bands", kIron);
            // Bands sit at 48%, 66% and 84% of the length; each is 2 px long and 0.6 px wider than
            // the club there.
            for (double f : {0.48, 0.66, 0.84}) {
                double u0 = f * len;
                paint_along(
                    c, a, [&](double u, double v) { return u >= u0 && u < u0 + 2 && std::abs(v) < half(u) + 0.6; },
                    [&](double u, double v) { return shine(band, v / (half(u) + 0.6)); });
            }
        }
        if (ic.look.says("grip") || heavy) {
            const Color wrap = art::shade(kLeather, 0.8);
            paint_along(
                c, a, [&](double u, double v) { return u >= 1 && u < 8 && std::abs(v) < half(u) + 0.3; },
                [&](double u, double v) { return lit(static_cast<int>(u) % 2 ? wrap : art::shade(wrap, 0.7), v); });
        }
        return;
    }
    if (ic.is("quarterstaff") || ic.is("staff")) {
        const Axis a = centred(46);
        paint_along(
            c, a,
            [&](double u, double v) {
                // Both ends are rounded by circles of radius about 1.7 (√2.9), centred 1.7 px in
                // from each end.
                if (u < 1.7) return (u - 1.7) * (u - 1.7) + v * v < 2.9;
                if (u > 44.3) return (u - 44.3) * (u - 44.3) + v * v < 2.9;
                return std::abs(v) < 1.7;
            },
            [&](double, double v) { return lit(main, v / 1.7); });
        const Color wrap = art::shade(kLeather, 0.8);
        paint_along(
            c, a, [&](double u, double v) { return u > 18 && u < 28 && std::abs(v) < 2.0; },
            [&](double u, double v) { return lit(static_cast<int>(u) % 2 ? wrap : art::shade(wrap, 0.7), v / 2); });
        // The iron caps cover u 2.5 to 4.5 and 41.5 to 43.5, just inside the rounded ends.
        for (double u0 : {2.5, 41.5})
            paint_along(
                c, a, [&](double u, double v) { return u > u0 && u < u0 + 2 && std::abs(v) < 2.0; },
                [&](double, double v) { return shine(kIron, v / 2); });
        return;
    }
    if (ic.is("mace")) {
        const double len = 38;
        const Axis a = centred(len, 45, 20, 22);
        shaft(c, a, 0, len - 6, 1.5, wood);
        paint_along(
            c, a, [&](double u, double v) { return u >= 0 && u < 6 && std::abs(v) < 1.9; },
            [&](double u, double v) { return lit(static_cast<int>(u) % 2 ? kLeather : art::shade(kLeather, 0.7), v); });
        if (ic.is("spiked")) {
            const Point hc = a.at(len - 5.5, 0);
            for (int k = 0; k < 8; ++k) {
                // The eight spikes sit at 22.5° + k·45°. Each is a triangle with its base 4 px out
                // and ±1.8 wide and its point 9.5 px out.
                double th = k * kPi / 4 + kPi / 8;
                double cx = std::cos(th), cy = std::sin(th);
                c.polygon({{hc.x + cx * 4 - cy * 1.8, hc.y + cy * 4 + cx * 1.8},
                           {hc.x + cx * 9.5, hc.y + cy * 9.5},
                           {hc.x + cx * 4 + cy * 1.8, hc.y + cy * 4 - cx * 1.8}},
                          shine(main, (cx + cy) * 0.7));
            }
            // The ball of radius 5.6 is drawn after the spikes and hides their bases, and a pale
            // pixel up and to the left gives it a highlight.
            lit_fill(c, [&](Canvas& m) { m.circle(hc.x, hc.y, 5.6, kWhite); }, main, 1.3);
            c.set(static_cast<int>(hc.x) - 2, static_cast<int>(hc.y) - 2, art::mix(main, kWhite, 0.7));
        } else {  // flanged
            // Flanges run from u 25 to 37, each a quad from v ±1.5 out to ±7. The upper-left one
            // is painted brighter (1.1) and the lower-right one darker (0.8).
            const double u0 = len - 13, u1 = len - 1;
            for (double side : {-1.0, 1.0})
                lit_fill(
                    c, [&](Canvas& m) { m.polygon(along(a, {{u0, side * 1.5}, {u0 + 3, side * 7}, {u1 - 2, side * 7}, {u1, side * 1.5}}), kWhite); },
                    art::shade(main, side < 0 ? 1.1 : 0.8), 0.6);
            paint_along(
                c, a, [&](double u, double v) { return u >= u0 - 1 && u <= u1 + 1.5 && std::abs(v) < 2.2; },
                [&](double, double v) { return shine(main, v / 2.2); });
            for (double side : {-1.0, 1.0}) {  // the flanges seen edge-on
                // The lines at v ±4.2 are drawn over both the flanges and the core.
                Point p0 = a.at(u0 + 3, side * 4.2), p1 = a.at(u1 - 2, side * 4.2);
                c.line(static_cast<int>(p0.x), static_cast<int>(p0.y), static_cast<int>(p1.x), static_cast<int>(p1.y),
                       art::shade(main, side < 0 ? 1.35 : 0.6));
            }
        }
        return;
    }
    if (ic.is("hammer")) {
        const double len = 38;
        const Axis a = centred(len, 45, 22, 21);
        shaft(c, a, 0, len - 2, 1.5, wood);
        paint_along(
            c, a, [&](double u, double v) { return u >= 0 && u < 8 && std::abs(v) < 1.9; },
            [&](double u, double v) { return lit(static_cast<int>(u) % 2 ? kLeather : art::shade(kLeather, 0.7), v); });
        // A heavy block across the haft, its two faces catching the light.
        const double u0 = len - 8, u1 = len - 0.5, reach = 8;
        Canvas head = lit_fill(c, [&](Canvas& m) {
            m.polygon(along(a, {{u0, -reach}, {u1, -reach}, {u1, reach}, {u0, reach}}), kWhite);
        }, main, 1.2);
        over_mask(c, head, [&](int x, int y, Color now) {
            double v = a.v_of(x + 0.5, y + 0.5), u = a.u_of(x + 0.5, y + 0.5);
            // The tests go in order, so the two outer strips of 1.6 px win over the collar, and
            // the collar wins over the lightened end face (the last 1.2 px of u).
            if (v < -reach + 1.6) return art::mix(main, kWhite, 0.45);
            if (v > reach - 1.6) return art::shade(main, 0.75);
            if (std::abs(v) < 2.2) return art::shade(now, 0.82);  // the collar round the haft
            return u > u1 - 1.2 ? art::shade(now, 1.15) : now;
        });
        if (ic.look.says("runes")) {
            const Color rune = ic.look.part("runes", kGold);
            // There are two rune marks mid-head, one on each face, each 2 px wide.
            for (double v : {-5.0, 4.5}) {
                Point p = a.at((u0 + u1) / 2, v);
                c.set(static_cast<int>(p.x), static_cast<int>(p.y), rune);
                c.set(static_cast<int>(p.x) + 1, static_cast<int>(p.y), art::shade(rune, 0.8));
            }
        }
        return;
    }
    if (ic.is("sickle")) {
        const Axis handle({8, 37}, {18, 27});
        // The handle runs up-right from (8, 37), about 14.1 px, and is drawn 1 px past its end to
        // meet the blade.
        shaft(c, handle, 0, handle.length + 1, 2.0, wood);
        const Color edge = art::mix(main, kWhite, 0.35);
        c.paint(
            [](double x, double y) {
                // The blade is the crescent inside the circle of radius 12.5 about (23, 17) but
                // outside the circle of radius 11.3 about (26.5, 21.5).
                bool in1 = std::hypot(x - 23, y - 17) < 12.5, in2 = std::hypot(x - 26.5, y - 21.5) < 11.3;
                return in1 && !in2;
            },
            [&](int x, int y) {
                double d = std::hypot(x + 0.5 - 23, y + 0.5 - 17);
                // Pixels more than 11.2 from the outer centre get the pale edge; the rest shine
                // diagonally across the canvas.
                return d > 11.2 ? edge : shine(main, (x + y - 34) / 18.0);
            });
        return;
    }
    // Axes.
    const bool hand = ic.is("hand");
    const double len = hand ? 33 : 40;
    // A hand axe is 33 px long, centred on (20, 22); other axes are 40 px long, centred on (21,
    // 21). The head always sits 6.5 px from the top end.
    const Axis a = centred(len, 45, hand ? 20 : 21, hand ? 22 : 21);
    shaft(c, a, 0, len, 1.6, wood);
    paint_along(
        c, a, [&](double u, double v) { return u >= 0 && u < 6 && std::abs(v) < 1.9; },
        [&](double u, double v) { return lit(static_cast<int>(u) % 2 ? kLeather : art::shade(kLeather, 0.7), v); });
    const double uc = len - 6.5;
    if (ic.is("double")) {
        // A double axe gets equal blades on both sides, the lower-right one darkened to 0.9. A
        // single axe gets only the upper-left blade, smaller for a hand axe.
        axe_head(c, a, uc, 10.5, 6.5, -1, main);
        axe_head(c, a, uc, 10.5, 6.5, 1, art::shade(main, 0.9));
    } else {
        axe_head(c, a, uc, hand ? 9 : 12, hand ? 5.2 : 7.5, -1, main);
    }
    // The socket band is painted after the heads, so it covers the joins of the blades to the
    // haft.
    paint_along(
        c, a, [&](double u, double v) { return u > uc - 3 && u < uc + 3 && std::abs(v) < 2.2; },
        [&](double, double v) { return shine(art::shade(main, 0.85), v / 2.2); });
    if (ic.look.says("runes")) {
        const Color rune = art::shade(art::mix(ic.look.part("runes", {90, 140, 255}), kWhite, 0.2), 1.2);
        for (double v : {-4.5, -7.5}) {
            // The two rune marks sit on the upper-left blade at v -4.5 and -7.5, offset ±1.5 in u.
            // Each is two pixels tall.
            Point p = a.at(uc + (v < -6 ? 1.5 : -1.5), v);
            c.set(static_cast<int>(p.x), static_cast<int>(p.y), rune);
            c.set(static_cast<int>(p.x), static_cast<int>(p.y) + 1, rune);
        }
    }
}

}  // namespace items
