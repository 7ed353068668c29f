// Lock-screen family: the disarming screen's trap (idle, clicking, sprung,
// disarmed) and the lock-picking screen's five tumblers (at rest, jiggled,
// fallen), both seen through one bronze frame. The frame is 290 x 140 with
// a 20-pixel border, so the 250 x 100 scenes drawn 20 pixels inside it fill
// its opening (black stays transparent).
#include "art/panels.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kBronze{150, 110, 60};
constexpr Color kSteel{150, 156, 166};
constexpr Color kDarkSteel{70, 74, 82};
constexpr Color kBrass{200, 170, 80};
constexpr Color kBack{24, 22, 26};

void paint_frame(Canvas& c) {
    textured_rect(c, 0, 0, 290, 140, kBronze, hash_name("Tumbler_Frame.png"));
    bevel(c, 0, 0, 290, 140, kBronze, 3);
    bevel(c, 17, 17, 256, 106, shade(kBronze, 0.7), 2);
    c.rect(20, 20, 250, 100, kClear);
}

// The trap's works: a plate, a spring and two toothed jaws; frame 1 shows
// the trigger caught, 2 the jaws snapped shut (red glow), 3 the spring
// taken out (green glow).
void paint_trap(Canvas& c, int frame) {
    c.rect(0, 0, 250, 99, kBack);
    const Color glow = frame == 2 ? Color{150, 30, 20} : frame == 3 ? Color{30, 130, 40} : kBack;
    if (frame >= 2) c.rect(4, 4, 242, 91, glow);
    c.rect(20, 70, 210, 10, kDarkSteel);  // base plate
    const int open = frame == 2 ? 4 : 30;
    for (int side : {-1, 1}) {
        const int x = 125 + side * open;
        c.thick_line(x, 70, x + side * 40, 25, 4, kSteel);
        for (int t = 0; t < 5; ++t) c.thick_line(x + side * 8 * t, 70 - 9 * t, x + side * 8 * t - side * 6, 62 - 9 * t, 2, kSteel);
    }
    if (frame != 3)
        for (int k = 0; k < 6; ++k) c.ring(60 + 10 * k, 60, 7, 2, kBrass);  // the spring
    c.circle(125, 66, frame == 1 ? 8 : 6, frame == 1 ? kBrass : shade(kBrass, 0.7));  // the trigger
}

// Tumbler i of five (frame i), jiggled up (5 + i) or fallen (10 + i).
void paint_tumbler(Canvas& c, int frame) {
    const int state = frame / 5;
    c.rect(0, 0, 50, 100, kBack);
    c.rect(22, 0, 6, 100, shade(kDarkSteel, 0.6));  // the bore
    const int top = state == 0 ? 20 : state == 1 ? 14 : 56;
    c.rect(17, top, 16, 30, kBrass);
    c.frame(17, top, 16, 30, shade(kBrass, 0.6));
    c.rect(20, top + 30, 10, 8, kSteel);  // the pin's tip
    if (state == 2) c.rect(10, 50, 30, 3, Color{60, 170, 70});  // clear of the shear line
    else c.rect(10, 50, 30, 3, Color{170, 60, 50});
}

}  // namespace

void add_lock_screen_images(std::vector<ImageSpec>& out) {
    out.push_back(single("Tumbler_Frame.png", 290, 140, paint_frame));
    out.push_back(sheet("Trap.png", 250, 99, 4, 4, paint_trap));
    out.push_back(sheet("Tumbler_Anim.png", 50, 100, 15, 15, paint_tumbler));
}

}  // namespace world
