// Herbs and reagents: resin, roots, thread, mushrooms, berries, amber,
// powders, charcoal, webs, ashes, ingots.
#include <cmath>
#include "art/props.h"
#include "items/painters.h"

namespace items {

namespace {

// Used by lump, the root's leaves and the web's spokes and rings.
constexpr double kPi = 3.14159265358979;
constexpr Color kLeaf{70, 150, 60};

// An irregular rounded lump around (cx, cy).
std::vector<Point> lump(art::Rng& r, double cx, double cy, double rx, double ry, int corners) {
    std::vector<Point> out;
    for (int k = 0; k < corners; ++k) {
        double a = k * 2 * kPi / corners, d = r.real(0.78, 1.0);
        out.push_back({cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d});
    }
    return out;
}

// Translucent: brighter toward a glowing core.
void translucent(Canvas& c, const Canvas& mask, double cx, double cy, double radius, Color col) {
    over_mask(c, mask, [&](int x, int y, Color now) {
        // d is the distance from the core as a fraction of radius; the mix weight 0.6 * (1 - d) is
        // 0.6 at the core, 0.3 at d = 0.5, and clamped to 0 from the radius outward.
        double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
        return art::mix(now, art::mix(col, kWhite, 0.45), std::max(0.0, 0.6 * (1 - d)));
    });
}

}  // namespace

void paint_reagent(Canvas& c, const Icon& ic, art::Rng& r) {
    const Look& look = ic.look;
    const Color main = look.main({150, 120, 80});
    if (ic.is("resin") || ic.is("amber")) {
        // Amber that is also "stone" is a rounder 12 x 11 lump of 9 corners with no drip;
        // otherwise it is 14 x 10 with 11 corners and a drip.
        const bool stone = ic.is("stone");
        auto shape = lump(r, 21, 22, stone ? 12 : 14, stone ? 11 : 10, stone ? 9 : 11);
        Canvas m = lit_fill(c, [&](Canvas& mm) {
            mm.polygon(shape, kWhite);
            if (!stone) mm.ellipse(26, 32, 2.2, 4, kWhite);  // a drip
        }, main, 1.1);
        // The glowing core is upper left, at (18, 20) with radius 9, and sits under the twinkle.
        translucent(c, m, 18, 20, 9, main);
        twinkle(c, 16, 18, art::mix(main, kWhite, 0.8), 1);
        if (stone) c.ellipse(23.5, 25, 1.5, 1, art::shade(main, 0.45));  // something caught inside
        return;
    }
    if (ic.is("mandrake") || ic.is("root")) {
        // A forked root like a little body, leaves on its head.
        const Color root = main;
        for (int k = 0; k < 5; ++k) {
            // Five leaves fan around straight up (-pi/2) in steps of 0.38 radians, from shade 0.85
            // to 1.17.
            double a = -kPi / 2 + (k - 2) * 0.38;
            c.thick_line(21, 13, 21 + std::cos(a) * 9, 13 + std::sin(a) * 9, 3.2, art::shade(kLeaf, 0.85 + 0.08 * k));
        }
        lit_fill(c, [](Canvas& m) {
            m.ellipse(21, 20, 5.5, 8, kWhite);
            m.thick_line(19, 25, 15, 37, 3.2, kWhite);
            m.thick_line(23, 25, 27, 36, 3.2, kWhite);
            m.thick_line(17, 19, 11, 26, 2.4, kWhite);
            m.thick_line(25, 19, 31, 25, 2.4, kWhite);
        }, root, 1.0);
        // y goes 15, 19, 23, 27, 31, 35, and x = 20 + y % 3 gives 20, 21, 22, 20, 21, 22, a
        // zig-zag down the body.
        for (int y = 15; y < 36; y += 4) c.set(20 + (y % 3), y, art::shade(root, 0.65));  // root hairs and wrinkles
        return;
    }
    if (ic.is("spool") || ic.is("thread")) {
        const Color thread = look.main(kWhite);
        lit_fill_x(c, [](Canvas& m) { m.rect(13, 12, 16, 20, kWhite); }, thread, 1.0);
        // Each winding line drops one pixel across the spool, every second row.
        for (int y = 13; y < 32; y += 2) c.line(13, y, 28, y + 1, art::shade(thread, 0.82));
        // The two wooden flanges at y 10 and 32 are painted over the ends of the winding; the dark
        // ellipse on the top one is the hole.
        for (int y : {10, 32}) lit_fill(c, [&](Canvas& m) { m.ellipse(21, y, 11, 3, kWhite); }, kWood, 1.0);
        c.ellipse(21, 10, 2, 0.8, art::shade(kWood, 0.4));
        c.line(29, 22, 35, 27, thread);  // the loose end
        c.line(35, 27, 33, 33, thread);
        return;
    }
    if (ic.is("mushroom")) {
        // Only a part naming "cap" colours the cap; the stem's colour is fixed.
        const Color cap = look.part("cap", {192, 40, 36});
        lit_fill_x(c, [](Canvas& m) {
            m.rect(17, 20, 8, 15, kWhite);
            m.ellipse(21, 35, 5.5, 2.5, kWhite);
        }, {234, 226, 206}, 0.8);
        lit_fill(c, [](Canvas& m) {
            m.ellipse(21, 21, 14, 12, kWhite);
            // Clearing everything from y 21 down leaves the top half of the ellipse, and the flat
            // ellipse added next gives the cap its underside.
            m.rect(0, 21, 42, 21, kClear);
            m.ellipse(21, 21, 14, 3, kWhite);
        }, cap, 1.0);
        c.ellipse(21, 22, 11, 1.5, art::shade(cap, 0.55));  // the gills' shadow
        // Spots appear only when the text says "spots", in that part's colour or white, at six
        // fixed places.
        if (look.says("spots")) {
            const Color spot = look.part("spots", kWhite);
            for (Point p : {Point{15, 15}, Point{22, 12}, Point{27, 17}, Point{19, 19}, Point{30, 21}, Point{11, 20}})
                c.ellipse(p.x, p.y, 1.4, 1.1, spot);
        }
        return;
    }
    if (ic.is("sprig") || ic.is("herb") || ic.is("berries")) {
        const Color berry = look.part("berries", {70, 30, 90});
        c.thick_line(12, 37, 24, 8, 1.3, art::shade(kLeaf, 0.7));
        for (int k = 0; k < 4; ++k) {
            // x = 24 - (y - 8) * 12 / 29 lies on the stem line from (24, 8) to (12, 37); leaves at
            // y 12, 18, 24 and 30 alternate sides, 5 units out.
            double y = 12 + k * 6, x = 24 - (y - 8) * 12 / 29.0;
            double s = k % 2 ? 1 : -1;
            lit_fill(c, [&](Canvas& m) {
                m.ellipse(x + s * 5, y + 1, 4.2, 2.1, kWhite);
            }, kLeaf, 1.0);
        }
        for (Point p : {Point{26, 23}, Point{29, 21}, Point{28, 26}, Point{31, 25}, Point{25, 28}})
            lit_fill(c, [&](Canvas& m) { m.circle(p.x, p.y, 2.3, kWhite); }, berry, 1.2);
        // Each highlight pixel is one up and one left of its berry's centre.
        for (Point p : {Point{25, 22}, Point{28, 20}, Point{27, 25}, Point{30, 24}, Point{24, 27}})
            c.set(static_cast<int>(p.x), static_cast<int>(p.y), art::mix(berry, kWhite, 0.6));
        return;
    }
    if (ic.is("powder") || ic.is("pouch")) {
        const Color powder = look.main({232, 204, 64});
        art::sack(c, 17, 33, 9, kLeather);
        c.line(13, 16, 21, 16, {90, 60, 30});
        // The heap is the top half of an ellipse, cut at y 35, standing on a one-pixel line from x
        // 19 to 37.
        lit_fill(c, [](Canvas& m) {
            m.ellipse(28, 35, 9, 4, kWhite);
            m.rect(0, 35, 42, 7, kClear);
            m.rect(19, 35, 18, 1, kWhite);
        }, powder, 0.8);
        for (int k = 0; k < 8; ++k) c.set(r.range(20, 36), r.range(30, 35), art::mix(powder, kWhite, 0.4));
        return;
    }
    if (ic.is("charcoal")) {
        const Color coal = look.main({44, 42, 48});
        // Four lumps with random radii, each filled with the coal colour lightened to 1.4.
        const Point at[4] = {{15, 28}, {27, 29}, {21, 20}, {30, 20}};
        for (const Point& p : at) {
            auto shape = lump(r, p.x, p.y, r.real(5, 7), r.real(4, 5.5), 6);
            lit_fill(c, [&](Canvas& m) { m.polygon(shape, kWhite); }, art::shade(coal, 1.4), 1.4);
        }
        // Ten flecks, kept only on pixels that are not black, so they land on the lumps.
        for (int k = 0; k < 10; ++k) {
            int x = r.range(10, 34), y = r.range(15, 33);
            if (!c.at(x, y).is_black()) c.set(x, y, {96, 94, 100});
        }
        return;
    }
    if (ic.is("web")) {
        const Color web = art::mix(look.main({134, 134, 140}), kWhite, 0.45);
        // Eight spokes of length 17, a quarter of pi apart, starting at 0.2 radians.
        for (int k = 0; k < 8; ++k) {
            double a = k * kPi / 4 + 0.2;
            c.line(21, 21, static_cast<int>(21 + std::cos(a) * 17), static_cast<int>(21 + std::sin(a) * 17), web);
        }
        // Each ring joins neighbouring spoke points at the same radius, so it is an octagon; there
        // are three, at 5, 9.5 and 14.
        for (double d : {5.0, 9.5, 14.0}) {
            for (int k = 0; k < 8; ++k) {
                double a0 = k * kPi / 4 + 0.2, a1 = a0 + kPi / 4;
                c.line(static_cast<int>(21 + std::cos(a0) * d), static_cast<int>(21 + std::sin(a0) * d),
                       static_cast<int>(21 + std::cos(a1) * d), static_cast<int>(21 + std::sin(a1) * d), art::shade(web, 0.85));
            }
        }
        return;
    }
    if (ic.is("ashes") || ic.is("ash")) {
        const Color ash = look.main({134, 134, 140});
        Canvas m = lit_fill(c, [](Canvas& mm) {
            mm.ellipse(21, 33, 15, 13, kWhite);
            mm.rect(0, 33, 42, 9, kClear);
            mm.ellipse(21, 33, 15, 3, kWhite);
        }, ash, 0.8);
        // Each pixel of the heap has a 30% chance to be shaded by a random 0.6 to 1.3; the second
        // draw happens only when the first succeeds.
        over_mask(c, m, [&](int, int, Color now) { return r.chance(0.3) ? art::shade(now, r.real(0.6, 1.3)) : now; });
        return;
    }
    if (ic.is("ingot")) {
        const Color metal = look.main({204, 208, 218});
        // Four faces, each a fixed shade of the metal: the top is the lightest and the end the
        // darkest; the line after them lights the top's back edge.
        c.polygon({{8, 26}, {30, 26}, {35, 31}, {13, 31}}, art::shade(metal, 0.72));           // front
        c.polygon({{10, 21}, {28, 21}, {30, 26}, {8, 26}}, art::shade(metal, 0.9));           // near slope
        c.polygon({{13, 17}, {29, 17}, {28, 21}, {10, 21}}, art::mix(metal, kWhite, 0.35));   // top
        c.polygon({{29, 17}, {33, 21}, {35, 31}, {30, 26}, {28, 21}}, art::shade(metal, 0.55)); // end
        c.line(14, 18, 26, 18, kWhite);
        return;
    }
    // Anything else: a lump of the named colour.
    auto shape = lump(r, 21, 24, 11, 9, 9);
    lit_fill(c, [&](Canvas& m) { m.polygon(shape, kWhite); }, main, 1.2);
}

}  // namespace items
