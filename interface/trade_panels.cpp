// The trade screen's panels, drawn by the head-up display while the trade
// window is open: the menu, the two bags with their gold and grid lines,
// and the items of the player's pack and of the merchant's stock.
#include <string>

#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "interface/hud_parts.h"
#include "interface/merchant.h"
#include "rules/entity.h"

std::shared_ptr<TMerchant> Current_Merchant;
plat::ImagePtr GFX_Trade_Menu;
plat::ImagePtr GFX_Trade_Bag;

namespace {

constexpr int Cell = 42;
constexpr int Columns = 7;
constexpr int Rows = 10;

void Draw_Gold_Texts(int player_gold, int merchant_gold, int shift) {
    Draw_Centred(std::to_string(player_gold), Trade_Bag_X + 275 - shift, Trade_Bag_Y + 405 - shift);
    Draw_Centred(std::to_string(merchant_gold), Trade_Shop_X + 275 - shift, Trade_Shop_Y + 405 - shift);
}

// The grid's lines over a bag whose left edge is x (both grids take the
// player's grid's top).
void Draw_Grid_Lines(int x) {
    constexpr float top = Trade_Bag_Y;
    for (int k = 1; k < Columns; ++k) {
        const float lx = static_cast<float>(x + Cell * k);
        plat::Draw_Line(lx, top + 1, lx, top + 418);
    }
    for (int k = 1; k < Rows; ++k) {
        const float ly = top + static_cast<float>(Cell * k);
        plat::Draw_Line(static_cast<float>(x), ly, static_cast<float>(x + 294), ly);
    }
}

}  // namespace

void Draw_Trade_Panels(const TEntity& player) {
    const int merchant_gold = Current_Merchant ? Current_Merchant->Gold : 0;
    plat::Draw_Image(GFX_Trade_Menu, 320, 20);
    plat::Draw_Image(GFX_Trade_Bag, Trade_Bag_X - 10, Trade_Bag_Y - 10);
    plat::Draw_Image(GFX_Trade_Bag, Trade_Shop_X - 10, Trade_Shop_Y - 10);

    plat::Set_Font(Font);
    plat::Set_Color(5, 5, 5);
    Draw_Gold_Texts(player.Gold, merchant_gold, 0);
    plat::Set_Alpha(0.5f);
    Draw_Grid_Lines(Trade_Bag_X);
    Draw_Grid_Lines(Trade_Shop_X);
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    Draw_Gold_Texts(player.Gold, merchant_gold, 1);

    const float pack_alpha = Open_Paperdoll ? 0.3f : 1.0f;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const std::size_t slot = static_cast<std::size_t>(Columns * row + column + 1);
            const int dx = Cell * column + Cell / 2;
            const int dy = Cell * row + Cell / 2;
            const auto& mine = Inventory[slot];
            if (mine && !mine->Description.empty()) {
                plat::Set_Alpha(pack_alpha);
                mine->DrawIcon(Trade_Bag_X + dx, Trade_Bag_Y + dy);
            }
            plat::Set_Alpha(1);
            if (Current_Merchant && Current_Merchant->item[slot])
                Current_Merchant->item[slot]->DrawIcon(Trade_Shop_X + dx, Trade_Shop_Y + dy);
        }
    }
    plat::Set_Alpha(1);
}
