// The head-up display's four bars (hit points, mana, weight, experience)
// with their texts, the paralysis warning and the status lines.
#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/resources.h"
#include "interface/hud.h"
#include "interface/hud_parts.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "rules/effects.h"
#include "rules/entity.h"
#include "rules/experience.h"

plat::ImagePtr Paralysed_Image;

namespace {

// Bar colours: frames of bar_colors.png.
constexpr int BAR_RED = 0;     // hit points; a nearly full pack
constexpr int BAR_AMBER = 1;   // a heavy pack
constexpr int BAR_GREEN = 3;   // a light pack
constexpr int BAR_BLUE = 5;    // mana
constexpr int BAR_SICKLY = 6;  // hit points while poisoned
constexpr int BAR_GOLD = 8;    // experience

// A part of a whole; an empty bar when there is no whole.
float Ratio(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

// The bar's image stretched across by the fraction (a full bar at 1).
void Draw_Bar(float fraction, int frame, int x, int y) {
    if (!(fraction > 0)) return;
    plat::Set_Scale(fraction, 1);
    plat::Draw_Image(GFX_Bar_Colors, static_cast<float>(x), static_cast<float>(y), frame);
    plat::Set_Scale(1, 1);
}

// The hit-point bar blinks from 15 hit points down, or from half the
// maximum down for a maximum below 30.
bool Hit_Points_Low(const TEntity& p) {
    if (p.MAX_HP > 29) return p.Current_HP < 16;
    return p.Current_HP <= p.MAX_HP / 2;
}

// The experience at which the player's next level begins; at the last
// level, the last level's own.
// (Level 22 has no threshold: its 0 would read "/0" and empty the bar of a player at the top.)
int Next_Level_Experience(TEntity& p) {
    const int level = p.Level();
    return p.Experience_Levels(level >= Max_Level ? Max_Level : level + 1);
}

float Experience_Fraction(TEntity& p) {
    const int level = p.Level();
    if (level >= Max_Level) return 1;
    const int from = p.Experience_Levels(level);
    const int to = p.Experience_Levels(level + 1);
    return std::clamp(Ratio(static_cast<float>(p.Current_XP - from), static_cast<float>(to - from)), 0.0f, 1.0f);
}

// Green for a light pack, amber from 0.89 of the most the player can
// carry, red above 0.99.
int Weight_Frame(float fraction) {
    if (fraction < 0.89f) return BAR_GREEN;
    if (fraction <= 0.99f) return BAR_AMBER;
    return BAR_RED;
}

// A text in the bars' shadow, then white one pixel up and left.
void Shadowed(const std::string& text, int x, int y) {
    plat::Set_Color(5, 5, 5);
    Draw_Centred(text, x, y);
    plat::Set_Color(255, 255, 255);
    Draw_Centred(text, x - 1, y - 1);
}

// "Pénalité d'arme" is stored padded with nul characters to 24 places.
std::string Weapon_Penalty_Text() {
    std::string text = "Pénalité d'arme";
    text.resize(24, '\0');
    return text;
}

}  // namespace

void Draw_Bars(TEntity& player) {
    const float hp = std::max(Ratio(static_cast<float>(player.Current_HP), static_cast<float>(player.MAX_HP)), 0.0f);
    if (Hit_Points_Low(player)) plat::Set_Alpha(Pulse(plat::Millisecs() % 360));
    Draw_Bar(hp, player.Effect[EFFECT_POISON] != 0 ? BAR_SICKLY : BAR_RED, 588, 387);
    plat::Set_Alpha(1);

    const float mp = std::max(Ratio(static_cast<float>(player.Current_MP), static_cast<float>(player.MAX_MP)), 0.0f);
    Draw_Bar(mp, BAR_BLUE, 695, 387);

    const float weight = std::clamp(Ratio(player.Current_Weight, static_cast<float>(player.Maximum_Weight)), 0.0f, 1.0f);
    Draw_Bar(weight, Weight_Frame(weight), 588, 440);

    Draw_Bar(Experience_Fraction(player), BAR_GOLD, 695, 440);
}

void Draw_Bar_Texts(TEntity& player) {
    plat::Set_Font(Font_HUD);
    Shadowed(std::to_string(player.Current_HP) + "/" + std::to_string(player.MAX_HP), 635, 406);
    Shadowed(std::to_string(player.Current_MP) + "/" + std::to_string(player.MAX_MP), 740, 406);
    Shadowed(Format_Decimal(player.Current_Weight) + "/" + std::to_string(player.Maximum_Weight) + " lbs",
             635, 460);
    Shadowed(std::to_string(player.Current_XP) + "/" + std::to_string(Next_Level_Experience(player)), 740, 460);
}

// The warning's picture is read the first time it is needed; from the
// next frame on it is shown.
void Draw_Paralysis_Warning(const TEntity& player) {
    if (player.Effect[EFFECT_PARALYSED] == 0) return;
    if (!Paralysed_Image) {
        Paralysed_Image = plat::Load_Image(GFX_Path + "Warning_Paralyzed.png");
        return;
    }
    plat::Draw_Image(Paralysed_Image, 80, 25);
}

std::vector<std::string> Status_Lines(const TEntity& player) {
    std::vector<std::string> lines;
    for (int e = 1; e <= Effect_Count; ++e)
        if (player.Effect[static_cast<std::size_t>(e)] != 0) lines.push_back(Effect_Name[static_cast<std::size_t>(e)]);
    if (player.FLAG_WEAPON_PEN != 0) lines.push_back(Weapon_Penalty_Text());
    if (player.FLAG_ARMOR_PEN != 0) lines.push_back("Pénalité d'armure");
    if (player.FLAG_ENCUMB != 0) lines.push_back("Encombré");
    if (player.FLAG_OVERBURD != 0) lines.push_back("Surchargé");
    if (player.FLAG_HIDDEN != 0) lines.push_back("Caché à l'ombre");
    if (player.FLAG_SILENT != 0) lines.push_back("Calme");
    for (int i = 1; i <= Disease_Count; ++i)
        if (Bit_Test(player.FLAG_AILMENT, i) != 0)
            lines.push_back("Maladie : " + Disease_Name[static_cast<std::size_t>(i)]);
    if (Bit_Test(player.FLAG_AILMENT, AILMENT_CURSE) != 0) lines.push_back(Disease_Name[AILMENT_CURSE]);
    return lines;
}

void Draw_Status_Lines(const TEntity& player) {
    constexpr int Shown = 5;
    plat::Set_Font(Font_HUD);
    plat::Set_Color(255, 100, 120);
    const std::vector<std::string> lines = Status_Lines(player);
    for (int n = 1; n <= std::min(Shown, static_cast<int>(lines.size())); ++n)
        Draw_Centred(lines[static_cast<std::size_t>(n - 1)], 685, 281 + 14 * n);
    plat::Set_Color(255, 255, 255);
}
