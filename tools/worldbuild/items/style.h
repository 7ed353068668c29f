// The drawing toolbox of the item icons: light from the top left, shapes
// laid along a slanted axis (weapons, wands, keys), fills shaded across
// their shape, surface patterns and the dark rim every icon gets at the
// end so that it reads on any background.
#pragma once
#include <functional>
#include <vector>
#include "art/canvas.h"
#include "art/random.h"

namespace items {

using art::Canvas;
using art::Color;
using art::Point;
using art::kClear;

// Stock colours for the parts the colour words do not name.
inline constexpr Color kWood{142, 98, 56};
inline constexpr Color kLeather{134, 88, 50};
inline constexpr Color kIron{124, 126, 134};
inline constexpr Color kSteel{178, 184, 196};
inline constexpr Color kGold{226, 186, 66};
inline constexpr Color kBone{228, 220, 192};
inline constexpr Color kParchment{226, 208, 164};
inline constexpr Color kGlass{190, 220, 228};
inline constexpr Color kSkin{226, 178, 146};
inline constexpr Color kWhite{250, 250, 244};

// Shade of a colour across a lit shape: t = -1 on the lit edge, 0 in the
// middle, +1 on the shadow edge.
Color lit(Color c, double t);
// The same with the harder light of polished metal (a bright band near
// the lit edge).
Color shine(Color c, double t);

// A frame of reference along a line: u runs from `from` toward `to` in
// pixels (0 at `from`), v across it, positive to the right of the
// direction of travel (down-right for a blade pointing up-right).
struct Axis {
    Axis(Point from, Point to);
    Point at(double u, double v) const { return {o.x + dx * u - dy * v, o.y + dy * u + dx * v}; }
    double u_of(double x, double y) const { return (x - o.x) * dx + (y - o.y) * dy; }
    double v_of(double x, double y) const { return -(x - o.x) * dy + (y - o.y) * dx; }
    Point o;
    double dx, dy;  // unit direction
    double length;
};

// An axis of the given length centred on (cx, cy), rising at `degrees`
// from the x axis: 45 runs from the bottom-left to the top-right.
Axis centred(double length, double degrees = 45, double cx = 21, double cy = 21);

// Paints the pixels whose centres, taken in the axis's (u, v), pass
// `inside`; `colour` gets the same (u, v).
void paint_along(Canvas& c, const Axis& a, const std::function<bool(double, double)>& inside,
                 const std::function<Color(double, double)>& colour);
// A polygon given in the axis's (u, v).
std::vector<Point> along(const Axis& a, const std::vector<Point>& uv);

// Draws a shape with `draw` (any canvas calls, in any one colour) and
// paints it in `base`, shaded from its top-left to its bottom-right.
// Returns the mask the shape drew, for patterns laid over it.
Canvas lit_fill(Canvas& c, const std::function<void(Canvas&)>& draw, Color base, double strength = 1.0);
// Same, shaded across x only (cylinders, bottles, limbs).
Canvas lit_fill_x(Canvas& c, const std::function<void(Canvas&)>& draw, Color base, double strength = 1.0);
// Recolours the pixels of a mask: f(x, y, current colour).
void over_mask(Canvas& c, const Canvas& mask, const std::function<Color(int, int, Color)>& f);

// Chain-mail rings over a mask, in the shade of the pixels below.
void chain_mail(Canvas& c, const Canvas& mask);
// A small four-point twinkle.
void twinkle(Canvas& c, int x, int y, Color col, int arm = 2);

// Gives every painted shape a one-pixel dark rim (a darker shade of the
// pixel it borders), the last step of every icon.
void outline(Canvas& c);

}  // namespace items
