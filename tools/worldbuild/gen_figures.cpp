// Figure family: the player's body sheet and its cloak layer, both painted
// from the figure's pose of each frame (figure.h), so the layer follows the
// body exactly. The gear layers drawn over them: gen_gear_armour.cpp and
// gen_gear_hands.cpp.
//
// Sheet layout (52 x 52 cells, 27 per row): row = facing - 1, column = frame
// within the facing (figure.h lists what each frame shows).
#include "catalog.h"
#include "figure.h"

using namespace art;

namespace world {

namespace {

using figure::Pose;
using figure::pose_for;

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
    figure::outline_outside_body(c, p);
}

}  // namespace

void add_figure_images(std::vector<ImageSpec>& out) {
    out.push_back(sheet("player.png", 52, 52, 216, 27, [](Canvas& c, int f) { figure::paint_body(c, pose_for(f % 27, f / 27 + 1)); }));
    out.push_back(sheet("OL_Cloak.png", 52, 52, 216, 27, [](Canvas& c, int f) { paint_cloak(c, pose_for(f % 27, f / 27 + 1)); }));
}

}  // namespace world
