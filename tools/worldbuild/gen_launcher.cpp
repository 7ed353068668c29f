// Launcher family: "linux_launch.png", 330 x 430, the launcher window's
// picture. The game writes the three choices' labels centred on x = 165 at
// y = 219, 278 and 335 and reacts to the bands 207 < y < 247, 266 < y < 304
// and 321 < y < 362, and launches on y > 382. So the picture has three
// plain bands there (nothing painted where the labels go), a title above
// and a launch button below 382.
#include "art/panels.h"
#include "art/pixel_font.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kBack{54, 48, 56};
constexpr Color kBand{26, 24, 34};
constexpr Color kGold{222, 190, 96};

void paint_launcher(Canvas& c) {
    textured_rect(c, 0, 0, 330, 430, kBack, hash_name("linux_launch.png"), 0.3);
    bevel(c, 0, 0, 330, 430, kBack, 3);
    // Title.
    draw_text_outlined(c, "QUORVANE", 165, 34, 4, kGold, {20, 16, 20});
    draw_text_outlined(c, "VARN I", 165, 78, 3, shade(kGold, 0.9), {20, 16, 20});
    // An emblem: a ground diamond with a flame.
    c.diamond(165, 150, 40, 20, {70, 110, 60});
    c.diamond(165, 150, 34, 17, {90, 140, 70});
    c.ellipse(165, 140, 6, 12, {240, 150, 50});
    c.ellipse(165, 143, 3, 6, {255, 230, 150});
    // The three choice bands: captions above, plain fields inside.
    struct Band {
        int top, bottom;
        const char* caption;
    };
    const Band bands[3] = {{207, 247, "RENDU"}, {266, 304, "COULEURS"}, {321, 362, "AFFICHAGE"}};
    for (const Band& b : bands) {
        bevel(c, 20, b.top - 1, 290, b.bottom - b.top + 3, kBack, 2);
        c.rect(22, b.top + 1, 286, b.bottom - b.top - 1, kBand);
        draw_text_centred(c, b.caption, 165, b.top - 12, 1, shade(kGold, 0.8));
    }
    // The launch button, wholly below y = 382.
    plate(c, 70, 388, 190, 34, {120, 70, 40});
    draw_text_outlined(c, "LANCER", 165, 395, 3, {255, 236, 170}, {50, 26, 14});
}

}  // namespace

void add_launcher_images(std::vector<ImageSpec>& out) { out.push_back(single("linux_launch.png", 330, 430, paint_launcher)); }

}  // namespace world
