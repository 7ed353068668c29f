// Food, skulls and bones, tools (pliers, sextants) and odd objects
// (lanterns, urns, eggs, larvae, strange glowing shards).
#include <cmath>
#include "items/painters.h"

namespace items {

namespace {

// Used for the larva's curl angles and for the shard's eight sparks, which sit a quarter of pi
// apart.
constexpr double kPi = 3.14159265358979;
// The one colour for cut-outs painted over a lit body: the fish's pupil and the skull's eye
// sockets and nose.
constexpr Color kHole{48, 40, 36};

}  // namespace

// Kind words are tested in order, apple then fish, and anything else becomes a loaf; each shape
// takes the look's main colour and falls back to its own default.
void paint_food(Canvas& c, const Icon& ic, art::Rng&) {
    const Look& look = ic.look;
    if (ic.is("apple")) {
        const Color skin = look.main({192, 40, 36});
        // Two circles at x 17 and 25 make the two lobes of the top, and the wider ellipse below
        // rounds them into one body.
        lit_fill(c, [](Canvas& m) {
            m.circle(17, 25, 9.5, kWhite);
            m.circle(25, 25, 9.5, kWhite);
            m.ellipse(21, 29, 11, 8, kWhite);
        }, skin, 1.1);
        // The stem's dimple, in skin darkened to 0.55, is drawn before the stem so that the stem
        // crosses it.
        c.ellipse(21, 17, 3, 1.2, art::shade(skin, 0.55));
        c.thick_line(21, 17, 23, 10, 1.5, {110, 70, 36});
        // The leaf gets its own lit_fill with a fixed green, so it is shaded apart from the fruit.
        lit_fill(c, [](Canvas& m) { m.ellipse(27, 11, 4.5, 2.2, kWhite); }, {70, 150, 60}, 1.0);
        // The highlight sits upper left, halfway from the skin colour to white.
        c.ellipse(15, 22, 2, 3, art::mix(skin, kWhite, 0.5));
        return;
    }
    if (ic.is("fish")) {
        const Color scales = look.main({150, 160, 176});
        lit_fill(c, [](Canvas& m) {
            m.ellipse(19, 22, 13, 6.5, kWhite);
            // The tail is a four-point notch at x 30..38; the next polygon is the fin on the back.
            m.polygon({{30, 22}, {38, 15}, {36, 22}, {38, 29}}, kWhite);
            m.polygon({{15, 16}, {22, 13}, {24, 17}}, kWhite);
        }, scales, 1.0);
        // The eye is a white disc with a one-pixel kHole pupil inside it.
        c.circle(10, 20.5, 1.5, kWhite);
        c.set(10, 20, kHole);
        c.line(13, 18, 14, 25, art::shade(scales, 0.6));  // the gill
        // Four short slanted scale marks, at x 17, 20, 23 and 26.
        for (int x = 17; x < 29; x += 3) c.line(x, 20, x + 1, 24, art::shade(scales, 0.82));
        c.line(9, 25, 27, 25, art::mix(scales, kWhite, 0.35));
        return;
    }
    // A loaf of bread.
    const Color crust = look.main({198, 140, 70});
    // The domed ellipse, a rect that squares the sides from y 24 to 30 and a flat ellipse at y 30
    // together make one loaf mask.
    lit_fill(c, [](Canvas& m) {
        m.ellipse(21, 23, 16, 9, kWhite);
        m.rect(5, 24, 33, 6, kWhite);
        m.ellipse(21, 30, 16, 3, kWhite);
    }, crust, 1.0);
    // Four cuts at x 10, 16, 22 and 28; each is a dark stroke with a lighter one a pixel to the
    // right, so it reads as a groove catching light.
    for (int k = 0; k < 4; ++k) {  // the scoring
        int x = 10 + k * 6;
        c.line(x, 22, x + 4, 17, art::shade(crust, 0.6));
        c.line(x + 1, 22, x + 5, 17, art::mix(crust, kWhite, 0.4));
    }
}

// Only "skull" changes the shape; every other kind gets the long bone, in the look's main colour
// or kBone.
void paint_bones(Canvas& c, const Icon& ic, art::Rng&) {
    const Color bone = ic.look.main(kBone);
    if (ic.is("skull")) {
        lit_fill(c, [](Canvas& m) {
            // The cranium, a jaw block and a chin ellipse share one mask, so they are shaded as a
            // single piece.
            m.ellipse(21, 18, 11, 11, kWhite);
            m.rect(14, 24, 15, 7, kWhite);
            m.ellipse(21, 32, 6.5, 4, kWhite);
        }, bone, 1.0);
        c.ellipse(16.5, 20, 3.3, 3.6, kHole);
        c.ellipse(25.5, 20, 3.3, 3.6, kHole);
        c.polygon({{21, 24}, {19.5, 28}, {22.5, 28}}, kHole);
        // Five tooth gaps, at x 17, 19, 21, 23 and 25, drawn under the dark jaw line that follows.
        for (int x = 17; x < 26; x += 2) c.line(x, 31, x, 34, art::shade(bone, 0.55));
        c.line(15, 31, 27, 31, art::shade(bone, 0.6));
        return;
    }
    // A long bone with knobbed ends.
    const Axis a = centred(34);
    // The shaft runs from u 3 to a.length - 3 with half-width 2.2; v / 2.2 gives lit a value from
    // -1 to 1 across it.
    paint_along(
        c, a, [&](double u, double v) { return u >= 3 && u <= a.length - 3 && std::abs(v) < 2.2; },
        [&](double, double v) { return lit(bone, v / 2.2); });
    // Two knobs at each end, at u 2.5 and a.length - 2.5, offset 2.4 to either side; each is its
    // own lit_fill, so a later knob covers the one before.
    for (double u : {2.5, a.length - 2.5})
        for (double v : {-2.4, 2.4}) {
            Point p = a.at(u, v);
            lit_fill(c, [&](Canvas& m) { m.circle(p.x, p.y, 3.4, kWhite); }, bone, 1.0);
        }
}

void paint_tool(Canvas& c, const Icon& ic, art::Rng&) {
    const Look& look = ic.look;
    // The sextant is picked if either the kind or the colour text names it; everything else
    // becomes pliers.
    if (ic.is("sextant") || look.says("sextant")) {
        const Color brass = look.main({204, 172, 84});
        // The arc with its scale, two arms from the apex, the sighting tube.
        c.paint([](double x, double y) {
            // A pixel is part of the arc when its distance from the apex (21, 6) lies between 25
            // and 29 and its angle lies between 1.05 and 2.09 radians, a band centred straight
            // below the apex because y grows downward.
            double d = std::hypot(x - 21, y - 6);
            double a = std::atan2(y - 6, x - 21);
            return d > 25 && d < 29 && a > 1.05 && a < 2.09;
        }, [&](int x, int) { return shine(brass, (x - 21) / 12.0); });
        // Nine ticks at angles 1.1 to 2.06 in steps of 0.12, set on radius 25, the inner edge of
        // the arc.
        for (int k = 0; k <= 8; ++k) {
            double ang = 1.1 + k * 0.12;
            c.set(static_cast<int>(21 + std::cos(ang) * 25), static_cast<int>(6 + std::sin(ang) * 25), art::shade(brass, 0.5));
        }
        c.thick_line(21, 6, 8, 30, 2.2, brass);
        c.thick_line(21, 6, 34, 30, 2.2, art::shade(brass, 0.85));
        c.thick_line(21, 6, 26, 33, 1.6, art::mix(brass, kWhite, 0.3));  // the index arm
        // The telescope's colour is fixed and does not come from the look.
        lit_fill(c, [](Canvas& m) { m.thick_line(12, 15, 28, 11, 3.4, kWhite); }, {60, 58, 64}, 1.0);  // telescope
        // The pivot is drawn last so that it covers where the three arms meet.
        c.circle(21, 6, 2.2, art::mix(brass, kWhite, 0.2));
        return;
    }
    // Pliers: two handles crossing at a pivot, short jaws above it.
    const Color metal = look.main(kIron);
    // s = -1 paints the left handle and s = 1 the right; the left handle is leather darkened to
    // 0.9.
    for (int s = -1; s <= 1; s += 2) {
        Axis handle({21.0 + s * 2.0, 21.0}, {21.0 + s * 9.0, 38.0});
        paint_along(
            c, handle, [&](double u, double v) { return u >= 0 && u <= handle.length && std::abs(v) < 1.7; },
            [&](double, double v) { return lit(s < 0 ? art::shade(kLeather, 0.9) : kLeather, v); });
        // Each jaw starts on the far side of the pivot from its handle, at 21 - s, and ends at 21
        // + 2.5s, so the two halves cross at the pivot.
        Axis jaw({21.0 - s * 1.0, 22.0}, {21.0 + s * 2.5, 5.0});
        // The jaw narrows by 0.06 per unit along its length of about 17.4, from half-width 2.0
        // down to about 1.0 at the tip.
        paint_along(
            c, jaw, [&](double u, double v) { return u >= 0 && u <= jaw.length && std::abs(v) < 2.0 - u * 0.06; },
            [&](double, double v) { return shine(metal, v / 2.0); });
    }
    // The pivot disc is painted over both halves, with a darker centre pixel.
    lit_fill(c, [](Canvas& m) { m.circle(21, 21, 3.2, kWhite); }, metal, 1.3);
    c.set(21, 21, art::shade(metal, 0.5));
}

void paint_odd(Canvas& c, const Icon& ic, art::Rng& r) {
    const Look& look = ic.look;
    // main is worked out once for every branch; the lantern ignores it and uses only its named
    // parts.
    const Color main = look.main({150, 140, 130});
    if (ic.is("lantern")) {
        // part() looks for a coloured part containing the word, so only text such as "brass with
        // green glass" changes these two; other text keeps the defaults.
        const Color brass = look.part("brass", {204, 172, 84});
        const Color pane = look.part("glass", {240, 210, 90});
        c.ring(21, 7, 4, 1.4, brass);
        // The cap and the base share one lit_fill_x mask.
        lit_fill_x(c, [](Canvas& m) {
            m.polygon({{14, 11}, {28, 11}, {31, 15}, {11, 15}}, kWhite);
            m.rect(11, 33, 20, 4, kWhite);
        }, brass, 1.2);
        // The pane is filled with a lower factor (0.6) than the brass frame.
        lit_fill_x(c, [](Canvas& m) { m.rect(13, 15, 16, 18, kWhite); }, pane, 0.6);
        c.ellipse(21, 25, 2, 3.5, art::mix(pane, kWhite, 0.7));
        // Three vertical bars at x 13, 21 and 28 are drawn over the pane.
        for (int x : {13, 21, 28}) c.line(x, 15, x, 32, art::shade(brass, 0.8));
        return;
    }
    if (ic.is("urn")) {
        lit_fill_x(c, [](Canvas& m) {
            m.ellipse(21, 25, 11, 11, kWhite);
            m.rect(16, 9, 11, 8, kWhite);
            m.rect(13, 34, 17, 3, kWhite);
            m.ellipse(21, 9, 8, 2.5, kWhite);
        }, main, 1.1);
        // The lid is the main colour darkened to 0.85, drawn over the rim ellipse of the body.
        lit_fill(c, [](Canvas& m) {  // the lid
            m.ellipse(21, 7, 6, 2.5, kWhite);
            m.circle(21, 4, 1.8, kWhite);
        }, art::shade(main, 0.85), 1.0);
        c.line(11, 24, 31, 24, art::shade(main, 0.7));
        c.line(11, 27, 31, 27, art::shade(main, 0.7));
        return;
    }
    if (ic.is("egg")) {
        // A speckled egg gets a body 55% of the way to white, so that main goes to the speckles.
        lit_fill(c, [](Canvas& m) { m.ellipse(21, 22, 10, 13, kWhite); }, look.says("speckled") ? art::mix(main, kWhite, 0.55) : main, 1.2);
        if (look.says("speckled"))
            for (int k = 0; k < 16; ++k) {
                // Sixteen tries at random spots; a speck is set only where both it and the pixel
                // to its right are not black, that is on the painted shell, so misses are dropped
                // and fewer than sixteen may show.
                int x = r.range(13, 29), y = r.range(11, 33);
                if (!c.at(x, y).is_black() && !c.at(x + 1, y).is_black()) c.set(x, y, art::shade(main, 0.7));
            }
        c.ellipse(17, 15, 1.6, 2.5, kWhite);
        return;
    }
    if (ic.is("larva")) {
        const Color grub = look.main({240, 220, 140});
        // k runs from 6 down to 0, so the angle goes from 0.93 pi down to 0.15 pi and the radius
        // grows from 2.9 to 5; the largest segment, k = 0, is painted last and on top.
        for (int k = 6; k >= 0; --k) {  // segments along a curl, the head last
            double a = kPi * (0.15 + k * 0.13);
            double x = 21 + std::cos(a) * 10, y = 24 - std::sin(a) * 8 + k * 0.6;
            lit_fill(c, [&](Canvas& m) { m.circle(x, y, 5 - k * 0.35, kWhite); }, art::shade(grub, 1.0 - k * 0.03), 1.0);
        }
        // The head point repeats segment 0's centre, and the head circle is placed 2 right and 3
        // down from it.
        Point head{21 + std::cos(kPi * 0.15) * 10, 24 - std::sin(kPi * 0.15) * 8};
        lit_fill(c, [&](Canvas& m) { m.circle(head.x + 2, head.y + 3, 3, kWhite); }, {140, 90, 50}, 1.0);
        return;
    }
    // The shard is chosen by the kind word "object" or "shard", or by "glowing" anywhere in the
    // text.
    if (ic.is("object") || ic.is("shard") || look.says("glowing")) {
        // A jagged shard of something not of this world, glowing.
        const Color glow = look.main({120, 240, 120});
        const Color spark = art::mix(glow, kWhite, 0.5);
        for (int k = 0; k < 8; ++k) {
            // Eight sparks a quarter of pi apart, starting at 0.4 radians; even k sit at radius
            // 13.5 with twinkle size 1, odd k at 15.5 with size 0.
            double a = k * kPi / 4 + 0.4, d = k % 2 ? 15.5 : 13.5;
            twinkle(c, static_cast<int>(21 + std::cos(a) * d), static_cast<int>(21 + std::sin(a) * d), spark, k % 2 ? 0 : 1);
        }
        // The shard is painted after the sparks, so it covers any spark that falls inside its
        // seven-point outline.
        lit_fill(c, [](Canvas& m) { m.polygon({{19, 6}, {27, 14}, {25, 26}, {28, 34}, {17, 36}, {14, 24}, {17, 16}}, kWhite); }, glow, 1.2);
        c.line(19, 8, 21, 30, art::mix(glow, kWhite, 0.6));
        return;
    }
    // Anything else: a bundle tied with string.
    lit_fill(c, [](Canvas& m) { m.ellipse(21, 24, 13, 10, kWhite); }, main, 1.2);
    c.line(8, 24, 34, 24, art::shade(kLeather, 0.8));
    c.line(21, 14, 21, 34, art::shade(kLeather, 0.8));
}

}  // namespace items
