#pragma once
// The creature sheet and the making of creatures.
//
// The sheet is the embedded file "entities.csv": CP1252 lines ended by
// CR LF, a header line, then one row per creature kind (creatures 1 to 49,
// people 50 and up), 34 comma-separated columns cut like the item sheet
// (every double quote dropped, every comma ends a field):
//
//    1 Name        8 Portrait      15 Base_Damage     22 NET_MAG_RESIST   29 SND_WALK
//    2 ID (key)    9 GFX           16 Award_XP        23 NET_DIS_RESIST   30 SND_ATTACK
//    3 Species    10 Alignment     17 MoveSpeed (real) 24 AttackMethod    31 SND_HURT
//    4 Directions 11 Mobility      18 AnimRate        25 Range            32 SND_WEAPON
//    5 FrameCount 12 MAX_HP        19 Ability         26 OpenDoors        33 SND_HITMISS
//    6 XoFF       13 NET_AR        20 NET_ELM_RESIST  27 IsFlying         34 SND_DIE
//    7 YoFF       14 NET_ToHit     21 NET_TOX_RESIST  28 SND_IDLE
//
// AttackMethod is a keyword: "ACTION_MELEE" 3, "ACTION_RANGED" 4,
// "ACTION_BOW" 5, "ACTION_CAST" 7, anything else 0. A sound field "*" is no
// sound (an empty name). Missing fields read as 0 or empty.
//
// Sprite sheets: "MO" + GFX + ".png" through GFX_Path, cells of
// (XoFF + 52) x (YoFF + 52), Directions x FrameCount cells from cell 0,
// loaded once per run into Entity_Image[GFX] (GFX 1 to 99; 0 is no sheet).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/entity.h"

namespace plat {
class Stream;
}

inline constexpr std::string_view Creature_Sheet_Url = "incbin::incbin/entities.csv";
inline constexpr int Creature_Sheet_Fields = 34;

// A sheet line with more than Creature_Sheet_Fields fields (a comma inside a
// text shifts every column after it).
class Creature_Sheet_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads lines from the stream's position up to the first whose field 2 is
// exactly the decimal text of id, and returns that row's fields (field 1 at
// index 0); nullopt when the stream ends without one. Throws
// Creature_Sheet_Error when a line read has too many fields.
std::optional<std::vector<std::string>> Find_Creature_Row(plat::Stream& sheet, int id);

// A new creature with the row's columns filled in; nothing else is set.
TEntityPtr Entity_From_Row(const std::vector<std::string>& fields);

// A new creature of kind id standing on the tile, for the caller to put
// into Entity_List: filled from its sheet row, at column tile mod 100 and
// row tile div 100 (Tile and HomeTile the tile), at full hit points, idle,
// on frame 0 or 1 (a rules draw). A mover (FrameCount 15) faces the player's
// tile; any other creature, or any creature while there is no player, faces
// 1. Its zones are set and the tile's cell (when there is one) gets the
// creature flag, bit 4. Its sprite sheet is loaded when Entity_Image holds
// none for its GFX yet.
//
// The sheet is read anew for every creature. Returns nullptr, after a line
// on standard error, when no row has the id: no creature is made.
// Ends the program (plat::End_Program) after a message box when the sheet
// cannot be opened ("Error: No entity file found!"), when a line read has
// too many fields, or when the sprite sheet cannot be loaded
// ("Chargement '<GFX>' échoué."), which includes a GFX outside 0 to 99.
TEntityPtr Spawn_Entity(int id, int tile);
// The same from a sheet already open, read from its position.
TEntityPtr Spawn_Entity(plat::Stream& sheet, int id, int tile);

// While one lives (the level change makes one before it drops the old
// map's sprite sheets), the sheets Entity_Image held when it was made stay
// at hand: a creature whose sheet is one of them, cut the same way, takes
// it back instead of loading and decoding the picture again. The sheets no
// creature took back go when it ends; when several live, each adds the
// sheets held at its making, and they go when the last ends.
class TKept_Sprite_Sheets {
public:
    TKept_Sprite_Sheets();
    ~TKept_Sprite_Sheets();
    TKept_Sprite_Sheets(const TKept_Sprite_Sheets&) = delete;
    TKept_Sprite_Sheets& operator=(const TKept_Sprite_Sheets&) = delete;
};
