/*
 * Keeps a field of rising single-pixel stars in Star_List. Add scatters new stars over the full
 * height, and DrawStarField plots, lifts and culls each star once a frame, sometimes appending one
 * at row 600. Kill empties the list.
 */
#include "interface/star_field.h"

#include <array>

#include "interface/globals.h"
#include "platform/draw.h"
#include "platform/random.h"

namespace {

constexpr int Twinkle_Chance = 30;   // one star in 30 a frame
constexpr int Twinkle_Light = 80;
constexpr int New_Star_Chance = 7;   // one new star in 7 frames
constexpr std::array<double, 4> Rise = {0, 0.35, 0.30, 0.25};  // by layer

}  // namespace

TPointStar New_Star(double y) {
    plat::Random& random = plat::Visual_Random();
    TPointStar star;
    star.X = random.Int(1, 800);
    star.Layer = random.Int(1, 3);
    // Deeper layers are darker: layer 1 gives red and green 150 to 180 with blue 195, and layer 3
    // gives 30 to 60 with blue 75.
    star.LumR = random.Int(210, 240) - 60 * star.Layer;
    star.LumG = random.Int(210, 240) - 60 * star.Layer;
    star.LumB = 255 - 60 * star.Layer;
    star.Y = y;
    return star;
}

void TPointStar::Add(int n) {
    for (int i = 0; i < n; ++i) Star_List.push_back(New_Star(plat::Visual_Random().Real(0, 600)));
}

void TPointStar::DrawStarField() {
    plat::Random& random = plat::Visual_Random();
    for (auto star = Star_List.begin(); star != Star_List.end();) {
        const int light = random.Int(1, Twinkle_Chance) == 1 ? Twinkle_Light : 0;
        plat::Set_Color(star->LumR + light, star->LumG + light, star->LumB + light);
        plat::Plot(static_cast<float>(star->X), static_cast<float>(star->Y));
        // Rise is indexed by Layer, 1 to 3 from New_Star, so entry 0 is not read for these stars.
        star->Y -= Rise[static_cast<std::size_t>(star->Layer)];
        // erase returns the following star, so the iterator only advances by hand when the star
        // stays.
        star = star->Y < 0 ? Star_List.erase(star) : std::next(star);
    }
    if (random.Int(1, New_Star_Chance) == 1) Star_List.push_back(New_Star(600));
}

void TPointStar::Kill() { Star_List.clear(); }
