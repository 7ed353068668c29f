// Object family: the three object sheets, the wall decals and the trees.
// Every object stands on its own diamond in the bottom 26 rows of its
// cell, centred at (26, cell height - 13). Object numbers (Obj) map to
// frames as: sheet A frame Obj - 1, sheet B Obj - 101, sheet C Obj - 161,
// wall decals Obj_Decal - 1, trees Obj 251..255 -> frames 3, 4, 0, 1, 2.
// The numbered plan of each sheet is the table at the end of each painter.
#include <cmath>
#include "art/iso.h"
#include "art/props.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

// The shared palette; shade() of these, with factors below or above 1, gives the darker and
// lighter faces used throughout.
constexpr Color kWood{128, 88, 52};
constexpr Color kDarkWood{92, 62, 38};
constexpr Color kIron{112, 114, 122};
constexpr Color kStone{120, 116, 110};
constexpr Color kLeaf{58, 112, 46};

enum class Axis { Slash, Backslash };  // '/' runs up-right, '\' runs down-right

// Direction of an axis on screen, per unit of length.
Point axis_dir(Axis a) { return a == Axis::Slash ? Point{1, -0.5} : Point{1, 0.5}; }

// An upright panel of a given length centred on (cx, cy) along an axis.
void panel(Canvas& c, double cx, double cy, Axis a, double half_len, double t0, double t1, Color col) {
    // d is the screen step per unit along the axis, and half_len units go each way; for Slash,
    // half_len 16 at (26, 39) gives ends (10, 47) and (42, 31).
    Point d = axis_dir(a);
    Point p0{cx - d.x * half_len, cy - d.y * half_len}, p1{cx + d.x * half_len, cy + d.y * half_len};
    // t0 and t1 are heights above the ground line, subtracted from y because screen y grows
    // downward; t0 0 stands the panel on the floor.
    c.polygon({{p0.x, p0.y - t0}, {p1.x, p1.y - t0}, {p1.x, p1.y - t1}, {p0.x, p0.y - t1}}, col);
}

// A door: closed it stands across the tile along its axis; open it has
// swung back against its hinge, seen edge-on along the other axis.
void door(Canvas& c, double cx, double cy, Axis a, bool open, double height, Color wood) {
    // The posts lie along the other axis so they show as thin uprights at the ends of the doorway.
    Axis other = a == Axis::Slash ? Axis::Backslash : Axis::Slash;
    Point d = axis_dir(a);
    // Frame posts at both ends.
    for (double side : {-1.0, 1.0})
        panel(c, cx + d.x * 14 * side, cy + d.y * 14 * side, other, 2, 0, height + 2, shade(kStone, 0.9));
    // The lintel spans 16 each way, beyond the posts at 14, and sits from height to height + 3
    // above the leaf.
    panel(c, cx, cy, a, 16, height, height + 3, shade(kStone, 1.1));
    if (!open) {
        // The closed leaf's half-length 12 fits between the posts at ±14.
        panel(c, cx, cy, a, 12, 0, height, wood);
        // Five dark plank seams at -8, -4, 0, 4 and 8 along the axis.
        for (int k = -8; k <= 8; k += 4) panel(c, cx + d.x * k, cy + d.y * k, a, 0.5, 0, height, shade(wood, 0.6));
        // The handle sits 7 units along the axis and 45% of the way up the leaf.
        Point h{cx + d.x * 7, cy + d.y * 7};
        c.circle(h.x, h.y - height * 0.45, 1.3, {200, 180, 90});
    } else {
        // The hinge is the -12 end of the closed leaf; the open leaf, half-length 6 centred 6 out
        // along the other axis, runs from the hinge to 12 along it, the same width as when closed.
        Point hinge{cx - d.x * 12, cy - d.y * 12};
        Point o = axis_dir(other);
        panel(c, hinge.x + o.x * 6, hinge.y + o.y * 6, other, 6, 0, height, shade(wood, 0.75));
        // A low dark strip across the now empty doorway.
        panel(c, cx, cy, a, 12, 0, 1.5, shade(kDarkWood, 0.6));  // threshold
    }
}

void chest(Canvas& c, double cx, double cy, Axis a, bool open, Color body, Color band) {
    // Footprint half-extents: Backslash gives 11 along u and 7 along v, Slash swaps them, so the
    // long side follows the chest's axis.
    double ua = a == Axis::Backslash ? 11 : 7, ub = a == Axis::Backslash ? 7 : 11;
    iso_block(c, cx, cy, ua, ub, 11, body);
    if (open) {
        // Dark inside, lid standing up behind.
        auto pt = [&](double u, double v, double h) { return Point{cx + u + v, cy + 0.5 * u - 0.5 * v - h}; };
        // The dark opening is the body's top at height 11, inset 1.5 on every side.
        c.polygon({pt(-ua + 1.5, -ub + 1.5, 11), pt(ua - 1.5, -ub + 1.5, 11), pt(ua - 1.5, ub - 1.5, 11), pt(-ua + 1.5, ub - 1.5, 11)},
                  {36, 26, 18});
        // The raised lid stands on the +v edge for Backslash or the -u edge for Slash, from height
        // 11 to 22.
        if (a == Axis::Backslash)
            c.polygon({pt(-ua, ub, 11), pt(ua, ub, 11), pt(ua, ub, 22), pt(-ua, ub, 22)}, shade(body, 0.95));
        else
            c.polygon({pt(-ua, -ub, 11), pt(-ua, ub, 11), pt(-ua, ub, 22), pt(-ua, -ub, 22)}, shade(body, 0.95));
    } else {
        // The shut lid is a slightly lighter 4-high block on the 11-high body.
        iso_block(c, cx, cy - 11, ua, ub, 4, shade(body, 1.08));
        // Lock plate on the front corner.
        c.rect(static_cast<int>(cx + ua - ub) - 1, static_cast<int>(cy + 0.5 * (ua + ub)) - 13, 3, 5, band);
    }
}

void table(Canvas& c, double cx, double cy, double a, double b, Color wood) {
    for (double su : {-1.0, 1.0})
        for (double sv : {-1.0, 1.0}) {
            // Legs are inset 2 from each corner and projected the same way as the chest's points.
            double u = su * (a - 2), v = sv * (b - 2);
            double x = cx + u + v, y = cy + 0.5 * u - 0.5 * v;
            // The 10-high legs are drawn before the top so its slab covers their upper ends.
            c.rect(static_cast<int>(x), static_cast<int>(y - 10), 2, 10, shade(wood, 0.6));
        }
    iso_block(c, cx, cy - 10, a, b, 2.5, wood);
}

void pot(Canvas& c, double cx, double cy, double size, Color clay) {
    c.paint(
        [&](double x, double y) {
            // Inside a circle of radius size centred size above the base, so the body rests on cy
            // and reaches cy - 2 size.
            double dx = (x - cx) / size, dy = (y - (cy - size)) / size;
            return dx * dx + dy * dy < 1.0;
        },
        [&](int x, int) { return shade(clay, 1.2 - 0.5 * (x - cx + size) / (2 * size)); });
    // The neck overlaps the body's top: for size 5 it starts at cy - 11.5 and is 5 wide and 3
    // tall.
    c.rect(static_cast<int>(cx - size * 0.4), static_cast<int>(cy - size * 2.3), static_cast<int>(size * 0.8) + 1,
           static_cast<int>(size * 0.5) + 1, shade(clay, 0.9));
    c.ellipse(cx, cy - size * 2.3, size * 0.45, size * 0.2, {40, 28, 20});
}

void lever(Canvas& c, double cx, double cy, bool down) {
    iso_box(c, cx, cy, 8, 5, kStone);
    // Down leans right with the knob 10 above the base; up leans left with it 20 above.
    double tipx = cx + (down ? 9 : -9), tipy = cy - (down ? 10 : 20);
    c.thick_line(cx, cy - 6, tipx, tipy, 2, kIron);
    c.circle(tipx, tipy, 2.2, {170, 40, 30});
}

void crystal(Canvas& c, double cx, double cy, double h, Color col) {
    // A five-point gem: apex h up, shoulders 6 out at 0.55 h, a 6-wide base.
    c.polygon({{cx, cy - h}, {cx + 6, cy - h * 0.55}, {cx + 3, cy}, {cx - 3, cy}, {cx - 6, cy - h * 0.55}}, col);
    // The right half is repainted darker as the shaded face.
    c.polygon({{cx, cy - h}, {cx + 6, cy - h * 0.55}, {cx + 3, cy}, {cx, cy}}, shade(col, 0.7));
    // A light streak on the left face between 0.7 h and 0.3 h.
    c.line(static_cast<int>(cx - 2), static_cast<int>(cy - h * 0.7), static_cast<int>(cx - 1), static_cast<int>(cy - h * 0.3),
           shade(col, 1.5));
}

void eggs(Canvas& c, double cx, double cy) {
    iso_box(c, cx, cy, 16, 5, kStone);
    // Three eggs 7 apart on a stone box, the middle one 2 higher.
    for (int i = -1; i <= 1; ++i) c.ellipse(cx + i * 7, cy - 10 - (i == 0 ? 2 : 0), 3.5, 5, {232, 226, 200});
}

void flowers(Canvas& c, Rng& r, double cx, double cy, Color petal) {
    for (int i = 0; i < 7; ++i) {
        // Positions come from the cell's own seeded generator, so a frame always grows the same
        // flowers.
        double x = cx + r.real(-12, 12), y = cy + r.real(-5, 5);
        double h = r.real(4, 9);
        c.line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x), static_cast<int>(y - h), {60, 120, 50});
        c.circle(x, y - h, 1.8, petal);
    }
}

void mushrooms(Canvas& c, Rng& r, double cx, double cy) {
    for (int i = 0; i < 4; ++i) {
        double x = cx + r.real(-10, 10), y = cy + r.real(-4, 4), s = r.real(2.5, 4.5);
        c.rect(static_cast<int>(x - 1), static_cast<int>(y - s * 1.5), 2, static_cast<int>(s * 1.5), {220, 210, 190});
        c.ellipse(x, y - s * 1.5, s, s * 0.6, {180, 50, 40});
    }
}

void reeds(Canvas& c, Rng& r, double cx, double cy) {
    for (int i = 0; i < 12; ++i) {
        double x = cx + r.real(-12, 12), y = cy + r.real(-4, 4), h = r.real(10, 22);
        c.line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + r.real(-2, 2)), static_cast<int>(y - h),
               shade({110, 130, 60}, r.real(0.8, 1.2)));
        // About 40% of reeds get a brown head at the top.
        if (r.chance(0.4)) c.rect(static_cast<int>(x), static_cast<int>(y - h), 2, 4, {100, 66, 36});
    }
}

void fence(Canvas& c, double cx, double cy, Axis a) {
    Point d = axis_dir(a);
    // Posts at -12, 0 and 12 along the axis, 18 high; two rails spanning 14 each way at heights 12
    // to 14.5 and 5 to 7.5.
    for (int k = -12; k <= 12; k += 12) panel(c, cx + d.x * k, cy + d.y * k, a, 1.2, 0, 18, kDarkWood);
    panel(c, cx, cy, a, 14, 12, 14.5, kWood);
    panel(c, cx, cy, a, 14, 5, 7.5, kWood);
}

void bedroll(Canvas& c, double cx, double cy, bool head) {
    // A 3-high red roll; the head end shows a pale pillow, the other a folded red blanket.
    iso_block(c, cx, cy, 11, 6, 3, {120, 40, 40});
    if (head) iso_block(c, cx - 6, cy - 3, 4, 5, 3, {220, 214, 196});
    else iso_block(c, cx + 2, cy - 3, 6, 6, 2, {140, 54, 50});
}

// Sheet A: 52 x 52, Obj 1 to 96.
void paint_obj_a(Canvas& c, int frame) {
    // Frame 0 is Obj 1; seeding with the sheet name and frame keeps each cell's random detail
    // stable and independent of the others.
    const int obj = frame + 1;
    Rng r("iso_tileset_obj_a.png", frame);
    // cy 39 is the cell height 52 less 13, the centre of the floor diamond.
    const double cx = 26, cy = 39;
    // Obj 1 is the small rock (9), Obj 2 the large (13).
    if (obj <= 2) return rock(c, r, cx, cy, obj == 1 ? 9 : 13, kStone);
    if (obj == 3) return table(c, cx, cy, 12, 8, kWood);
    if (obj == 4) return cylinder(c, cx, cy, 6, 8, kWood);  // stool
    if (obj == 5) return barrel(c, cx, cy, 9, 20, kWood);
    if (obj == 6) {  // broken object
        for (int i = 0; i < 7; ++i) {
            double x = cx + r.real(-12, 12), y = cy + r.real(-5, 4), a = r.real(-0.6, 0.6);
            // Seven splinters of wood, each 9 long at a random tilt within ±0.6 radians.
            c.thick_line(x, y, x + 9 * std::cos(a), y - 9 * std::sin(a) - 3, 2.5, shade(kWood, r.real(0.7, 1.1)));
        }
        return;
    }
    // 7 and 8 lie along Slash, 9 and 10 along Backslash; the even number of each pair is open.
    if (obj >= 7 && obj <= 10) return door(c, cx, cy, obj <= 8 ? Axis::Slash : Axis::Backslash, obj % 2 == 0, 26, kWood);
    // Same pattern as the doors: 11 and 12 Slash, 13 and 14 Backslash, even open, iron bands.
    if (obj >= 11 && obj <= 14)
        return chest(c, cx, cy, obj <= 12 ? Axis::Slash : Axis::Backslash, obj % 2 == 0, kWood, kIron);
    // 15 to 18 repeat it in dark wood with brass fittings.
    if (obj >= 15 && obj <= 18)
        return chest(c, cx, cy, obj <= 16 ? Axis::Slash : Axis::Backslash, obj % 2 == 0, kDarkWood, {200, 170, 80});
    if (obj >= 19 && obj <= 22) {  // shrine stones
        iso_box(c, cx, cy, 14, 8, kStone);
        Color hues[4] = {{110, 150, 230}, {120, 220, 170}, {230, 200, 110}, {200, 120, 220}};
        // obj - 19 picks one of the four hues, so 19 is blue and 22 violet.
        return crystal(c, cx, cy - 10, 22, hues[obj - 19]);
    }
    if (obj >= 23 && obj <= 26) {
        sack(c, cx - 4, cy + 1, 7, {190, 170, 120});
        // 25 and 26 add a second, smaller sack.
        if (obj >= 25) sack(c, cx + 6, cy + 3, 6, {170, 150, 110});
        return;
    }
    if (obj == 27) return crate(c, cx, cy, 16, 16, kWood);
    if (obj == 28) {
        crate(c, cx, cy, 16, 13, kWood);
        return crate(c, cx, cy - 13, 11, 10, shade(kWood, 1.1));
    }
    if (obj >= 29 && obj <= 32) {
        // Odd numbers are 7 along u and 13 along v, even the reverse; 29 and 30 are light wood, 31
        // and 32 dark.
        bool slash = obj % 2;
        return table(c, cx, cy, slash ? 7 : 13, slash ? 13 : 7, obj <= 30 ? kWood : kDarkWood);
    }
    if (obj >= 33 && obj <= 39) {  // pots and jars, 39 the fragile urn
        Color clays[3] = {{170, 100, 60}, {150, 130, 110}, {120, 80, 60}};
        // Size 7 for the urn, otherwise 5 + obj % 3, with the clay taken from the same index: Obj
        // 34 is size 6 in the second clay.
        return pot(c, cx, cy, obj == 39 ? 7 : 5 + (obj % 3), clays[obj % 3]);
    }
    // Centred at (26, 26) with radius 25, it fills the 52 x 52 cell.
    if (obj == 40) return glow(c, 26, 26, 25, {255, 236, 170});  // glow over Obj 122
    if (obj == 41 || obj == 42) {                                 // well
        // A stone ring with dark water; 42 adds two posts and a crossbar above it.
        cylinder(c, cx, cy, 14, 10, kStone);
        c.ellipse(cx, cy - 10, 10, 5, {30, 40, 60});
        if (obj == 42) {
            c.rect(static_cast<int>(cx - 13), static_cast<int>(cy - 30), 2, 22, kDarkWood);
            c.rect(static_cast<int>(cx + 12), static_cast<int>(cy - 30), 2, 22, kDarkWood);
            c.thick_line(cx - 14, cy - 31, cx + 14, cy - 31, 2.5, kWood);
        }
        return;
    }
    if (obj == 43) {  // arcane crystal set off by spells
        iso_box(c, cx, cy, 12, 6, shade(kStone, 0.8));
        return crystal(c, cx, cy - 8, 28, {170, 110, 240});
    }
    if (obj == 44) {  // anvil
        // A narrow foot 8 high, then a 5 by 11 head on it.
        iso_block(c, cx, cy, 4, 4, 8, shade(kIron, 0.7));
        return iso_block(c, cx, cy - 8, 5, 11, 5, kIron);
    }
    // 45 is the lever up, 46 down.
    if (obj == 45 || obj == 46) return lever(c, cx, cy, obj == 46);
    if (obj == 47 || obj == 48) {  // low cupboards
        // 47 is long along v, 48 along u, both 18 high.
        iso_block(c, cx, cy, obj == 47 ? 6 : 13, obj == 47 ? 13 : 6, 18, kDarkWood);
        return;
    }
    if (obj == 49 || obj == 50) {  // cabinet with glass doors, closed / open
        iso_block(c, cx, cy, 6, 13, 26, kDarkWood);
        // The right face gets a panel: pale glass for 49, a dark opening for 50, which also shifts
        // one bound from 11 to 6.
        face_rect(c, Face::Right, cx + 0.5, cy - 6, 13, 3, 4, obj == 50 ? 6 : 11, 22, obj == 50 ? Color{30, 26, 22} : Color{150, 190, 210});
        return;
    }
    if (obj >= 51 && obj <= 55) {  // stumps and logs
        if (obj <= 53) {
            // Stumps 51 to 53 grow in radius 7, 8, 9 with cut rings 5, 6, 7.
            cylinder(c, cx, cy, 7 + obj - 51, 6, {110, 80, 50});
            c.ellipse(cx, cy - 6, 5 + obj - 51, 2.5, {190, 160, 110});
            return;
        }
        // 54 and 55 are a log lying across the tile with its cut end at the upper right.
        c.thick_line(cx - 14, cy + 3, cx + 12, cy - 6, 8, {110, 80, 50});
        return c.ellipse(cx + 12, cy - 6, 3, 4, {190, 160, 110});
    }
    if (obj == 56) return sack(c, cx, cy + 1, 8, {150, 110, 70});  // dropped item bag
    if (obj >= 57 && obj <= 59) {  // weapon chests
        // All three are shut; 58 lies along Slash, 57 and 59 along Backslash, each with a blade
        // drawn across the lid.
        chest(c, cx, cy, obj == 58 ? Axis::Slash : Axis::Backslash, false, shade(kDarkWood, 0.9), kIron);
        c.thick_line(cx - 6, cy - 28, cx + 2, cy - 14, 1.8, {200, 200, 210});
        return;
    }
    if (obj == 60) {  // altar
        iso_block(c, cx, cy, 8, 14, 12, {190, 186, 176});
        return c.rect(static_cast<int>(cx - 2), static_cast<int>(cy - 22), 4, 6, {220, 200, 100});
    }
    if (obj == 61) {  // fountain
        cylinder(c, cx, cy, 18, 6, kStone);
        c.ellipse(cx, cy - 6, 15, 7, {60, 100, 170});
        return cylinder(c, cx, cy - 6, 3, 12, kStone);
    }
    // The last argument runs 2 to 6 across Obj 62 to 66.
    if (obj >= 62 && obj <= 66) return bones(c, r, cx, cy, 2 + (obj - 62));
    // Odd numbers along Slash, even along Backslash.
    if (obj >= 67 && obj <= 70) return fence(c, cx, cy, obj % 2 ? Axis::Slash : Axis::Backslash);
    if (obj == 71 || obj == 72) return cylinder(c, cx, cy, 3, obj == 71 ? 16 : 26, kDarkWood);  // posts
    if (obj >= 73 && obj <= 74) {  // beds
        // 73 is long along u, 74 along v; a 3-high red cover sits on the 8-high frame.
        iso_block(c, cx, cy, obj == 73 ? 13 : 7, obj == 73 ? 7 : 13, 8, kDarkWood);
        return iso_block(c, cx, cy - 8, obj == 73 ? 11 : 5, obj == 73 ? 5 : 11, 3, {170, 60, 60});
    }
    if (obj >= 75 && obj <= 76) {  // chairs
        cylinder(c, cx, cy, 5, 9, kWood);
        // The back is a panel offset 4 to one side along the chair's axis, rising from seat height
        // 9 to 22.
        return panel(c, cx + (obj == 75 ? -4 : 4), cy - 2, obj == 75 ? Axis::Slash : Axis::Backslash, 5, 9, 22, kWood);
    }
    if (obj >= 77 && obj <= 78) return iso_block(c, cx, cy, obj == 77 ? 5 : 14, obj == 77 ? 14 : 5, 30, kDarkWood);  // shelves
    // 79 shows the pillow end, 80 the blanket end.
    if (obj == 79 || obj == 80) return bedroll(c, cx, cy, obj == 79);
    if (obj >= 81 && obj <= 83) {
        // obj - 81 picks the petal: yellow, pink, blue.
        Color petals[3] = {{230, 210, 80}, {210, 90, 150}, {140, 150, 240}};
        return flowers(c, r, cx, cy, petals[obj - 81]);
    }
    if (obj >= 84 && obj <= 85) return mushrooms(c, r, cx, cy);
    if (obj >= 86 && obj <= 87) return reeds(c, r, cx, cy);
    if (obj == 88) return eggs(c, cx, cy);
    if (obj == 89) {  // nest
        c.ellipse(cx, cy - 2, 12, 6, {120, 90, 50});
        return c.ellipse(cx, cy - 3, 8, 3.5, {70, 50, 30});
    }
    if (obj == 90) {  // cauldron
        c.ellipse(cx, cy - 8, 11, 10, {60, 60, 64});
        return c.ellipse(cx, cy - 14, 9, 4, {90, 150, 80});
    }
    // 91-96: growth that burns; 95 and 96 are thorns.
    bush(c, r, cx, cy, obj >= 95 ? 12 : 11 + (obj % 3) * 2, obj >= 95 ? Color{90, 100, 50} : kLeaf);
    // Before this, 95 and 96 drew an olive bush of size 12 and 91 to 94 a green one of 11 + (obj %
    // 3) * 2 (91 is 13, 93 is 11); thorns add fourteen pale spikes.
    if (obj >= 95)
        for (int i = 0; i < 14; ++i) {
            // Spikes start 2 to 18 above the base and point upward 2 to 4 pixels with up to 3 of
            // sideways lean.
            double x = cx + r.real(-12, 12), y = cy - r.real(2, 18);
            c.line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + r.range(-3, 3)),
                   static_cast<int>(y - r.range(2, 4)), {200, 190, 150});
        }
}

// A brazier on a post; the bowl's top shows its embers or its ash.
void brazier(Canvas& c, double cx, double cy, Color embers) {
    // The post is at fixed cell x 23 to 25 from y 20 down to 65, which is cy in the 52 x 78 cell;
    // the bowl is likewise at fixed (24.5, 17).
    c.rect(23, 20, 3, 45, kIron);
    iso_box(c, cx, cy, 10, 3, kIron);
    c.ellipse(24.5, 17, 7, 3.5, shade(kIron, 0.8));
    // The bowl's top colour is the only difference between the lit 121 and the cold 143.
    c.ellipse(24.5, 15.5, 5, 2, embers);
}

// The goblins' totem: a carved pole on a cairn, a horned skull-mask with
// red war paint, rags and feathers hanging from a crossbar.
void goblin_totem(Canvas& c, Rng& r, double cx, double cy) {
    const Color bone{214, 202, 170}, paint{170, 36, 28}, rag{96, 120, 60};
    // The four cairn stones are drawn first so the pole stands in front of them.
    for (int k = 0; k < 4; ++k) rock(c, r, cx + r.real(-8, 8), cy + r.real(-2, 3), r.real(5, 7), shade(kStone, 0.8));
    // The pole rises 54 from just above the base.
    cylinder(c, cx, cy - 2, 3.5, 54, kDarkWood);
    for (double y : {cy - 16, cy - 26}) c.rect(static_cast<int>(cx - 3), static_cast<int>(y), 7, 2, paint);  // painted bands
    c.thick_line(cx - 13, cy - 42, cx + 13, cy - 42, 2.5, kDarkWood);  // crossbar
    for (double x : {cx - 12, cx - 7, cx + 8, cx + 12}) {                  // rags and feathers
        double len = r.real(7, 12);
        // A hanging piece is a rag when its side of the pole matches its length (left and longer
        // than 9, or right and 9 or shorter), otherwise bone; at cx - 12, length 10 is a rag, 8 a
        // bone.
        c.thick_line(x, cy - 41, x + r.real(-1.5, 1.5), cy - 41 + len, 1.6, (x < cx) == (len > 9) ? rag : bone);
    }
    c.polygon({{cx - 6, cy - 60}, {cx - 15, cy - 63}, {cx - 12, cy - 58}, {cx - 6, cy - 55}}, shade(bone, 0.85));  // horns
    // The right horn mirrors the left in a darker shade (0.75 against 0.85).
    c.polygon({{cx + 6, cy - 60}, {cx + 15, cy - 63}, {cx + 12, cy - 58}, {cx + 6, cy - 55}}, shade(bone, 0.75));
    c.ellipse(cx, cy - 54, 7, 8, bone);  // the skull-mask
    // A red band across the mask at eye height, then two dark sockets on it.
    c.rect(static_cast<int>(cx - 6), static_cast<int>(cy - 56), 13, 2, paint);
    c.circle(cx - 3, cy - 53, 1.8, {24, 16, 12});
    c.circle(cx + 3, cy - 53, 1.8, {24, 16, 12});
    // Five teeth 2.2 apart below the eyes.
    for (int k = -2; k <= 2; ++k) c.rect(static_cast<int>(cx + k * 2.2), static_cast<int>(cy - 48), 1, 2, {60, 40, 30});  // teeth
}

// Sheet B: 52 x 78, Obj 101 to 160.
void paint_obj_b(Canvas& c, int frame) {
    // Frame 0 is Obj 101; cy 65 is the 78-pixel cell less 13.
    const int obj = frame + 101;
    Rng r("iso_tileset_obj_b.png", frame);
    const double cx = 26, cy = 65;
    if (obj >= 101 && obj <= 108) {  // garden gates: wood 101-104, iron 105-108
        // (obj - 101) / 2 % 2 alternates by pair: 101 and 102 Slash, 103 and 104 Backslash, 105
        // and 106 Slash, 107 and 108 Backslash.
        Axis a = ((obj - 101) / 2) % 2 == 0 ? Axis::Slash : Axis::Backslash;
        bool open = obj % 2 == 0;
        Point d = axis_dir(a);
        for (double side : {-1.0, 1.0})
            bush(c, r, cx + d.x * 20 * side, cy + d.y * 20 * side, 9, kLeaf);
        // Wood gates are 30 high, iron ones 34.
        if (obj <= 104) return door(c, cx, cy, a, open, 30, kWood);
        return door(c, cx, cy, a, open, 34, kIron);
    }
    // 109 is a 30-high hedge, 110 a 44-high one.
    if (obj == 109 || obj == 110) return wall_block(c, cx, cy, 26, obj == 109 ? 30 : 44, Material::Hedge, kLeaf, r);
    if (obj >= 111 && obj <= 120) {  // stone walls
        // 117 to 120 use a warmer stone; the others use kStone.
        Color stone = obj >= 117 ? Color{140, 126, 108} : kStone;
        // These numbers get their own shapes; every other stone wall falls through to a full
        // 52-high block.
        switch (obj) {
            case 114:  // pillar
                return cylinder(c, cx, cy, 10, 50, stone);
            case 118:  // low wall
                return wall_block(c, cx, cy, 26, 20, Material::Brick, stone, r);
            case 119:
            case 120:  // broken wall
                wall_block(c, cx, cy, 26, obj == 119 ? 34 : 26, Material::Brick, stone, r);
                // The broken walls add a fallen stone at their foot.
                return rock(c, r, cx + 8, cy + 4, 6, stone);
            default: break;
        }
        wall_block(c, cx, cy, 26, 52, Material::Brick, stone, r);
        if (obj == 115) {  // windows
            // Dark windows on both faces.
            face_rect(c, Face::Left, cx, cy, 26, 8, 24, 18, 40, {30, 34, 48});
            face_rect(c, Face::Right, cx, cy, 26, 8, 24, 18, 40, {24, 28, 40});
        }
        if (obj == 116)
            face_rect(c, Face::Left, cx, cy, 26, 9, 16, 17, 46, {150, 40, 40});  // banner
        return;
    }
    if (obj == 121) return brazier(c, cx, cy, {200, 90, 30});  // lit: its flame is drawn at cell (24, 12)
    if (obj == 122) {  // glowing crystal on a plinth (its glow is sheet A frame 39)
        // A plinth, a 24-high column from its top, and the crystal 34 up.
        iso_box(c, cx, cy, 14, 10, kStone);
        cylinder(c, cx, cy - 10, 4, 24, kStone);
        return crystal(c, cx, cy - 34, 20, {200, 230, 255});
    }
    if (obj >= 123 && obj <= 130) {  // wooden walls
        // 129 and 130 are 30 high, the rest 52.
        wall_block(c, cx, cy, 26, obj >= 129 ? 30 : 52, Material::Wood, kWood, r);
        // 125 has a window on the left face, 126 on the right.
        if (obj == 125) face_rect(c, Face::Left, cx, cy, 26, 9, 24, 17, 38, {36, 36, 50});
        if (obj == 126) face_rect(c, Face::Right, cx, cy, 26, 9, 24, 17, 38, {30, 30, 44});
        return;
    }
    if (obj >= 131 && obj <= 140) {  // plastered house walls with timber
        // Odd numbers take the lighter plaster.
        Color plaster = obj % 2 ? Color{214, 204, 180} : Color{200, 186, 160};
        wall_block(c, cx, cy, 26, 52, Material::Plaster, plaster, r);
        // Windows on the left for 133 and 137, on the right for 134 and 138.
        if (obj == 133 || obj == 137) face_rect(c, Face::Left, cx, cy, 26, 8, 22, 18, 38, {40, 44, 60});
        if (obj == 134 || obj == 138) face_rect(c, Face::Right, cx, cy, 26, 8, 22, 18, 38, {34, 38, 52});
        return;
    }
    if (obj == 142) return goblin_totem(c, r, cx, cy);
    if (obj == 143) return brazier(c, cx, cy, {70, 66, 62});  // cold, grey ash in its bowl
    if (obj == 141 || obj == 144)  // columns
        return cylinder(c, cx, cy, 8 + (obj - 141), 56, obj % 2 ? kStone : Color{190, 186, 176});
    if (obj >= 145 && obj <= 148) {  // statues
        iso_box(c, cx, cy, 14, 10, kStone);
        // The figure is an ellipse body 30 up with a head 48 up.
        c.ellipse(cx, cy - 30, 6, 14, {170, 170, 164});
        c.circle(cx, cy - 48, 5, {180, 180, 174});
        return;
    }
    if (obj >= 149 && obj <= 150) {  // tall bookcases
        // 149 is long along v with books on its right face; 150 long along u with books on its
        // left.
        iso_block(c, cx, cy, obj == 149 ? 5 : 13, obj == 149 ? 13 : 5, 48, kDarkWood);
        Face f = obj == 149 ? Face::Right : Face::Left;
        // Four shelves of six books, 11 apart in height; the red part cycles with (b + k) % 4 and
        // blue alternates with b, so b 1, k 0 is {110, 50, 80}.
        for (int k = 0; k < 4; ++k)
            for (int b = 0; b < 6; ++b)
                face_rect(c, f, cx + (obj == 149 ? 5 : -5) * 0.5, cy - 2.5, 13, 2 + b * 3.5, 6 + k * 11, 4.5 + b * 3.5, 14 + k * 11,
                          Color{static_cast<uint8_t>(80 + 30 * ((b + k) % 4)), 50, static_cast<uint8_t>(40 + 40 * (b % 2))});
        return;
    }
    if (obj == 151) {  // pedestal with the gem
        // A 26-high pedestal with a red gem set on top.
        cylinder(c, cx, cy, 9, 26, {190, 186, 176});
        return crystal(c, cx, cy - 28, 12, {240, 60, 80});
    }
    if (obj >= 152 && obj <= 154) {  // stacked crates
        // 152 stacks two crates, 153 and 154 add a third on top.
        crate(c, cx, cy, 20, 18, kWood);
        crate(c, cx - 3, cy - 18, 14, 14, shade(kWood, 1.1));
        if (obj > 152) crate(c, cx + 2, cy - 32, 10, 10, shade(kWood, 0.95));
        return;
    }
    if (obj >= 155 && obj <= 156) {  // tent
        Color canvas{190, 170, 130};
        // Two triangles meet at the ridge 44 up; the right side is darker.
        c.polygon({{cx, cy - 44}, {cx - 24, cy}, {cx, cy + 12}}, shade(canvas, 0.9));
        c.polygon({{cx, cy - 44}, {cx, cy + 12}, {cx + 24, cy}}, shade(canvas, 0.65));
        // A dark door flap on the left side.
        return c.polygon({{cx, cy - 20}, {cx - 6, cy + 9}, {cx + 4, cy + 10}}, {40, 30, 24});
    }
    if (obj >= 157 && obj <= 158) {  // market stall
        table(c, cx, cy, 12, 12, kWood);
        // Two 40-high poles carry the awning: red for 157, blue for 158.
        c.rect(static_cast<int>(cx - 22), static_cast<int>(cy - 40), 2, 40, kDarkWood);
        c.rect(static_cast<int>(cx + 20), static_cast<int>(cy - 40), 2, 40, kDarkWood);
        return iso_block(c, cx, cy - 40, 14, 14, 3, obj == 157 ? Color{180, 50, 50} : Color{50, 90, 170});
    }
    // 159, 160: big trees' roots and a standing stone
    if (obj == 159) return rock(c, r, cx, cy, 18, kStone);
    // 160 is a tall narrow standing stone, 56 high.
    iso_block(c, cx, cy, 5, 7, 56, shade(kStone, 0.9));
}

// Sheet C: 52 x 78, Obj 161 to 220: rock and caves, portcullis.
void paint_obj_c(Canvas& c, int frame) {
    // Frame 0 is Obj 161.
    const int obj = frame + 161;
    Rng r("iso_tileset_obj_c.png", frame);
    const double cx = 26, cy = 65;
    // The colour alternates by tens of the number: 161 to 169 grey, 170 to 179 brown (175 / 10 is
    // 17, odd), and so on.
    Color rockc = (obj / 10) % 2 ? Color{116, 100, 84} : Color{104, 100, 96};
    if (obj <= 200) {  // cave walls of varying height and colour
        // Height 40 + 4 (obj % 4): 161 gives 44, 164 gives 40.
        double h = 40 + (obj % 4) * 4;
        return wall_block(c, cx, cy, 26, h, Material::Rock, rockc, r);
    }
    // 201 to 205 are boulders of size 12 to 20.
    if (obj <= 205) return rock(c, r, cx, cy, 12 + (obj - 201) * 2, rockc);  // boulders
    if (obj <= 208) {                                                         // stalagmites
        for (int i = 0; i < 3; ++i) {
            // Three spikes with jittered base corners, 20 to 46 high.
            double x = cx + r.real(-10, 10), h = r.real(20, 46);
            c.polygon({{x - 5, cy + r.real(-3, 3)}, {x + 5, cy + r.real(-3, 3)}, {x, cy - h}}, shade(rockc, r.real(0.8, 1.1)));
        }
        return;
    }
    if (obj <= 210) {  // crystals in the rock
        rock(c, r, cx, cy, 14, rockc);
        // 209 holds blue crystal, 210 magenta.
        return crystal(c, cx + 2, cy - 10, 24, obj == 209 ? Color{120, 200, 240} : Color{220, 120, 220});
    }
    if (obj >= 215 && obj <= 218) {  // portcullis: 215/216 lowered, 217/218 raised
        // Odd numbers along Slash (215, 217), even along Backslash (216, 218).
        Axis a = obj % 2 ? Axis::Slash : Axis::Backslash;
        bool raised = obj >= 217;
        Point d = axis_dir(a);
        Axis other = a == Axis::Slash ? Axis::Backslash : Axis::Slash;
        for (double side : {-1.0, 1.0})
            panel(c, cx + d.x * 22 * side, cy + d.y * 22 * side, other, 4, 0, 56, kStone);
        panel(c, cx, cy, a, 24, 50, 58, shade(kStone, 1.1));
        // Raised bars hang only from 40 to 50; lowered ones reach the floor.
        double bottom = raised ? 40 : 0;
        // Bars at -16, -10, -4, 2, 8 and 14 along the axis.
        for (int k = -16; k <= 16; k += 6) panel(c, cx + d.x * k, cy + d.y * k, a, 0.8, bottom, 50, shade(kIron, 0.7));
        // Cross-bars every 9 from 3 above the bars' bottom while below 50: lowered gives 3, 12,
        // 21, 30, 39, 48; raised gives only 43.
        for (double t = bottom + 3; t < 50; t += 9) panel(c, cx, cy, a, 18, t, t + 1.5, shade(kIron, 0.7));
        return;
    }
    // 211-214, 219, 220: corner pieces of rock
    iso_block(c, cx, cy, 13, 13, 48, rockc);
    // A smaller rock at the corner block's foot.
    rock(c, r, cx - 6, cy + 4, 8, shade(rockc, 0.9));
}

// Wall decals: 52 x 78, hung on the faces of a full block standing on the
// tile (left face for the even numbers of each pair, right face for the odd
// ones, unless said otherwise).
void paint_obj_decal(Canvas& c, int frame) {
    // Frame 0 is decal 1.
    const int decal = frame + 1;
    Rng r("iso_tileset_obj_decals.png", frame);
    // hw 26 is the half-width of the block whose faces face_point and face_rect map onto.
    const double cx = 26, cy = 65, hw = 26;
    if (decal >= 15 && decal <= 18) {
        // Wall torches: 15 and 17 on the right face (flame base at cell
        // (36, 37)), 16 and 18 on the left face (flame base at (13, 37)).
        bool right = decal % 2;
        // Odd torches (15, 17) sit on the right face.
        Face f = right ? Face::Right : Face::Left;
        // Face coordinates of the flame base: s 10, t 36 on the right face; s 13, t 34.5 on the
        // left.
        double s = right ? 10 : 13, t = right ? 36 : 34.5;
        // The iron plate spans s ± 3, from t - 14 to t - 11, just below the stick.
        face_rect(c, f, cx, cy, hw, s - 3, t - 14, s + 3, t - 11, kIron);  // bracket plate
        // The stick runs from t - 12 up to t, where the flame or burnt end sits.
        Point p0 = face_point(f, cx, cy, hw, s, t - 12), p1 = face_point(f, cx, cy, hw, s, t);
        c.thick_line(p0.x, p0.y, p1.x, p1.y + 1, 2.5, kDarkWood);
        // 17 and 18 are lit with an orange top; 15 and 16 show a dark, burnt-out one.
        c.ellipse(p1.x, p1.y + 1, 3, 1.6, decal >= 17 ? Color{230, 140, 40} : Color{60, 40, 30});
        return;
    }
    Face f = decal % 2 ? Face::Right : Face::Left;
    if (decal <= 4) {  // cracks and moss
        // Cracks and moss start at a random point on the face and walk down the screen 1 to 4
        // pixels a step with up to 3 of sideways drift.
        Point p = face_point(f, cx, cy, hw, r.real(6, 20), r.real(15, 40));
        for (int k = 0; k < 8; ++k) {
            Point q{p.x + r.real(-3, 3), p.y + r.real(1, 4)};
            // 1 and 2 draw crack lines; 3 and 4 draw moss blobs at each step.
            if (decal <= 2) c.line(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(q.x), static_cast<int>(q.y), {40, 38, 36});
            else c.circle(p.x, p.y, r.real(1.5, 3), {60, 100, 50});
            p = q;
        }
        return;
    }
    if (decal <= 8) {  // banners
        // 5 and 6 are red, 7 and 8 blue, each with a gold emblem below the middle.
        Color cloth = decal <= 6 ? Color{160, 40, 40} : Color{40, 70, 150};
        face_rect(c, f, cx, cy, hw, 9, 14, 17, 46, cloth);
        face_rect(c, f, cx, cy, hw, 12, 30, 14, 38, {220, 200, 100});
        return;
    }
    if (decal <= 12) {  // windows
        face_rect(c, f, cx, cy, hw, 7, 22, 19, 40, {90, 80, 70});
        // 9 and 10 have dark glass, 11 and 12 warm lit glass; a frame-coloured bar then splits
        // each pane.
        face_rect(c, f, cx, cy, hw, 8, 23, 18, 39, decal <= 10 ? Color{30, 34, 48} : Color{200, 170, 90});
        face_rect(c, f, cx, cy, hw, 12.5, 23, 13.5, 39, {90, 80, 70});
        return;
    }
    if (decal <= 14) {  // shields
        Point p = face_point(f, cx, cy, hw, 13, 32);
        // A red oval shield with a gold boss at s 13, t 32.
        c.ellipse(p.x, p.y, 6, 7, {140, 40, 40});
        c.ellipse(p.x, p.y, 2, 2.5, {210, 190, 100});
        return;
    }
    // 15 to 18 were taken above, so signs are 19 to 30.
    if (decal <= 30) {  // signs: a board on a bracket with a painted symbol
        face_rect(c, f, cx, cy, hw, 4, 38, 22, 40, kIron);
        face_rect(c, f, cx, cy, hw, 6, 22, 20, 36, {150, 110, 70});
        Point p = face_point(f, cx, cy, hw, 13, 29);
        Color ink{40, 30, 24};
        // The symbol cycles with decal % 6: 19 a sword, 20 a coin, 24 a mug, 30 a mug again.
        switch (decal % 6) {
            case 0: c.rect(static_cast<int>(p.x) - 2, static_cast<int>(p.y) - 3, 5, 6, ink); break;        // mug
            case 1: c.thick_line(p.x - 3, p.y + 3, p.x + 3, p.y - 3, 1.5, ink); break;                    // sword
            case 2: c.circle(p.x, p.y, 3, {200, 170, 60}); break;                                      // coin
            case 3: c.line(static_cast<int>(p.x), static_cast<int>(p.y) - 4, static_cast<int>(p.x), static_cast<int>(p.y) + 4, ink);
                    c.line(static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 1, static_cast<int>(p.x) + 3, static_cast<int>(p.y) - 1, ink);
                    break;                                                                                 // cross
            case 4: c.ellipse(p.x, p.y + 1, 3, 2.5, {60, 120, 60}); break;                             // potion
            default: c.rect(static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 1, 7, 3, ink); break;   // anvil
        }
        return;
    }
    if (decal <= 40) {  // paintings, cobwebs, ivy
        // decal % 3 cycles: 31 a cobweb, 32 ivy, 33 a painting, and so on to 40.
        switch (decal % 3) {
            case 0:
                face_rect(c, f, cx, cy, hw, 6, 24, 20, 40, {140, 110, 50});
                face_rect(c, f, cx, cy, hw, 7.5, 25.5, 18.5, 38.5, {70, 110, 140});
                break;
            case 1: {
                // Five strands fan from s 2, t 48, each reaching further sideways and less
                // downward.
                Point p = face_point(f, cx, cy, hw, 2, 48);
                for (int k = 0; k < 5; ++k)
                    c.line(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.x + 4 + k * 2), static_cast<int>(p.y + 10 - k * 2),
                           {190, 190, 196});
                break;
            }
            default:
                for (int k = 0; k < 30; ++k) {
                    // Ivy is 30 single pixels scattered over most of the face.
                    Point p = face_point(f, cx, cy, hw, r.real(2, 24), r.real(4, 50));
                    c.set(static_cast<int>(p.x), static_cast<int>(p.y), shade(kLeaf, r.real(0.7, 1.3)));
                }
        }
        return;
    }
    // 41-60: soot and stains
    Point p = face_point(f, cx, cy, hw, r.real(6, 20), r.real(10, 40));
    // A random soot or stain blot on the face.
    c.ellipse(p.x, p.y, r.real(3, 6), r.real(4, 8), shade({50, 46, 42}, r.real(0.8, 1.2)));
}

// Trees, 52 x 130, trunk standing at (26, 117).
void paint_tree(Canvas& c, int frame) {
    // Each tree is seeded by its frame; cy 117 is the 130-pixel cell less 13.
    Rng r("iso_trees.png", frame);
    const double cx = 26, cy = 117;
    Color bark{96, 70, 48};
    // Per the tree mapping, Obj 253, 254, 255, 251, 252 are frames 0 to 4.
    switch (frame) {
        case 0:  // broad leafy tree
            cylinder(c, cx, cy, 5, 50, bark);
            // Fourteen leaf circles clustered about 70 above the base, over the 50-high trunk.
            for (int i = 0; i < 14; ++i)
                c.circle(cx + r.real(-14, 14), cy - 70 + r.real(-18, 18), r.real(9, 14), shade({60, 120, 50}, r.real(0.7, 1.15)));
            return;
        case 1:  // conifer
            cylinder(c, cx, cy, 4, 20, bark);
            for (int k = 0; k < 5; ++k) {
                // Five tiers, each 18 higher and 4 narrower (w 24, 20, 16, 12, 8), lighter toward
                // the top; the right half is redrawn darker.
                double y = cy - 20 - k * 18, w = 24 - k * 4;
                c.polygon({{cx - w, y}, {cx + w, y}, {cx, y - 30}}, shade({40, 96, 60}, 0.8 + 0.08 * k));
                c.polygon({{cx, y}, {cx + w, y}, {cx, y - 30}}, shade({40, 96, 60}, 0.6 + 0.06 * k));
            }
            return;
        case 2:  // pale-barked tree
            cylinder(c, cx, cy, 4, 70, {214, 210, 200});
            // Six dark bark marks, 11 apart, up the pale trunk.
            for (int k = 0; k < 6; ++k) c.rect(static_cast<int>(cx - 3), static_cast<int>(cy - 10 - k * 11), 4, 2, {40, 40, 40});
            for (int i = 0; i < 12; ++i)
                c.circle(cx + r.real(-12, 12), cy - 84 + r.real(-16, 14), r.real(6, 10), shade({120, 160, 60}, r.real(0.75, 1.15)));
            return;
        case 3:  // dead tree
            cylinder(c, cx, cy, 4, 60, shade(bark, 0.8));
            for (int i = 0; i < 6; ++i) {
                // Branches alternate sides going up, every 10 from 35 above the base.
                double y = cy - 35 - i * 10, dir = i % 2 ? 1 : -1;
                c.thick_line(cx, y, cx + dir * r.real(10, 20), y - r.real(8, 16), 2.5, shade(bark, 0.8));
            }
            return;
        default:  // drooping tree
            cylinder(c, cx, cy, 5, 56, bark);
            // Twenty-six strands start 56 to 96 above the base and hang down 14 to 34.
            for (int i = 0; i < 26; ++i) {
                double x = cx + r.real(-22, 22), y = cy - r.real(56, 96);
                c.thick_line(x, y, x + r.real(-2, 2), y + r.real(14, 34), 2.5, shade({90, 140, 60}, r.real(0.7, 1.2)));
            }
            return;
    }
}

}  // namespace

// The fourth argument is the frame count handed to each painter: 96 for Obj 1 to 96, 60 for each
// 60-number sheet, 5 for the trees.
void add_object_images(std::vector<ImageSpec>& out) {
    out.push_back(sheet("iso_tileset_obj_a.png", 52, 52, 96, 16, paint_obj_a));
    out.push_back(sheet("iso_tileset_obj_b.png", 52, 78, 60, 10, paint_obj_b));
    out.push_back(sheet("iso_tileset_obj_c.png", 52, 78, 60, 10, paint_obj_c));
    out.push_back(sheet("iso_tileset_obj_decals.png", 52, 78, 60, 10, paint_obj_decal));
    out.push_back(sheet("iso_trees.png", 52, 130, 5, 5, paint_tree));
}

}  // namespace world
