// Creature family: one sprite sheet "MO<n>.png" for every sheet number (Gfx)
// of the creature sheet content/creatures/entities.csv. Placeholder figures,
// told apart by silhouette, colour and size.
//
// Cells are (52 + X) x (52 + Y) for the X and Y of the creature sheet's rows
// with that Gfx; the feet stand at cell pixel (26 + X / 2, 39 + Y).
//
// Movers: 8 facings x 15 frames, one facing a row (facing 1 north first,
// clockwise), frame = f + (facing - 1) * 15:
//   0-1 idle pair          2-8 walk cycle (2-5 for fast walkers)
//   9 wind-up, 10 strike or launch, 11 follow-through
//   12 hurt and first dying frame, 13 falling, 14 lying
// Fixed figures: 1 facing x 2 frames, the idle pair, facing the viewer.
//
// The content test checks every Gfx of the creature sheet against these
// rows (name, cell size and frame count), so keep the two in step.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "art/canvas.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

// Used by the walk-cycle phase and the spider's leg angles.
constexpr double kPi = 3.141592653589793;
// Frames per facing for movers. A mover sheet holds 8 × 15 frames, one facing per 15.
constexpr int kMoverFrames = 15;

// Chooses which painter paint_standing calls for a look.
enum class Body { Humanoid, Beast, Spider, Blob, Ember, Bat, Eye, Serpent, Centipede, Ghost, Crystal };

// Extra features of a humanoid.
enum Trait : unsigned {
    // Bit flags OR'd into Look::traits. Some of them also reach non-humanoids: kTail and kEars in
    // paint_beast, kCrown in paint_ghost and kToad in paint_blob.
    kNone = 0,
    kRobe = 1 << 0,      // a long robe down to the feet
    kPointedHat = 1 << 1,
    kHood = 1 << 2,
    kHelmet = 1 << 3,
    kBony = 1 << 4,      // thin white limbs, a skull
    kBulky = 1 << 5,     // broad, blocky
    kBow = 1 << 6,
    kStaff = 1 << 7,     // casters: an orb flares on the strike frame
    kBlade = 1 << 8,
    kClub = 1 << 9,
    kApron = 1 << 10,
    kEars = 1 << 11,     // long pointed ears
    kTusks = 1 << 12,
    kDress = 1 << 13,
    kCrown = 1 << 14,
    kTail = 1 << 15,     // beasts
    kToad = 1 << 16,     // a blob with legs and bulging eyes
};

struct Look {
    int gfx;
    Body body;
    Color main;    // body, clothes or fur
    Color accent;  // trim, hat, weapon, markings
    Color skin;    // head and hands of humanoids, eyes of the others
    // Passed as Frame::s, the scale for every proportion in the painters.
    double size;   // height (or length) of the figure in pixels
    unsigned traits = kNone;
    // These widen the cell and move the feet: the bear's 12 and 8 give a 64 × 60 cell with the
    // feet at (26 + 12 / 2, 39 + 8) = (32, 47). The halving is integer division.
    int x_extra = 0, y_extra = 0;  // the sheet's X and Y
    // Fixed looks get only the idle pair facing the viewer (facing 5).
    bool fixed = false;            // 1 x 2 frames
};

// The sheets, by Gfx. Creatures use their own number; people share a few.
const Look kLooks[] = {
    {1, Body::Beast, {120, 104, 96}, {220, 160, 160}, {230, 60, 60}, 14, kTail},                  // giant rat
    {2, Body::Beast, {128, 128, 136}, {90, 90, 100}, {240, 220, 90}, 22, kTail | kEars},           // wolf
    {3, Body::Spider, {105, 90, 70}, {200, 40, 40}, {240, 60, 60}, 14},                              // wood spider
    {4, Body::Humanoid, {110, 150, 70}, {140, 100, 60}, {120, 170, 80}, 22, kEars | kClub},        // goblin
    {5, Body::Blob, {90, 200, 80}, {170, 250, 140}, {30, 60, 30}, 18},                              // green slime
    {6, Body::Beast, {110, 72, 40}, {80, 50, 30}, {30, 20, 20}, 34, kEars, 12, 8},                 // brown bear
    {7, Body::Blob, {150, 170, 60}, {230, 240, 90}, {220, 60, 20}, 16, kToad},                      // acid toad
    {8, Body::Humanoid, {100, 110, 80}, {70, 60, 50}, {150, 170, 130}, 28},                         // corpse
    {9, Body::Humanoid, {90, 130, 60}, {160, 160, 170}, {110, 160, 70}, 24, kEars | kBlade | kHelmet},  // goblin warrior
    {10, Body::Humanoid, {100, 140, 60}, {130, 90, 50}, {115, 165, 75}, 23, kEars | kBow | kHood},     // goblin archer
    {11, Body::Humanoid, {225, 220, 200}, {150, 150, 160}, {235, 230, 210}, 29, kBony | kBlade},       // skeleton
    {12, Body::Bat, {80, 60, 70}, {130, 100, 120}, {240, 80, 80}, 16},                              // bat
    {13, Body::Humanoid, {170, 110, 60}, {200, 190, 170}, {190, 130, 80}, 19, kEars | kTail},       // kobold thrower
    {14, Body::Humanoid, {80, 110, 70}, {120, 90, 70}, {100, 130, 90}, 34, kTusks | kClub | kBulky, 4, 6},  // orc
    {15, Body::Eye, {230, 210, 200}, {170, 40, 160}, {40, 20, 40}, 20},                             // floating eye
    {16, Body::Serpent, {70, 140, 80}, {200, 200, 80}, {230, 200, 40}, 32},                         // marsh snake
    {17, Body::Humanoid, {130, 60, 90}, {200, 190, 160}, {170, 90, 120}, 56, kBulky | kTusks, 26, 26},  // abomination
    {18, Body::Humanoid, {130, 125, 115}, {90, 160, 200}, {150, 145, 135}, 48, kBulky, 12, 20},     // stone golem
    {19, Body::Ember, {230, 100, 20}, {255, 220, 80}, {255, 250, 200}, 20},                         // living ember
    {20, Body::Ghost, {190, 210, 235}, {120, 140, 190}, {40, 50, 90}, 30},                          // spectre
    {21, Body::Centipede, {150, 70, 40}, {230, 170, 60}, {240, 230, 120}, 34, kNone, 6, 0},         // giant centipede
    {22, Body::Humanoid, {110, 120, 140}, {90, 80, 70}, {130, 140, 160}, 56, kBulky | kTusks | kClub, 12, 26},  // cave troll
    {23, Body::Humanoid, {150, 40, 40}, {190, 190, 200}, {222, 182, 142}, 30, kHelmet | kBlade},    // chancellor's guard
    {30, Body::Humanoid, {140, 100, 60}, {90, 70, 50}, {222, 182, 142}, 29},                        // villager
    {31, Body::Humanoid, {80, 140, 90}, {230, 220, 190}, {230, 190, 160}, 28, kDress},              // village woman
    {32, Body::Humanoid, {210, 205, 190}, {150, 120, 60}, {222, 182, 142}, 29, kRobe | kHood, 0, 0, true},  // cleric
    {33, Body::Humanoid, {160, 90, 60}, {235, 235, 225}, {225, 180, 150}, 29, kApron, 0, 0, true},  // inn-keeper
    {34, Body::Humanoid, {60, 80, 150}, {200, 170, 60}, {222, 182, 142}, 30, kRobe, 0, 0, true},    // merchant
    {35, Body::Humanoid, {110, 60, 150}, {230, 200, 90}, {222, 182, 142}, 30, kRobe | kPointedHat | kStaff},  // mage
    {36, Body::Humanoid, {150, 150, 160}, {170, 40, 40}, {222, 182, 142}, 30, kHelmet | kBlade},    // soldier
    {37, Body::Humanoid, {70, 60, 50}, {120, 30, 30}, {210, 170, 130}, 29, kHood | kBlade},         // robber
    {38, Body::Humanoid, {40, 50, 45}, {120, 220, 130}, {200, 210, 190}, 38, kRobe | kHood | kStaff, 0, 12},  // necromancer
    {39, Body::Humanoid, {150, 30, 50}, {230, 190, 60}, {222, 182, 142}, 31, kRobe | kCrown},       // chancellor
    {40, Body::Crystal, {90, 210, 230}, {210, 250, 255}, {40, 90, 120}, 34, kNone, 0, 0, true},     // crystal warden
    {41, Body::Ghost, {230, 230, 250}, {210, 190, 90}, {60, 50, 100}, 32, kCrown},                  // spectral queen
    {42, Body::Humanoid, {100, 80, 60}, {60, 50, 40}, {200, 170, 140}, 28, kRobe | kHood | kStaff, 0, 0, true},  // hermit
    {43, Body::Humanoid, {200, 120, 60}, {80, 110, 160}, {235, 195, 160}, 19},                      // child
    {44, Body::Humanoid, {90, 70, 60}, {60, 50, 45}, {210, 160, 120}, 31, kApron | kBulky, 0, 0, true},  // blacksmith
    {45, Body::Humanoid, {170, 80, 120}, {240, 220, 180}, {230, 190, 160}, 28, kDress, 0, 0, true}, // merchant woman
};

// A much darker shade of the fill, used as a one-pixel rim around shapes.
Color outline_of(Color c) { return shade(c, 0.4); }

// An outlined, lit ellipse.
void blob(Canvas& c, double x, double y, double rx, double ry, Color col) {
    // The rim is drawn first and one pixel larger, then the fill, then a lighter highlight toward
    // the upper left. Swapping the order would hide the fill.
    c.ellipse(x, y, rx + 1, ry + 1, outline_of(col));
    c.ellipse(x, y, rx, ry, col);
    c.ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.45, ry * 0.35, shade(col, 1.25));
}

void limb(Canvas& c, Point a, Point b, double w, Color col) {
    // The wider dark stroke goes down first, so 0.8 px of rim shows on each side of the limb.
    c.thick_line(a.x, a.y, b.x, b.y, w + 1.6, outline_of(col));
    c.thick_line(a.x, a.y, b.x, b.y, w, col);
}

// Plots one pixel, truncating the coordinates toward zero.
void dot(Canvas& c, double x, double y, Color col) { c.set(static_cast<int>(x), static_cast<int>(y), col); }

Point facing_vector(int facing) {
    // Facing 1 is north and the list runs clockwise. The diagonals are roughly unit length (0.89²
    // + 0.45² ≈ 1). `facing` must be 1..8, or the index leaves the table.
    static constexpr double kDirs[8][2] = {{0, -1}, {0.89, -0.45}, {1, 0}, {0.89, 0.45},
                                           {0, 1},  {-0.89, 0.45}, {-1, 0}, {-0.89, -0.45}};
    return {kDirs[facing - 1][0], kDirs[facing - 1][1]};
}

// What one frame asks of the figure.
struct Pose {
    // The unit vector from facing_vector. The painters scale its y by 0.5 for ground depth.
    Point f;                // facing on screen
    bool back = false;      // seen from behind
    double bob = 0;         // vertical shift (negative is up)
    double stride = 0;      // leg swing, -1 .. 1
    double lunge = 0;       // shift along the facing
    double arm = 0;         // weapon arm: -1 raised back, 1 thrust forward
    bool flare = false;     // the caster's orb or the spit
    bool hurt = false;
    double flap = 0;        // wings, tongues of flame, wobble: -1 .. 1
};

// Maps a frame number within one facing to pose values. The same frame gives the same pose in
// every facing except for `f` and `back`.
Pose pose_for(int frame, int facing) {
    Pose p;
    p.f = facing_vector(facing);
    // North, north-east and north-west show the back, so the painters skip faces and eyes and
    // change draw order.
    p.back = facing == 1 || facing == 2 || facing == 8;
    if (frame <= 1) {
        // The idle pair differs only by a small lift and a wobble of opposite sign.
        p.bob = frame == 0 ? 0 : -0.8;
        p.flap = frame == 0 ? -0.4 : 0.4;
    } else if (frame <= 8) {
        // Frames 2..8 take seven evenly spaced phases of one cycle. For frame 5, ph = 3/7 × 2π ≈
        // 2.69, so the stride is about 0.43 and the bob about -1.08.
        const double ph = (frame - 2) / 7.0 * 2 * kPi;
        p.stride = std::sin(ph);
        p.bob = -std::abs(std::cos(ph)) * 1.2;
        // The flap runs at twice the stride rate, beating once per step.
        p.flap = std::cos(ph * 2);
    } else if (frame == 9) {
        // The wind-up pulls the figure back 2 px and raises the weapon arm.
        p.lunge = -2;
        p.arm = -1;
        p.flap = -1;
    } else if (frame == 10) {
        p.lunge = 4;
        p.arm = 1;
        // The strike frame is the only one with `flare`, so orbs, sparks, mouths and tongues
        // appear there alone.
        p.flare = true;
        p.flap = 1;
    } else if (frame == 11) {
        p.lunge = 2;
        p.arm = 0.5;
    } else {  // 12 hurt; 13 and 14 start from the hurt pose and fall
        // Frames 12 to 14 all get the hurt pose. paint_frame turns 13 and 14 into falls from it,
        // so this branch only ever sees those through frame 12.
        p.lunge = -3;
        p.hurt = true;
        p.arm = -0.5;
    }
    return p;
}

struct Frame {
    double x, y;  // feet
    double s;     // figure size
};

// The hurt pose pales every colour 35% toward a pale pink.
Color tint(Color c, const Pose& p) { return p.hurt ? mix(c, {255, 230, 230}, 0.35) : c; }

void paint_humanoid(Canvas& c, const Look& l, const Pose& p, const Frame& fr) {
    const double H = fr.s;
    const bool bulky = l.traits & kBulky;
    const bool bony = l.traits & kBony;
    // The lunge moves the feet along the facing. Its vertical part is halved like the facing's y,
    // and the walk bob is added.
    const double fx = fr.x + p.f.x * p.lunge, fy = fr.y + p.f.y * p.lunge * 0.5 + p.bob;
    // The hip stands at 0.42 and the neck at 0.78 of the height. The neck leads the hip by a fifth
    // of the lunge, so the body leans into a strike.
    const Point hip{fx, fy - 0.42 * H}, neck{fx + p.f.x * p.lunge * 0.2, fy - 0.78 * H};
    // The head radius never drops below 2.5 px. The child (H 19) gets 2.5 instead of 2.28, and
    // bulky figures get smaller heads.
    const double head_r = std::max(2.5, 0.12 * H * (bulky ? 0.85 : 1.0));
    const Point head{neck.x + p.f.x * 0.6, neck.y - head_r * 0.9};
    // Facings with a clear north or south part (|f.y| 0.45 or 1) show the full width. East and
    // west (f.y 0) shrink it to 0.45.
    const double across = std::abs(p.f.y) > 0.3 ? 1.0 : 0.45;  // narrower seen from the side
    // For H 30, non-bulky and facing south: hips are 0.08 × 30 + 1 = 3.4 and shoulders 5.5 px to
    // each side.
    const double hip_w = (bulky ? 0.14 : 0.08) * H * across + 1;
    const double sh_w = (bulky ? 0.24 : 0.15) * H * across + 1;
    const Color main = tint(l.main, p), accent = tint(l.accent, p), skin = tint(l.skin, p);
    const double limb_w = bony ? 1.2 : std::max(1.6, H * (bulky ? 0.11 : 0.075));
    const Color leg_col = bony ? skin : shade(main, 0.75);

    // Legs (hidden under a robe or a dress, but the feet show).
    const double sx = p.f.x * p.stride * 0.16 * H, sy = p.f.y * p.stride * 0.08 * H;
    const Point foot_l{fx - hip_w + sx, fy + sy}, foot_r{fx + hip_w - sx, fy - sy};
    // Robes and dresses skip the legs. Their trapezoid reaches the feet line instead.
    if (!(l.traits & (kRobe | kDress))) {
        limb(c, {hip.x - hip_w, hip.y}, foot_l, limb_w, leg_col);
        limb(c, {hip.x + hip_w, hip.y}, foot_r, limb_w, shade(leg_col, 0.85));
    }
    // The tail runs from the hip backward, against the facing, and downward.
    if (l.traits & kTail) limb(c, hip, {hip.x - p.f.x * 0.4 * H, hip.y + 0.2 * H}, limb_w * 0.7, main);

    // Torso.
    if (l.traits & (kRobe | kDress)) {
        // The hem spreads 0.24 H for a robe and 0.2 H for a dress. It sits on the feet line, so
        // the garment hides the legs.
        const double hem = (l.traits & kRobe) ? 0.24 * H : 0.2 * H;
        // The outline trapezoid goes one pixel out, then the fill, then a darker right half. The
        // accent band sits at hip height as a belt.
        c.polygon({{neck.x - sh_w - 1, neck.y - 1}, {neck.x + sh_w + 1, neck.y - 1}, {fx + hem + 1, fy + 1}, {fx - hem - 1, fy + 1}},
                  outline_of(main));
        c.polygon({{neck.x - sh_w, neck.y}, {neck.x + sh_w, neck.y}, {fx + hem, fy}, {fx - hem, fy}}, main);
        c.polygon({{neck.x + 1, neck.y}, {neck.x + sh_w, neck.y}, {fx + hem, fy}, {fx + 1, fy}}, shade(main, 0.8));
        c.rect(static_cast<int>(fx - hem * 0.6), static_cast<int>(hip.y), std::max(1, static_cast<int>(hem * 1.2)), 2, accent);
    } else if (bony) {
        limb(c, hip, neck, 1.5, skin);
        // Three ribs placed at 1/4.5, 2/4.5 and 3/4.5 of the way from neck to hip.
        for (int k = 1; k <= 3; ++k) {  // ribs
            const double y = neck.y + (hip.y - neck.y) * k / 4.5;
            c.thick_line(neck.x - sh_w * 0.8, y, neck.x + sh_w * 0.8, y, 1.0, shade(skin, 0.9));
        }
    } else {
        // A tunic from the shoulders to the hips, with the same outline, fill and shade steps as
        // the robe and an accent belt just above the hip.
        c.polygon({{neck.x - sh_w - 1, neck.y - 1}, {neck.x + sh_w + 1, neck.y - 1}, {hip.x + hip_w + 2, hip.y + 1}, {hip.x - hip_w - 2, hip.y + 1}},
                  outline_of(main));
        c.polygon({{neck.x - sh_w, neck.y}, {neck.x + sh_w, neck.y}, {hip.x + hip_w + 1, hip.y}, {hip.x - hip_w - 1, hip.y}}, main);
        c.polygon({{neck.x + 1, neck.y}, {neck.x + sh_w, neck.y}, {hip.x + hip_w + 1, hip.y}, {hip.x + 1, hip.y}}, shade(main, 0.8));
        c.rect(static_cast<int>(hip.x - hip_w - 1), static_cast<int>(hip.y - 1.5), static_cast<int>(2 * hip_w + 2), 2, accent);
    }
    // Drawn after the torso so it lies on top. It spans from under the neck to 0.12 H above the
    // feet.
    if (l.traits & kApron)
        c.polygon({{neck.x - sh_w * 0.6, neck.y + 3}, {neck.x + sh_w * 0.6, neck.y + 3}, {fx + sh_w * 0.7, fy - 0.12 * H}, {fx - sh_w * 0.7, fy - 0.12 * H}},
                  accent);

    // Arms: the weapon arm swings with the attack, the other with the walk.
    const Point sh_main{neck.x + sh_w, neck.y + 1}, sh_off{neck.x - sh_w, neck.y + 1};
    const double reach = 0.3 * H;
    // Along the facing, the hand reaches from -0.4 of reach (arm -1) to the full reach (arm 1). It
    // hangs 0.9 of reach down unless raised. On the wind-up it lifts to shoulder height, e.g. for
    // H 30 at arm 1 it is 9 px out and 8.1 px down.
    const Point hand_main{sh_main.x + p.f.x * reach * (0.3 + 0.7 * p.arm) - p.f.x * p.stride * 2,
                          sh_main.y + reach * (0.9 - 0.9 * std::max(0.0, -p.arm)) + p.f.y * reach * 0.3 * p.arm};
    // The off hand hangs and swings with the stride, opposite to the weapon hand's swing.
    const Point hand_off{sh_off.x + p.f.x * p.stride * 2, sh_off.y + reach * 0.9};
    const Color arm_col = bony ? skin : main;
    limb(c, sh_off, hand_off, limb_w * 0.85, shade(arm_col, 0.85));
    limb(c, sh_main, hand_main, limb_w * 0.85, arm_col);
    c.circle(hand_main.x, hand_main.y, limb_w * 0.7, skin);
    c.circle(hand_off.x, hand_off.y, limb_w * 0.7, skin);

    // What the hands hold.
    const Point tip{hand_main.x + p.f.x * 0.3 * H + (p.arm < 0 ? 0 : 0), hand_main.y - 0.28 * H * (p.arm < 0 ? 1.2 : 0.5)};
    if (l.traits & kBlade) c.thick_line(hand_main.x, hand_main.y, tip.x, tip.y, 1.3, {215, 220, 230});
    if (l.traits & kClub) c.thick_line(hand_main.x, hand_main.y, tip.x, tip.y, limb_w * 1.1, {130, 90, 50});
    // The staff runs from 0.15 H below the hand to 0.55 H above it. Its orb grows and brightens on
    // the strike frame.
    if (l.traits & kStaff) {
        const Point top{hand_main.x, hand_main.y - 0.55 * H};
        c.thick_line(hand_main.x, hand_main.y + 0.15 * H, top.x, top.y, 1.4, {140, 100, 60});
        c.circle(top.x, top.y, p.flare ? 3.5 : 2.0, p.flare ? Color{255, 250, 200} : accent);
    }
    if (l.traits & kBow) {
        // The bow is held in the off hand, and both string lines meet at the weapon hand. As that
        // hand moves, the string draws back.
        const Point grip{hand_off.x + p.f.x * 3, hand_off.y - 0.1 * H};
        c.thick_line(grip.x, grip.y - 0.22 * H, grip.x, grip.y + 0.22 * H, 1.5, {120, 80, 40});
        c.line(static_cast<int>(grip.x), static_cast<int>(grip.y - 0.22 * H), static_cast<int>(hand_main.x),
               static_cast<int>(hand_main.y), {230, 230, 220});
        c.line(static_cast<int>(grip.x), static_cast<int>(grip.y + 0.22 * H), static_cast<int>(hand_main.x),
               static_cast<int>(hand_main.y), {230, 230, 220});
    }
    // Only figures with no staff, bow, blade or club get a small spark at the weapon hand, and
    // only on the strike frame.
    if (!(l.traits & (kStaff | kBow)) && p.flare && !(l.traits & (kBlade | kClub)))
        c.circle(hand_main.x + p.f.x * 3, hand_main.y, 1.5, {250, 250, 220});

    // Head and headgear.
    blob(c, head.x, head.y, head_r, head_r, skin);
    if (l.traits & kEars)
        for (double s : {-1.0, 1.0})
            c.polygon({{head.x + s * head_r * 0.6, head.y - 1}, {head.x + s * (head_r + 4), head.y - 3}, {head.x + s * head_r * 0.6, head.y + 1.5}},
                      skin);
    const Color eye = bony ? Color{30, 30, 40} : Color{35, 25, 25};
    // Faces are skipped from behind.
    if (!p.back) {
        const double ex = head.x + p.f.x * head_r * 0.45;
        dot(c, ex - head_r * 0.35, head.y, eye);
        // At |f.x| ≥ 0.95, i.e. due east or west, only one eye shows. The diagonals, at 0.89, keep
        // both.
        if (std::abs(p.f.x) < 0.95) dot(c, ex + head_r * 0.35, head.y, eye);
        if (l.traits & kTusks) {
            dot(c, ex - head_r * 0.3, head.y + head_r * 0.6, {245, 240, 220});
            dot(c, ex + head_r * 0.3, head.y + head_r * 0.6, {245, 240, 220});
        }
    }
    if (l.traits & kHelmet) {
        c.ellipse(head.x, head.y - head_r * 0.35, head_r + 1, head_r * 0.75, shade(accent, 0.85));
        c.rect(static_cast<int>(head.x - head_r - 1), static_cast<int>(head.y - 1), static_cast<int>(2 * head_r + 2), 1, accent);
    }
    if (l.traits & kHood) {
        const Color hood = shade(main, 0.9);
        // From behind the hood covers the whole head. From the front it only rings the face.
        if (p.back)
            c.circle(head.x, head.y, head_r + 1, hood);
        else
            c.ring(head.x, head.y, head_r + 0.5, 1.8, hood);
    }
    if (l.traits & kPointedHat) {
        // The hat's point leans 3 px toward the facing and rises 0.35 H above the head.
        c.polygon({{head.x - head_r - 2, head.y - head_r * 0.4}, {head.x + head_r + 2, head.y - head_r * 0.4}, {head.x + p.f.x * 3, head.y - head_r - 0.35 * H}},
                  accent);
        c.ellipse(head.x, head.y - head_r * 0.4, head_r + 3, 1.3, shade(accent, 0.8));
    }
    if (l.traits & kCrown)
        for (int k = -1; k <= 1; ++k)
            c.polygon({{head.x + k * 2.5 - 1.5, head.y - head_r + 0.5}, {head.x + k * 2.5 + 1.5, head.y - head_r + 0.5}, {head.x + k * 2.5, head.y - head_r - 3}},
                      {235, 200, 70});
}

// Four-legged animals: a body along the facing, a head in front, a tail behind.
void paint_beast(Canvas& c, const Look& l, const Pose& p, const Frame& fr) {
    const double L = fr.s;
    // Motion along the facing is halved in y for ground depth, as with the humanoid's lunge.
    const double along_x = p.f.x, along_y = p.f.y * 0.5;
    const double fx = fr.x + along_x * p.lunge, fy = fr.y + along_y * p.lunge + p.bob;
    const Point body{fx, fy - 0.32 * L};
    // The body is longest side-on: for the wolf (L 22) it is 9.7 px wide facing east and 4.8 px
    // facing south.
    const double rx = 0.22 * L + 0.22 * L * std::abs(p.f.x), ry = 0.2 * L;
    const Color main = tint(l.main, p);
    // Legs at the body's four corners, swinging in pairs.
    const double leg_len = 0.3 * L;
    for (int k = 0; k < 4; ++k) {
        // Legs 0 and 1 are at the front and 2 and 3 at the back. Odd legs sit to one side. The
        // spread across shrinks as the view turns side-on.
        const double along = (k < 2 ? 0.55 : -0.55) * rx, across = (k % 2 ? 0.5 : -0.5) * rx * (1 - std::abs(p.f.x) * 0.5);
        // Diagonal pairs 0 and 3 swing with the stride, and 1 and 2 against it, for a trot.
        const double swing = ((k == 0 || k == 3) ? 1 : -1) * p.stride * 0.12 * L;
        // The sideways spread is applied only when |f.x| < 0.5, in near front or back views.
        // Side-on, each pair shares one line.
        const Point top{body.x + along_x * along + across * (std::abs(p.f.x) < 0.5 ? 1 : 0), body.y + along_y * along + 2};
        limb(c, top, {top.x + along_x * swing, top.y + leg_len + along_y * swing}, std::max(1.6, 0.07 * L), shade(main, k % 2 ? 0.8 : 0.7));
    }
    if (l.traits & kTail)
        limb(c, {body.x - along_x * rx, body.y - along_y * ry}, {body.x - along_x * (rx + 0.3 * L), body.y - 0.1 * L - along_y * 6 + p.flap * 2},
             std::max(1.0, 0.04 * L), shade(main, 0.9));
    // The head sits just past the body's end along the facing. It dips 2 px on frames with arm > 0
    // (strike and follow-through).
    const Point head{body.x + along_x * (rx + 0.05 * L), body.y - 0.12 * L + along_y * (rx + 0.05 * L) + (p.arm > 0 ? 2 : 0)};
    const double hr = 0.14 * L;
    // Seen from behind, the head is drawn before the body so the body hides it. Otherwise it is
    // drawn after, in front.
    if (p.back) blob(c, head.x, head.y, hr, hr * 0.9, shade(main, 1.05));
    blob(c, body.x, body.y, rx, ry, main);
    if (!p.back) blob(c, head.x, head.y, hr, hr * 0.9, shade(main, 1.05));
    if (l.traits & kEars)
        for (double s : {-1.0, 1.0})
            c.polygon({{head.x + s * hr * 0.3, head.y - hr * 0.6}, {head.x + s * hr * 0.9, head.y - hr * 1.6}, {head.x + s * hr, head.y - hr * 0.2}},
                      shade(main, 0.8));
    if (!p.back) {
        dot(c, head.x + along_x * hr * 0.5 - hr * 0.35, head.y - 1, l.skin);
        dot(c, head.x + along_x * hr * 0.5 + hr * 0.35, head.y - 1, l.skin);
        // An open mouth in the accent colour on strike frames.
        if (p.flare || p.arm > 0) c.ellipse(head.x + along_x * hr * 0.6, head.y + hr * 0.5, hr * 0.45, hr * 0.3, l.accent);
    }
}

void paint_spider(Canvas& c, const Look& l, const Pose& p, const Frame& fr) {
    const double L = fr.s;
    const double fx = fr.x + p.f.x * p.lunge, fy = fr.y + p.f.y * p.lunge * 0.5 + p.bob;
    const Point body{fx, fy - 0.35 * L};
    const Color main = tint(l.main, p);
    for (int k = 0; k < 8; ++k) {
        // Legs 0..3 fan out on one side and 4..7 on the other, each a wider angle than the last.
        const double a = (k < 4 ? -1 : 1) * (0.35 + 0.45 * (k % 4)) * kPi / 2;
        const double side = k < 4 ? -1 : 1;
        // Neighbouring legs jiggle in opposite directions with the stride.
        const double wig = ((k % 2) ? 1 : -1) * p.stride * 2;
        const Point knee{body.x + side * (0.45 * L) * std::cos(a * 0.5), body.y - 0.3 * L + std::abs(std::sin(a)) * 2 + wig};
        const Point foot{body.x + side * (0.7 * L) * std::cos(a * 0.4), fy + (k % 4) * 0.6 - 1 + wig * 0.5};
        limb(c, {body.x, body.y}, knee, 1.1, shade(main, 0.8));
        limb(c, knee, foot, 1.0, shade(main, 0.7));
    }
    // The abdomen sits behind the centre and the smaller head ahead of it along the facing. The
    // accent mark is on the abdomen.
    blob(c, body.x - p.f.x * 0.25 * L, body.y - p.f.y * 0.12 * L - 1, 0.3 * L, 0.26 * L, main);
    blob(c, body.x + p.f.x * 0.2 * L, body.y + p.f.y * 0.1 * L, 0.17 * L, 0.15 * L, shade(main, 1.1));
    c.ellipse(body.x - p.f.x * 0.25 * L, body.y - p.f.y * 0.12 * L - 2, 0.1 * L, 0.06 * L, l.accent);  // the mark
    if (!p.back)
        for (double s : {-1.0, 1.0}) dot(c, body.x + p.f.x * 0.25 * L + s * 1.5, body.y + p.f.y * 0.1 * L - 1, l.skin);
}

void paint_blob(Canvas& c, const Look& l, const Pose& p, const Frame& fr, bool toad) {
    const double S = fr.s;
    // The flap makes the blob pulse. For the slime (S 18) at flap 1 it is 1.44 px wider and 0.86
    // px lower.
    const double wob = p.flap * 0.08 * S;
    const double fx = fr.x + p.f.x * p.lunge, fy = fr.y + p.f.y * p.lunge * 0.5;
    // A toad also squashes and stretches with the stride as it hops.
    const double rx = 0.45 * S + wob, ry = 0.38 * S - wob * 0.6 + (toad ? -p.stride * 1.5 : 0);
    const Color main = tint(l.main, p);
    // The toad's back legs are drawn before the body so it overlaps them.
    if (toad)  // back legs
        for (double s : {-1.0, 1.0}) blob(c, fx + s * rx * 0.8, fy - 2, rx * 0.35, ry * 0.3, shade(main, 0.8));
    blob(c, fx, fy - ry, rx, ry, main);
    c.ellipse(fx - rx * 0.2, fy - ry * 1.2, rx * 0.3, ry * 0.2, l.accent);
    if (!p.back) {
        const double ex = fx + p.f.x * rx * 0.4;
        for (double s : {-1.0, 1.0}) {
            // Toad eyes sit higher, at 1.75 of ry, in bulging sockets of body colour.
            if (toad) blob(c, ex + s * rx * 0.4, fy - ry * 1.75, 2.2, 2.2, main);
            c.circle(ex + s * rx * 0.4, fy - ry * (toad ? 1.75 : 1.3), 1.3, l.skin);
        }
        // The spit on the strike frame, just ahead of the eyes.
        if (p.flare) c.circle(ex + p.f.x * rx * 0.6, fy - ry, 2.5, l.accent);
    }
}

void paint_ember(Canvas& c, const Look& l, const Pose& p, const Frame& fr, int frame) {
    const double S = fr.s;
    const double fx = fr.x + p.f.x * p.lunge, fy = fr.y + p.f.y * p.lunge * 0.5 + p.bob;
    const Color main = tint(l.main, p);
    for (int k = 0; k < 5; ++k) {  // tongues of flame
        const double x = fx + (k - 2) * 0.16 * S;
        // The flame heights follow the frame number rather than the pose, so each frame flickers
        // differently.
        const double h = 0.5 * S + 0.25 * S * std::sin(frame * 1.7 + k * 2.1);
        // The tips lean by up to 2 px with the flap.
        c.polygon({{x - 0.12 * S, fy - 0.35 * S}, {x + 0.12 * S, fy - 0.35 * S}, {x + p.flap * 2, fy - 0.35 * S - h}}, shade(l.accent, 0.95));
    }
    blob(c, fx, fy - 0.35 * S, 0.38 * S, 0.32 * S, main);
    c.ellipse(fx, fy - 0.35 * S, 0.2 * S, 0.16 * S, l.accent);
    if (!p.back)
        for (double s : {-1.0, 1.0}) c.circle(fx + p.f.x * 3 + s * 3, fy - 0.4 * S, 1.2, l.skin);
}

void paint_bat(Canvas& c, const Look& l, const Pose& p, const Frame& fr) {
    const double S = fr.s;
    // The bat hovers 0.9 S above its feet point and bobs with the flap.
    const double fx = fr.x + p.f.x * p.lunge, fy = fr.y - 0.9 * S + p.f.y * p.lunge * 0.5 + p.flap * 2;
    const Color main = tint(l.main, p);
    // The wings look widest facing north or south: 0.9 S × 1.2, against 0.9 S × 0.8 side-on.
    const double span = 0.9 * S * (0.6 + 0.4 * std::abs(p.f.y) + 0.2);
    for (double s : {-1.0, 1.0})
        c.polygon({{fx, fy - 1}, {fx + s * span * 0.5, fy - 3 - p.flap * 5}, {fx + s * span, fy + 1 - p.flap * 6}, {fx + s * span * 0.6, fy + 3}, {fx + s * span * 0.3, fy + 2}},
                  shade(l.accent, s < 0 ? 0.9 : 0.75));
    blob(c, fx, fy, 0.22 * S, 0.28 * S, main);
    if (!p.back)
        for (double s : {-1.0, 1.0}) dot(c, fx + p.f.x * 1.5 + s * 1.5, fy - 1, l.skin);
    // The shadow uses fr rather than the lunged position, so it stays put while the bat darts.
    c.ellipse(fr.x, fr.y - 1, 0.3 * S, 0.1 * S, shade(main, 0.5));  // its shadow on the ground
}

void paint_eye(Canvas& c, const Look& l, const Pose& p, const Frame& fr) {
    const double S = fr.s;
    // The eye floats 0.8 S up and drifts with the flap. Only its x follows the lunge.
    const double fx = fr.x + p.f.x * p.lunge, fy = fr.y - 0.8 * S + p.flap * 1.5;
    const Color main = tint(l.main, p);
    for (int k = -2; k <= 2; ++k)  // tentacles
        limb(c, {fx + k * 0.12 * S, fy + 0.2 * S}, {fx + k * 0.18 * S + p.flap * 2, fy + 0.55 * S}, 1.0, shade(l.accent, 0.8));
    blob(c, fx, fy, 0.42 * S, 0.42 * S, main);
    if (!p.back) {
        // The iris shifts toward the facing. It turns pale on the strike frame, and a ring
        // replaces it from behind.
        const Point iris{fx + p.f.x * 0.18 * S, fy + p.f.y * 0.12 * S};
        c.circle(iris.x, iris.y, 0.2 * S, p.flare ? Color{255, 240, 255} : l.accent);
        c.circle(iris.x, iris.y, 0.08 * S, l.skin);
    } else {
        c.ring(fx, fy, 0.3 * S, 1.2, shade(main, 0.7));
    }
}

// Segments along a wave; the centipede has legs on every segment.
void paint_chain(Canvas& c, const Look& l, const Pose& p, const Frame& fr, bool legs) {
    const double L = fr.s;
    // Serpent 6 segments, centipede 7.
    const int n = legs ? 7 : 6;
    const Color main = tint(l.main, p);
    const double ax = p.f.x, ay = p.f.y * 0.5;
    // The unit direction across the body, used to offset each segment sideways by the wave.
    const double px = -ay, py = ax;  // across the facing
    // Guards the division, though no facing vector is zero.
    const double norm = std::hypot(px, py) > 0 ? std::hypot(px, py) : 1;
    std::vector<Point> seg;
    for (int k = 0; k < n; ++k) {
        // t runs from -0.5 at the tail (k 0) to 0.5 at the head (k n - 1). The chain is L long,
        // centred on the feet.
        const double t = static_cast<double>(k) / (n - 1) - 0.5;  // -0.5 tail .. 0.5 head
        // The wave is 0.08 L high. Stride and flap shift its phase, so the body undulates as it
        // walks.
        const double wave = std::sin(t * 2 * kPi + p.stride * 1.5 + p.flap) * 0.08 * L;
        seg.push_back({fr.x + ax * (t * L + p.lunge) + px / norm * wave, fr.y - 3 + ay * (t * L + p.lunge) + py / norm * wave});
    }
    // Draw from the far end to the near end.
    std::vector<int> order(n);
    for (int k = 0; k < n; ++k) order[k] = k;
    // When the head lies up the screen (ay < 0) it is the far end. The order is then reversed so
    // the head is drawn first and the near tail over it.
    if (ay < 0) std::reverse(order.begin(), order.end());
    for (int k : order) {
        // The head segment is 0.03 L bigger than the rest.
        const double r = (legs ? 0.09 : 0.085) * L + (k == n - 1 ? 0.03 * L : 0);
        if (legs)
            for (double s : {-1.0, 1.0}) {
                const double wig = ((k % 2) ? 1 : -1) * p.stride * 1.5;
                limb(c, seg[k], {seg[k].x + s * (r + 3) + wig, seg[k].y + 2.5}, 0.8, l.accent);
            }
        const Color col = k % 2 ? main : shade(main, 0.88);
        // The head rears 3 px on strike frames. The eyes below follow it.
        blob(c, seg[k].x, seg[k].y - (k == n - 1 && p.arm > 0 ? 3 : 0), r, r * 0.85, col);
    }
    const Point head = seg.back();
    if (!p.back)
        for (double s : {-1.0, 1.0}) dot(c, head.x + ax * 2 + s * 1.5, head.y - 1 - (p.arm > 0 ? 3 : 0), l.skin);
    // The snake's tongue, 5 px along the facing, on strike frames.
    if (!legs && (p.arm > 0 || p.flare)) c.line(static_cast<int>(head.x), static_cast<int>(head.y), static_cast<int>(head.x + ax * 5), static_cast<int>(head.y + ay * 5), {220, 60, 60});
}

void paint_ghost(Canvas& c, const Look& l, const Pose& p, const Frame& fr) {
    const double S = fr.s;
    const double fx = fr.x + p.f.x * p.lunge, top = fr.y - S + p.flap * 1.5;
    const Color main = tint(l.main, p);
    // The outline runs from one shoulder, along seven hem points, to the other shoulder.
    std::vector<Point> shape{{fx - 0.22 * S, top + 0.3 * S}};
    for (int k = 0; k <= 6; ++k) {  // the wavy hem
        const double x = fx - 0.3 * S + k * 0.1 * S + p.f.x * -2;
        // Alternate hem points rise 3 px. int(flap × 2 + 2) is 1 at flap -0.4 and 2 at 0.4, so the
        // two idle frames swap the zigzag.
        shape.push_back({x, fr.y - 3 + ((k + static_cast<int>(p.flap * 2 + 2)) % 2 ? 0 : -3)});
    }
    shape.push_back({fx + 0.22 * S, top + 0.3 * S});
    c.polygon(shape, shade(main, 0.85));
    blob(c, fx, top + 0.25 * S, 0.22 * S, 0.22 * S, main);
    for (double s : {-1.0, 1.0})  // arms
        limb(c, {fx + s * 0.15 * S, top + 0.45 * S}, {fx + s * 0.3 * S + p.f.x * 5 * std::max(0.0, p.arm), top + 0.55 * S - p.arm * 3}, 1.4, main);
    if (!p.back)
        for (double s : {-1.0, 1.0}) c.ellipse(fx + p.f.x * 2 + s * 0.08 * S, top + 0.25 * S, 1.3, 2.0, l.skin);
    if (l.traits & kCrown)
        for (int k = -1; k <= 1; ++k)
            c.polygon({{fx + k * 2.5 - 1.5, top + 0.06 * S}, {fx + k * 2.5 + 1.5, top + 0.06 * S}, {fx + k * 2.5, top + 0.06 * S - 3}}, l.accent);
}

void paint_crystal(Canvas& c, const Look& l, const Pose& p, const Frame& fr, int frame) {
    const double S = fr.s;
    // The glow alternates by frame parity. Lunge, bob and facing are ignored, which suits its
    // fixed sheet.
    const Color main = tint(l.main, p), glow = frame % 2 ? l.accent : shade(l.accent, 0.85);
    const double fx = fr.x, fy = fr.y;
    c.polygon({{fx - 0.25 * S, fy - 0.2 * S}, {fx, fy + 1}, {fx + 0.25 * S, fy - 0.2 * S}, {fx + 0.1 * S, fy - S}, {fx - 0.1 * S, fy - S}}, outline_of(main));
    c.polygon({{fx - 0.22 * S, fy - 0.2 * S}, {fx, fy}, {fx + 0.22 * S, fy - 0.2 * S}, {fx + 0.08 * S, fy - S + 1}, {fx - 0.08 * S, fy - S + 1}}, main);
    for (double s : {-1.0, 1.0})
        c.polygon({{fx + s * 0.18 * S, fy - 0.3 * S}, {fx + s * 0.4 * S, fy - 0.55 * S}, {fx + s * 0.3 * S, fy - 0.2 * S}}, shade(main, 0.8));
    c.diamond(fx, fy - 0.6 * S, 0.08 * S, 0.14 * S, glow);
    c.ellipse(fx, fy - 0.6 * S, 1.5, 1.5, l.skin);
}

void paint_standing(Canvas& c, const Look& l, const Pose& p, const Frame& fr, int frame) {
    // Dispatches on the look's body. Ember and crystal also take the frame number.
    switch (l.body) {
        case Body::Humanoid: paint_humanoid(c, l, p, fr); break;
        case Body::Beast: paint_beast(c, l, p, fr); break;
        case Body::Spider: paint_spider(c, l, p, fr); break;
        case Body::Blob: paint_blob(c, l, p, fr, l.traits & kToad); break;
        case Body::Ember: paint_ember(c, l, p, fr, frame); break;
        case Body::Bat: paint_bat(c, l, p, fr); break;
        case Body::Eye: paint_eye(c, l, p, fr); break;
        case Body::Serpent: paint_chain(c, l, p, fr, false); break;
        case Body::Centipede: paint_chain(c, l, p, fr, true); break;
        case Body::Ghost: paint_ghost(c, l, p, fr); break;
        case Body::Crystal: paint_crystal(c, l, p, fr, frame); break;
    }
}

// Falling (frame 13) and lying (frame 14): the hurt pose turned about the
// feet by `angle` (radians, positive clockwise) and flattened toward the
// ground by `flat`, shifted so that the body stays inside the cell.
void topple(Canvas& c, const Canvas& standing, const Frame& fr, double angle, double flat) {
    // Each destination pixel is mapped back into the standing picture and sampled, so the turned
    // figure has no holes.
    const double cs = std::cos(angle), sn = std::sin(angle);
    // The pivot is moved sideways by sin(angle) × 0.45 of the size. For s 30 at 1.45 rad that is
    // about 13.4 px, against the turn, keeping the body inside the cell.
    const double px = fr.x - std::sin(angle) * fr.s * 0.45, py = fr.y;  // where the feet go
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Dividing by `flat` stretches the sampling upward, squashing the figure toward the
            // feet line. At 0.55 it comes out about half height.
            const double dx = x + 0.5 - px, dy = (y + 0.5 - py) / flat;
            const double sx = fr.x + cs * dx + sn * dy, sy = fr.y - sn * dx + cs * dy;
            const Color col = standing.at(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)));
            // Black pixels are skipped as background. What is copied is darkened to 0.85.
            if (!col.is_black()) c.set(x, y, shade(col, 0.85));
        }
}

void paint_frame(Canvas& c, const Look& l, int frame, int facing) {
    // This cell and feet rule is the same as in add_creature_images' fixed branch.
    const Frame fr{26.0 + l.x_extra / 2, 39.0 + l.y_extra, l.size};
    // Frames 0..12 are painted directly from the pose.
    if (frame < 13) {
        paint_standing(c, l, pose_for(frame, facing), fr, frame);
        return;
    }
    // Falls start from the hurt pose (frame 12), painted on a scratch canvas the size of the cell
    // and then turned into `c`.
    Canvas standing(c.width(), c.height());
    paint_standing(standing, l, pose_for(12, facing), fr, 12);
    // It falls backwards, away from the way it faces.
    const Point f = facing_vector(facing);
    // Figures facing east-ish (facings 2, 3 and 4) turn with a negative angle, and the rest with a
    // positive one.
    const double side = f.x > 0.1 ? -1 : 1;
    // Frame 13 tilts 0.7 rad and flattens to 0.9. Frame 14 lies at 1.45 rad and 0.55.
    if (frame == 13)
        topple(c, standing, fr, side * 0.7, 0.9);
    else
        topple(c, standing, fr, side * 1.45, 0.55);
}

}  // namespace

void add_creature_images(std::vector<ImageSpec>& out) {
    for (const Look& l : kLooks) {
        // The sheet name comes from the Gfx alone, e.g. Gfx 14 gives "MO14.png".
        const std::string name = "MO" + std::to_string(l.gfx) + ".png";
        const int w = 52 + l.x_extra, h = 52 + l.y_extra;
        if (l.fixed)
            out.push_back(sheet(name, w, h, 2, 2, [l](Canvas& c, int f) {
                // Fixed figures take frames 0 and 1, the idle pair, in facing 5 (toward the
                // viewer).
                paint_standing(c, l, pose_for(f, 5), {26.0 + l.x_extra / 2, 39.0 + l.y_extra, l.size}, f);
            }));
        else
            out.push_back(sheet(name, w, h, 8 * kMoverFrames, kMoverFrames,
                                [l](Canvas& c, int f) { paint_frame(c, l, f % kMoverFrames, f / kMoverFrames + 1); }));
    }
}

}  // namespace world
