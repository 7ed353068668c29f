// Keys, lock picks, torches and piles of gold coins.
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

constexpr double kPi = 3.14159265358979;

// Each coin is a darker rim ellipse at y, a gold face 0.8 px higher and a small pale highlight up
// and to the left. shade scales all three, so coins drawn later in a heap can differ in brightness
// and overlap earlier ones.
void coin(Canvas& c, double x, double y, double shade) {
    c.ellipse(x, y, 4.5, 2.2, art::shade({170, 128, 40}, shade));
    c.ellipse(x, y - 0.8, 4.5, 2.0, art::shade(kGold, shade));
    c.ellipse(x - 0.5, y - 1.0, 2.6, 1.0, art::shade(art::mix(kGold, kWhite, 0.35), shade));
}

}  // namespace

void paint_key(Canvas& c, const Icon& ic, art::Rng& r) {
    const Look& look = ic.look;
    const bool enamel = look.says("enamel");
    // Enamel keys ignore the look's colour and always use the fixed gold-like metal.
    const Color metal = enamel ? Color{204, 172, 84} : look.main(kIron);
    const bool large = look.says("large");
    const double w = large ? 2.8 : 2.2;
    // The axis runs down-right from the bow at (10, 12). Its length is about 31.1 for a normal key
    // and √1252 ≈ 35.4 for a large one.
    const Axis a({10, 12}, {large ? 36.0 : 33.0, large ? 36.0 : 33.0});
    const double len = a.length;
    // The shank.
    paint_along(
        c, a, [&](double u, double v) { return u > 5 && u <= len && std::abs(v) < w / 2 + 0.3; },
        [&](double, double v) { return shine(metal, v / (w / 2 + 0.3)); });
    // The bit: two teeth on the lower side.
    lit_fill(c, [&](Canvas& m) {
        // The bit spans u from len - 7 to len - 0.5 and v from 0 to 6. Between u = len - 4.5 and
        // len - 2.5 it reaches only v = 3.5, and that notch leaves the two teeth.
        m.polygon(along(a, {{len - 7, 0}, {len - 0.5, 0}, {len - 0.5, 6}, {len - 2.5, 6}, {len - 2.5, 3.5}, {len - 4.5, 3.5},
                            {len - 4.5, 6}, {len - 7, 6}}),
                  kWhite);
    }, metal, 1.0);
    // The bow.
    const Point bow = a.at(0, 0);
    if (look.says("skull")) {
        lit_fill(c, [&](Canvas& m) {
            m.circle(bow.x, bow.y, 6.5, kWhite);
            // The rectangle under the circle forms the jaw. The eye and nose pixels are set
            // directly afterwards so they stay dark over the lit bone.
            m.rect(static_cast<int>(bow.x) - 3, static_cast<int>(bow.y) + 3, 7, 5, kWhite);
        }, kBone, 1.0);
        c.rect(static_cast<int>(bow.x) - 3, static_cast<int>(bow.y) - 1, 2, 3, {40, 36, 34});
        c.rect(static_cast<int>(bow.x) + 2, static_cast<int>(bow.y) - 1, 2, 3, {40, 36, 34});
        c.set(static_cast<int>(bow.x), static_cast<int>(bow.y) + 3, {40, 36, 34});
    } else {
        const double rb = large ? 7.5 : 6.5;
        lit_fill(c, [&](Canvas& m) {
            m.circle(bow.x, bow.y, rb, kWhite);
            // Redrawing the inner circle in kClear leaves a ring for lit_fill to paint. Enamel
            // keys get a thinner ring (2 px instead of 3) so that more of the enamel shows.
            m.circle(bow.x, bow.y, rb - (enamel ? 2.0 : 3.0), kClear);
        }, metal, 1.3);
        // Enamel fills the opening with the look's colour (blue by default) and adds a dark centre
        // dot.
        if (enamel) lit_fill(c, [&](Canvas& m) { m.circle(bow.x, bow.y, rb - 2.0, kWhite); }, look.main({56, 92, 204}), 1.2);
        if (enamel) c.circle(bow.x, bow.y, 1.2, {40, 36, 34});
    }
    if (look.says("rusty") || look.says("crude")) {
        // There are 14 random samples in the range 4 to 38, and only already painted pixels are
        // spotted. Misses are not retried, so fewer than 14 spots can appear.
        for (int k = 0; k < 14; ++k) {
            int x = r.range(4, 38), y = r.range(4, 38);
            if (!c.at(x, y).is_black()) c.set(x, y, art::shade(metal, r.real(0.6, 0.8)));
        }
    }
}

void paint_lockpick(Canvas& c, const Icon& ic, art::Rng&) {
    const Color metal = ic.look.main(kSteel);
    // Three picks fanned from a ring, each with its own tip.
    c.ring(10, 32, 4.5, 1.6, art::shade(metal, 0.8));
    for (int k = 0; k < 3; ++k) {
        // The picks fan out at 35°, 55° and 75°, with tips 29 px from the ring centre (10, 32) and
        // starts on the ring's 4.5 px radius.
        double ang = (35 + k * 20) * kPi / 180;
        Point tip{10 + std::cos(ang) * 29, 32 - std::sin(ang) * 29};
        Axis a({10 + std::cos(ang) * 4.5, 32 - std::sin(ang) * 4.5}, tip);
        paint_along(
            c, a, [&](double u, double v) { return u >= 0 && u <= a.length && std::abs(v) < (u < 8 ? 1.3 : 0.7); },
            [&](double u, double v) { return u < 8 ? lit(kLeather, v) : shine(metal, v * 1.4); });
        // Each pick gets its own tip: pick 0 a short hook down and to the right, pick 1 two offset
        // dots, pick 2 a flat stub to the left.
        if (k == 0) c.line(static_cast<int>(tip.x), static_cast<int>(tip.y), static_cast<int>(tip.x) + 1, static_cast<int>(tip.y) + 2, metal);
        if (k == 1) {  // a rake
            Point p = a.at(a.length - 4, 0);
            c.set(static_cast<int>(p.x) + 1, static_cast<int>(p.y) + 1, metal);
            c.set(static_cast<int>(tip.x) + 1, static_cast<int>(tip.y) + 1, metal);
        }
        if (k == 2) c.line(static_cast<int>(tip.x), static_cast<int>(tip.y), static_cast<int>(tip.x) - 2, static_cast<int>(tip.y), metal);
    }
}

void paint_torch(Canvas& c, const Icon& ic, art::Rng&) {
    const Color wood = ic.look.part("wood", kWood);
    // The axis runs up-right, about √914 ≈ 30.2 px long. The half-width of 1.6 + 0.03u widens the
    // stick to about 2.5 at the head.
    const Axis a({10, 37}, {27, 12});
    paint_along(
        c, a, [&](double u, double v) { return u >= 0 && u <= a.length && std::abs(v) < 1.6 + u * 0.03; },
        [&](double, double v) { return lit(wood, v / 2); });
    const Point head = a.at(a.length - 2, 0);
    const bool lit_head = !ic.look.says("unlit");
    // The flame is drawn before the rag, so the rag covers its base.
    if (lit_head) {
        c.ellipse(head.x + 1, head.y - 7, 4.5, 7, {250, 160, 50});
        c.ellipse(head.x + 1, head.y - 5, 2.4, 4, {255, 236, 160});
    }
    // The rag wound round the head.
    const Color rag{176, 158, 124};
    // When the torch is lit the rag is darkened to half, which sets the flame off against it.
    Canvas m = lit_fill(c, [&](Canvas& mm) { mm.ellipse(head.x, head.y, 5, 6.5, kWhite); }, lit_head ? art::shade(rag, 0.5) : rag, 1.0);
    // Darkening pixels where (x + 2y) % 5 == 0 lays diagonal stripes, the winding of the rag.
    over_mask(c, m, [&](int x, int y, Color now) { return (x + y * 2) % 5 == 0 ? art::shade(now, 0.7) : now; });
    if (!lit_head) c.ellipse(head.x + 0.5, head.y - 4.5, 2.5, 1.3, art::shade(rag, 0.45));  // the charred top
}

void paint_gold(Canvas& c, const Icon& ic, art::Rng& r) {
    // A few coins, a small heap or a large heap.
    const int size = ic.look.says("large") ? 2 : ic.look.says("heap") ? 1 : 0;
    if (size == 0) {
        // The three coins are drawn left, right, then middle; the middle one sits highest (y 27)
        // and overlaps both.
        coin(c, 16, 30, 0.9);
        coin(c, 25, 31, 1.0);
        coin(c, 20, 27, 1.05);
        return;
    }
    const double rx = size == 2 ? 15 : 10, ry = size == 2 ? 13 : 8;
    const int count = size == 2 ? 70 : 22;
    for (int k = 0; k < count; ++k) {
        // Fill the mound from the back and bottom upward.
        double t = static_cast<double>(k) / count;
        // h grows with k only through the factor (1 - 0.4t), which lowers the highest point later
        // coins can reach to 60% of ry.
        double h = ry * std::pow(r.real(), 0.7) * (1 - 0.4 * t);
        // The spread narrows with height like a mound, with a floor of 0.05 under the root. For
        // example, a heap (rx 10, ry 8) at h = 4 spans ±10·√0.5 ≈ ±7.1.
        double span = rx * std::sqrt(std::max(0.05, 1 - h / ry));
        double x = 21 + r.real(-span, span), y = 35 - h;
        coin(c, x, y, r.real(0.82, 1.12));
    }
    // A heap gets 2 twinkles and a large heap 4, placed between the top of the mound (35 - ry) and
    // y 30.
    for (int k = 0; k < size * 2; ++k) twinkle(c, r.range(14, 28), r.range(static_cast<int>(35 - ry), 30), kWhite, 1);
}

}  // namespace items
