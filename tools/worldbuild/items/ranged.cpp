// Bows, arrows and quivers, spears and harpoons, thrown darts and rocks.
#include <cmath>
#include "art/props.h"
#include "items/painters.h"

namespace items {

namespace {

// The bowstring's colour, fixed whatever the look says.
constexpr Color kString{236, 230, 214};

// One arrow along the axis: fletching at u 0..6, head at the far end.
void arrow(Canvas& c, const Axis& a, Color shaft, Color head, Color feather, bool barbed) {
    // The shaft runs from u 1 to len - 4 and has no shading; the head polygon begins at len - 5.5,
    // so it overlaps the shaft's end.
    const double len = a.length;
    paint_along(
        c, a, [&](double u, double v) { return u >= 1 && u <= len - 4 && std::abs(v) < 0.75; },
        [&](double, double) { return shaft; });
    // Two vanes mirrored by side, each from u 0.5 to 7.5 and out to 2.8; side -1 is brightened to
    // 1.05 and side +1 darkened to 0.8.
    for (double side : {-1.0, 1.0})
        c.polygon(along(a, {{0.5, 0}, {2.0, side * 2.8}, {7.5, side * 2.8}, {6.5, 0}}),
                  side < 0 ? art::shade(feather, 1.05) : art::shade(feather, 0.8));
    // The plain head is a diamond back to len - 5.5; the barbed one has six points, with barbs
    // sweeping back to len - 7 at 3.2 and notching in to 1.6.
    std::vector<Point> tip = {{len - 5.5, 0}, {len - 5.5, -2.3}, {len, 0}, {len - 5.5, 2.3}};
    if (barbed) tip = {{len - 5, 0}, {len - 7, -3.2}, {len - 4.5, -1.6}, {len, 0}, {len - 4.5, 1.6}, {len - 7, 3.2}};
    lit_fill(c, [&](Canvas& m) { m.polygon(along(a, tip), kWhite); }, head, 1.0);
}

}  // namespace

// The length is 42 for "long", 36 for "recurved" and 33 otherwise; when the kind has both words,
// "long" wins the length.
void paint_bow(Canvas& c, const Icon& ic, art::Rng&) {
    const bool long_bow = ic.is("long");
    const bool recurved = ic.is("recurved");
    const bool slender = ic.is("slender");
    const double len = long_bow ? 42 : recurved ? 36 : 33;
    const double bulge = long_bow ? 8 : 7.5;
    const Color wood = ic.look.main(kWood);
    // The grip takes the second part that names a colour: "dark wood with red wrap" gives dark
    // wood to the limbs and red to the grip.
    const Color grip = ic.look.nth(1, art::shade(kLeather, 0.8));
    const Axis a = centred(len, 45, 22, 22);
    // The limbs bow toward the top-left (v < 0); s runs -1..1 along them.
    auto bend = [&](double u) {
        // s is -1 at u = 0, 0 at the middle and 1 at u = len, so v is 0 at the tips and -bulge at
        // the middle.
        double s = (u - len / 2) / (len / 2);
        double v = -bulge * (1 - s * s);
        // Past |s| = 0.7 the recurve adds up to 9 at the tips; for len 36 at u 0.5, s is about
        // -0.97, and v is -0.41 + 7.4, about 7.0.
        if (recurved && std::abs(s) > 0.7) v += 9 * std::pow((std::abs(s) - 0.7) / 0.3, 2);
        return v;
    };
    auto thick = [&](double u) {
        double s = std::abs(u - len / 2) / (len / 2);
        // The half-width is 1.7 at the middle (1.35 when slender) and shrinks to about 1.09 at the
        // tips (0.8 when slender).
        return (slender ? 1.0 : 1.35) * (1 - 0.45 * s) + 0.35;
    };
    // The string is drawn first, at the tips' v, from u 1 to len - 1, so the limbs paint over its
    // ends; a recurved string sits about 7 units out to meet the curled tips.
    const double tip_v = recurved ? bend(0.5) : 0;
    c.line(static_cast<int>(a.at(1, tip_v).x), static_cast<int>(a.at(1, tip_v).y),
           static_cast<int>(a.at(len - 1, tip_v).x), static_cast<int>(a.at(len - 1, tip_v).y), kString);
    paint_along(
        c, a, [&](double u, double v) { return u >= 0 && u <= len && std::abs(v - bend(u)) < thick(u); },
        [&](double u, double v) {
            // t runs from -1 to 1 across the limb around its bent centre line.
            double t = (v - bend(u)) / thick(u);
            // The middle 6 units are the grip; on a recurved bow the last 4 units at each end also
            // take the grip colour.
            if (std::abs(u - len / 2) < 3) return lit(grip, t);
            if (recurved && std::abs(u - len / 2) > len / 2 - 4) return lit(grip, t);
            return lit(wood, t);
        });
}

void paint_arrows(Canvas& c, const Icon& ic, art::Rng&) {
    const Color shaft = ic.look.part("wood", kWood);
    // Each colour is looked up by the word for its part, the plural first, then the singular, then
    // a default.
    const Color head = ic.look.part("heads", ic.look.part("head", kIron));
    const Color feather = ic.look.part("fletching", ic.look.part("feathers", kWhite));
    const bool barbed = ic.look.says("barbed");
    if (ic.is("quiver")) {
        const Color body = ic.look.part("leather", kLeather);
        // Three arrows, each moved 3 right and 1 up, are painted before the quiver's body, which
        // then covers their lower halves.
        for (int k = 0; k < 3; ++k) arrow(c, Axis({10.0 + k * 3, 34.0 - k}, {27.0 + k * 3, 5.0 - k}), shaft, head, feather, barbed);
        lit_fill(c, [&](Canvas& m) { m.polygon({{10, 18}, {20, 14}, {30, 36}, {22, 40}}, kWhite); }, body, 1.0);
        c.thick_line(12, 20, 21, 16, 1.5, art::shade(body, 0.7));
        return;
    }
    // A bundle of three, fanned slightly.
    for (int k = 0; k < 3; ++k) {
        // o is -4, 0 and 4; it moves the start mostly along x and the end mostly along y, which
        // fans the three arrows.
        const double o = (k - 1) * 4.0;
        // Rough shafts are shaded 0.85, 0.95 and 1.05, so each arrow differs a little.
        Color s = ic.look.says("rough") ? art::shade(shaft, 0.85 + 0.1 * k) : shaft;
        arrow(c, Axis({6.0 + o, 36.0 + o * 0.2}, {34.0 + o * 0.2, 8.0 + o}), s, head, feather, barbed);
    }
}

void paint_spear(Canvas& c, const Icon& ic, art::Rng&) {
    const double len = 46;
    const Axis a = centred(len);
    // If the text says "wood", the main colour is taken to be the haft's, so the head falls back
    // to kIron; otherwise both head and haft fall back to the main colour, and "bronze" paints
    // both bronze.
    const Color head = ic.look.part("head", ic.look.says("wood") ? kIron : ic.look.main(kIron));
    const Color haft = ic.look.part("wood", ic.look.says("wood") ? kWood : ic.look.main(kWood));
    const bool harpoon = ic.is("harpoon");
    // The head starts at u 37 for a harpoon and at 35 for a spear; the haft runs to h0 + 1, under
    // the head's socket.
    const double h0 = len - (harpoon ? 9 : 11);
    paint_along(
        c, a, [&](double u, double v) { return u >= 1 && u < h0 + 1 && std::abs(v) < 1.25; },
        [&](double, double v) { return lit(haft, v / 1.25); });
    paint_along(  // the grip wrap
        c, a, [&](double u, double v) { return u >= 12 && u < 20 && std::abs(v) < 1.6; },
        [&](double u, double v) { return lit(static_cast<int>(u) % 2 ? kLeather : art::shade(kLeather, 0.7), v); });
    std::vector<Point> uv;
    // The harpoon has a narrow socket from h0 - 2 and barbs out to 4.2 at h0 + 1; the spear's leaf
    // blade is widest, at 3.1, at h0 + 3.5.
    if (harpoon)
        uv = {{h0 - 2, 1.2}, {h0 + 2, 1.2}, {h0 + 1, 4.2}, {h0 + 4.5, 1.4}, {len, 0}, {h0 + 4.5, -1.4},
              {h0 + 1, -4.2}, {h0 + 2, -1.2}, {h0 - 2, -1.2}};
    else
        uv = {{h0 - 1.5, 1.3}, {h0 + 1, 1.4}, {h0 + 3.5, 3.1}, {len, 0}, {h0 + 3.5, -3.1}, {h0 + 1, -1.4}, {h0 - 1.5, -1.3}};
    Canvas mask = lit_fill(c, [&](Canvas& m) { m.polygon(along(a, uv), kWhite); }, head, 0.8);
    over_mask(c, mask, [&](int x, int y, Color now) {
        // v is measured at the pixel's centre; pixels more than 0.3 to the v < 0 side are
        // brightened to 1.2, so a ridge runs just off the axis.
        double v = a.v_of(x + 0.5, y + 0.5);
        return v < -0.3 ? art::shade(now, 1.2) : now;  // the lit half of the ridge
    });
}

void paint_thrown(Canvas& c, const Icon& ic, art::Rng& r) {
    if (ic.is("rock") || ic.is("stone")) {
        // Only this branch uses the Rng; the dart below is the same every time.
        art::rock(c, r, 21, 31, 14, ic.look.main({142, 138, 132}));
        return;
    }
    // A dart: steel shaft, flights at the tail, a point at the head.
    const double len = 30;
    const Axis a = centred(len);
    const Color metal = ic.look.main(kSteel);
    const Color feather = ic.look.part("feathers", {200, 196, 184});
    // Two flights at the tail, from u 0 to 10 and out to 3.4; the second is darkened to 0.8.
    for (double side : {-1.0, 1.0})
        lit_fill(c, [&](Canvas& m) { m.polygon(along(a, {{0, side * 0.5}, {1.5, side * 3.4}, {8, side * 3.4}, {10, side * 0.5}}), kWhite); },
                 side < 0 ? feather : art::shade(feather, 0.8), 0.6);
    paint_along(
        c, a, [&](double u, double v) { return u >= 0 && u <= len - 7 && std::abs(v) < 1.0; },
        [&](double, double v) { return shine(metal, v); });
    // The barrel runs from u 16 to 23 at half-width 1.8; each integer u that divides by 3 is
    // darkened to 0.7, which makes rings.
    paint_along(  // the weighted barrel
        c, a, [&](double u, double v) { return u >= len - 14 && u <= len - 7 && std::abs(v) < 1.8; },
        [&](double u, double v) { return shine(static_cast<int>(u) % 3 ? metal : art::shade(metal, 0.7), v / 1.8); });
    // The point takes the part naming "tip", else the shaft's metal, and covers u from len - 7 to
    // len.
    const Color tip = ic.look.part("tip", metal);
    lit_fill(c, [&](Canvas& m) { m.polygon(along(a, {{len - 7, -1.6}, {len, 0}, {len - 7, 1.6}}), kWhite); }, tip, 0.8);
    if (ic.look.says("diamond")) {
        // The sparkle sits 3 units back from the point.
        Point p = a.at(len - 3, 0);
        twinkle(c, static_cast<int>(p.x), static_cast<int>(p.y), kWhite, 2);
    }
}

}  // namespace items
