// The focus code of a screen point: every region that holds the point
// overwrites the code, in this order, so of overlapping regions the later
// one wins. Bounds are strict on both sides.
#include "core/game_state.h"
#include "core/globals.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/slot_layout.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"

namespace {

template <typename T>
bool Between(T low, T value, T high) {
    return low < value && value < high;
}

// Whether (x, y) lies inside the slot box whose top-left corner is (left, top).
bool In_Box(int left, int top, int x, int y) {
    return Between(left, x, left + Slot_Box_Size) && Between(top, y, top + Slot_Box_Size);
}

}  // namespace

int Pointer_Focus_At(int x, int y) {
    int focus = FOCUS_NONE;

    if (x < 570 && y < 440) focus = FOCUS_MAP;

    // Belt boxes, in screen positions whether or not the equipment window is open.
    for (const TSlot_Box& box : Slot_Layout)
        if (Slot_Box_Is_Belt(box) && In_Box(box.X, box.Y, x, y)) focus = box.Slot;

    if (x < 16 && Between(468, y, 489)) focus = FOCUS_LOG_UP;
    if (x < 16 && Between(569, y, 590)) focus = FOCUS_LOG_DOWN;

    // Head-up display buttons: five columns 40 pixels apart, two rows.
    if (Between(587, x, 786) && y < 70) focus = FOCUS_HUD_FIRST + (x - 587) / 40 + (y > 35 ? 5 : 0);

    // Side panel, and the quick-travel rows while the list is shown.
    if (Between(587, x, 790) && Between(76, y, 277)) {
        focus = FOCUS_SIDE_PANEL;
        if (Sys && Sys->QTMenu != 0 && y >= 102) {
            // Rows 1..8 are 22 pixels tall from y 102 (the eighth ends at 276).
            focus = FOCUS_TRAVEL_FIRST + (y - 102) / 22;
        }
    }

    if (const auto& w = Open_Inventory; w && Between(w->x, x, w->x + w->WIDE - 20) && Between(w->y, y, w->y + w->HIGH))
        focus = FOCUS_BACKPACK;

    if (const auto& w = Open_Paperdoll) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (Between(w->x, fx, w->x + w->WIDE) && Between(w->y, fy, w->y + w->HIGH)) focus = FOCUS_EQUIPMENT;
        for (const TSlot_Box& box : Slot_Layout) {
            int bx = box.X, by = box.Y;
            if (!Slot_Box_Is_Belt(box)) {
                bx = static_cast<int>(w->x + static_cast<float>(box.X));
                by = static_cast<int>(w->y + static_cast<float>(box.Y));
            }
            if (In_Box(bx, by, x, y)) focus = box.Slot;
        }
    }

    if (const auto& w = Open_Stats) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float left = static_cast<float>(w->x), top = static_cast<float>(w->y);
        if (Between(left, fx, left + w->WIDTH) && Between(top, fy, top + w->HEIGHT)) focus = FOCUS_SHEET;
        if (Between(w->x + 205, x, w->x + 215)) {
            if (Between(w->y + 295, y, w->y + 305)) focus = FOCUS_SKILLS_UP;
            if (Between(w->y + 404, y, w->y + 414)) focus = FOCUS_SKILLS_DOWN;
        }
    }

    if (const auto& w = Open_Container; w && Between(w->x, x, w->x + w->WIDE) && Between(w->y, y, w->y + w->HIGH))
        focus = FOCUS_CONTAINER;

    if (const auto& w = Open_Spell_Selector; w && Between(w->x, x, w->x + w->WIDE) && Between(w->y, y, w->y + w->HIGH))
        focus = FOCUS_SPELL_BOOK;

    if (const auto& w = Open_Mixer; w && Between(w->x, x, w->x + w->width) && Between(w->y, y, w->y + w->height))
        focus = FOCUS_ALCHEMY;

    return focus;
}
