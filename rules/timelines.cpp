// Update_Actors: the order of one frame, the fireflies and the end of a
// shake; the tick bookkeeping shared by every timeline.
#include "rules/timelines.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/level.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/random.h"
#include "rules/globals.h"
#include "rules/timeline_parts.h"

namespace {

// The night, in minutes of the day, when fireflies rise.
constexpr int Fireflies_From = 750;
constexpr int Fireflies_Until = 1390;  // not included
// A desert map's ambience: no fireflies there.
constexpr const char* Desert_Ambience = "atmos_desert.wav";

bool Firefly_Ground(int base) { return (base >= 1 && base <= 12) || (base >= 79 && base <= 82); }

// One frame in ten, a firefly over meadow or soft ground near the player.
void Spawn_Fireflies() {
    const TSystem& sys = *Sys;
    if (sys.Cycle < Fireflies_From || sys.Cycle >= Fireflies_Until) return;
    if (sys.Map_Outdoors == 0 || sys.AtmosSound == Desert_Ambience) return;
    // The display's generator: a sight only, it must not shift the rules' draws.
    plat::Random& random = plat::Visual_Random();
    if (random.Int(1, 10) != 1) return;
    const int column = Player->X - 6 + random.Int(1, 12);
    const int row = Player->Y - 14 + random.Int(1, 28);
    const int tile = column + row * Map_Columns;
    if (tile <= 0 || tile >= Map_Size - 1) return;
    const TTile* cell = Get_Tile(tile);
    if (cell && Firefly_Ground(cell->Base)) Spawn_Effect("FireFly", tile, 0);
}

// A shaken object rests once more than two ticks have passed since the blow.
void End_Shake() {
    if (Shake_Tile[0] > 0 && Sys->TGTicks - Shake_Tile[1] > 2) Shake_Tile[0] = 0;
}

}  // namespace

TTimeline_Ticks Start_Timeline(const TEntity& actor) {
    TTimeline_Ticks ticks;
    ticks.e = Sys->TGTicks - actor.Event_Point;
    const TEntity::TTimeline_Mark& mark = actor.Timeline;
    if (mark.Action == actor.Action && mark.Event_Point == actor.Event_Point)
        ticks.before = std::min(mark.Tick - actor.Event_Point, ticks.e);
    return ticks;
}

void Finish_Timeline(TEntity& actor) { actor.Timeline = {actor.Action, actor.Event_Point, Sys->TGTicks}; }

bool Left_Button_Down() { return Pointer && Pointer->M1 != 0; }

int Update_Actors() {
    if (!Sys || !Player) return 0;
    const TEntityPtr player = Player;  // a map change inside keeps him whole

    Spawn_Fireflies();

    const TTimeline_Ticks ticks = Start_Timeline(*player);
    Update_Player_Actions(ticks);
    Scroll_Player_Step();
    Finish_Timeline(*player);

    // A death script or a trap that takes the player to another map ends
    // the walk: the old map's creatures must not act on the new map's cells.
    int stagger = 0;
    const int map_before = Maps_Entered;
    For_Each_Entity([&stagger, map_before](const TEntityPtr& who) {
        if (Maps_Entered == map_before) Update_Creature(who, stagger);
    });

    End_Shake();
    return 0;
}
