/*
 * Shows the equipment window. Create builds it and sets Open_Paperdoll; Close drops it. Until its
 * opening animation ends it draws nothing else. After that it glides each frame toward a spot
 * chosen by whether the trade screen or the backpack is up. It then draws the worn items from the
 * first rows of Slot_Layout, boxes lit for the held item, skill warnings, red covers over the
 * off-hand box, and the weight bar.
 */
#include "interface/paperdoll_window.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "interface/slot_layout.h"
#include "platform/draw.h"
#include "rules/globals.h"

namespace {

// Each frame the window covers 40% of what is left to its target: from x = 15 toward 325 it goes
// to 139, then 213.4.
constexpr float Slide_Rate = 0.4f;
constexpr float Backpack_Open_X = 325, Backpack_Open_Y = 50;
constexpr int Worn_Rows = 14;      // the first rows of Slot_Layout
constexpr int Highlight_Size = 39;
constexpr int Warn_Margin = 7;
constexpr int Bow_Skill = 20;
constexpr int Off_Hand_X = 160, Off_Hand_Y = 276;  // the off-hand box
constexpr int Cover_Size = 40;

// An item with an empty description counts as no item, even when the pointer is set.
bool Holds(const TItemPtr& item) { return item && !item->Description.empty(); }

int Skill_Of(const std::array<int, Entity_Skills>& skills, int n) {
    // A skill number outside 1 to Entity_Skills - 1 reads as 0, so it counts as unskilled and
    // never indexes outside the array.
    return n >= 1 && n < Entity_Skills ? skills[static_cast<std::size_t>(n)] : 0;
}

void Red_Cover(float x, float y) {
    plat::Set_Color(255, 0, 0);
    plat::Set_Alpha(0.4f);
    plat::Draw_Rect(x + Off_Hand_X, y + Off_Hand_Y, Cover_Size, Cover_Size);
    plat::Set_Alpha(1);
    plat::Set_Color(255, 255, 255);
}

}  // namespace

TWindow_Point Paperdoll_Target() {
    // The trade screen wins over an open backpack.
    if (Sys && Sys->WINDOW_TRADE != 0) return {35, 40};
    if (Open_Inventory) return {Backpack_Open_X, Backpack_Open_Y};
    return {15, 20};
}

int Weight_Bar_Frame(float f) {
    if (f < 0.89f) return 3;
    // A ratio of exactly 0.89 or 0.99 matches none of the tests and gives -1, which Draw_Window
    // draws as no bar. For example, 0.95 gives frame 1 and 1.0 gives frame 0.
    if (f > 0.89f && f < 0.99f) return 1;
    if (f > 0.99f) return 0;
    return -1;
}

void TPaperdoll::Create(float x, float y) {
    auto w = std::make_shared<TPaperdoll>();
    // With the backpack open, the window starts at the spot beside it whatever x and y were
    // passed.
    w->x = Open_Inventory ? Backpack_Open_X : x;
    w->y = Open_Inventory ? Backpack_Open_Y : y;
    w->GFX = plat::Load_Image(GFX_Path + "PD_Male.png");
    w->Warn = plat::Load_Image(GFX_Path + "Warning_Frame.png");
    w->WIDE = w->GFX ? static_cast<float>(w->GFX->Width() - 1) : 0;
    w->HIGH = w->GFX ? static_cast<float>(w->GFX->Height() - 1) : 0;
    // The opening grows from the window's centre, each frame adding half the width and half the
    // height divided by Frames.
    w->Start_Opening(w->x + w->WIDE / 2, w->y + w->HIGH / 2, w->WIDE / 2 / TWindow_Opening::Frames,
                     w->HIGH / 2 / TWindow_Opening::Frames);
    Open_Paperdoll = std::move(w);
    Play_Sound("SFX_OpenWin");
}

void TPaperdoll::Close() {
    Play_Sound("SFX_CloseWin");
    Open_Paperdoll.reset();
}

void TPaperdoll::Draw_Window() {
    // While the opening runs, the window neither slides nor draws its contents.
    if (Draw_Opening_Frame()) return;
    if (!Player) return;
    TEntity& p = *Player;
    const TWindow_Point target = Paperdoll_Target();
    x += (target.x - x) * Slide_Rate;
    y += (target.y - y) * Slide_Rate;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Draw_Image(GFX, static_cast<float>(ix), static_cast<float>(iy));
    Draw_Shadow_Frame(ix, iy, static_cast<int>(WIDE), static_cast<int>(HIGH));

    // Only an item the player knows lights the boxes that take it.
    const bool lights = Held_Item && p.Ability_ID(Held_Item->Rarity) == 1;
    for (int row = 0; row < Worn_Rows; ++row) {
        const TSlot_Box& box = Slot_Layout[static_cast<std::size_t>(row)];
        const float bx = x + static_cast<float>(box.X), by = y + static_cast<float>(box.Y);
        // Slot_Category is indexed from slot 70, so slot 70 maps to its entry 0.
        if (lights && Slot_Category[static_cast<std::size_t>(box.Slot - 70)] == Held_Item->Item_Category) {
            const int skill = Held_Item->Skill_Req;
            // Green when no skill is needed or the base skill is above 0, amber otherwise.
            if (skill == 0 || Skill_Of(p.SKILL, skill) > 0) plat::Set_Color(0, 255, 0);
            else plat::Set_Color(255, 200, 0);
            plat::Draw_Rect(bx, by, Highlight_Size, Highlight_Size, false);
            plat::Set_Color(255, 255, 255);
        }
        const TItemPtr& item = Inventory[static_cast<std::size_t>(box.Slot)];
        if (!Holds(item)) continue;
        // The warning frame tests NET_SKILL, while the highlight above tests SKILL.
        if (item->Skill_Req > 0 && Skill_Of(p.NET_SKILL, item->Skill_Req) == 0)
            plat::Draw_Image(Warn, bx - Warn_Margin, by - Warn_Margin);
        item->DrawIcon(static_cast<int>(bx + Slot_Box_Size / 2), static_cast<int>(by + Slot_Box_Size / 2));
    }

    const TItemPtr& weapon = Inventory[SLOT_WEAPON];
    // The off-hand box is covered while the weapon needs skill 20 or the torch light bit is set.
    if (weapon && weapon->Skill_Req == Bow_Skill) Red_Cover(x, y);
    if (Bit_Test(p.Light, LIGHT_TORCH) != 0) Red_Cover(x, y);

    // Weight bar and figures.
    plat::Set_Color(5, 5, 5);
    plat::Draw_Rect(static_cast<float>(ix + 16), y + 381, 90, 13);
    plat::Set_Color(255, 255, 255);
    // A maximum of 0 shows an empty bar.
    const float f = p.Maximum_Weight > 0
                        ? std::min(p.Current_Weight / static_cast<float>(p.Maximum_Weight), 1.0f)
                        : 0.0f;
    const int frame = Weight_Bar_Frame(f);
    if (frame >= 0) {
        plat::Set_Scale(f, 1);
        plat::Draw_Image(GFX_Bar_Colors, static_cast<float>(ix + 17), y + 382, frame);
        plat::Set_Scale(1, 1);
    }
    plat::Set_Font(Font);
    const std::string weight = Format_Decimal(p.Current_Weight) + " / " + std::to_string(p.Maximum_Weight);
    const int half = plat::Text_Width(weight) / 2;
    // The figures are drawn dark one pixel right, then white over them, as a shadow.
    plat::Set_Color(5, 5, 5);
    plat::Draw_Text(weight, x + 141 - static_cast<float>(half), y + 380);
    plat::Set_Color(255, 255, 255);
    plat::Draw_Text(weight, x + 140 - static_cast<float>(half), y + 380);
}
