// Creature family: the sprite sheets "MO<n>.png" of the creature sheet's
// Gfx numbers (content/creatures/entities.csv), monsters 1 to 23 and people
// 30 to 45. A sheet's cells are (52 + X) x (52 + Y) pixels, X and Y the
// sheet's extra width and height, the feet at cell pixel (26 + X/2, 39 + Y).
//
// Movers: 8 facings x 15 frames, 15 cells a row (row = facing - 1):
//   0-1 idle   2-8 walk   9 wind-up  10 strike or launch  11 follow-through
//   12 hurt (and first dying frame)  13 falling  14 lying on the ground
// Fixed figures (people who stand at their post): 1 facing x 2 frames, the
// idle pair, facing the viewer.
//
// People wear the player's figure in their own clothes; man-shaped
// monsters too, in their skin; beasts, crawlers, blobs and the bat have
// shapes of their own. Larger creatures are their shape scaled up about
// the feet.
#include <algorithm>
#include <cmath>
#include <string>
#include "art/random.h"
#include "catalog.h"
#include "figure.h"

using namespace art;

namespace world {

namespace {

constexpr double kPi = 3.141592653589793;

enum class Build { Figure, Beast, Spider, Crawler, Blob, Ember, Eye, Bat };

struct CreatureArt {
    int gfx;
    Build build;
    int xoff, yoff;  // the sheet's extra cell width and height
    bool fixed;      // 1 facing x 2 frames
    double scale;    // of the shape about the feet (1 fills a 52 x 52 cell)
    FigureLook look; // figure colours; beasts use skin (body) and hair (detail)
};

// Colours.
constexpr Color kGoblin{104, 140, 64}, kRags{120, 96, 62}, kIron{130, 134, 142}, kBone{224, 218, 196};
constexpr Color kCloth1{140, 60, 50}, kCloth2{60, 90, 140}, kCloth3{70, 110, 60}, kBrown{110, 80, 50};
constexpr Color kSkin{222, 182, 142}, kDarkSkin{160, 116, 84};

const CreatureArt kCreatures[] = {
    {1, Build::Beast, 0, 0, false, 0.55, {{130, 110, 96}, {}, {}, {220, 170, 170}}},  // giant rat
    {2, Build::Beast, 0, 0, false, 0.85, {{128, 128, 134}, {}, {}, {220, 220, 220}}},  // grey wolf
    {3, Build::Spider, 0, 0, false, 0.8, {{70, 56, 44}, {}, {}, {200, 40, 40}}},       // wood spider
    {4, Build::Figure, 0, 0, false, 0.8, {kGoblin, kRags, {90, 70, 50}, {50, 60, 30}}},            // goblin
    {5, Build::Blob, 0, 0, false, 0.8, {{90, 200, 80}, {}, {}, {200, 250, 180}}},      // green slime
    {6, Build::Beast, 12, 8, false, 1.25, {{116, 78, 48}, {}, {}, {60, 40, 30}}},      // brown bear
    {7, Build::Beast, 0, 0, false, 0.6, {{150, 170, 60}, {}, {}, {230, 210, 80}}},     // acid toad
    {8, Build::Figure, 0, 0, false, 1.0, {{150, 160, 130}, {90, 84, 70}, {70, 64, 56}, {60, 60, 50}}},  // corpse
    {9, Build::Figure, 0, 0, false, 0.85, {kGoblin, kIron, {80, 60, 40}, {50, 60, 30}}},           // goblin warrior
    {10, Build::Figure, 0, 0, false, 0.8, {kGoblin, {90, 110, 60}, {80, 60, 40}, {50, 60, 30}}},   // goblin archer
    {11, Build::Figure, 0, 0, false, 1.0, {kBone, kBone, kBone, {200, 194, 172}}},     // skeleton
    {12, Build::Bat, 0, 0, false, 0.8, {{80, 60, 70}, {}, {}, {200, 60, 60}}},          // bat
    {13, Build::Figure, 0, 0, false, 0.75, {{170, 100, 60}, kRags, {100, 70, 40}, {120, 60, 30}}},  // kobold
    {14, Build::Figure, 4, 6, false, 1.12, {{80, 110, 60}, {100, 90, 80}, {70, 56, 40}, {30, 30, 30}}},  // orc
    {15, Build::Eye, 0, 0, false, 0.8, {{236, 226, 216}, {}, {}, {160, 40, 60}}},       // floating eye
    {16, Build::Crawler, 0, 0, false, 0.9, {{170, 180, 80}, {}, {}, {200, 50, 40}}},    // marsh snake
    {17, Build::Blob, 26, 26, false, 1.5, {{150, 80, 120}, {}, {}, {230, 160, 190}}},   // abomination
    {18, Build::Figure, 12, 20, false, 1.38, {{130, 126, 118}, {118, 114, 106}, {100, 96, 90}, {90, 88, 84}}},  // stone golem
    {19, Build::Ember, 0, 0, false, 0.7, {{255, 140, 40}, {}, {}, {255, 230, 120}}},    // living ember
    {20, Build::Figure, 0, 0, false, 1.0, {{200, 214, 230}, {170, 190, 214}, {150, 170, 200}, {220, 230, 240}, {160, 180, 210}}},  // spectre
    {21, Build::Crawler, 6, 0, false, 0.9, {{150, 70, 40}, {}, {}, {240, 180, 80}}},    // giant centipede
    {22, Build::Figure, 12, 26, false, 1.5, {{110, 130, 140}, {90, 80, 66}, {70, 62, 52}, {60, 70, 76}}},  // cave troll
    {23, Build::Figure, 0, 0, false, 1.0, {kSkin, kIron, {130, 40, 40}, {60, 40, 30}}},  // chancellor's guard
    // People.
    {30, Build::Figure, 0, 0, false, 1.0, {kSkin, {150, 130, 100}, kBrown, {90, 60, 34}}},
    {31, Build::Figure, 0, 0, false, 1.0, {kSkin, {190, 170, 150}, kBrown, {150, 100, 50}, kCloth1}},
    {32, Build::Figure, 0, 0, true, 1.0, {kSkin, {120, 100, 80}, kBrown, {120, 110, 100}, {110, 90, 70}}},  // brother, sister
    {33, Build::Figure, 0, 0, true, 1.0, {kSkin, kCloth3, kBrown, {60, 40, 24}}},
    {34, Build::Figure, 0, 0, true, 1.0, {kDarkSkin, kCloth2, {80, 80, 90}, {40, 30, 24}}},
    {35, Build::Figure, 0, 0, false, 1.0, {kSkin, {70, 50, 110}, {50, 40, 80}, {200, 200, 210}, {70, 50, 120}}},  // mages
    {36, Build::Figure, 0, 0, false, 1.0, {kSkin, kIron, {60, 70, 120}, {80, 54, 30}}},   // guards
    {37, Build::Figure, 0, 0, false, 1.0, {kDarkSkin, {80, 70, 60}, {60, 50, 40}, {30, 24, 20}}},  // brigands
    {38, Build::Figure, 0, 12, false, 1.23, {{200, 196, 190}, {40, 36, 44}, {30, 28, 34}, {220, 220, 220}, {36, 30, 40}}},  // necromancer
    {39, Build::Figure, 0, 0, false, 1.0, {kSkin, {150, 30, 40}, {60, 40, 30}, {160, 160, 170}, {140, 28, 40}}},  // chancellor
    {40, Build::Figure, 0, 0, true, 1.0, {{180, 220, 240}, {120, 180, 220}, {100, 150, 200}, {200, 240, 255}, {110, 170, 220}}},  // crystal warden
    {41, Build::Figure, 0, 0, false, 1.0, {{210, 220, 236}, {190, 200, 226}, {170, 180, 210}, {240, 240, 250}, {180, 190, 224}}},  // spectral queen
    {42, Build::Figure, 0, 0, true, 1.0, {kSkin, {100, 96, 86}, {80, 76, 70}, {180, 180, 180}, {96, 92, 82}}},  // hermit, beggar, old woman
    {43, Build::Figure, 0, 0, false, 0.75, {kSkin, {200, 160, 60}, kBrown, {200, 150, 60}}},  // little boy
    {44, Build::Figure, 0, 0, true, 1.0, {kSkin, {110, 60, 40}, {70, 60, 50}, {120, 80, 40}}},
    {45, Build::Figure, 0, 0, true, 1.0, {kSkin, {180, 120, 150}, kBrown, {200, 170, 90}, {170, 110, 140}}},
};

Point facing_dir(int facing) {
    static constexpr double kDirs[8][2] = {{0, -1}, {0.89, -0.45}, {1, 0}, {0.89, 0.45},
                                           {0, 1},  {-0.89, 0.45}, {-1, 0}, {-0.89, -0.45}};
    return {kDirs[facing - 1][0], kDirs[facing - 1][1]};
}

// What a creature frame does: a walk phase, a push along the facing (wind-up
// back, strike forward), and how far it has fallen (0 standing, 1 lying).
struct Motion {
    double phase = 0;
    double push = 0;
    double fall = 0;
    bool hurt = false;
};

Motion motion_for(int frame) {
    Motion m;
    if (frame == 1) m.phase = 0.25;
    if (frame >= 2 && frame <= 8) m.phase = (frame - 2) / 7.0;
    if (frame == 9) m.push = -2;
    if (frame == 10) m.push = 4;
    if (frame == 11) m.push = 1.5;
    if (frame == 12) m.hurt = true;
    if (frame == 13) m.fall = 0.5;
    if (frame == 14) m.fall = 1;
    return m;
}

// The player's frame that shows a creature frame on the figure.
int figure_frame(int frame) {
    static constexpr int kFrames[15] = {11, 12, 0, 1, 3, 4, 5, 7, 8, 13, 16, 17, 18, 19, 19};
    return kFrames[frame];
}

// --- shapes on a 52 x 52 canvas, feet (or the spot under the body) at (26, 39)

// Screen offset of a point `along` the facing and `up` above the ground.
Point at(Point f, double along, double across, double up) {
    return {26 + f.x * along - f.y * across, 39 + 0.5 * (f.y * along + f.x * across) - up};
}

void beast(Canvas& c, Point f, const Motion& m, const FigureLook& look) {
    const Color body = look.skin, dark = shade(look.skin, 0.7);
    const double step = std::sin(m.phase * 2 * kPi) * 4;
    const double push = m.push;
    // Legs under the body, front and back pairs swinging opposite.
    for (double side : {-1.0, 1.0})
        for (double end : {-1.0, 1.0}) {
            const double swing = end * side * step * 0.6;
            Point hip = at(f, push + end * 9, side * 4, 10);
            Point paw = at(f, push + end * 9 + swing, side * 4, 0);
            c.thick_line(hip.x, hip.y, paw.x, paw.y, 3, side > 0 ? dark : body);
        }
    // Body as a row of discs from the tail to the shoulders.
    const bool away = f.y < -0.2;
    Point tail0 = at(f, push - 13, 0, 12), tail1 = at(f, push - 20, 0, 8 + step * 0.3);
    c.thick_line(tail0.x, tail0.y, tail1.x, tail1.y, 2, dark);
    auto head = [&] {
        Point h = at(f, push + 15, 0, 15);
        c.circle(h.x, h.y, 5.5, body);
        Point snout = at(f, push + 20, 0, 13);
        c.circle(snout.x, snout.y, 3, shade(body, 0.9));
        Point eye = at(f, push + 17, -2.5, 17);
        if (!away) c.circle(eye.x, eye.y, 1.1, look.hair);
        Point ear = at(f, push + 13, 0, 21);
        c.circle(ear.x, ear.y, 2, dark);
    };
    if (away) head();
    for (int k = 0; k <= 4; ++k) {
        Point p = at(f, push - 10 + k * 5, 0, 13);
        c.circle(p.x, p.y, 7.5, k % 2 ? body : shade(body, 0.95));
    }
    Point belly = at(f, push, 0, 9);
    c.ellipse(belly.x, belly.y + 1, 8, 3, dark);
    if (!away) head();
}

void spider(Canvas& c, Point f, const Motion& m, const FigureLook& look) {
    const Color body = look.skin, leg = shade(look.skin, 0.8);
    const double wiggle = std::sin(m.phase * 2 * kPi) * 3;
    for (int k = 0; k < 4; ++k)
        for (double side : {-1.0, 1.0}) {
            const double along = m.push - 6 + k * 4 + (k % 2 ? wiggle : -wiggle) * side * 0.5;
            Point knee = at(f, along, side * 12, 12), root = at(f, m.push - 2 + k * 2, side * 3, 9);
            Point tip = at(f, along + (k - 1.5) * 3, side * 17, 0);
            c.thick_line(root.x, root.y, knee.x, knee.y, 1.6, leg);
            c.thick_line(knee.x, knee.y, tip.x, tip.y, 1.4, leg);
        }
    Point abdomen = at(f, m.push - 7, 0, 10), thorax = at(f, m.push + 3, 0, 9);
    c.ellipse(abdomen.x, abdomen.y, 9, 7, body);
    c.ellipse(abdomen.x, abdomen.y - 2, 4, 2, shade(body, 1.4));
    c.circle(thorax.x, thorax.y, 5, shade(body, 0.9));
    if (f.y > -0.2) {
        Point eye = at(f, m.push + 6, 0, 10);
        c.circle(eye.x - 1.5, eye.y, 1, look.hair);
        c.circle(eye.x + 1.5, eye.y, 1, look.hair);
    }
}

// Snakes and centipedes: a chain of segments waving across the facing.
void crawler(Canvas& c, Point f, const Motion& m, const FigureLook& look, bool legs) {
    const Color body = look.skin;
    const int n = legs ? 9 : 11;
    for (int k = 0; k < n; ++k) {
        const double along = m.push - 20 + k * 4.2;
        const double across = std::sin(m.phase * 2 * kPi + k * 0.8) * (legs ? 2 : 4);
        Point p = at(f, along, across, 4 + (k == n - 1 ? 3 : 0));
        if (legs)
            for (double side : {-1.0, 1.0}) {
                Point tip = at(f, along + side * std::sin(m.phase * 2 * kPi + k) * 1.5, across + side * 8, 0);
                c.thick_line(p.x, p.y, tip.x, tip.y, 1.2, shade(body, 0.6));
            }
        c.circle(p.x, p.y, legs ? 4.2 : 3.6, k % 2 ? body : shade(body, 0.85));
    }
    Point head = at(f, m.push - 20 + (n - 1) * 4.2 + 2, 0, 8);
    c.circle(head.x, head.y, legs ? 4.5 : 4, shade(body, 1.1));
    c.circle(head.x + f.x * 1.5 - 1.2, head.y - 1, 0.9, look.hair);
    c.circle(head.x + f.x * 1.5 + 1.2, head.y - 1, 0.9, look.hair);
}

void blob(Canvas& c, Point f, const Motion& m, const FigureLook& look, bool lumpy) {
    const double squash = 1 + 0.12 * std::sin(m.phase * 2 * kPi);
    Point base = at(f, m.push, 0, 0);
    const double rx = 15 * squash, ry = 12 / squash;
    c.ellipse(base.x, base.y - ry + 2, rx, ry, look.skin);
    if (lumpy) {
        Rng r("abomination", 0);
        for (int k = 0; k < 7; ++k)
            c.circle(base.x + r.real(-11, 11), base.y - r.real(6, 20), r.real(3, 6), shade(look.skin, r.real(0.75, 1.15)));
        c.circle(base.x + f.x * 6, base.y - 14, 3, {240, 220, 120});
        c.circle(base.x + f.x * 6, base.y - 14, 1.4, {60, 20, 20});
    } else {
        c.ellipse(base.x - 4, base.y - ry - 1, 5, 3, look.hair);  // the sheen
        if (f.y > -0.2) {
            c.circle(base.x + f.x * 5 - 3, base.y - ry + 3, 1.3, shade(look.skin, 0.4));
            c.circle(base.x + f.x * 5 + 3, base.y - ry + 3, 1.3, shade(look.skin, 0.4));
        }
    }
}

void ember(Canvas& c, Point f, const Motion& m, const FigureLook& look) {
    const double flick = std::sin(m.phase * 2 * kPi * 2) * 2;
    Point p = at(f, m.push, 0, 14 + flick);
    c.polygon({{p.x - 8, p.y + 2}, {p.x, p.y - 17 - flick}, {p.x + 8, p.y + 2}}, shade(look.skin, 0.9));
    c.circle(p.x, p.y + 2, 8.5, look.skin);
    c.circle(p.x, p.y + 3, 5, look.hair);
    c.circle(p.x, p.y + 4, 2.5, {255, 255, 230});
}

void eye(Canvas& c, Point f, const Motion& m, const FigureLook& look) {
    const double bob = std::sin(m.phase * 2 * kPi) * 2;
    Point p = at(f, m.push, 0, 20 + bob);
    c.circle(p.x, p.y, 11, shade(look.skin, 0.85));
    c.circle(p.x - 2, p.y - 2, 9, look.skin);
    if (f.y > -0.5) {
        Point iris{p.x + f.x * 5, p.y + f.y * 3};
        c.circle(iris.x, iris.y, 4.5, look.hair);
        c.circle(iris.x, iris.y, 2, {20, 10, 14});
    }
    for (int k = 0; k < 3; ++k)  // trailing stalks
        c.thick_line(p.x - 4 + k * 4, p.y + 9, p.x - 6 + k * 6, p.y + 16 - bob, 1.5, shade(look.skin, 0.6));
}

void bat(Canvas& c, Point f, const Motion& m, const FigureLook& look) {
    const double flap = std::sin(m.phase * 2 * kPi * 2 + 0.5);
    Point p = at(f, m.push, 0, 22);
    for (double side : {-1.0, 1.0}) {
        const Point tip{p.x + side * 17, p.y - 6 - flap * 8};
        const Point mid{p.x + side * 9, p.y - 2 - flap * 4};
        c.polygon({{p.x, p.y - 2}, tip, {mid.x + side * 2, p.y + 5}, {p.x, p.y + 3}}, shade(look.skin, side > 0 ? 0.8 : 1.0));
    }
    c.ellipse(p.x, p.y, 4.5, 6, look.skin);
    c.circle(p.x, p.y - 6, 3.5, look.skin);
    c.polygon({{p.x - 3, p.y - 8}, {p.x - 2, p.y - 12}, {p.x - 0.5, p.y - 8}}, look.skin);
    c.polygon({{p.x + 3, p.y - 8}, {p.x + 2, p.y - 12}, {p.x + 0.5, p.y - 8}}, look.skin);
    if (f.y > -0.2) {
        c.set(static_cast<int>(p.x - 1.5), static_cast<int>(p.y - 6), look.hair);
        c.set(static_cast<int>(p.x + 1.5), static_cast<int>(p.y - 6), look.hair);
    }
}

// One frame of a creature on a 52 x 52 canvas.
void paint_shape(Canvas& c, const CreatureArt& a, int frame, int facing) {
    const Point f = facing_dir(facing);
    const Motion m = motion_for(frame);
    switch (a.build) {
        case Build::Figure: paint_figure(c, figure_frame(frame), facing, a.look); break;
        case Build::Beast: beast(c, f, m, a.look); break;
        case Build::Spider: spider(c, f, m, a.look); break;
        case Build::Crawler: crawler(c, f, m, a.look, a.gfx == 21); break;
        case Build::Blob: blob(c, f, m, a.look, a.gfx == 17); break;
        case Build::Ember: ember(c, f, m, a.look); break;
        case Build::Eye: eye(c, f, m, a.look); break;
        case Build::Bat: bat(c, f, m, a.look); break;
    }
}

// The shape copied into the sheet's cell: scaled about the feet, sunk
// toward the ground as it falls, darker while hurt and once down.
void paint_creature(Canvas& cell, const CreatureArt& a, int frame, int facing) {
    Canvas shape(52, 52);
    paint_shape(shape, a, frame, facing);
    const Motion m = a.fixed ? Motion{} : motion_for(frame);
    const double fx = 26 + a.xoff / 2.0, fy = 39 + a.yoff;
    const double sx = a.scale * (1 + 0.5 * m.fall), sy = a.scale * (1 - 0.65 * m.fall);
    const double dim = m.fall > 0 ? 0.8 - 0.15 * m.fall : m.hurt ? 0.85 : 1.0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const int u = static_cast<int>(std::floor((x + 0.5 - fx) / sx + 26));
            const int v = static_cast<int>(std::floor((y + 0.5 - fy) / sy + 39));
            const Color col = shape.at(u, v);
            if (!col.is_black()) cell.set(x, y, dim < 1 ? shade(col, dim) : col);
        }
}

}  // namespace

void add_creature_images(std::vector<ImageSpec>& out) {
    for (const CreatureArt& a : kCreatures) {
        const std::string name = "MO" + std::to_string(a.gfx) + ".png";
        if (a.fixed) {
            // The idle pair, facing the viewer.
            out.push_back(sheet(name, 52 + a.xoff, 52 + a.yoff, 2, 2,
                                [&a](Canvas& c, int f) { paint_creature(c, a, f, 5); }));
        } else {
            out.push_back(sheet(name, 52 + a.xoff, 52 + a.yoff, 120, 15,
                                [&a](Canvas& c, int f) { paint_creature(c, a, f % 15, f / 15 + 1); }));
        }
    }
}

}  // namespace world
