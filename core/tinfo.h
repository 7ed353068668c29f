#pragma once
// One interactive map object (container, door, lock, trap, sign, exit,
// dropped bag), kept in TInfo_List and found by its tile.
// A new object has every number 0, empty texts and eight empty items.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TItem;

class TTInfo {
public:
    TTInfo();

    int Tile = 0;                // the object's tile, its key
    std::string Description;     // its name (an exit: the target map id)
    std::string Description2;    // second text (an exit: the entry tile as text)
    int Condition = 0;           // state of repair in percent, 0 to 100
    double Resistance = 0.0;     // resistance to damage
    int Lock = 0;                // 0 none, 1 to 98 difficulty, 99 combination (code in Value)
    int Trap = 0;                // trap kind 1 to 8, 0 none
    int Value = 0;               // combination code; 1 for a lit wall torch
    int State = 0;               // 1 closed, 2 open, 3 broken, 4 and 5 lever positions
    int Discovered = 0;          // 1 once its trap was found
    std::uint8_t Remove_if_Empty = 0;  // 1: it disappears when emptied (dropped bags)
    std::string Script;          // run when the object is used
    // Contents, 0 to 7. A pristine map names them only; "Random" or "Empty"
    // in element 0 are fill rules.
    std::array<std::shared_ptr<TItem>, 8> Item;

    // The first object of TInfo_List, in list order, on the tile; nullptr
    // when none.
    static std::shared_ptr<TTInfo> Get(int tile);
    // A new object with the numbers and texts of the one Get finds and eight
    // new items carrying only its items' Description; nullptr when none.
    static std::shared_ptr<TTInfo> Clone(int tile);
};
