// Portrait family: the player's seven portraits "0.png" to "6.png", 60 x 60
// (the character editor, the character sheet at 0.717 and conversations):
// a head and shoulders on a coloured ground, each with its own skin, hair,
// beard and clothes.
#include <array>
#include <string>
#include "art/panels.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

struct Face {
    Color ground;
    Color skin;
    Color hair;
    Color clothes;
    bool beard;
    bool long_hair;
    bool hood;
};

constexpr std::array<Face, 7> kFaces{{
    {{70, 80, 96}, {222, 182, 142}, {120, 80, 40}, {120, 60, 40}, true, false, false},   // 0 the soldier
    {{60, 70, 60}, {200, 160, 120}, {30, 24, 20}, {60, 70, 50}, false, false, true},     // 1 hooded
    {{90, 70, 60}, {232, 196, 160}, {200, 170, 90}, {70, 80, 140}, false, true, false},  // 2 fair, long hair
    {{80, 60, 90}, {160, 116, 80}, {40, 30, 26}, {140, 120, 60}, true, false, false},    // 3 dark beard
    {{60, 80, 90}, {236, 200, 170}, {170, 60, 30}, {60, 100, 70}, true, true, false},    // 4 red hair
    {{96, 90, 70}, {210, 170, 130}, {210, 210, 210}, {90, 70, 110}, true, false, false}, // 5 old, white beard
    {{70, 60, 50}, {130, 90, 64}, {20, 18, 16}, {150, 40, 40}, false, false, false},     // 6 shaven
}};

void paint_portrait(Canvas& c, const Face& f, const std::string& name) {
    textured_rect(c, 0, 0, 60, 60, f.ground, hash_name(name), 0.2);
    // Shoulders.
    c.ellipse(30, 62, 26, 16, f.clothes);
    c.rect(25, 40, 10, 10, shade(f.skin, 0.85));  // neck
    if (f.long_hair) c.ellipse(30, 30, 17, 20, shade(f.hair, 0.85));
    if (f.hood) c.ellipse(30, 27, 20, 22, f.clothes);
    // Head.
    c.ellipse(30, 27, 13, 16, f.skin);
    c.ellipse(17.5, 28, 2.5, 4, shade(f.skin, 0.9));  // ears
    c.ellipse(42.5, 28, 2.5, 4, shade(f.skin, 0.9));
    if (!f.hood) c.ellipse(30, 14, 14, 7, f.hair);
    if (f.hood) c.polygon({{14, 18}, {30, 6}, {46, 18}, {40, 14}, {20, 14}}, shade(f.clothes, 0.8));
    // Eyes, brows, nose, mouth.
    for (double ex : {24.5, 35.5}) {
        c.ellipse(ex, 26, 2.6, 1.6, {240, 240, 235});
        c.circle(ex, 26, 1.1, {50, 60, 80});
        c.thick_line(ex - 3, 22.5, ex + 3, 22.5, 1.3, shade(f.hair, 0.8));
    }
    c.thick_line(30, 27, 29, 33, 1.5, shade(f.skin, 0.78));
    if (f.beard) {
        c.polygon({{18, 30}, {42, 30}, {40, 41}, {30, 45}, {20, 41}}, f.hair);
        c.ellipse(30, 37, 4, 1.4, shade(f.skin, 0.6));
    } else {
        c.thick_line(26, 37, 34, 37, 1.4, {150, 80, 70});
    }
    c.frame(0, 0, 60, 60, shade(f.ground, 0.5));
}

}  // namespace

void add_portrait_images(std::vector<ImageSpec>& out) {
    for (std::size_t n = 0; n < kFaces.size(); ++n) {
        const std::string name = std::to_string(n) + ".png";
        out.push_back(single(name, 60, 60, [n, name](Canvas& c) { paint_portrait(c, kFaces[n], name); }));
    }
}

}  // namespace world
