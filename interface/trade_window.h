#pragma once
// The trade screen: a modal loop over the game screen with one of the ten
// merchants (its panels are drawn by the head-up display while
// Sys->WINDOW_TRADE is set). The player sells from the backpack, the belt
// and, with the equipment window open, the worn slots; buys from the
// merchant's grid; has unknown items appraised for a fee; and reads about
// the merchant's potions and scrolls. Declared for the model in
// interface/open_windows.h (Trade_Window).
#include <string>

// Where the pointer is on the trade screen: the slot and its side.
struct TTrade_Hit {
    int Slot = 0;
    int Side = 0;  // 0 none, 1 the player's, 2 the merchant's, 3 leave, 4 equipment
};
TTrade_Hit Trade_Hit_At(int x, int y, int focus);

// One frame of the open trade screen, not presented: the game screen with
// both panels, the item panel of the slot under the pointer and the
// pointer. Returns where the pointer is.
TTrade_Hit Draw_Trade_Frame();

// The trade screen's actions on the slot of a side, for the merchant of
// index (1..10) shown as name (Current_Merchant open).
void Trade_Sell(int index, const std::string& name, int slot);
void Trade_Buy(const std::string& name, int slot);
void Trade_Inform(int index, const std::string& name, int slot, int side);
