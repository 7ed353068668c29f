// The actor's senses and ability scores: turning toward a tile, choosing a
// target, the player's look at the tiles around him (scripts, traps) and his
// hiding in the shadows, and the four ability scores.
#include <algorithm>
#include <cstddef>
#include <memory>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/line_of_sight.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "rules/directions.h"
#include "rules/effects.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/map_objects.h"
#include "rules/script.h"

int TEntity::Face(int tile) {
    Facing = Direction_Toward(Tile, tile);
    return 0;
}

int TEntity::Ability_ID(int item_level) {
    // The lore needed by each identification level 1 to 5; any other level
    // needs none.
    constexpr int kPenalty[6] = {0, 19, 25, 30, 35, 45};
    const int penalty = item_level >= 1 && item_level <= 5 ? kPenalty[item_level] : 0;
    const int score = NET_SKILL[10] + NET_ATT[ATT_INT] / 5 + NET_ATT[ATT_WIS] / 10 + 25 - penalty;
    return score > 0 ? 1 : 0;
}

namespace {

constexpr int Flag_Trap_Shown = 2;
constexpr int Trap_Decal = 54;
constexpr int Code_Script = 12;
constexpr int Code_Trap_Script = 14;
constexpr int Last_Object_Code = 24;
constexpr int Shadow_Object = 109;  // objects above this cast shadow to hide in
constexpr int Shadow_Cover = 8;
constexpr int Skill_Hide = 9;
constexpr int Skill_Lockpick = 14;
constexpr int Skill_Skullduggery = 15;
constexpr int Skill_Perception = 16;
constexpr int Fixed_Figure_Frames = 14;  // a figure of this many frames or fewer never looks around
constexpr int Sight_Range = 500;         // pixels

std::size_t At(int k) { return static_cast<std::size_t>(k); }

// Whether the player stands in front of an actor facing `facing` from
// (column, row): the half of the map it looks into, diagonals counting both
// of their sides.
bool In_Front(int facing, int column, int row, int player_column, int player_row) {
    switch (facing) {
        case 1: return player_row <= row;
        case 2: return player_row <= row || column <= player_column;
        case 3: return column <= player_column;
        case 4: return row <= player_row || column <= player_column;
        case 5: return row <= player_row;
        case 6: return row <= player_row || player_column <= column;
        case 7: return player_column <= column;
        case 8: return player_row <= row || player_column <= column;
        default: return false;
    }
}

// The player can be seen: ID 15 sees through everything; others only a
// player neither invisible nor hidden.
bool Player_Visible_To(const TEntity& who, const TEntity& player) {
    if (who.ID == 15) return true;
    return player.Effect[EFFECT_INVISIBLE] == 0 && player.FLAG_HIDDEN == 0;
}

// Whether `who` may take `other` for a target: alive, moving, and not of its
// side (friendly ones spare friendly ones) or, unless charmed, of its kin.
bool May_Target(const TEntity& who, const TEntity& other) {
    if (other.Action == ACTION_DYING || other.Mobility == 0) return false;
    if ((who.Alignment == 2 || who.Alignment == 1) && other.Alignment == 1) return false;
    return who.Effect[EFFECT_CHARMED] != 0 || who.Species != other.Species;
}

int Average_Byte(int rgb) { return (((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3; }

// A neighbour's trap is found: it shows from now on and the player stops.
void Trap_Spotted(TTInfo& object, TTile& cell) {
    object.Discovered = 1;
    Bit_Set(cell.Flag, Flag_Trap_Shown);
    if (cell.Obj == 0) cell.Base_Decal = Trap_Decal;
    plat::Play(Notice_Sound);
    Add_Message("Vous détectez un piège !          ", LOG_YELLOW);
    if (Pointer) Pointer->ClearMouse();
    Sys->ConstWalk = 0;
}

}  // namespace

int TEntity::Find_Target() {
    if (FrameCount <= Fixed_Figure_Frames) return 0;
    int best = Sight_Range;
    if ((Alignment == 0 || Alignment == 2) && Player) {
        const TEntity& player = *Player;
        const bool noticed = CanHearPlayer != 0 || In_Front(Facing, X, Y, player.X, player.Y);
        if (noticed && Player_Visible_To(*this, player) && Line_Blocked(Tile, player.Tile, 0) == 0) {
            Attk_Entity = Player;
            Attk_Range = best = Tile_Distance(Tile, player.Tile);
            Play_Sound_At(SND_ATTACK, Tile);
        }
    }
    // Distance, kin and alignment first: the line is the dear test.
    for (const TEntityPtr& other : Entity_List) {
        // Never itself, even charmed and so blind to kin.
        if (other.get() == this || !May_Target(*this, *other)) continue;
        const int distance = Tile_Distance(Tile, other->Tile);
        if (distance >= best || Line_Blocked(Tile, other->Tile, 0) != 0) continue;
        Attk_Entity = other;
        Attk_Range = best = distance;
    }
    return 0;
}

int TEntity::AreaCheck() {
    const int spot = Ability_Spot();
    const int map_before = Maps_Entered;
    for (int k = 0; k < Entity_Area_Tiles; ++k) {
        const int tile = AreaTile[At(k)];
        TTile* cell = Get_Tile(tile);
        if (tile <= 0 || !cell || cell->Tile_Code < 1 || cell->Tile_Code > Last_Object_Code) continue;
        const std::shared_ptr<TTInfo> object = TTInfo::Get(tile);
        if (!object) continue;
        if (k == 0) {
            if (object->Trap > 0) {
                if (TTile* trap_cell = Get_Tile(object->Tile)) trap_cell->Base_Decal = Trap_Decal;
                Trigger_Trap(object, Player);
            }
            if (cell->Tile_Code == Code_Trap_Script && !object->Script.empty())
                Run_Script(object->Script, object->Tile, 0, 1);
        } else {
            if (cell->Tile_Code == Code_Script && !object->Script.empty())
                Run_Script(object->Script, object->Tile, 0, 1);
            // A script that took the player elsewhere leaves these cells behind.
            if (Maps_Entered != map_before) return 0;
            if (object->Trap > 0 && object->Discovered == 0) {
                const int chance = object->Trap <= 4 ? Rand(1, 20) : Rand(1, 30);
                if (chance <= spot) Trap_Spotted(*object, *cell);
            }
        }
        if (Maps_Entered != map_before) return 0;
    }
    return 0;
}

int TEntity::Check_HideInShadow() {
    int cover = 0;
    for (int k = 1; k < Entity_Area_Tiles; ++k)
        if (const TTile* cell = Get_Tile(AreaTile[At(k)]); cell && cell->Obj > Shadow_Object) cover += Shadow_Cover;
    if (const TTile* own = Get_Tile(Tile))
        Lum = Average_Byte(Light == (1 << LIGHT_NIGHT_VISION) ? own->BaseShader : own->Shader);
    const bool lit = Bit_Test(Light, LIGHT_TORCH) != 0 || Bit_Test(Light, LIGHT_MAGIC_FLAME) != 0 ||
                     Bit_Test(Light, LIGHT_LAMP) != 0;
    FLAG_HIDDEN = SKILL[Skill_Hide] > 0 && !lit && Lum < 4 * NET_SKILL[Skill_Hide] + cover ? 1 : 0;
    return 0;
}

int TEntity::Ability_Spot() { return NET_SKILL[Skill_Perception] + NET_ATT[ATT_PER] / 5; }

int TEntity::Ability_PickLock(int lock) {
    const int score = 25 + 5 * NET_SKILL[Skill_Lockpick] + NET_ATT[ATT_DEX] / 5 + NET_ATT[ATT_INT] / 10 - lock;
    return std::max(0, score);
}

int TEntity::Ability_Disarm(int trap_kind) {
    if (NET_SKILL[Skill_Skullduggery] == 0) return 0;
    // Harder kinds take 5 points more each: 1, 6, 11 ... 36.
    const int penalty = trap_kind >= 1 && trap_kind <= 8 ? 5 * trap_kind - 4 : 0;
    return (NET_SKILL[Skill_Skullduggery] + NET_ATT[ATT_CON] / 3 + NET_ATT[ATT_DEX] / 5) * 4 - penalty;
}
