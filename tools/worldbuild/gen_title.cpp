// Title family: the pictures of the intro, the main menu and the death
// screen.
//   MirefangLogo.png       220 x 220: the studio's emblem, a fanged diamond
//                          (drawn centred, turning and shrinking).
//   mirefangdiamonds.png   220 x 220: grey diamond rings, the emblem's
//                          additive glow.
//   MirefangGames.png      440 x 70: the studio's name on black; the black
//                          is kept opaque (the game loads it unmasked).
//   Presents.png           220 x 40: "présente".
//   twilightbackdrop2.png  400 x 450: a dusk sky, drawn at double size
//                          (tall enough to reach the landscape rising below).
//   quorvane.png           560 x 140: the game's title (intro and menu).
//   Star.png               64 x 64: a four-pointed star, drawn additively.
//   Intro_Midground.png    800 x 480: far mountains rising from below.
//   Intro_Foreground.png   800 x 260: near hills and pines.
//   mainmenu.png           360 x 36, 10 in a column: 0 to 3 the buttons
//                          "Nouvelle partie", "Charger", "Crédits",
//                          "Quitter"; 5 to 8 the same lit; 4 and 9 empty.
//   menu_backdrop.png      800 x 600: the night sky with its moon; tiles
//                          side by side.
//   menu_foreground.png    800 x 300: night hills, drawn at double size;
//                          tiles side by side.
//   credits.png            400 x 600: the credits.
//   DeathText1..5.png      520 x 170: the epitaphs of the five faiths
//                          (Athéiste, Druide, Vertueux, Nefarious, Agnostic).
#include <algorithm>
#include <cmath>
#include <string>
#include "art/panels.h"
#include "art/props.h"
#include "art/random.h"
#include "art/ttf_text.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr double kTau = 6.283185307179586;

void paint_logo(Canvas& c) {
    const Color rim{150, 170, 150}, body{54, 74, 62};
    c.diamond(110, 110, 100, 100, rim);
    c.diamond(110, 110, 92, 92, body);
    c.diamond(110, 110, 60, 60, shade(body, 0.7));
    // Two fangs hanging from the top point.
    c.polygon({{84, 46}, {100, 46}, {94, 132}}, {236, 232, 214});
    c.polygon({{120, 46}, {136, 46}, {126, 132}}, {236, 232, 214});
    c.ring(110, 110, 28, 3, {200, 60, 50});
}

void paint_logo_glow(Canvas& c) {
    for (int ring = 0; ring < 4; ++ring) {
        const double half = 104 - ring * 14;
        Canvas layer(220, 220);
        layer.diamond(110, 110, half, half, grey(0.5 - ring * 0.1));
        layer.diamond(110, 110, half - 4, half - 4, kClear);
        c.add(layer, 0, 0);
    }
}

void paint_studio_name(Canvas& c) {
    c.fill(kClear);  // the black stays as it is: the game draws this picture unmasked
    draw_ttf_centred(c, "MIREFANG  GAMES", Typeface::Serif_Bold, 38, 220, 12, {226, 206, 150});
}

void paint_presents(Canvas& c) { draw_ttf_centred(c, "présente", Typeface::Serif, 26, 110, 4, {200, 200, 210}); }

void paint_dusk(Canvas& c) {
    ValueNoise clouds(hash_name("twilightbackdrop2.png"));
    for (int y = 0; y < 450; ++y) {
        const double t = std::min(1.0, y / 299.0);
        const Color sky =
            t < 0.6 ? mix({18, 20, 58}, {118, 64, 110}, t / 0.6) : mix({118, 64, 110}, {236, 132, 70}, (t - 0.6) / 0.4);
        for (int x = 0; x < 400; ++x) {
            const double cloud = clouds.fractal(x / 60.0, y / 18.0, 3);
            c.set(x, y, cloud > 0.62 ? mix(sky, {250, 190, 150}, (cloud - 0.62) * 1.5 * t) : sky);
        }
    }
}

void paint_title(Canvas& c) {
    draw_ttf_outlined(c, "QUORVANE", Typeface::Serif_Bold, 80, 280, 2, {232, 196, 104}, {70, 40, 14});
    draw_ttf_outlined(c, "Varn I", Typeface::Serif, 34, 280, 96, {210, 210, 220}, {30, 30, 40});
}

void paint_star(Canvas& c) {
    glow(c, 32, 32, 14, {255, 255, 255});
    for (int i = 0; i < 4; ++i) {
        const double a = i * kTau / 4;
        c.thick_line(32, 32, 32 + 31 * std::cos(a), 32 + 31 * std::sin(a), 2, grey(0.8));
    }
}

// A ridge line that runs on into itself every 800 pixels: a sum of sines
// whose periods divide 800.
double ridge(double x, const std::string& name, double height, double roughness) {
    Rng r(name, 0);
    double y = 0;
    for (int k = 1; k <= 6; ++k)
        y += std::sin(kTau * k * x / 800.0 + r.real(0, kTau)) * height / (k * (1.0 + roughness * (k - 1)));
    return y;
}

void paint_hills(Canvas& c, const std::string& name, double base, double height, Color far, Color near) {
    for (int x = 0; x < c.width(); ++x) {
        const int top = static_cast<int>(base + ridge(x, name, height, 0.4));
        for (int y = std::max(top, 0); y < c.height(); ++y)
            c.set(x, y, mix(near, far, std::clamp(1.0 - (y - top) / 80.0, 0.0, 1.0)));
    }
}

void paint_pines(Canvas& c, const std::string& name, int count, double base, Color col) {
    Rng r(name, 1);
    for (int i = 0; i < count; ++i) {
        const double x = r.real(0, 800), h = r.real(30, 70);
        const double y = base + ridge(x, name, 22, 0.4) + 6;
        c.polygon({{x, y - h}, {x - h * 0.28, y}, {x + h * 0.28, y}}, col);
    }
}

void paint_intro_midground(Canvas& c) { paint_hills(c, "Intro_Midground.png", 120, 70, {70, 56, 96}, {34, 30, 56}); }

void paint_intro_foreground(Canvas& c) {
    paint_hills(c, "Intro_Foreground.png", 80, 26, {30, 34, 40}, {12, 14, 18});
    paint_pines(c, "Intro_Foreground.png", 24, 80, {14, 18, 20});
}

// The menu's buttons: engraved silver words, lit ones in warm gold.
void paint_menu_button(Canvas& c, int frame) {
    static const char* const labels[4] = {"Nouvelle partie", "Charger", "Crédits", "Quitter"};
    const int button = frame % 5;
    if (button > 3) return;
    const bool lit = frame >= 5;
    if (lit) {
        // A warm rim of light around the letters.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (dx * dx + dy * dy <= 9)
                    draw_ttf_centred(c, labels[button], Typeface::Serif_Bold, 24, 180 + dx, 3 + dy, {150, 90, 30});
    }
    draw_ttf_outlined(c, labels[button], Typeface::Serif_Bold, 24, 180, 3,
                      lit ? Color{255, 230, 160} : Color{196, 198, 210}, {20, 18, 24});
}

void paint_night_sky(Canvas& c) {
    for (int y = 0; y < 600; ++y) {
        const Color sky = mix({6, 8, 26}, {34, 40, 78}, y / 599.0);
        for (int x = 0; x < 800; ++x) c.set(x, y, sky);
    }
    Rng r("menu_backdrop.png", 0);
    for (int i = 0; i < 260; ++i) {
        const int x = r.range(0, 799), y = r.range(0, 420);
        c.set(x, y, grey(r.real(0.45, 1.0)));
    }
    c.circle(610, 120, 34, {232, 232, 210});
    c.circle(622, 112, 30, mix({6, 8, 26}, {34, 40, 78}, 112 / 599.0));  // a crescent
}

void paint_menu_foreground(Canvas& c) {
    paint_hills(c, "menu_foreground.png", 200, 34, {26, 30, 46}, {8, 10, 16});
    paint_pines(c, "menu_foreground.png", 30, 200, {10, 12, 18});
}

void paint_credits(Canvas& c) {
    textured_rect(c, 0, 0, 400, 600, {40, 34, 30}, hash_name("credits.png"), 0.2);
    bevel(c, 0, 0, 400, 600, {70, 60, 50}, 3);
    struct Line {
        const char* text;
        int size;
        Color color;
    };
    const Line lines[] = {
        {"Quorvane : Varn I", 28, {232, 196, 104}},
        {"", 12, {}},
        {"Une production Mirefang Games", 16, {220, 220, 220}},
        {"", 16, {}},
        {"Conception et programmation", 15, {200, 170, 110}},
        {"l'atelier Mirefang", 15, {220, 220, 220}},
        {"", 12, {}},
        {"Monde, cartes et personnages", 15, {200, 170, 110}},
        {"écrits à la main, dessinés", 15, {220, 220, 220}},
        {"et mis en musique par nos outils", 15, {220, 220, 220}},
        {"", 12, {}},
        {"Polices", 15, {200, 170, 110}},
        {"DejaVu", 15, {220, 220, 220}},
        {"", 12, {}},
        {"Bibliothèques", 15, {200, 170, 110}},
        {"SDL2, OpenAL Soft, Ogg Vorbis,", 15, {220, 220, 220}},
        {"libpng, FreeType, zlib", 15, {220, 220, 220}},
        {"", 16, {}},
        {"Merci d'avoir joué !", 18, {232, 196, 104}},
    };
    int y = 60;
    for (const Line& line : lines) {
        if (*line.text) draw_ttf_centred(c, line.text, Typeface::Serif, line.size, 200, y, line.color);
        y += line.size + 10;
    }
}

void paint_epitaph(Canvas& c, int faith) {
    static const char* const verses[5][3] = {
        {"Ici repose un esprit libre.", "Il ne s'agenouilla devant aucun dieu,", "et la nuit l'a pris sans prière."},
        {"La terre reprend ce qu'elle a donné.", "Que les racines veillent sur ton sommeil",
         "et que ta cendre nourrisse la forêt."},
        {"Les justes ne meurent jamais tout à fait.", "Ta lumière s'est éteinte ici-bas,",
         "elle brille désormais parmi les étoiles."},
        {"Les ombres que tu servais", "sont venues réclamer leur dû.", "Nul ne pleurera sur ta tombe."},
        {"Tu as cherché sans jamais trouver.", "Peut-être la réponse t'attend-elle", "de l'autre côté du voile."},
    };
    static const Color tints[5] = {{210, 210, 220}, {170, 220, 160}, {240, 226, 170}, {220, 150, 150}, {190, 200, 230}};
    for (int i = 0; i < 3; ++i)
        draw_ttf_centred(c, verses[faith][i], Typeface::Serif, 26, 260, 18 + 46 * i, tints[faith]);
}

}  // namespace

void add_title_images(std::vector<ImageSpec>& out) {
    out.push_back(single("MirefangLogo.png", 220, 220, paint_logo));
    out.push_back(single("mirefangdiamonds.png", 220, 220, paint_logo_glow));
    ImageSpec name = single("MirefangGames.png", 440, 70, paint_studio_name);
    name.black_opaque = true;
    out.push_back(std::move(name));
    out.push_back(single("Presents.png", 220, 40, paint_presents));
    out.push_back(single("twilightbackdrop2.png", 400, 450, paint_dusk));
    out.push_back(single("quorvane.png", 560, 140, paint_title));
    out.push_back(single("Star.png", 64, 64, paint_star));
    out.push_back(single("Intro_Midground.png", 800, 480, paint_intro_midground));
    out.push_back(single("Intro_Foreground.png", 800, 260, paint_intro_foreground));
    out.push_back(sheet("mainmenu.png", 360, 36, 10, 1, paint_menu_button));
    out.push_back(single("menu_backdrop.png", 800, 600, paint_night_sky));
    out.push_back(single("menu_foreground.png", 800, 300, paint_menu_foreground));
    out.push_back(single("credits.png", 400, 600, paint_credits));
    for (int faith = 0; faith < 5; ++faith)
        out.push_back(single("DeathText" + std::to_string(faith + 1) + ".png", 520, 170,
                             [faith](Canvas& c) { paint_epitaph(c, faith); }));
}

}  // namespace world
