#pragma once
// One map cell of Map_Tile. Every field is 0 when created.
#include <memory>

class TTInfo;

class TTile {
public:
    int Barrier = 0;      // 0 free, 1 solid, 4 the player's tile, 5 water, 6 walkable
                          // (2 to 4 are transient: cleared when a map is cached)
    int Base = 0;         // ground image number
    int Base_Decal = 0;   // ground decal image number
    int Obj = 0;          // object image number, 0 none
    int Obj_Decal = 0;    // object decal image number
    int Tile_Code = 0;    // interaction code: containers, doors, exits, signs, traps...
    int BaseShader = 0;   // ambient colour, 0xRRGGBB
    int Shader = 0;       // lit colour, 0xRRGGBB
    int Flag = 0;         // state bits, see below the class
    int Light = 0;        // light-source bits 0 to 3 (bit 0: fire and torch light)

    // The first map object of TInfo_List on the tile, nullptr when none.
    static std::shared_ptr<TTInfo> GetExtTile(int tile);
    // A new cell with every field of Map_Tile at the tile but Light (left 0);
    // nullptr when there is no cell there.
    static std::shared_ptr<TTile> Clone(int tile);
};

// TTile::Flag bits (numbered as Bit_Test numbers them): 1 a tile effect lies
// on it, 2 a discovered trap is shown, 3 it burns, 4 a creature stands on it,
// 5 its object was toggled by a script, 6 a projectile lies on it, 7 a
// creature stepping into it has reserved it.

// Whether the cell gives light of its own (Light bit 0 from the map load):
// code 25, a lit wall torch (Obj_Decal 17, 18), a brazier (Obj 121, 122) or
// a fire pit (Base_Decal 52). A fire that burns out over it leaves it lit.
bool Lit_By_Its_Object(const TTile& cell);
