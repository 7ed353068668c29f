// Gear family, worn armour: the head, torso, legs and boots layers the game
// draws over the player's body. Each is a sheet laid out as the body's
// (52 x 52 cells, 27 per row, row = facing - 1) and painted from the same
// pose of each frame (figure.h), so it sits on the body exactly.
//
//   ol_helm.png       iron helmet with a nose guard
//   ol_coif.png       mail hood over head and shoulders, the face left bare
//   ol_wizhat.png     pointed blue mage's hat with a wide brim and gold band
//   OL_LJerk.png      sleeveless brown leather jerkin, laced in front
//   OL_LHauberk.png   long dark leather coat in bands, short sleeves
//   OL_CJerk.png      grey mail shirt with sleeves to the elbow
//   OL_TPlate.png     bright steel breastplate, shoulder plates, tassets
//   OL_CLegs.png      mail leggings
//   OL_PLegs.png      steel leg plates with knee cops
//   OL_Boots.png      dark steel boots
#include <cmath>

#include "catalog.h"
#include "figure.h"

using namespace art;

namespace world {

namespace {

using figure::Pose;

constexpr Color kIron{150, 155, 165};
constexpr Color kMail{140, 146, 156};
constexpr Color kSteel{196, 202, 214};
constexpr Color kLeather{132, 84, 46};
constexpr Color kDarkLeather{98, 62, 36};
constexpr Color kMageBlue{64, 60, 158};
constexpr Color kGold{214, 178, 70};

// Rings of mail: every other pixel a shade darker.
void mail_texture(Canvas& c) {
    c.recolour([](int x, int y, Color col) { return ((x + y) & 1) != 0 ? shade(col, 0.78) : col; });
}

// The face as the body shows it, painted again over a hood.
void bare_face(Canvas& c, const Pose& p) {
    if (p.back_view) return;
    const double fx = p.head.x + p.facing.x * 1.4;
    c.ellipse(fx, p.head.y + 0.8, 2.4, 2.3, figure::kSkin);
    const double ex = p.head.x + p.facing.x * 2;
    c.set(static_cast<int>(ex - 1.2), static_cast<int>(p.head.y), {40, 30, 30});
    if (std::abs(p.facing.x) < 0.95) c.set(static_cast<int>(ex + 1.2), static_cast<int>(p.head.y), {40, 30, 30});
}

void paint_helm(Canvas& c, const Pose& p) {
    const Point h = p.head;
    // The dome down to the brow, a rim, and a nose guard in front.
    c.paint([&](double x, double y) { return y < h.y - 0.6 && std::hypot((x - h.x) / 5.0, (y - h.y + 1) / 5.2) < 1; },
            [&](int x, int) { return x > h.x + 1 ? shade(kIron, 0.8) : kIron; });
    c.thick_line(h.x - 5, h.y - 1.2, h.x + 5, h.y - 1.2, 1.3, shade(kIron, 0.65));  // the rim, above the eyes
    c.ellipse(h.x - 1.8, h.y - 3.6, 1.1, 0.8, shade(kIron, 1.3));  // shine
    if (!p.back_view) {
        const double nx = h.x + p.facing.x * 2.2;
        c.thick_line(nx, h.y - 1, nx, h.y + 2.5, 1.1, shade(kIron, 0.7));
    }
    figure::outline_outside_body(c, p);
}

void paint_coif(Canvas& c, const Pose& p) {
    const Point h = p.head;
    c.circle(h.x, h.y, 5.0, kMail);
    c.polygon({{h.x - 4.5, h.y + 1}, {h.x + 4.5, h.y + 1}, {p.neck.x + 6.5, p.neck.y + 2.5}, {p.neck.x - 6.5, p.neck.y + 2.5}},
              kMail);
    mail_texture(c);
    bare_face(c, p);
    figure::outline_outside_body(c, p);
}

void paint_wizhat(Canvas& c, const Pose& p) {
    const Point h = p.head;
    const double base = h.y - 2.5;
    const Point tip{h.x - p.facing.x * 3.5 + 1, h.y - 15};  // the point flops back
    c.polygon({{h.x - 4.2, base}, {h.x + 4.2, base}, tip}, kMageBlue);
    c.polygon({{h.x + 0.8, base}, {h.x + 4.2, base}, tip}, shade(kMageBlue, 0.75));
    c.ellipse(h.x, base + 0.6, 7.2, 1.9, shade(kMageBlue, 0.9));  // brim
    c.thick_line(h.x - 4, base - 0.6, h.x + 4, base - 0.6, 1.2, kGold);
    c.set(static_cast<int>(h.x - 1), static_cast<int>(base - 5), {250, 240, 150});  // a star
    figure::outline_outside_body(c, p);
}

// The torso's quadrilateral from the neck to below the hip, wider than the body's.
std::vector<Point> trunk(const Pose& p, double grow, double hem) {
    return {{p.neck.x - 4.5 - grow, p.neck.y - 0.5},
            {p.neck.x + 4.5 + grow, p.neck.y - 0.5},
            {p.hip.x + 3.8 + grow, p.hip.y + hem},
            {p.hip.x - 3.8 - grow, p.hip.y + hem}};
}
// The right-hand third of the torso, in shade.
std::vector<Point> trunk_shadow(const Pose& p, double grow, double hem) {
    return {{p.neck.x + 1, p.neck.y - 0.5},
            {p.neck.x + 4.5 + grow, p.neck.y - 0.5},
            {p.hip.x + 3.8 + grow, p.hip.y + hem},
            {p.hip.x + 1, p.hip.y + hem}};
}

void paint_jerkin(Canvas& c, const Pose& p) {
    c.polygon(trunk(p, 0.6, 2), kLeather);
    c.polygon(trunk_shadow(p, 0.6, 2), shade(kLeather, 0.78));
    if (!p.back_view && !p.side_view)  // laces down the front
        for (double y = p.neck.y + 1; y < p.hip.y; y += 2)
            c.set(static_cast<int>(p.neck.x), static_cast<int>(y), shade(kLeather, 0.5));
    c.thick_line(p.hip.x - 4.4, p.hip.y, p.hip.x + 4.4, p.hip.y, 1.2, {70, 48, 30});  // belt
    figure::paint_arms(c, p, true, kLeather, 0, 0);
    figure::outline_outside_body(c, p);
}

void paint_hauberk(Canvas& c, const Pose& p) {
    figure::paint_arms(c, p, false, kDarkLeather, 0.45, 3.2);
    Canvas coat(c.width(), c.height());
    coat.polygon({{p.neck.x - 5.2, p.neck.y - 0.5},
                  {p.neck.x + 5.2, p.neck.y - 0.5},
                  {p.hip.x + 5.6, p.hip.y + 6},
                  {p.hip.x - 5.6, p.hip.y + 6}},
                 kDarkLeather);
    coat.polygon({{p.neck.x + 1, p.neck.y - 0.5}, {p.neck.x + 5.2, p.neck.y - 0.5}, {p.hip.x + 5.6, p.hip.y + 6},
                  {p.hip.x + 1, p.hip.y + 6}},
                 shade(kDarkLeather, 0.78));
    // Bands of leather, each with a lighter upper edge.
    const int top = static_cast<int>(p.neck.y) + 2;
    coat.recolour([&](int, int y, Color col) { return y >= top && (y - top) % 3 == 0 ? shade(col, 1.3) : col; });
    c.blit(coat, 0, 0);
    figure::paint_arms(c, p, true, kDarkLeather, 0.45, 3.2);
    figure::outline_outside_body(c, p);
}

void paint_mail_shirt(Canvas& c, const Pose& p) {
    Canvas mail(c.width(), c.height());
    figure::paint_arms(mail, p, false, kMail, 0.6, 3.2);
    mail.polygon(trunk(p, 0.8, 3), kMail);
    mail.polygon(trunk_shadow(p, 0.8, 3), shade(kMail, 0.8));
    mail_texture(mail);
    c.blit(mail, 0, 0);
    Canvas front(c.width(), c.height());
    figure::paint_arms(front, p, true, kMail, 0.6, 3.2);
    front.recolour([](int x, int y, Color col) { return col == figure::kSkin || ((x + y) & 1) == 0 ? col : shade(col, 0.78); });
    c.blit(front, 0, 0);
    figure::outline_outside_body(c, p);
}

void paint_plate(Canvas& c, const Pose& p) {
    figure::paint_arms(c, p, false, kSteel, 1.0, 2.9);
    // Tassets over the hips, then the breastplate with a lit ridge.
    c.polygon({{p.hip.x - 4.8, p.hip.y - 1}, {p.hip.x + 4.8, p.hip.y - 1}, {p.hip.x + 5.2, p.hip.y + 4}, {p.hip.x - 5.2, p.hip.y + 4}},
              shade(kSteel, 0.7));
    c.polygon(trunk(p, 0.9, 0), kSteel);
    c.polygon(trunk_shadow(p, 0.9, 0), shade(kSteel, 0.78));
    if (!p.back_view) c.thick_line(p.neck.x - 0.5, p.neck.y + 1, p.hip.x - 0.5, p.hip.y - 2, 1.0, shade(kSteel, 1.2));
    figure::paint_arms(c, p, true, kSteel, 1.0, 2.9);
    for (Point s : {p.shoulder_off, p.shoulder_main}) {  // shoulder plates
        c.circle(s.x, s.y, 2.6, shade(kSteel, 0.9));
        c.circle(s.x - 0.6, s.y - 0.6, 1.0, shade(kSteel, 1.25));
    }
    figure::outline_outside_body(c, p);
}

// Legs from the hip to just above the feet.
void paint_leg_pair(Canvas& c, const Pose& p, double width, Color col) {
    const Point hip_l{p.hip.x - 2, p.hip.y + 1}, hip_r{p.hip.x + 2, p.hip.y + 1};
    figure::limb(c, hip_l, {p.foot_l.x, p.foot_l.y - 1}, width, col);
    figure::limb(c, hip_r, {p.foot_r.x, p.foot_r.y - 1}, width, shade(col, 0.82));
}

void paint_mail_legs(Canvas& c, const Pose& p) {
    paint_leg_pair(c, p, 3.7, kMail);
    mail_texture(c);
    figure::outline_outside_body(c, p);
}

void paint_plate_legs(Canvas& c, const Pose& p) {
    paint_leg_pair(c, p, 3.9, kSteel);
    const Point hip_l{p.hip.x - 2, p.hip.y + 1}, hip_r{p.hip.x + 2, p.hip.y + 1};
    for (Point knee : {figure::along(hip_l, p.foot_l, 0.5), figure::along(hip_r, p.foot_r, 0.5)})
        c.circle(knee.x, knee.y, 1.4, shade(kSteel, 1.2));
    figure::outline_outside_body(c, p);
}

void paint_boots(Canvas& c, const Pose& p) {
    const Color boot{104, 110, 122};
    const Point hip_l{p.hip.x - 2, p.hip.y}, hip_r{p.hip.x + 2, p.hip.y};
    for (auto [hip, foot] : {std::pair{hip_l, p.foot_l}, std::pair{hip_r, p.foot_r}}) {
        figure::limb(c, figure::along(hip, foot, 0.68), foot, 4.0, boot);
        c.ellipse(foot.x + p.facing.x * 0.8, foot.y + 0.2, 2.7, 1.6, shade(boot, 0.85));
        const Point cuff = figure::along(hip, foot, 0.68);
        c.thick_line(cuff.x - 2, cuff.y, cuff.x + 2, cuff.y, 1.1, shade(boot, 1.35));
    }
    figure::outline_outside_body(c, p);
}

using Painter = void (*)(Canvas&, const Pose&);

ImageSpec armour_sheet(const char* name, Painter paint) {
    return sheet(name, 52, 52, 216, 27, [paint](Canvas& c, int f) { paint(c, figure::pose_for(f % 27, f / 27 + 1)); });
}

}  // namespace

void add_gear_armour_images(std::vector<ImageSpec>& out) {
    out.push_back(armour_sheet("ol_helm.png", paint_helm));
    out.push_back(armour_sheet("ol_coif.png", paint_coif));
    out.push_back(armour_sheet("ol_wizhat.png", paint_wizhat));
    out.push_back(armour_sheet("OL_LJerk.png", paint_jerkin));
    out.push_back(armour_sheet("OL_LHauberk.png", paint_hauberk));
    out.push_back(armour_sheet("OL_CJerk.png", paint_mail_shirt));
    out.push_back(armour_sheet("OL_TPlate.png", paint_plate));
    out.push_back(armour_sheet("OL_CLegs.png", paint_mail_legs));
    out.push_back(armour_sheet("OL_PLegs.png", paint_plate_legs));
    out.push_back(armour_sheet("OL_Boots.png", paint_boots));
}

}  // namespace world
