#pragma once
// The map files' layouts (little-endian; a "line" is 8-bit text ended by
// CR LF).
//
// ".map": the header below; 20 000 cells in tile order, 7 bytes each
// (Barrier byte, Base byte, Base_Decal byte, Obj unsigned short, Obj_Decal
// byte, Tile_Code byte); then map objects to the end of the file: Tile int,
// Description line, Description2 line, Condition double, Resistance double,
// Lock, Trap, Value, State, Discovered, Remove_if_Empty one byte each,
// Script line, then the eight items: in a pristine map one name line each
// ("" for an empty place), in the cache one item record each (TItem::Save_Item).
//
// ".ent": creature records to the end of the file: ID, column, row, Facing
// one byte each, Script line; the cache adds Alignment byte, Mobility byte,
// Current_HP int, Frame byte, HomeTile int.
//
// The two layouts differ: which one a file has is known from its folder
// ("data/" pristine, "tmp/" cache), never from its bytes.
//
// Readers check what indexes the map: a header whose start column or row
// lies off the map, or a file that ends inside the header or the cells,
// is damaged as a whole (Map_File_Error). A map object or creature record
// that ends too early, holds an item record out of range, stands on a tile
// off the map or (a creature) holds hit points out of range is dropped with
// everything after it that could not be read, and noted in Problems.
#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {
class Stream;
}
class TTile;
class TTInfo;

// The value of the header's unused tile fields and of an unset player tile.
inline constexpr int Map_Tile_Unset = 666;

struct TMap_Header {
    std::string Id;
    std::string Name;
    std::array<std::string, 2> Music;       // the two music tracks
    std::array<std::string, 4> Neighbour;   // north, east, south, west; "" none
    std::string Overlay;                    // "" or " --- " none
    std::string Ambience;                   // the ambience loop's file name
    int Column = 0;                         // the player's column and row
    int Row = 0;
    int Outdoors = 0;                       // 1 outdoors, 0 indoors
    int Color = 0;                          // daylight colour 0xRRGGBB
    int Overlay_Origin_X = 0;
    int Overlay_Origin_Y = 0;
    int Fog = 0;                            // 1 a fog layer
    int Player_Tile = Map_Tile_Unset;       // the player's tile when cached
    std::array<int, 2> Spare{Map_Tile_Unset, Map_Tile_Unset};
};

// One creature record of an ".ent" file.
struct TCreature_Record {
    int ID = 0;
    int Column = 0;
    int Row = 0;
    int Facing = 0;
    std::string Script;
    // Cache only.
    int Alignment = 0;
    int Mobility = 0;
    int Current_HP = 0;
    int Frame = 0;
    int HomeTile = 0;
};

// A whole map as read from its files, before it replaces the current one.
struct TMap_Data {
    TMap_Header Header;
    std::vector<std::shared_ptr<TTile>> Cells;      // Map_Size cells, tile order
    std::list<std::shared_ptr<TTInfo>> Objects;
    std::vector<TCreature_Record> Creatures;
    bool Pristine = false;
    // What was dropped while reading (empty when every record was whole).
    std::vector<std::string> Problems;
};

class Map_File_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Write_Map_Header(plat::Stream& out, const TMap_Header& header);
// Throws Map_File_Error when the header is cut short or places the player
// off the map. A player tile (field 18) off the map reads as unset and is
// noted in problems.
TMap_Header Read_Map_Header(plat::Stream& in, std::vector<std::string>& problems);

// The 7-byte cell record.
inline constexpr std::size_t Map_Cell_Bytes = 7;
void Write_Map_Cell(plat::Stream& out, const TTile& cell);
void Read_Map_Cell(plat::Stream& in, TTile& cell);

// A map object with its items as names (pristine) or item records (cache).
void Write_Map_Object(plat::Stream& out, const TTInfo& object, bool pristine);

void Write_Creature_Record(plat::Stream& out, const TCreature_Record& record, bool pristine);

// Reads a whole ".map" file: header, cells, then objects to the end. A new
// cell's Shader and Light are not set here (the level change does that).
TMap_Data Read_Map_File(plat::Stream& in, bool pristine);
// Reads an ".ent" file to its end into data.Creatures, noting dropped
// records in data.Problems.
void Read_Creature_File(plat::Stream& in, bool pristine, TMap_Data& data);
