#pragma once
// The trade screen's state that the game screen draws: the merchant being
// traded with and the two images of its panels. All three stay empty until
// the trade window opens (it fills them and empties them again); while
// Sys->WINDOW_TRADE is set the head-up display draws the two grids.
#include <array>
#include <memory>

#include "platform/image.h"

class TItem;

// One merchant while the trade screen is open.
class TMerchant {
public:
    // The stock: 1 to 70 shown in the merchant's grid (1 to 69 sold and
    // kept), an empty reference where the place holds nothing.
    std::array<std::shared_ptr<TItem>, 71> item{};
    int Gold = 0;
    int ID_Level = 0;    // kept at 0
    int LastDayInv = 0;  // kept at 0
};

extern std::shared_ptr<TMerchant> Current_Merchant;
extern plat::ImagePtr GFX_Trade_Menu;  // "Trade_Menu.png"
extern plat::ImagePtr GFX_Trade_Bag;   // "Inventory_Window.png", behind both grids

// The two grids' top-left corners: the player's pack and the merchant's.
inline constexpr int Trade_Bag_X = 15;
inline constexpr int Trade_Bag_Y = 30;
inline constexpr int Trade_Shop_X = 485;
inline constexpr int Trade_Shop_Y = 30;
