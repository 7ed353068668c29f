/*
 * Camp tests the refusals, asks, then passes one turn per frame through Rest_Turn with the
 * hourglass drawn on top. A countdown of turns decides when Camp_Ambush spawns creatures around
 * the player and wakes him. The rest can also end on a held key or mouse button, or on death.
 * Camping is set while the question is open and during the rest, and Wake_Up or Camp's end clear
 * it.
 */
#include "game/camp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/creature_sheet.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/line_of_sight.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "interface/stats_window.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "rules/effects.h"
#include "rules/globals.h"

namespace {

// The view window that Creature_In_View tests, starting at View_X and View_Y.
constexpr int View_Columns = 17;
constexpr int View_Rows = 43;
constexpr int Wet_Ground = 124;          // ground images above this are wet
constexpr int Ambush_Least = 240;        // turns before the ambush may come...
constexpr int Ambush_Spread = 2800;      // ...plus up to this many
constexpr int Quiet_Countdown = 10;
constexpr int Hourglass_Size = 60;
constexpr int Hourglass_Frames = 10;
constexpr float Hourglass_X = 30;
constexpr float Hourglass_Y = 30;
constexpr std::int64_t Hourglass_Step_Ms = 100;
constexpr std::int64_t Hourglass_Cycle_Ms = 2000;
constexpr int Ambush_Tries = 100;       // tiles drawn for one ambusher; the last can never be his

constexpr std::array<const char*, 5> Quiet_Maps{"bs", "25_basement", "ug_reposit", "14", "35_cave"};

void Refuse(const std::string& line) {
    Add_Message(line, LOG_YELLOW);
    plat::Play(Notice_Sound);
}

// Null entries, the player and creatures with Mobility 0 or less are not counted.
bool Creature_In_View() {
    return std::any_of(Entity_List.begin(), Entity_List.end(), [](const TEntityPtr& e) {
        return e && e != Player && e->Mobility > 0 && e->X >= View_X && e->X < View_X + View_Columns &&
               e->Y >= View_Y && e->Y < View_Y + View_Rows;
    });
}

// A refusal line when the player cannot pitch his tent here, "" when he can.
std::string Camp_Refusal() {
    // The tent needs the cell east of the player; the sum is taken in long long. The first failing
    // test wins: room, then wetness, then creatures in view. A missing east cell is refused like a
    // blocked one.
    const int east = Tile_At(static_cast<long long>(Player->X) + 1, Player->Y);
    const TTile* east_cell = Get_Tile(east);
    const TTile* own_cell = Get_Tile(Player->Tile);
    if (!east_cell || east_cell->Barrier > 0 || east_cell->Obj > 0)
        return "Vous n'ayez pas assez d'espace pour installer votre tente ici. Trouvez un emplacement plus large avant de camper.  ";
    // A missing own cell is not tested; only the east cell's ground then decides wetness.
    if ((own_cell && own_cell->Base > Wet_Ground) || east_cell->Base > Wet_Ground)
        return "Cette zone est trop humide pour installer votre tente. Trouvez un endroit plus sec. ";
    if (Creature_In_View())
        return "Vous pensez que c'est un bon endroit pour installer votre campement et soigner vos blessures, mais vous ressentez un léger malaise. Ce n'est vraiment pas une bonne idée de vous reposer dans cette zone. ";
    return "";
}

void Warn_Of_Ailments() {
    // At most one warning is logged: the curse line replaces the disease line.
    if (Bit_Test(Player->FLAG_AILMENT, AILMENT_CURSE) != 0) {
        Add_Message("Vous êtes maudit. Les blessures ne guériront pas tant que le sortilège ne sera pas levé.    ", LOG_RED);
        return;
    }
    for (int disease = 1; disease <= Disease_Count; ++disease) {
        if (Bit_Test(Player->FLAG_AILMENT, disease) != 0) {
            Add_Message("Vous êtes malade. La récupération de vos points de vie et de mana sera plus lente.   ", LOG_RED);
            return;
        }
    }
}

bool Fully_Recovered() { return Player->Current_HP >= Player->MAX_HP && Player->Current_MP >= Player->MAX_MP; }

// The kind and the number of the ambushers for a player's level.
struct TAmbush {
    int Kind;
    int Count;
};
// Levels 3 and 4 draw kind 2 or 4. Levels above 12, and 0 or below, get kind 22. For example,
// level 6 gives kind 14 with 2 to 4 creatures.
TAmbush Draw_Ambush(int level) {
    switch (level) {
        case 1: return {Rand(1, 2), Rand(1, 2)};
        case 2: return {Rand(1, 2), Rand(2, 4)};
        case 3: return {2 * Rand(1, 2), Rand(2, 4)};
        case 4: return {2 * Rand(1, 2), Rand(3, 4)};
        case 5: return {14, Rand(1, 3)};
        case 6: return {14, Rand(2, 4)};
        case 7: return {14, Rand(3, 4)};
        case 8: return {14, Rand(3, 5)};
        case 9:
        case 10: return {Rand(9, 10), Rand(3, 5)};
        case 11:
        case 12: return {Rand(9, 10), Rand(4, 6)};
        default: return {22, Rand(2, 3)};
    }
}

bool Ambush_Tile_Free(int tile) {
    // The tile must lie in 1 to Map_Size - 2 and have a cell.
    if (tile < 1 || tile > Map_Size - 2) return false;
    const TTile* cell = Get_Tile(tile);
    if (!cell) return false;
    // Ground images 0 and 1, and any above 82 except exactly 124, are refused.
    if (cell->Base == 0 || cell->Base == 1 || (cell->Base > 82 && cell->Base != Wet_Ground)) return false;
    // Any Flag bit refuses the tile. This includes the creature bit that Spawn_Entity sets, so two
    // ambushers never share a tile. The player must also be in sight.
    if (cell->Obj != 0 || cell->Barrier != 0 || cell->Flag != 0) return false;
    return Line_Blocked(tile, Player->Tile, 0) == 0;
}

// A free tile near the player for one ambusher, Off_Map when none is found.
// The last try draws its tile but never places him there.
int Ambush_Tile() {
    for (int attempt = 1; attempt <= Ambush_Tries; ++attempt) {
        const int column = Player->X - 7 + Rand(1, 14);
        const int row = Player->Y - 14 + Rand(1, 28);
        const int tile = Tile_At(column, row);
        if (attempt < Ambush_Tries && Ambush_Tile_Free(tile)) return tile;
    }
    return Off_Map;
}

bool Rest_Interrupted() {
    return plat::Key_Down(plat::Key::Escape) || plat::Mouse_Down(plat::MouseButton::Left) ||
           plat::Mouse_Down(plat::MouseButton::Right);
}

void Wake_Up() {
    Player->Action = ACTION_IDLE;
    Camping = 0;
    plat::Flush_Keys();
}

}  // namespace

THourglass::THourglass()
    : image_(plat::Load_Anim_Image(GFX_Path + "hourglass.png", Hourglass_Size, Hourglass_Size, 0, Hourglass_Frames)),
      cycle_start_(plat::Millisecs()), frame_start_(cycle_start_) {}

void THourglass::Draw() const { plat::Draw_Image(image_, Hourglass_X, Hourglass_Y, frame_); }

void THourglass::Animate() {
    const std::int64_t now = plat::Millisecs();
    // Frames advance 100 ms apart. The tenth frame is reached about 900 ms into the cycle and held
    // until 2 s have passed since the cycle began, then the cycle restarts at frame 0.
    if (frame_ < Hourglass_Frames - 1) {
        if (now - frame_start_ >= Hourglass_Step_Ms) {
            ++frame_;
            frame_start_ = now;
        }
    } else if (now - cycle_start_ >= Hourglass_Cycle_Ms) {
        frame_ = 0;
        cycle_start_ = frame_start_ = now;
    }
}

void Rest_Turn(const THourglass& hourglass) {
    // ACTION_REST is set again on every turn; Wake_Up and Camp's end put the player back to idle.
    Player->Action = ACTION_REST;
    Advance_Turn(1);
    Draw_Game_Screen();
    hourglass.Draw();
}

bool Map_Without_Ambush(const std::string& map) {
    return std::find(Quiet_Maps.begin(), Quiet_Maps.end(), map) != Quiet_Maps.end();
}

void Camp_Ambush() {
    // Each ambusher draws its own tile. One with no free tile, or whose Spawn_Entity returns null,
    // is skipped, so fewer than Count may appear.
    const TAmbush ambush = Draw_Ambush(Player->Level());
    for (int n = 0; n < ambush.Count; ++n) {
        const int tile = Ambush_Tile();
        if (tile == Off_Map) continue;
        TEntityPtr creature = Spawn_Entity(ambush.Kind, tile);
        if (!creature) continue;
        creature->Face(Player->Tile);
        Entity_List.push_back(creature);
        Play_Sound_At(creature->SND_IDLE, tile);
    }
    Add_Message("Vous êtes brusquement réveillé par un bruit !  ", LOG_YELLOW);
    Wake_Up();
}

int Camp() {
    // Every path returns 0; only an idle player can camp.
    if (Player->Action != ACTION_IDLE) return 0;
    if (Open_Stats) TStats::Close();
    if (const std::string refusal = Camp_Refusal(); !refusal.empty()) {
        Refuse(refusal);
        return 0;
    }
    Warn_Of_Ailments();
    // Camping is set before the question and cleared again unless the first button (1) is chosen.
    Camping = 1;
    if (Message_Box("Vous décidez de camper. Le temps défilera plus rapidement et vous pourrez récupérer vos ^points ^de ^vie et votre ^mana. Appuyez &ESC pour terminer. Attention, si vous vous reposez longtemps, vous aurez plus de chances d'être surpris.   ", "Camp", "Sortir") != 1) {
        Camping = 0;
        return 0;
    }

    // The Esc or the click that ends the rest is not read again by the game.
    const TModal_Exit clean_exit;
    THourglass hourglass;
    Add_Message("Tu décides de te reposer...", LOG_WHITE);
    Player->TorchOff();
    // Drops by one per rested turn; reaching exactly 0 triggers the ambush.
    int countdown = Ambush_Least + Rand(1, Ambush_Spread);
    int rested = 0;
    bool told_recovered = Fully_Recovered();
    bool stop = false;
    // On each pass the turn passes, the frame is shown, and input is read before the countdown is
    // tested. A pass that sets stop still tests the countdown, so an ambush can still come on that
    // pass.
    while (!stop) {
        Rest_Turn(hourglass);
        if (Player->Current_HP < 1) stop = true;
        Sys->Xflip();
        if (Rest_Interrupted()) stop = true;
        if (!told_recovered && Fully_Recovered()) {
            Add_Message("Vous avez récupéré vos points de mana et de vie. Appuyez &ESC pour terminer.", LOG_WHITE);
            told_recovered = true;
        }
        ++rested;
        --countdown;
        // On a quiet map the countdown goes back to 10 after every decrement, so it never reaches
        // 0.
        if (Map_Without_Ambush(Map_File)) countdown = Quiet_Countdown;
        if (countdown == 0) {
            Camp_Ambush();
            return 0;
        }
        hourglass.Animate();
    }

    // Death ends the rest here. The death screen returns with another game
    // already under way (a new one or a loaded one): the rest's length would
    // be the first line of its log, and that game's player is not the one
    // who rested. (The hand-over to it has already dropped all input.)
    if (Player->Current_HP < 1) {
        Camping = 0;
        Death_Screen();
        return 0;
    }
    // rested counts turns, shown as hours and minutes: 135 turns print as 2 heures 15 minutes.
    Add_Message("Votre repos a duré " + std::to_string(rested / 60) + " heures " + std::to_string(rested % 60) +
                    " minutes.",
                LOG_WHITE);
    Player->Action = ACTION_IDLE;
    Camping = 0;
    return 0;
}
