/*
 * Computes the figure's joints for each frame and facing, paints the body from them, and supplies
 * the outline and arm helpers that layer painters reuse so that each layer lines up with the body.
 * pose_for derives every joint from the facing vector, a few per-frame values (stride, bob, lean,
 * kneel) and per-frame hand offsets. moved shifts a pose into a larger cell. paint_body draws from
 * back to front and then rims the result; outline_outside_body repaints the body off-canvas and
 * keeps a layer's rim only where the body leaves the pixel clear.
 */
#include "figure.h"

#include <cmath>
#include <vector>

using namespace art;

namespace world::figure {

namespace {

constexpr double kPi = 3.141592653589793;

constexpr Color kShirt{170, 160, 140};
constexpr Color kTrousers{96, 84, 72};
constexpr Color kHair{92, 60, 34};

// Expects facing 1 to 8 clockwise from north, looked up at index facing - 1; each diagonal has a
// vertical part of 0.45 against a horizontal part of 0.89.
Point facing_vector(int facing) {
    static constexpr double kDirs[8][2] = {{0, -1}, {0.89, -0.45}, {1, 0}, {0.89, 0.45},
                                           {0, 1},  {-0.89, 0.45}, {-1, 0}, {-0.89, -0.45}};
    return {kDirs[facing - 1][0], kDirs[facing - 1][1]};
}

Point shifted(Point a, double dx, double dy) { return {a.x + dx, a.y + dy}; }

}  // namespace

Pose pose_for(int frame, int facing) {
    Pose p;
    p.facing = facing_vector(facing);
    // Facings 1, 2 and 8 (north and its two neighbours) count as turned away.
    p.back_view = facing == 1 || facing == 2 || facing == 8;
    const Point f = p.facing;
    // Only east and west, where y is 0, count as side views; the diagonals have |y| = 0.45.
    p.side_view = std::abs(f.y) < 0.3;
    double bob = 0, lean = 0, stride = 0, kneel = 0;
    if (frame <= 9) {
        // Frames 0 to 9 make one full step cycle. Frame 0 gives stride 0 and bob -1.2, lifting the
        // body 1.2 px; frame 2 gives stride about 4.28 and bob about -0.37.
        double ph = frame / 10.0 * 2 * kPi;
        stride = std::sin(ph) * 4.5;
        bob = -std::abs(std::cos(ph)) * 1.2;
    } else if (frame == 18) {
        lean = -3;
    } else if (frame == 19) {
        lean = -2;
        kneel = 6;
    } else if (frame >= 13 && frame <= 17) {
        static constexpr double kLean[5] = {-1.5, -0.5, 1, 2, 0.5};
        // This is indexed by frame - 13. Frames 10 to 12 and 20 upwards keep zero lean.
        lean = kLean[frame - 13];
    }
    const double cx = 26;
    // The neck moves the full lean and the hip only 0.3 of it, so the torso tilts along the
    // facing; kneel lowers both by 6 px.
    p.hip = {cx + f.x * lean * 0.3, 27 + bob + kneel};
    p.neck = {cx + f.x * lean, 16 + bob + kneel};
    p.head = {p.neck.x + f.x * 0.6, p.neck.y - 5};
    // Feet apart across the figure, stride along the facing direction.
    p.foot_l = {cx - 3 + f.x * stride, 39 + f.y * stride * 0.5};
    // The right foot moves opposite to the left, and the vertical part of the stride is halved.
    p.foot_r = {cx + 3 - f.x * stride, 39 - f.y * stride * 0.5};
    if (frame == 19) p.foot_r = {cx + 4 + f.x * 3, 39};
    // Shoulders: the weapon arm is on the figure's right, which is to the
    // viewer's left when it faces us.
    double sw = std::abs(f.y) > 0.3 ? 5.5 : 2.5;  // narrower seen from the side
    // When the figure faces down the screen the weapon arm sits on the viewer's left (-1), and
    // when it faces up, on the right. For a side view, the sign of facing.x decides instead.
    double main_side = f.y >= 0 ? -1 : 1;
    if (p.side_view) main_side = f.x > 0 ? 1 : -1;
    p.main_side = main_side;
    p.shoulder_main = {p.neck.x + main_side * sw, p.neck.y + 1.5};
    p.shoulder_off = {p.neck.x - main_side * sw, p.neck.y + 1.5};
    // Hands.
    auto reach = [&](const Point& s, double ahead, double up, double across) {
        // `up` is subtracted because screen y grows downwards; the default up of -10 hangs a hand
        // 10 px below its shoulder, and the forward part on screen is halved vertically.
        return Point{s.x + f.x * ahead + across, s.y + f.y * ahead * 0.5 - up};
    };
    p.hand_main = reach(p.shoulder_main, 0, -10, 0);
    p.hand_off = reach(p.shoulder_off, 0, -10, 0);
    if (frame <= 9) {
        // The hands swing against the stride, the weapon hand back as the stride goes forward.
        p.hand_main = reach(p.shoulder_main, -stride * 0.8, -10, 0);
        p.hand_off = reach(p.shoulder_off, stride * 0.8, -10, 0);
    } else if (frame == 12) {
        p.hand_main = reach(p.shoulder_main, 5, -6, 0);
    } else if (frame >= 13 && frame <= 17) {
        static constexpr double kAhead[5] = {-5, -2, 6, 9, 4};
        static constexpr double kUp[5] = {7, 9, 3, -4, -7};
        // At frame 16, the blow, the weapon hand is 9 px ahead and 4 px below its shoulder.
        p.hand_main = reach(p.shoulder_main, kAhead[frame - 13], kUp[frame - 13], 0);
    } else if (frame == 18 || frame == 19) {
        p.hand_main = reach(p.shoulder_main, -3, -5, 0);
        p.hand_off = reach(p.shoulder_off, -3, -5, 0);
    } else if (frame >= 20 && frame <= 23) {
        static constexpr double kUp[4] = {0, 8, 4, -6};
        static constexpr double kAhead[4] = {3, 2, 8, 3};
        p.hand_main = reach(p.shoulder_main, kAhead[frame - 20], kUp[frame - 20], 0);
        p.hand_off = reach(p.shoulder_off, kAhead[frame - 20], kUp[frame - 20], 0);
        p.spark = frame == 22;
    } else if (frame >= 24) {
        p.bow = true;
        p.hand_off = reach(p.shoulder_off, 9, 1, 0);
        // The off hand holds the bow 9 px ahead. The weapon hand pulls back 1 px at frame 24 and 3
        // px at frame 25, and returns at 26; any frame above 26 also takes this branch.
        double draw = frame == 24 ? 1 : frame == 25 ? 3 : 0;
        p.hand_main = reach(p.shoulder_main, 4 - draw, 1, 0);
    }
    return p;
}

Pose moved(const Pose& p, double dx, double dy) {
    Pose m = p;
    // Every Point of Pose except facing is listed here, so a new joint must be added to this list
    // to move with the rest.
    for (Point* a : {&m.hip, &m.neck, &m.head, &m.foot_l, &m.foot_r, &m.hand_main, &m.hand_off, &m.shoulder_main,
                     &m.shoulder_off})
        *a = shifted(*a, dx, dy);
    return m;
}

void limb(Canvas& c, Point a, Point b, double w, Color col) { c.thick_line(a.x, a.y, b.x, b.y, w, col); }

Point along(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void paint_body(Canvas& c, const Pose& p) {
    // Arms behind the torso: both when it faces away, the far one seen
    // from the side, none when it faces us.
    if (p.back_view) {
        // Arms behind the torso are drawn first, at 0.85 shade, so that the legs, torso and head
        // cover them.
        limb(c, p.shoulder_off, p.hand_off, 2.4, shade(kSkin, 0.85));
        limb(c, p.shoulder_main, p.hand_main, 2.4, shade(kSkin, 0.85));
    } else if (p.side_view) {
        limb(c, p.shoulder_off, p.hand_off, 2.4, shade(kSkin, 0.85));
    }
    // Legs.
    limb(c, {p.hip.x - 2, p.hip.y}, p.foot_l, 3.2, kTrousers);
    limb(c, {p.hip.x + 2, p.hip.y}, p.foot_r, 3.2, shade(kTrousers, 0.85));
    c.ellipse(p.foot_l.x, p.foot_l.y, 2, 1.2, {70, 50, 36});
    c.ellipse(p.foot_r.x, p.foot_r.y, 2, 1.2, {70, 50, 36});
    // Torso.
    c.polygon({{p.neck.x - 4.5, p.neck.y}, {p.neck.x + 4.5, p.neck.y}, {p.hip.x + 3.8, p.hip.y}, {p.hip.x - 3.8, p.hip.y}},
              kShirt);
    // The right strip of the torso is drawn darker over the base shape.
    c.polygon({{p.neck.x + 1, p.neck.y}, {p.neck.x + 4.5, p.neck.y}, {p.hip.x + 3.8, p.hip.y}, {p.hip.x + 1, p.hip.y}},
              shade(kShirt, 0.8));
    // Head.
    c.circle(p.head.x, p.head.y, 4.2, kSkin);
    if (p.back_view) {
        // Seen from behind, hair covers the whole head; otherwise it is a cap over the top.
        c.circle(p.head.x, p.head.y - 0.5, 4.2, kHair);
    } else {
        c.ellipse(p.head.x, p.head.y - 3, 4.2, 2, kHair);
        // Eyes toward the facing side.
        double ex = p.head.x + p.facing.x * 2;
        c.set(static_cast<int>(ex - 1.2), static_cast<int>(p.head.y), {40, 30, 30});
        // Facing almost straight east or west (|x| ≥ 0.95) shows one eye; facing south puts both
        // eyes at head.x ± 1.2.
        if (std::abs(p.facing.x) < 0.95) c.set(static_cast<int>(ex + 1.2), static_cast<int>(p.head.y), {40, 30, 30});
    }
    // Arms in front of the torso.
    if (!p.back_view) {
        if (!p.side_view) limb(c, p.shoulder_off, p.hand_off, 2.4, kSkin);
        limb(c, p.shoulder_main, p.hand_main, 2.4, kSkin);
    }
    // Both hands are always drawn, whatever the view.
    c.circle(p.hand_main.x, p.hand_main.y, 1.3, kSkin);
    c.circle(p.hand_off.x, p.hand_off.y, 1.3, kSkin);
    if (p.bow) {
        Color wood{120, 80, 40};
        // The bow is a 14 px vertical stave at the off hand, with a string from each end to the
        // weapon hand.
        c.thick_line(p.hand_off.x, p.hand_off.y - 7, p.hand_off.x, p.hand_off.y + 7, 1.5, wood);
        c.line(static_cast<int>(p.hand_off.x), static_cast<int>(p.hand_off.y - 7), static_cast<int>(p.hand_main.x),
               static_cast<int>(p.hand_main.y), {220, 220, 210});
        c.line(static_cast<int>(p.hand_off.x), static_cast<int>(p.hand_off.y + 7), static_cast<int>(p.hand_main.x),
               static_cast<int>(p.hand_main.y), {220, 220, 210});
    }
    if (p.spark)
        for (const Point& h : {p.hand_main, p.hand_off}) {
            c.line(static_cast<int>(h.x) - 2, static_cast<int>(h.y), static_cast<int>(h.x) + 2, static_cast<int>(h.y), {240, 240, 160});
            c.line(static_cast<int>(h.x), static_cast<int>(h.y) - 2, static_cast<int>(h.x), static_cast<int>(h.y) + 2, {240, 240, 160});
        }
    // The outline comes last, so it also rims the bow and the sparks.
    outline(c);
}

namespace {

// Clear pixels next to a painted one, as a list (so the rim never grows
// from pixels it has just set).
std::vector<std::pair<int, int>> rim_of(const Canvas& c) {
    // Rim pixels are collected before any are set, so outline grows the shape by exactly one
    // pixel.
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (!c.at(x, y).is_black()) continue;
            const bool next_to = !c.at(x - 1, y).is_black() || !c.at(x + 1, y).is_black() ||
                                 !c.at(x, y - 1).is_black() || !c.at(x, y + 1).is_black();
            if (next_to) rim.emplace_back(x, y);
        }
    return rim;
}

}  // namespace

void outline(Canvas& c) {
    for (auto [x, y] : rim_of(c)) c.set(x, y, kOutline);
}

void outline_outside_body(Canvas& c, const Pose& p, int dx, int dy) {
    // A 52 x 52 canvas holds the body cell; the pose is shifted back to the cell's origin, and
    // each layer pixel (x, y) is checked at (x - dx, y - dy).
    Canvas body(52, 52);
    paint_body(body, moved(p, -dx, -dy));
    for (auto [x, y] : rim_of(c))
        if (body.at(x - dx, y - dy).is_black()) c.set(x, y, kOutline);
}

void paint_arms(Canvas& c, const Pose& p, bool in_front, Color sleeve, double fraction, double width) {
    // These follow paint_body's rules: the off arm is in front only when the figure faces us, and
    // the weapon arm in front unless it faces away.
    const bool off_in_front = !p.back_view && !p.side_view;
    const bool main_in_front = !p.back_view;
    // Arms behind the torso get paint_body's 0.85 shade.
    const double dim = in_front ? 1.0 : 0.85;
    auto arm = [&](Point shoulder, Point hand) {
        limb(c, shoulder, hand, 2.4, shade(kSkin, dim));
        // A fraction of 0.5 sleeves the arm from shoulder to elbow midpoint; 0 leaves it bare.
        if (fraction > 0) limb(c, shoulder, along(shoulder, hand, fraction), width, shade(sleeve, dim));
        c.circle(hand.x, hand.y, 1.3, kSkin);
    };
    if (off_in_front == in_front) arm(p.shoulder_off, p.hand_off);
    if (main_in_front == in_front) arm(p.shoulder_main, p.hand_main);
}

}  // namespace world::figure
