// Figure family: the player's body sheet and its cloak layer. Both use the
// same pose for every frame, so the layer follows the body exactly.
//
// Sheet layout (52 x 52 cells, 27 per row): row = facing - 1 (facings 1-8
// clockwise from north), column = frame within the facing:
//   0-9 walk cycle (feet down on 2 and 7)   10 spare (standing)
//   11 standing, 12 ready                    13-17 swing: 13 wind-up .. 16 blow, 17 recover
//   18-19 hurt (19 down on one knee)         20-23 casting (22 release)
//   24-26 bow: 24 draw, 25 aim, 26 loose
// The feet stand at cell pixel (26, 39).
#include <cmath>
#include "art/canvas.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr double kPi = 3.141592653589793;

struct Pose {
    Point facing;          // unit direction on screen
    bool back_view;        // facing away from the viewer
    Point hip, neck, head; // body line
    Point foot_l, foot_r;
    Point hand_main, hand_off;
    Point shoulder_main, shoulder_off;
    bool bow = false;      // holding a bow out front
    bool spark = false;    // casting release
};

Point facing_vector(int facing) {
    static constexpr double kDirs[8][2] = {{0, -1}, {0.89, -0.45}, {1, 0}, {0.89, 0.45},
                                           {0, 1},  {-0.89, 0.45}, {-1, 0}, {-0.89, -0.45}};
    return {kDirs[facing - 1][0], kDirs[facing - 1][1]};
}

Pose pose_for(int frame, int facing) {
    Pose p;
    p.facing = facing_vector(facing);
    p.back_view = facing == 1 || facing == 2 || facing == 8;
    const Point f = p.facing;
    double bob = 0, lean = 0, stride = 0, kneel = 0;
    if (frame <= 9) {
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
        lean = kLean[frame - 13];
    }
    const double cx = 26;
    p.hip = {cx + f.x * lean * 0.3, 27 + bob + kneel};
    p.neck = {cx + f.x * lean, 16 + bob + kneel};
    p.head = {p.neck.x + f.x * 0.6, p.neck.y - 5};
    // Feet apart across the figure, stride along the facing direction.
    p.foot_l = {cx - 3 + f.x * stride, 39 + f.y * stride * 0.5};
    p.foot_r = {cx + 3 - f.x * stride, 39 - f.y * stride * 0.5};
    if (frame == 19) p.foot_r = {cx + 4 + f.x * 3, 39};
    // Shoulders: the weapon arm is on the figure's right, which is to the
    // viewer's left when it faces us.
    double sw = std::abs(f.y) > 0.3 ? 5.5 : 2.5;  // narrower seen from the side
    double main_side = f.y >= 0 ? -1 : 1;
    if (std::abs(f.y) < 0.3) main_side = f.x > 0 ? 1 : -1;
    p.shoulder_main = {p.neck.x + main_side * sw, p.neck.y + 1.5};
    p.shoulder_off = {p.neck.x - main_side * sw, p.neck.y + 1.5};
    // Hands.
    auto reach = [&](const Point& s, double along, double up, double across) {
        return Point{s.x + f.x * along + across, s.y + f.y * along * 0.5 - up};
    };
    p.hand_main = reach(p.shoulder_main, 0, -10, 0);
    p.hand_off = reach(p.shoulder_off, 0, -10, 0);
    if (frame <= 9) {
        p.hand_main = reach(p.shoulder_main, -stride * 0.8, -10, 0);
        p.hand_off = reach(p.shoulder_off, stride * 0.8, -10, 0);
    } else if (frame == 12) {
        p.hand_main = reach(p.shoulder_main, 5, -6, 0);
    } else if (frame >= 13 && frame <= 17) {
        static constexpr double kAlong[5] = {-5, -2, 6, 9, 4};
        static constexpr double kUp[5] = {7, 9, 3, -4, -7};
        p.hand_main = reach(p.shoulder_main, kAlong[frame - 13], kUp[frame - 13], 0);
    } else if (frame == 18 || frame == 19) {
        p.hand_main = reach(p.shoulder_main, -3, -5, 0);
        p.hand_off = reach(p.shoulder_off, -3, -5, 0);
    } else if (frame >= 20 && frame <= 23) {
        static constexpr double kUp[4] = {0, 8, 4, -6};
        static constexpr double kAlong[4] = {3, 2, 8, 3};
        p.hand_main = reach(p.shoulder_main, kAlong[frame - 20], kUp[frame - 20], 0);
        p.hand_off = reach(p.shoulder_off, kAlong[frame - 20], kUp[frame - 20], 0);
        p.spark = frame == 22;
    } else if (frame >= 24) {
        p.bow = true;
        p.hand_off = reach(p.shoulder_off, 9, 1, 0);
        double draw = frame == 24 ? 1 : frame == 25 ? 3 : 0;
        p.hand_main = reach(p.shoulder_main, 4 - draw, 1, 0);
    }
    return p;
}

constexpr Color kSkin{222, 182, 142};
constexpr Color kShirt{170, 160, 140};
constexpr Color kTrousers{96, 84, 72};
constexpr Color kHair{92, 60, 34};

void limb(Canvas& c, Point a, Point b, double w, Color col) { c.thick_line(a.x, a.y, b.x, b.y, w, col); }

void paint_body(Canvas& c, const Pose& p) {
    // Arms behind the torso: both when it faces away, the far one seen
    // from the side, none when it faces us.
    const bool side_view = std::abs(p.facing.y) < 0.3;
    if (p.back_view) {
        limb(c, p.shoulder_off, p.hand_off, 2.4, shade(kSkin, 0.85));
        limb(c, p.shoulder_main, p.hand_main, 2.4, shade(kSkin, 0.85));
    } else if (side_view) {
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
    c.polygon({{p.neck.x + 1, p.neck.y}, {p.neck.x + 4.5, p.neck.y}, {p.hip.x + 3.8, p.hip.y}, {p.hip.x + 1, p.hip.y}},
              shade(kShirt, 0.8));
    // Head.
    c.circle(p.head.x, p.head.y, 4.2, kSkin);
    if (p.back_view) {
        c.circle(p.head.x, p.head.y - 0.5, 4.2, kHair);
    } else {
        c.ellipse(p.head.x, p.head.y - 3, 4.2, 2, kHair);
        // Eyes toward the facing side.
        double ex = p.head.x + p.facing.x * 2;
        c.set(static_cast<int>(ex - 1.2), static_cast<int>(p.head.y), {40, 30, 30});
        if (std::abs(p.facing.x) < 0.95) c.set(static_cast<int>(ex + 1.2), static_cast<int>(p.head.y), {40, 30, 30});
    }
    // Arms in front of the torso.
    if (!p.back_view) {
        if (!side_view) limb(c, p.shoulder_off, p.hand_off, 2.4, kSkin);
        limb(c, p.shoulder_main, p.hand_main, 2.4, kSkin);
    }
    c.circle(p.hand_main.x, p.hand_main.y, 1.3, kSkin);
    c.circle(p.hand_off.x, p.hand_off.y, 1.3, kSkin);
    if (p.bow) {
        Color wood{120, 80, 40};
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
}

// The cloak: a full cape over the back when the figure faces away, a
// collar and the cape's edges at the sides when it faces us.
void paint_cloak(Canvas& c, const Pose& p) {
    Color cloth{60, 80, 130};
    double hem_y = p.hip.y + 7;
    double trail = -p.facing.x * 3;  // the hem trails behind the walk
    if (p.back_view) {
        c.polygon({{p.neck.x - 5.5, p.neck.y - 1}, {p.neck.x + 5.5, p.neck.y - 1}, {p.hip.x + 7 + trail, hem_y},
                   {p.hip.x - 7 + trail, hem_y}},
                  cloth);
        c.polygon({{p.neck.x + 1, p.neck.y - 1}, {p.neck.x + 5.5, p.neck.y - 1}, {p.hip.x + 7 + trail, hem_y},
                   {p.hip.x + 2 + trail, hem_y}},
                  shade(cloth, 0.75));
    } else {
        for (double s : {-1.0, 1.0})
            c.polygon({{p.neck.x + s * 4.5, p.neck.y - 1}, {p.neck.x + s * 6, p.neck.y}, {p.hip.x + s * 7 + trail, hem_y},
                       {p.hip.x + s * 4.5 + trail, hem_y}},
                      shade(cloth, s < 0 ? 0.95 : 0.7));
    }
    c.ellipse(p.neck.x, p.neck.y, 5, 1.8, shade(cloth, 1.2));  // collar
    c.circle(p.neck.x, p.neck.y + 0.5, 1, {210, 180, 80});    // clasp
}

}  // namespace

void add_figure_images(std::vector<ImageSpec>& out) {
    out.push_back(sheet("player.png", 52, 52, 216, 27, [](Canvas& c, int f) { paint_body(c, pose_for(f % 27, f / 27 + 1)); }));
    out.push_back(sheet("OL_Cloak.png", 52, 52, 216, 27, [](Canvas& c, int f) { paint_cloak(c, pose_for(f % 27, f / 27 + 1)); }));
}

}  // namespace world
