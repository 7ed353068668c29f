// Gear family, held things: the weapon and off-hand layers the game draws
// over the player's body. One row a facing (row = facing - 1) of the body's
// first 20 frames (walk, stand, ready, swing, hurt), or 18 for the bow;
// each painted in the hand of the figure's pose of that frame (figure.h).
//
// 52 x 52 cells, the body's own:
//   ol_bow.png (18 a row)  a wooden bow, its string toward the figure
//   ol_dagger.png          a short blade
//   ol_torch.png           a torch held up, burning
//   ol_lantern.png         a brass lantern, lit
//   ol_lantern_off.png     the same lantern, dark
//   ol_shield.png          a round wooden buckler with an iron rim and boss
//   ol_shield2.png         a tall blue heater shield with a gold cross
// 78 x 78 cells with the body's cell at (13, 26), for the long weapons:
//   ol_sword.png, ol_bludge.png (a club), ol_mace.png, ol_staff.png (a war
//   staff shod in iron), ol_spear.png, ol_cleave.png (an axe)
//
// At rest a weapon is held point down and forward (staff, spear and bow
// upright); it follows the arm through the swing.
#include <cmath>

#include "catalog.h"
#include "figure.h"

using namespace art;

namespace world {

namespace {

using figure::Pose;

constexpr Color kBlade{205, 210, 222};
constexpr Color kWood{132, 90, 50};
constexpr Color kDarkWood{92, 62, 38};
constexpr Color kBrass{178, 134, 58};
constexpr Color kIron{120, 124, 134};

Point plus(Point a, Point v, double k) { return {a.x + v.x * k, a.y + v.y * k}; }
Point unit(Point v) {
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? Point{v.x / n, v.y / n} : Point{0, -1};
}

// Where a held thing points: `ahead` along the facing (foreshortened on
// the ground), `up` toward the top of the screen, and a little outward on
// the holding hand's side so that it shows beside the figure when seen
// from the front or the back.
Point pointing(const Pose& p, double ahead, double up, double side) {
    const double out = side * (1 - std::abs(p.facing.x)) * 0.5;
    return unit({ahead * p.facing.x + out, ahead * p.facing.y * 0.5 - up});
}

// How the weapon hand holds its weapon in each of the 20 frames.
Point weapon_axis(const Pose& p, int frame, bool upright) {
    struct Grip {
        double ahead, up;
    };
    static constexpr Grip kSwing[7] = {{0.9, 0.45}, {-0.7, 0.7}, {-0.2, 1}, {0.8, 0.6}, {1, -0.2}, {0.7, -0.7}, {-0.4, 0.9}};
    Grip g = upright ? Grip{0.12, 1} : Grip{0.55, -0.6};
    if (frame == 12 && upright) g = {0.5, 0.85};
    else if (frame >= 12 && frame <= 18) g = kSwing[frame - 12];
    else if (frame == 19) g = {0.6, -0.3};
    return pointing(p, g.ahead, g.up, p.main_side);
}

// The side across the axis that faces forward (for blades and bows).
Point forward_normal(const Pose& p, Point axis) {
    Point n{-axis.y, axis.x};
    const double fx = p.facing.x + p.main_side * (1 - std::abs(p.facing.x)) * 0.5;
    const double fy = p.facing.y * 0.5;
    if (n.x * fx + n.y * fy < 0) n = {-n.x, -n.y};
    return n;
}

void fist(Canvas& c, Point hand) { c.circle(hand.x, hand.y, 1.3, figure::kSkin); }

void shaft(Canvas& c, Point from, Point to, double w, Color col) { c.thick_line(from.x, from.y, to.x, to.y, w, col); }

// A straight blade with a cross guard and a pommel.
void blade(Canvas& c, Point hand, Point v, double length, double width, double guard) {
    const Point n{-v.y, v.x};
    shaft(c, plus(hand, v, -2.2), plus(hand, v, 1), 1.4, kDarkWood);
    c.circle(plus(hand, v, -2.6).x, plus(hand, v, -2.6).y, 0.9, {200, 170, 80});
    const Point base = plus(hand, v, 1.6);
    const Point tip = plus(hand, v, length);
    c.polygon({plus(base, n, width / 2), plus(plus(tip, v, -1.5), n, width / 2), tip, plus(plus(tip, v, -1.5), n, -width / 2),
               plus(base, n, -width / 2)},
              kBlade);
    shaft(c, plus(base, v, 0.5), plus(tip, v, -1.5), 0.6, shade(kBlade, 1.15));  // the lit edge
    shaft(c, plus(base, n, guard), plus(base, n, -guard), 1.3, {190, 150, 70});
}

void paint_sword(Canvas& c, const Pose& p, int f) { blade(c, p.hand_main, weapon_axis(p, f, false), 16, 1.9, 2.6); }
void paint_dagger(Canvas& c, const Pose& p, int f) { blade(c, p.hand_main, weapon_axis(p, f, false), 7.5, 1.5, 1.7); }

void paint_club(Canvas& c, const Pose& p, int f) {
    const Point v = weapon_axis(p, f, false);
    for (double t = -1.5; t <= 12; t += 0.25) {
        const Point a = plus(p.hand_main, v, t);
        const double r = 0.8 + std::max(0.0, t) / 12 * 1.1;
        c.circle(a.x, a.y, r, t > 9 ? shade(kWood, 0.85) : kWood);
    }
}

void paint_mace(Canvas& c, const Pose& p, int f) {
    const Point v = weapon_axis(p, f, false);
    shaft(c, plus(p.hand_main, v, -1.5), plus(p.hand_main, v, 10), 1.3, kDarkWood);
    const Point head = plus(p.hand_main, v, 11.5);
    const Point n{-v.y, v.x};
    for (Point d : {v, n, Point{-n.x, -n.y}, Point{(v.x + n.x) * 0.7, (v.y + n.y) * 0.7},
                    Point{(v.x - n.x) * 0.7, (v.y - n.y) * 0.7}})
        shaft(c, head, plus(head, d, 3.6), 0.9, shade(kBlade, 0.8));  // flanges
    c.circle(head.x, head.y, 2.4, kIron);
    c.circle(head.x - 0.7, head.y - 0.7, 0.9, shade(kBlade, 1.1));
}

void paint_staff(Canvas& c, const Pose& p, int f) {
    const Point v = weapon_axis(p, f, true);
    const Point low = plus(p.hand_main, v, -9), high = plus(p.hand_main, v, 17);
    shaft(c, low, high, 1.8, kWood);
    shaft(c, plus(low, v, 0.5), plus(high, v, -0.5), 0.6, shade(kWood, 1.25));
    for (Point end : {low, high}) c.circle(end.x, end.y, 1.2, kIron);
}

void paint_spear(Canvas& c, const Pose& p, int f) {
    const Point v = weapon_axis(p, f, true);
    const Point n{-v.y, v.x};
    shaft(c, plus(p.hand_main, v, -10), plus(p.hand_main, v, 17), 1.3, kWood);
    const Point head = plus(p.hand_main, v, 17);
    c.polygon({plus(head, n, 1.7), plus(head, v, 6), plus(head, n, -1.7), plus(head, v, -1)}, kBlade);
    shaft(c, plus(head, n, 1.5), plus(head, n, -1.5), 1.0, kIron);  // socket
}

void paint_axe(Canvas& c, const Pose& p, int f) {
    const Point v = weapon_axis(p, f, false);
    const Point n = forward_normal(p, v);
    shaft(c, plus(p.hand_main, v, -1.5), plus(p.hand_main, v, 13.5), 1.5, kWood);
    // A bearded head on the forward side of the haft.
    const Point a = plus(p.hand_main, v, 9.5), b = plus(p.hand_main, v, 13.5);
    c.polygon({a, b, plus(plus(b, v, 1.2), n, 4.8), plus(plus(a, v, -1.8), n, 4.6)}, kBlade);
    shaft(c, plus(plus(a, v, -1.6), n, 4.5), plus(plus(b, v, 1.0), n, 4.7), 0.8, shade(kBlade, 1.15));  // the edge
    c.circle(plus(b, v, -2).x, plus(b, v, -2).y, 1.3, kIron);
}

void paint_bow(Canvas& c, const Pose& p, int f) {
    const Point v = weapon_axis(p, f, true);
    const Point n = forward_normal(p, v);
    const Point hand = p.hand_main;
    Point prev = plus(hand, v, -7.5);
    for (double t = -1; t <= 1.001; t += 0.125) {
        const Point at = plus(plus(hand, v, 7.5 * t), n, 2.6 * (1 - t * t));
        shaft(c, prev, at, 1.4, std::abs(t) < 0.2 ? kDarkWood : kWood);
        prev = at;
    }
    const Point top = plus(hand, v, 7.5), bottom = plus(hand, v, -7.5);
    c.line(static_cast<int>(top.x), static_cast<int>(top.y), static_cast<int>(bottom.x), static_cast<int>(bottom.y),
           {232, 226, 204});
}

// ---- off hand

void paint_torch(Canvas& c, const Pose& p, int f) {
    const Point u = pointing(p, 0.25, 1, -p.main_side);
    const Point hand = p.hand_off;
    shaft(c, plus(hand, u, -1.5), plus(hand, u, 8), 1.6, {112, 74, 40});
    shaft(c, plus(hand, u, 6.5), plus(hand, u, 8.4), 2.4, {70, 56, 44});  // the wrapped head
    // The flame leans and flickers from frame to frame.
    const double flick = std::sin(f * 1.9 + p.facing.x * 2.1 + p.facing.y * 1.3);
    const Point base = plus(hand, u, 9.8);
    const Point tip{base.x + flick * 1.0 - p.facing.x * 0.8, base.y - 5.6 - std::abs(flick) * 0.9};
    c.polygon({{base.x - 2.6, base.y}, {base.x - 1.6, base.y - 2.8}, tip, {base.x + 1.6, base.y - 2.8}, {base.x + 2.6, base.y},
               {base.x, base.y + 2}},
              {246, 128, 34});
    c.ellipse(base.x, base.y - 0.8, 1.5, 2.0, {255, 214, 92});
    c.set(static_cast<int>(base.x), static_cast<int>(base.y), {255, 248, 214});
}

void paint_lantern(Canvas& c, const Pose& p, bool lit) {
    const Point hand = p.hand_off;
    c.line(static_cast<int>(hand.x), static_cast<int>(hand.y), static_cast<int>(hand.x), static_cast<int>(hand.y + 2),
           shade(kBrass, 0.7));  // the bail
    const double cx = hand.x, top = hand.y + 2;
    c.rect(static_cast<int>(std::lround(cx - 2)), static_cast<int>(top), 5, 6, kBrass);
    c.rect(static_cast<int>(std::lround(cx - 1)), static_cast<int>(top + 1), 3, 4, lit ? Color{255, 226, 120} : Color{66, 72, 88});
    if (lit) c.set(static_cast<int>(std::lround(cx)), static_cast<int>(top + 2), {255, 250, 224});
    c.rect(static_cast<int>(std::lround(cx - 1)), static_cast<int>(top - 1), 3, 1, shade(kBrass, 0.8));  // the cap
}

// How wide a shield's face looks from this facing (it turns edge-on from the side).
double face_width(const Pose& p) { return 0.42 + 0.58 * std::abs(p.facing.y); }

Point shield_centre(const Pose& p, double t) {
    const Point arm = figure::along(p.shoulder_off, p.hand_off, t);
    return {arm.x + p.facing.x * 1.5, arm.y + p.facing.y * 0.8};
}

// Seen from the side a shield shows its rim, held out before the chest.
bool edge_on(const Pose& p) { return p.side_view; }
void paint_shield_edge(Canvas& c, const Pose& p, double top, double bottom) {
    const double x = p.neck.x + p.facing.x * 4.2;
    const Point o = shield_centre(p, 0.7);
    shaft(c, {x, o.y + top}, {x, o.y + bottom}, 1.8, shade(kBlade, 0.8));
    shaft(c, {x - p.facing.x * 0.6, o.y + top + 0.5}, {x - p.facing.x * 0.6, o.y + bottom - 0.5}, 0.6, shade(kBlade, 1.1));
}

void paint_buckler(Canvas& c, const Pose& p) {
    if (edge_on(p)) return paint_shield_edge(c, p, -3.6, 3.6);
    const Point o = shield_centre(p, 0.75);
    const double rx = 3.9 * face_width(p), ry = 3.9;
    c.ellipse(o.x, o.y, rx, ry, kIron);
    if (p.back_view) {
        c.ellipse(o.x, o.y, rx - 1, ry - 1, shade(kWood, 0.7));
        shaft(c, {o.x - rx + 1, o.y}, {o.x + rx - 1, o.y}, 1.1, {70, 48, 30});  // the strap
        return;
    }
    c.ellipse(o.x, o.y, rx - 1, ry - 1, kWood);
    c.paint([&](double x, double y) { return std::hypot((x - o.x) / (rx - 1), (y - o.y) / (ry - 1)) < 1 && static_cast<int>(y) % 3 == 0; },
            [&](int, int) { return shade(kWood, 0.8); });  // planks
    c.circle(o.x, o.y, 1.3, shade(kBlade, 0.95));  // boss
}

void paint_heater(Canvas& c, const Pose& p) {
    if (edge_on(p)) return paint_shield_edge(c, p, -6, 6.5);
    const Point o = shield_centre(p, 0.65);
    const double w = 4.6 * face_width(p);
    auto outline_at = [&](double inset) {
        return std::vector<Point>{{o.x - w + inset, o.y - 6 + inset},
                                  {o.x + w - inset, o.y - 6 + inset},
                                  {o.x + w - inset, o.y + 1.5},
                                  {o.x, o.y + 7 - inset * 1.4},
                                  {o.x - w + inset, o.y + 1.5}};
    };
    c.polygon(outline_at(0), shade(kBlade, 0.85));
    if (p.back_view) {
        c.polygon(outline_at(1), shade(kWood, 0.7));
        shaft(c, {o.x - w + 1.5, o.y - 1}, {o.x + w - 1.5, o.y - 1}, 1.1, {70, 48, 30});
        return;
    }
    c.polygon(outline_at(1), {54, 76, 152});
    shaft(c, {o.x, o.y - 4.6}, {o.x, o.y + 4.6}, 1.1, {222, 186, 76});
    shaft(c, {o.x - w + 1.8, o.y - 1.8}, {o.x + w - 1.8, o.y - 1.8}, 1.1, {222, 186, 76});
}

// One sheet of held things: `per_facing` frames a row, 8 rows.
using HandPainter = void (*)(Canvas&, const Pose&, int frame);

ImageSpec hand_sheet(const char* name, int cell, int per_facing, HandPainter paint) {
    const int inset_x = cell == 78 ? 13 : 0, inset_y = cell == 78 ? 26 : 0;
    return sheet(name, cell, cell, per_facing * 8, per_facing, [=](Canvas& c, int f) {
        const int frame = f % per_facing;
        const Pose p = figure::moved(figure::pose_for(frame, f / per_facing + 1), inset_x, inset_y);
        paint(c, p, frame);
        figure::outline_outside_body(c, p, inset_x, inset_y);
    });
}

// The weapon hand closes over the grip.
template <void (*Paint)(Canvas&, const Pose&, int)>
void gripped(Canvas& c, const Pose& p, int f) {
    Paint(c, p, f);
    fist(c, p.hand_main);
}

}  // namespace

void add_gear_hand_images(std::vector<ImageSpec>& out) {
    out.push_back(hand_sheet("ol_bow.png", 52, 18, gripped<paint_bow>));
    out.push_back(hand_sheet("ol_dagger.png", 52, 20, gripped<paint_dagger>));
    out.push_back(hand_sheet("ol_sword.png", 78, 20, gripped<paint_sword>));
    out.push_back(hand_sheet("ol_bludge.png", 78, 20, gripped<paint_club>));
    out.push_back(hand_sheet("ol_mace.png", 78, 20, gripped<paint_mace>));
    out.push_back(hand_sheet("ol_staff.png", 78, 20, gripped<paint_staff>));
    out.push_back(hand_sheet("ol_spear.png", 78, 20, gripped<paint_spear>));
    out.push_back(hand_sheet("ol_cleave.png", 78, 20, gripped<paint_axe>));
    out.push_back(hand_sheet("ol_torch.png", 52, 20, [](Canvas& c, const Pose& p, int f) {
        paint_torch(c, p, f);
        fist(c, p.hand_off);
    }));
    out.push_back(hand_sheet("ol_lantern.png", 52, 20, [](Canvas& c, const Pose& p, int) {
        paint_lantern(c, p, true);
        fist(c, p.hand_off);
    }));
    out.push_back(hand_sheet("ol_lantern_off.png", 52, 20, [](Canvas& c, const Pose& p, int) {
        paint_lantern(c, p, false);
        fist(c, p.hand_off);
    }));
    out.push_back(hand_sheet("ol_shield.png", 52, 20, [](Canvas& c, const Pose& p, int) { paint_buckler(c, p); }));
    out.push_back(hand_sheet("ol_shield2.png", 52, 20, [](Canvas& c, const Pose& p, int) { paint_heater(c, p); }));
}

}  // namespace world
