// Player_Step: refusals, the blocked directions, exits and the slide aside
// (see rules/player_step.h).
#include "rules/player_step.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {

constexpr int Obj_Table = 3;         // pointing at it never starts a walk
constexpr int Code_Exit = 6;
constexpr int Flag_Creature = 4;
constexpr int Flag_Reserved = 7;
constexpr int Frame_Ready = 12;
constexpr int Frame_Overburdened = 2;

// Rock corners: on a diagonal neighbour they block the straight step past it.
bool Is_Corner(int obj) { return (obj >= 211 && obj <= 214) || obj == 219 || obj == 220; }

const TTile* Cell_In(const TEntity& player, int direction) {
    return Get_Tile(player.AreaTile[static_cast<std::size_t>(direction)]);
}

bool Busy(const TTile& cell) {
    return Bit_Test(cell.Flag, Flag_Creature) != 0 || Bit_Test(cell.Flag, Flag_Reserved) != 0;
}

// Directions 1 to 8 that a step may not take as the first choice: a barrier,
// a creature, a reservation, off the map or across a row's end; and the
// straight steps past a rock corner.
std::array<bool, 9> Blocked_Directions(const TEntity& player) {
    std::array<bool, 9> blocked{};
    for (int d = 1; d <= 8; ++d) {
        const TTile* cell = Cell_In(player, d);
        blocked[static_cast<std::size_t>(d)] = !cell || cell->Barrier > 0 || Busy(*cell);
    }
    const auto corner = [&player](int d) {
        const TTile* cell = Cell_In(player, d);
        return cell && Is_Corner(cell->Obj);
    };
    if (corner(2) || corner(8)) blocked[1] = true;
    if (corner(4) || corner(6)) blocked[5] = true;
    return blocked;
}

// The entry tile written on an exit: a number, else 0.
int Entry_Of(const std::string& text) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

// The exit on the tile leads to its map at once: one turn passes.
void Take_Exit(TEntity& player, const TTInfo& exit) {
    plat::Flush_Mouse();
    Entry_Point = Entry_Of(exit.Description2);
    if (!exit.Script.empty()) Run_Script(exit.Script, player.Tile, 0, 0);
    const std::string map = exit.Description;
    Load_Map(map, 1);
    Advance_Turn(1);
    player.AreaCheck();
}

// A blocked direction turns aside: the direction counter-clockwise when free,
// then the clockwise one when free (which wins); for north-west the order is
// the other way round. Neither free: the direction stays.
int Turn_Aside(int c, const std::array<bool, 9>& blocked) {
    const int counter = c == 1 ? 8 : c - 1;
    const int clockwise = c == 8 ? 1 : c + 1;
    const int first = c == 8 ? clockwise : counter;
    const int second = c == 8 ? counter : clockwise;
    int chosen = c;
    if (!blocked[static_cast<std::size_t>(first)]) chosen = first;
    if (!blocked[static_cast<std::size_t>(second)]) chosen = second;
    return chosen;
}

bool Refused(const TEntity& player) {
    if (Sys->ForceAttack != 0 || player.Action != ACTION_IDLE) return true;
    if (Hover_Tile > 0) {
        const TTile* hovered = Get_Tile(Hover_Tile);
        if (hovered && hovered->Obj == Obj_Table) return true;
    }
    if (Open_Inventory || Open_Mixer || Spell_Book_Dragged()) return true;
    return Hover_Entity != nullptr;
}

}  // namespace

int Player_Step() {
    if (!Sys || !Player || !Pointer) return 0;
    TEntity& player = *Player;
    if (Refused(player)) return 0;

    if (player.FLAG_OVERBURD != 0) {
        Add_Message("Le sac est trop lourd... impossible de bouger.", LOG_YELLOW);
        player.Frame = Frame_Overburdened;
        plat::Play(Notice_Sound);
        Pointer->ClearMouse();
        Sys->ConstWalk = 0;
        return 0;
    }

    Close_Container();
    Sys->QTMenu = 0;
    const int c = Pointer->Angle;
    if (c < 1 || c > 8) return 0;
    if (const TTile* wanted = Cell_In(player, c); wanted && Busy(*wanted)) return 0;

    const std::array<bool, 9> blocked = Blocked_Directions(player);
    int direction = c;
    if (blocked[static_cast<std::size_t>(c)]) {
        const TTile* wanted = Cell_In(player, c);
        if (wanted && wanted->Tile_Code == Code_Exit) {
            if (const auto exit = TTInfo::Get(player.AreaTile[static_cast<std::size_t>(c)])) {
                Take_Exit(player, *exit);
                return 0;
            }
        }
        direction = Turn_Aside(c, blocked);
    }

    const TTile* target = Cell_In(player, direction);
    if (target && (target->Barrier == 0 || target->Barrier == 6)) {
        player.Travel_Dir = direction;
        player.Action = ACTION_WALK;
        const TTile* own = Get_Tile(player.Tile);
        if (own && own->Base > 124) Spawn_Effect("Footsplash", player.Tile, -1);
        return 0;
    }
    player.Facing = direction;
    player.Frame = Frame_Ready;
    return 0;
}
