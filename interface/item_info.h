#pragma once
// The item information panel: the floating panel that describes the item
// under the pointer (name, category, special values, modifiers, weight,
// value, the merchant's price in trade, the right-click hint), drawn late
// in the frame over the windows. Looking at an item here is how it becomes
// identified: once the player's identify test passes, its Rarity becomes 1
// for good. Also the potions' fixed descriptions for the message log.
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"

class TItem;

// One line of the panel: the label in its colour, then the value right
// after it in its colour, the two centred as one text on the panel's
// x Centre (measured by Measured, which may leave a tail out).
struct TItem_Info_Line {
    std::string Label;
    plat::Rgb Label_Colour;
    std::string Value;
    plat::Rgb Value_Colour;
    std::string Measured;
    int Centre = 0;  // from the panel's left edge
};

// The panel laid out for an item at the pointer: what Draw_Item_Info draws.
struct TItem_Info {
    bool Identified = false;
    std::string Name;  // the title, in Font_Title
    int Left = 0, Top = 0;
    int W = 0, H = 0;  // H counts the lines the panel has room for, not those drawn
    std::vector<TItem_Info_Line> Lines;  // from Top + 25, 15 pixels apart
};

// Identifies the item when the player's identify test passes (its Rarity
// becomes 1), then lays its panel out for the pointer's place and focus
// (Pointer) with price mode 1 for a merchant's item, 0 otherwise. Measures
// with Font and Font_Title; leaves Font selected.
TItem_Info Item_Info_Layout(TItem& item, int price_mode);

// Draws the panel of the item (nothing for none, an empty Description, or
// while an item is on the pointer); price mode 1 adds the merchant's price.
// In the developer mode also its Rarity beside the pointer.
void Draw_Item_Info(const std::shared_ptr<TItem>& item, int price_mode);

// Writes a potion's name and, for the 25 known potions (names compared
// exactly, blanks included), its description into the message log; any
// other name gets the rare-potion text.
void Describe_Potion(const std::string& name);
