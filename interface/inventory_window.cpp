/*
 * Opens, draws and closes the backpack window. Create builds a new TInventory from its image,
 * starts the opening outline and stores the window in Open_Inventory. Draw_Window draws only that
 * outline until the opening ends. After that it draws the image, the player's gold, the grid lines
 * and the icons of Inventory slots 1 to 70.
 */
#include "interface/inventory_window.h"

#include <memory>
#include <string>

#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "platform/draw.h"
#include "rules/globals.h"

namespace {

constexpr int Place_X = 15, Place_Y = 30;
constexpr int Frame_Margin = 10;       // the image reaches this far beyond the grid
constexpr int Gold_X = 274, Gold_Y = 405;  // centre of the gold figure
constexpr int Grid_Width = TInventory::Cell * TInventory::Columns;   // 294
constexpr int Grid_Height = TInventory::Cell * TInventory::Rows;     // 420

}  // namespace

void TInventory::Create() {
    auto w = std::make_shared<TInventory>();
    w->GFX = plat::Load_Image(GFX_Path + "Inventory_Window.png");
    // Size less one; both stay 0 when the image fails to load.
    w->WIDE = w->GFX ? w->GFX->Width() - 1 : 0;
    w->HIGH = w->GFX ? w->GFX->Height() - 1 : 0;
    w->x = Place_X;
    w->y = Place_Y;
    // Grows from the middle of an image-sized rectangle at the grid's corner. Integer division
    // sets the step, so WIDE 300 with 10 frames gives 15 a frame.
    w->Start_Opening(static_cast<float>(w->x) + static_cast<float>(w->WIDE) / 2,
                     static_cast<float>(w->y) + static_cast<float>(w->HIGH) / 2,
                     static_cast<float>(w->WIDE / 2 / TWindow_Opening::Frames),
                     static_cast<float>(w->HIGH / 2 / TWindow_Opening::Frames));
    Open_Inventory = std::move(w);
    Play_Sound("SFX_OpenWin");
}

void TInventory::Close() {
    Play_Sound("SFX_CloseWin");
    Open_Inventory.reset();
}

void TInventory::Draw_Window() {
    // True while the opening outline is still running, and then nothing else is drawn.
    if (Draw_Opening_Frame()) return;

    plat::Set_Color(255, 255, 255);
    plat::Draw_Image(GFX, static_cast<float>(x - Frame_Margin), static_cast<float>(y - Frame_Margin));
    Draw_Shadow_Frame(x - Frame_Margin, y - Frame_Margin, WIDE, HIGH);

    plat::Set_Font(Font);
    // Shows 0 while there is no Player.
    const std::string gold = std::to_string(Player ? Player->Gold : 0);
    plat::Draw_Text(gold, static_cast<float>(x + Gold_X - plat::Text_Width(gold) / 2), static_cast<float>(y + Gold_Y));

    plat::Set_Color(5, 5, 5);
    plat::Set_Alpha(0.5f);
    // Only inner lines are drawn, 6 between columns and 9 between rows, at half alpha.
    for (int c = 1; c < Columns; ++c) {
        const float lx = static_cast<float>(x + Cell * c);
        plat::Draw_Line(lx, static_cast<float>(y + 1), lx, static_cast<float>(y + Grid_Height - 1));
    }
    for (int r = 1; r < Rows; ++r) {
        const float ly = static_cast<float>(y + Cell * r);
        plat::Draw_Line(static_cast<float>(x), ly, static_cast<float>(x + Grid_Width), ly);
    }
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            // Row-major from slot 1: row 0, column 0 is slot 1, and row 9, column 6 is slot 70.
            // Slot 0 is never shown here.
            const TItemPtr& item = Inventory[static_cast<std::size_t>(r * Columns + c + 1)];
            // Icons are centred in their 42-pixel cells; items with no description are skipped.
            if (item && !item->Description.empty())
                item->DrawIcon(x + Cell * c + Cell / 2, y + Cell * r + Cell / 2);
        }
}
