/*
 * Cell helpers: GetExtTile hands the lookup to TTInfo::Get, Clone copies a Map_Tile cell with
 * Light reset, and Lit_By_Its_Object tests a fixed set of codes.
 */
#include "core/tile.h"

#include "core/grid.h"
#include "core/tinfo.h"

std::shared_ptr<TTInfo> TTile::GetExtTile(int tile) {
    return TTInfo::Get(tile);
}

std::shared_ptr<TTile> TTile::Clone(int tile) {
    const TTile* source = Get_Tile(tile);
    if (source == nullptr) return nullptr;
    auto copy = std::make_shared<TTile>(*source);
    copy->Light = 0;
    return copy;
}

bool Lit_By_Its_Object(const TTile& cell) {
    return cell.Tile_Code == 25 || cell.Obj_Decal == 17 || cell.Obj_Decal == 18 || cell.Obj == 121 ||
           cell.Obj == 122 || cell.Base_Decal == 52;
}
