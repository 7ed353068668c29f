// The head-up display's belt, buttons with their glows and open-window
// frames, level-up notice, torch count, readied spell and lit torch.
#include <array>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "interface/hud_parts.h"
#include "platform/clock.h"
#include "rules/entity.h"

namespace {

constexpr int Belt_First = 85;

// The belt's eight boxes, in slot order.
constexpr std::array<std::array<int, 2>, 8> Belt_Places{{
    {608, 503}, {660, 503}, {713, 503}, {765, 503}, {608, 558}, {660, 558}, {713, 558}, {765, 558}}};

// Button k (1 to 5) of a row stands at x 547 + 40 k; the centre of its
// glow lies at x 566 + 40 k.
constexpr int Button_X(int k) { return 547 + 40 * k; }
constexpr int Glow_X(int k) { return 566 + 40 * k; }
constexpr int Top_Row_Y = 3;
constexpr int Bottom_Row_Y = 36;
constexpr int Top_Glow_Y = 19;
constexpr int Bottom_Glow_Y = 53;

// The two turning stars of a button's glow; every glow drawn fades by
// 0.004 and turns the stars a degree.
void Draw_Glow(float& glow, int x, int y) {
    if (glow <= 0) return;
    plat::Set_Blend(plat::Blend::Light);
    plat::Set_Alpha(glow);
    plat::Set_Rotation(Flash_Spin_B);
    plat::Draw_Image(FX_Image[8], static_cast<float>(x), static_cast<float>(y));
    plat::Set_Rotation(Flash_Spin_A);
    plat::Draw_Image(FX_Image[14], static_cast<float>(x), static_cast<float>(y));
    glow -= 0.004f;
    Flash_Spin_A -= 1;
    Flash_Spin_B += 1;
}

// The frame of Menu_Bar.png that lights a button while its window is open.
struct TOpen_Frame {
    bool Open;
    int Frame;
    int X, Y;
};

}  // namespace

void Draw_Belt() {
    plat::Set_Font(Font_Small);
    for (int k = 0; k < static_cast<int>(Belt_Places.size()); ++k) {
        const auto& item = Inventory[static_cast<std::size_t>(Belt_First + k)];
        if (item && item->Item_Category > 0)
            item->DrawIcon(Belt_Places[static_cast<std::size_t>(k)][0], Belt_Places[static_cast<std::size_t>(k)][1]);
    }
}

void Draw_Buttons() {
    for (int k = 1; k <= 5; ++k) {
        Draw_Glow(HUD_Flash[static_cast<std::size_t>(k)], Glow_X(k), Top_Glow_Y);
        Draw_Glow(HUD_Flash[static_cast<std::size_t>(k + 5)], Glow_X(k), Bottom_Glow_Y);
        plat::Set_Rotation(0);
        plat::Set_Blend(plat::Blend::Alpha);
        plat::Set_Alpha(1);
        plat::Draw_Image(GFX_Menu_Bar, static_cast<float>(Button_X(k)), Top_Row_Y, k - 1);
        plat::Draw_Image(GFX_Menu_Bar, static_cast<float>(Button_X(k)), Bottom_Row_Y, k + 4);
    }
    const TOpen_Frame open_frames[] = {
        {Open_Inventory != nullptr, 11, 627, Top_Row_Y},
        {Open_Paperdoll != nullptr, 12, 667, Top_Row_Y},
        {Open_Stats != nullptr, 13, 707, Top_Row_Y},
        {Journal_Open != 0, 14, 747, Top_Row_Y},
        {Open_Spell_Selector != nullptr, 15, 587, Bottom_Row_Y},
        {Camping != 0, 18, 707, Bottom_Row_Y},
        {Sys->WINDOW_OPTIONS != 0, 19, 747, Bottom_Row_Y},
    };
    for (const TOpen_Frame& f : open_frames)
        if (f.Open) plat::Draw_Image(GFX_Menu_Bar, static_cast<float>(f.X), static_cast<float>(f.Y), f.Frame);
}

// Pulses about twice a second over the level-up button.
void Draw_Level_Up_Notice() {
    if (Sys->Level_Notify == 0) return;
    plat::Set_Alpha(Pulse(plat::Millisecs() / 3));
    plat::Draw_Image(GFX_LevelUp, 671, 37);
    plat::Set_Alpha(1);
}

void Draw_Torch_Count(const TEntity& player) {
    plat::Set_Font(Font_Small);
    plat::Draw_Text(std::to_string(player.Torches), 598, 22);
}

void Draw_Readied_Spell(const TEntity& player) {
    const int slot = Sys->SelectQuickSpell;
    if (slot < 0 || slot >= Entity_Quick_Slots) return;
    const std::string& spell = player.Readied_Spell[static_cast<std::size_t>(slot)];
    if (spell.empty()) return;
    plat::Set_Font(Font_Small);
    const std::string text = "Sort préparé : " + spell + " /Niveau " +
                             std::to_string(player.Readied_Spell_Level[static_cast<std::size_t>(slot)]);
    const int w = plat::Text_Width(text);
    plat::Set_Color(133, 133, 133);
    plat::Draw_Rect(30, 4, static_cast<float>(w + 18), 14);
    plat::Set_Color(20, 20, 45);
    plat::Draw_Rect(31, 5, static_cast<float>(w + 16), 12);
    plat::Set_Color(255, 255, 255);
    plat::Draw_Text(text, 37, 5);
}

// The lit torch burns over the torch button.
void Draw_Lit_Torch(const TEntity& player) {
    if (Bit_Test(player.Light, LIGHT_TORCH) == 0) return;
    plat::Set_Blend(plat::Blend::Light);
    plat::Set_Scale(1.75f, 1.5f);
    plat::Draw_Image(GFX_Torch_Flame, 599, 14, Torch_Frame);
    plat::Set_Scale(1, 1);
    plat::Set_Blend(plat::Blend::Alpha);
}
