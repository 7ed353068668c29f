// Text screens family: the conversation window and its portraits, the
// journal and the book reader's sheets, and the pictures the script keyword
// "display" shows.
//
//   Big_Text_Window.png  376 x 410 at (212, 50): conversation, large book
//                        window. Light parchment: the game writes on it in
//                        dark colours from (230, 60) on.
//   Note_Sheet.png       376 x 420 at (212, 50): journal and note sheet.
//   JournalHeader.png    220 x 40 at (290, 66): the journal's title.
//   response_marker.png  8 x 8: the mark before each response and quest.
//   Port_Frame.png       78 x 78: a frame whose 60 x 60 hole at (9, 9)
//                        shows the portrait under it.
//   NPC_Ports.png        60 x 60, 40 frames, 8 in a row: the people's
//                        portraits (frame = the creature sheet's Port).
//   vision.png           320 x 220: Mathilde's vision (a dead lighthouse).
#include <algorithm>
#include <iterator>
#include <cmath>
#include "art/panels.h"
#include "art/pixel_font.h"
#include "art/props.h"
#include "art/random.h"
#include "catalog.h"

using namespace art;

namespace world {

namespace {

constexpr Color kParchment{226, 208, 164};
constexpr Color kInk{70, 44, 22};
constexpr Color kGold{220, 190, 90};

// Paper with darker, slightly burnt edges and a thin ink border.
void paper(Canvas& c, Color base, std::string_view name) {
    textured_rect(c, 0, 0, c.width(), c.height(), base, hash_name(name), 0.12);
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    c.recolour([&](int x, int y, Color col) {
        const double dx = std::abs(x - cx) / cx, dy = std::abs(y - cy) / cy;
        const double edge = std::max(dx, dy);
        return edge > 0.9 ? shade(col, 1.0 - (edge - 0.9) * 3.0) : col;
    });
    c.frame(6, 6, c.width() - 12, c.height() - 12, shade(kInk, 1.4));
}

void paint_big_window(Canvas& c) { paper(c, kParchment, "Big_Text_Window.png"); }

void paint_note_sheet(Canvas& c) {
    paper(c, {232, 222, 190}, "Note_Sheet.png");
    // Faint ruled lines under the journal's and the book's rows.
    for (int y = 75; y < c.height() - 40; y += 15) c.line(20, y, c.width() - 20, y, {214, 202, 170});
}

void paint_journal_header(Canvas& c) {
    plate(c, 0, 0, 220, 40, {110, 78, 48});
    draw_text_outlined(c, "JOURNAL", 110, 11, 3, kGold, {40, 26, 14});
}

void paint_marker(Canvas& c) {
    c.diamond(4, 4, 4, 4, {120, 30, 20});
    c.diamond(4, 4, 2, 2, {200, 70, 40});
}

void paint_port_frame(Canvas& c) {
    c.rect(0, 0, 78, 78, {120, 86, 44});
    bevel(c, 0, 0, 78, 78, {120, 86, 44}, 3);
    c.frame(7, 7, 64, 64, {60, 40, 20});
    c.rect(9, 9, 60, 60, kClear);
}

constexpr int kQueen = 37;  // the spectral queen's frame (creature 88)
constexpr int kChild = 25;  // Petit Jeannot

// The women's frames (Margot, Ysolde, Clarisse, Perrine, Mahaut, Agnès and
// Odile, Berthe, Dame Ombeline, Soeur Isaure, Alix, the frost witch,
// Guenièvre, the queen): their hair falls to the shoulders.
constexpr int kWomen[] = {2, 4, 8, 11, 14, 15, 19, 22, 24, 30, 32, 35, kQueen};

bool woman(int frame) { return std::find(std::begin(kWomen), std::end(kWomen), frame) != std::end(kWomen); }

// One person's face: a coloured ground, shoulders, a head of one of five
// skin tones, hair or a hood, eyes; the frame number picks each feature.
// The second twenty frames shift the hair and the clothes by one, so that
// frame f + 20 (same ground, same hood) never wears frame f's colours.
void paint_portrait(Canvas& c, int frame) {
    Rng r("NPC_Ports.png", frame);
    static constexpr Color kGrounds[] = {{60, 80, 110}, {90, 60, 50}, {50, 90, 60}, {100, 90, 60}, {70, 60, 90}};
    static constexpr Color kSkins[] = {{236, 196, 160}, {214, 168, 130}, {180, 130, 96}, {140, 96, 66}, {240, 210, 180}};
    static constexpr Color kHair[] = {{40, 30, 20}, {110, 70, 30}, {200, 170, 90}, {150, 150, 150}, {90, 30, 20}};
    static constexpr Color kCloth[] = {{120, 40, 40}, {40, 70, 120}, {70, 100, 50}, {110, 90, 60}, {80, 60, 100}};
    const bool queen = frame == kQueen;  // the spectral queen: pale, silver-haired
    const Color ground = kGrounds[frame % 5];
    const Color skin = queen ? Color{206, 218, 236} : kSkins[(frame / 5 + frame) % 5];
    const int shift = frame / 20;
    const Color hair = queen ? Color{225, 228, 240} : kHair[(frame * 3 + shift) % 5];
    // Clothes never of the ground's own shade, or the shoulders vanish.
    int cloth_k = (frame * 7 + 1 + shift) % 5;
    if (cloth_k == frame % 5) cloth_k = (cloth_k + 1) % 5;
    const Color cloth = kCloth[cloth_k];
    textured_rect(c, 0, 0, 60, 60, ground, hash_name("portrait") + frame, 0.2);
    const double head = r.real(13, 15);
    if (woman(frame)) c.ellipse(30, 36, head + 3, 16, hair);  // long hair, behind
    c.ellipse(30, 62, 24, 16, cloth);                        // shoulders
    c.rect(26, 40, 8, 10, shade(skin, 0.85));                // neck
    c.ellipse(30, 28, head - 1, head + 1, skin);             // head
    if (frame % 4 == 3) {
        c.ellipse(30, 22, head + 3, head, shade(cloth, 0.8));  // hood
        c.ellipse(30, 30, head - 3, head - 2, skin);
    } else {
        c.ellipse(30, 18, head, 7, hair);                    // hair
    }
    c.circle(25, 28, 1.6, {30, 24, 20});                     // eyes
    c.circle(35, 28, 1.6, {30, 24, 20});
    c.line(27, 37, 33, 37, shade(skin, 0.6));                // mouth
    // Neither the women nor the child have a beard.
    if (frame % 3 == 1 && !woman(frame) && frame != kChild) c.ellipse(30, 40, 7, 5, hair);  // beard
    if (frame == kQueen) {                                   // a silver crown
        c.polygon({{19, 14}, {19, 5}, {24, 10}, {30, 3}, {36, 10}, {41, 5}, {41, 14}}, {205, 210, 225});
        c.rect(19, 12, 22, 3, {150, 160, 185});
    }
}

void paint_vision(Canvas& c) {
    c.paint([](double, double) { return true; },
            [](int, int y) { return mix(Color{10, 12, 40}, Color{60, 40, 80}, y / 220.0); });
    Rng r("vision.png", 0);
    for (int i = 0; i < 40; ++i) c.set(r.range(0, 319), r.range(0, 110), {230, 230, 255});
    c.polygon({{0, 220}, {0, 170}, {120, 150}, {190, 175}, {320, 160}, {320, 220}}, {30, 30, 36});  // cliff
    c.polygon({{140, 160}, {150, 60}, {170, 60}, {180, 160}}, {190, 184, 170});                     // tower
    for (int y = 80; y < 160; y += 20) c.rect(148, y, 24, 6, {150, 40, 40});
    c.rect(146, 48, 28, 14, {60, 56, 60});                                                           // dead lamp
    c.polygon({{144, 48}, {160, 34}, {176, 48}}, {90, 40, 40});
    c.rect(200, 150, 6, 16, {20, 20, 24});                                                           // a figure
    c.circle(203, 146, 4, {20, 20, 24});
    for (int x = 0; x < 320; x += 3) c.set(x, 200 + static_cast<int>(4 * std::sin(x * 0.1)), {90, 110, 160});
}

}  // namespace

void add_text_screen_images(std::vector<ImageSpec>& out) {
    out.push_back(single("Big_Text_Window.png", 376, 410, paint_big_window));
    out.push_back(single("Note_Sheet.png", 376, 420, paint_note_sheet));
    out.push_back(single("JournalHeader.png", 220, 40, paint_journal_header));
    out.push_back(single("response_marker.png", 8, 8, paint_marker));
    out.push_back(single("Port_Frame.png", 78, 78, paint_port_frame));
    out.push_back(sheet("NPC_Ports.png", 60, 60, 40, 8, paint_portrait));
    out.push_back(single("vision.png", 320, 220, paint_vision));
}

}  // namespace world
