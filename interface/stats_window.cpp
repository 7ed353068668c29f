/*
 * Draws the character sheet each frame and keeps its position in step with the other character
 * windows. Create loads the window and scroll images and the portrait, places the sheet at
 * Stats_Target and starts the opening outline. Draw_Window draws nothing more until
 * Draw_Opening_Frame stops returning true; after that, x and y slide toward Stats_Target on every
 * frame. The known-skill list is rebuilt from NET_SKILL on every call, and Skills_Scroll, changed
 * only by scroll-button presses, picks the eight rows shown.
 */
#include "interface/stats_window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/draw.h"
#include "rules/globals.h"

namespace {

constexpr float Slide_Rate = 0.4f;
constexpr int Custom_Portrait = 7;
constexpr int Portrait_Size = 60;
constexpr float Portrait_Scale = 0.717f;

// Skill rows: 15 pixels apart from y 297.
constexpr int Row_Top = 297;
constexpr int Row_Height = 15;
constexpr int Scroll_X = 204, Scroll_Y = 294;
constexpr float Thumb_Length = 99;

// Text, its left edge at centre - width / 2, in the current font.
void Centred(const std::string& text, int centre, int y) {
    // Integer halving puts odd widths one pixel left, so a 7-pixel text centred at 100 starts at
    // 97.
    plat::Draw_Text(text, static_cast<float>(centre - plat::Text_Width(text) / 2), static_cast<float>(y));
}

// The colour of a net value against its base: blue above, red below, white equal.
void Value_Colour(int net, int base, plat::Rgb above) {
    if (net > base) plat::Set_Color(above.r, above.g, above.b);
    else if (net < base) plat::Set_Color(255, 120, 120);
    else plat::Set_Color(255, 255, 255);
}

// A header line centred in the 250-pixel band: a dark copy one pixel right
// and down, then the white text.
void Header(const std::string& text, int left, int top, int y) {
    // The band starts 26 pixels in from the sheet's left edge, so a 50-pixel line gets shift 100
    // and its white copy is drawn at left + 126.
    const int shift = (250 - plat::Text_Width(text)) / 2;
    plat::Set_Color(10, 10, 10);
    plat::Draw_Text(text, static_cast<float>(left + 27 + shift), static_cast<float>(top + y + 1));
    plat::Set_Color(255, 255, 255);
    plat::Draw_Text(text, static_cast<float>(left + 26 + shift), static_cast<float>(top + y));
}

}  // namespace

TWindow_Place Stats_Target() {
    if (Open_Inventory && Open_Paperdoll) return {550, 40};
    if (Open_Inventory) return {330, 20};
    if (Open_Paperdoll) return {260, 20};
    return {15, 20};
}

int Stats_Slide(int from, int to) {
    const double rate = static_cast<double>(Slide_Rate);
    // Truncation decides where the slide stops: from 15 to 330 the steps are 141, 216 and so on,
    // but at 328 the step is 0.8, which truncates to nothing. From above, 22 toward 20 goes to
    // 21.2, then 20.6, and both truncate down, reaching 20.
    if (from > to) return static_cast<int>(from - (from - to) * rate);
    return static_cast<int>(from + (to - from) * rate);
}

plat::ImagePtr Load_Portrait(int n) {
    if (n == Custom_Portrait) {
        plat::ImagePtr own = plat::Load_Image("mypic.png");
        // A missing picture or one of any other size falls back to portrait 0.
        if (own && own->Width() == Portrait_Size && own->Height() == Portrait_Size) return own;
        return plat::Load_Image(GFX_Path + "0.png");
    }
    return plat::Load_Image(GFX_Path + std::to_string(n) + ".png");
}

void TStats::Create() {
    Play_Sound("SFX_Stats_Open");
    auto w = std::make_shared<TStats>();
    w->Stats_Window = plat::Load_Image(GFX_Path + "Stats_Window.png");
    w->Stats_Scroll = plat::Load_Image(GFX_Path + "Stats_Scroll_Buttons.png");
    // Stays 0 when the image did not load, so the opening starts and ends at the corner.
    w->WIDTH = w->Stats_Window ? static_cast<float>(w->Stats_Window->Width() - 1) : 0;
    w->HEIGHT = w->Stats_Window ? static_cast<float>(w->Stats_Window->Height() - 1) : 0;
    const TWindow_Place place = Stats_Target();
    w->x = place.x;
    w->y = place.y;
    // Passes the sheet's centre and half its size divided by TWindow_Opening::Frames.
    w->Start_Opening(static_cast<float>(w->x) + w->WIDTH / 2, static_cast<float>(w->y) + w->HEIGHT / 2,
                     w->WIDTH / 2 / TWindow_Opening::Frames, w->HEIGHT / 2 / TWindow_Opening::Frames);
    // With no player, portrait 0 is used.
    w->Player_Port = Load_Portrait(Player ? Player->Portrait : 0);
    Open_Stats = std::move(w);
}

void TStats::Close() {
    Play_Sound("SFX_Stats_Close");
    Open_Stats.reset();
}

void TStats::Draw_Window() {
    if (Draw_Opening_Frame()) return;
    const TWindow_Place target = Stats_Target();
    // The slide runs before the player check, so the sheet follows the other windows even when
    // there is nothing to fill it.
    x = Stats_Slide(x, target.x);
    y = Stats_Slide(y, target.y);
    if (!Player) return;
    const TEntity& p = *Player;
    // Screen positions of the sheet's own coordinates.
    const auto fx = [this](int dx) { return static_cast<float>(x + dx); };
    const auto fy = [this](int dy) { return static_cast<float>(y + dy); };

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Draw_Image(Stats_Window, fx(0), fy(0));

    // Portrait.
    plat::Set_Color(24, 20, 15);
    plat::Draw_Rect(fx(11), fy(9), 45, 45);
    plat::Set_Color(255, 255, 255);
    // 60 pixels at 0.717 is about 43, which sits inside the 45 by 45 dark square drawn one pixel
    // up and left.
    plat::Set_Scale(Portrait_Scale, Portrait_Scale);
    plat::Draw_Image(Player_Port, fx(12), fy(10));
    plat::Set_Scale(1, 1);

    // The known skills, in skill order.
    std::vector<int> skills;
    // Index 0 is skipped; a skill counts as known only while its net value is above 0.
    for (int s = 1; s < Entity_Skills; ++s)
        if (p.NET_SKILL[static_cast<std::size_t>(s)] > 0) skills.push_back(s);
    Total_Known_Skills = static_cast<int>(skills.size());

    if (Total_Known_Skills > Rows_Shown) {
        plat::Draw_Image(Stats_Scroll, fx(Scroll_X), fy(Scroll_Y));
        // One thumb step per scroll position: 10 skills give 99 / 3 = 33, and Skills_Scroll 0 to 2
        // puts the thumb at 305, 338 and 371, so it ends at 404, the bar's full 99 pixels.
        const float s = Thumb_Length / static_cast<float>(std::max(Total_Known_Skills - 7, 1));
        plat::Set_Color(0, 0, 0);
        plat::Set_Alpha(0.5f);
        plat::Draw_Rect(fx(206), fy(305) + static_cast<float>(Skills_Scroll) * s, 8, s);
        plat::Set_Alpha(1);
    }

    for (int n = 0; n < Rows_Shown; ++n) {
        const int index = Skills_Scroll + n;
        // Guards rows past the list when Skills_Scroll is left beyond a list that has since
        // shrunk.
        if (index < 0 || index >= Total_Known_Skills) continue;
        const auto skill = static_cast<std::size_t>(skills[static_cast<std::size_t>(index)]);
        const int row_y = Row_Top + Row_Height * n;
        plat::Set_Color(0, 0, 0);
        plat::Set_Alpha(0.6f);
        plat::Draw_Rect(fx(183), fy(row_y - 1), 21, 14);
        plat::Draw_Rect(fx(40), fy(row_y - 1), 142, 14);
        plat::Set_Alpha(1);
        plat::Set_Font(nullptr);
        const std::string value = std::to_string(p.NET_SKILL[skill]);
        // A dark copy one pixel to the right, then the value itself in its colour.
        plat::Set_Color(10, 10, 10);
        Centred(value, x + 194, y + row_y);
        Value_Colour(p.NET_SKILL[skill], p.SKILL[skill], {140, 160, 255});
        Centred(value, x + 193, y + row_y);
        plat::Set_Font(Font);
        plat::Set_Color(0, 0, 0);
        plat::Draw_Text(Skill_Name[skill], fx(47), fy(row_y - 2));
        plat::Set_Color(255, 255, 255);
        plat::Draw_Text(Skill_Name[skill], fx(46), fy(row_y - 2));
    }

    plat::Set_Font(Font);
    Header(p.Name + " le " + Player->Class_Title(), x, y, 9);
    Header(p.Axiom + " " + p.Class, x, y, 24);
    Header("Niveau " + std::to_string(p.Current_Level) + " (" + p.Level_Title + ")", x, y, 38);

    // Attributes: every shadow first, then each value in its colour.
    plat::Set_Font(nullptr);
    constexpr std::array<int, 4> attribute_rows{66, 87, 108, 129};
    const auto attribute_place = [&](int a) {
        // Attributes 1 to 4 fill the left column at x 100 and 5 to 8 the right at x 224, row by (a
        // - 1) % 4; attribute 6 goes to (224, 87).
        return std::pair{a <= 4 ? 100 : 224, attribute_rows[static_cast<std::size_t>((a - 1) % 4)]};
    };
    plat::Set_Color(10, 10, 10);
    // All shadows are drawn first in one colour; the coloured values then go one pixel up and left
    // of them.
    for (int a = 1; a <= 8; ++a) {
        const auto [cx, cy] = attribute_place(a);
        Centred(std::to_string(p.NET_ATT[static_cast<std::size_t>(a)]), x + cx, y + cy);
    }
    for (int a = 1; a <= 8; ++a) {
        const auto [cx, cy] = attribute_place(a);
        Value_Colour(p.NET_ATT[static_cast<std::size_t>(a)], p.ATTRIBUTE[static_cast<std::size_t>(a)], {120, 160, 255});
        Centred(std::to_string(p.NET_ATT[static_cast<std::size_t>(a)]), x + cx - 1, y + cy - 1);
    }

    // Resistances, blue while an effect raises them.
    const std::array<std::pair<int, int>, 4> resists{{{p.NET_ELM_RESIST, p.FLAG_BONUS_R1},
                                                      {p.NET_TOX_RESIST, p.FLAG_BONUS_R2},
                                                      {p.NET_MAG_RESIST, p.FLAG_BONUS_R3},
                                                      {p.NET_DIS_RESIST, p.FLAG_BONUS_R4}}};
    constexpr std::array<int, 4> resist_rows{190, 209, 227, 246};
    for (std::size_t i = 0; i < resists.size(); ++i) {
        // A flag value of exactly 1 marks the raised resistance.
        if (resists[i].second == 1) plat::Set_Color(120, 160, 255);
        else plat::Set_Color(255, 255, 255);
        Centred(std::to_string(resists[i].first), x + 212, y + resist_rows[i]);
    }

    plat::Set_Color(255, 255, 255);
    Centred(std::to_string(p.NET_ToHit), x + 110, y + 190);
    Centred(std::to_string(p.Base_Damage), x + 110, y + 209);
    Centred(std::to_string(p.Bonus_Damage), x + 138, y + 209);
    Centred(std::to_string(p.NET_AR), x + 110, y + 227);
    Centred(std::to_string(p.DamageRed), x + 110, y + 246);
    plat::Set_Font(Font);

    if (Pointer && Pointer->M1 == 1) {
        // Down stops at Total_Known_Skills - 8, which leaves the last skill on the bottom row.
        if (Pointer->Focus == FOCUS_SKILLS_UP && Skills_Scroll > 0) --Skills_Scroll;
        else if (Pointer->Focus == FOCUS_SKILLS_DOWN && Skills_Scroll < Total_Known_Skills - Rows_Shown) ++Skills_Scroll;
    }
}
