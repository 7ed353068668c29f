// The player's figure: one pose per frame of his 52 x 52 cells, shared by
// the body sheet and every layer drawn over it (cloak, armour, weapons, off
// hand), so that each layer follows the body exactly.
//
// Frames of a facing (the body has 27, the hand layers the first 20, the
// bow the first 18):
//   0-9 walk cycle (feet down on 2 and 7)   10 spare (standing)
//   11 standing, 12 ready                    13-17 swing: 13 wind-up .. 16 blow, 17 recover
//   18-19 hurt (19 down on one knee)         20-23 casting (22 release)
//   24-26 bow: 24 draw, 25 aim, 26 loose
// Facings 1-8 run clockwise from north. The feet stand at cell pixel (26, 39).
#pragma once
#include "art/canvas.h"

namespace world::figure {

struct Pose {
    art::Point facing;     // unit direction on screen
    bool back_view;        // facing away from the viewer
    bool side_view;        // seen from the side (east or west)
    art::Point hip, neck, head;  // body line
    art::Point foot_l, foot_r;
    art::Point hand_main, hand_off;
    art::Point shoulder_main, shoulder_off;
    double main_side = 1;  // the weapon arm's side on screen: +1 right, -1 left
    bool bow = false;      // holding a bow out front
    bool spark = false;    // casting release
};

Pose pose_for(int frame, int facing);
// The same pose with every point moved by (dx, dy): for bigger cells that
// hold the body's cell at (dx, dy).
Pose moved(const Pose& p, double dx, double dy);

constexpr art::Color kSkin{222, 182, 142};
constexpr art::Color kOutline{34, 26, 20};

void limb(art::Canvas& c, art::Point a, art::Point b, double w, art::Color col);
// The point of the way from a to b at t (0 at a, 1 at b).
art::Point along(art::Point a, art::Point b, double t);

// The body of a pose, outlined (as the body sheet shows it).
void paint_body(art::Canvas& c, const Pose& p);
// A dark rim around everything painted: every clear pixel next to a
// painted one (left, right, above, below).
void outline(art::Canvas& c);
// The same rim, but only where the body of the pose (its cell at (dx, dy)
// in this canvas) leaves the pixel clear: a layer keeps the figure's one
// outer rim without drawing lines across the body.
void outline_outside_body(art::Canvas& c, const Pose& p, int dx = 0, int dy = 0);

// Which arms stand in front of the torso and which behind it, as the body
// paints them: facing away both are behind, from the side the off arm is
// behind and the weapon arm in front, facing us both are in front.
// Paints each arm of that group with a sleeve of `sleeve` from the shoulder
// over `fraction` of its length (the rest bare skin), and the hand.
void paint_arms(art::Canvas& c, const Pose& p, bool in_front, art::Color sleeve, double fraction, double width);

}  // namespace world::figure
