// The world phase: each creature's turn (see rules/creature_turn.h).
#include "rules/creature_turn.h"

#include <cstdlib>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/line_of_sight.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "platform/random.h"
#include "rules/effects.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

constexpr int Gate_Columns = 10;  // nearer than this many columns...
constexpr int Gate_Rows = 27;     // ...and rows to the player
constexpr int Keen_Ears = 15;     // the kind that always hears and sees
constexpr int Sees_Unseen = 20;   // the other kind that keeps hidden targets
constexpr int Flag_Burning = 3;
constexpr int Home_Leash = 500;   // pixels from home before it heads back
constexpr int Give_Up = 7;        // unseen and unheard phases before a chase ends
constexpr int First_Person = 50;
constexpr float Behind_Wall = 0.75f;

bool Gone(const TEntity& who) { return who.Action == ACTION_DYING || who.Mobility == 0; }

// Effect n counts down by one while above 0; true on the phase it ends.
bool Count_Down(TEntity& c, int n) {
    int& left = c.Effect[static_cast<std::size_t>(n)];
    if (left <= 0) return false;
    return --left == 0;
}

void Count_Effects(const TEntityPtr& who) {
    TEntity& c = *who;
    if (Count_Down(c, EFFECT_CHARMED)) {
        c.Alignment = c.ID < First_Person ? 0 : 1;
        if (c.Attk_Entity) {
            c.Attk_Entity->Attk_Entity.reset();
            c.Attk_Entity.reset();
        }
        Add_Message(c.Name + " n'est plus charmé.   ", LOG_YELLOW);
    }
    if (Count_Down(c, EFFECT_HELD)) c.Action = ACTION_IDLE;
    if (c.Effect[EFFECT_POISON] > 0 && Sys->TGTurns % 3 == 0) {
        who->Trauma(1, 5, 0);
        --c.Effect[EFFECT_POISON];
    }
    if (Count_Down(c, EFFECT_STUNNED)) {
        c.Action = ACTION_IDLE;
        c.Frame = 0;
    }
    if (c.Effect[EFFECT_OFF_BALANCE] > 0) --c.Effect[EFFECT_OFF_BALANCE];
}

// Whether the player's noise reaches the creature: within his noise radius,
// three quarters of it through a wall. The wall is looked for only when the
// distance falls between the two.
bool Hears_Player(const TEntity& c, const TEntity& player) {
    if (c.ID == Keen_Ears) return true;
    const int d = Tile_Distance(c.Tile, player.Tile);
    const int radius = player.NoiseRange;
    if (d >= radius) return false;
    if (d < static_cast<int>(static_cast<float>(radius) * Behind_Wall)) return true;
    return Line_Blocked(c.Tile, player.Tile, 0) == 0;
}

// A friendly creature and the player's crime of this turn: seen, it turns
// on him; only heard, it says so.
void Witness_Crime(TEntity& c, const TEntity& player) {
    if (c.Alignment != 1 || player.CommitedCrime != 1) return;
    const bool seen = player.Effect[EFFECT_INVISIBLE] == 0 && player.FLAG_HIDDEN == 0 &&
                      Line_Blocked(c.Tile, player.Tile, 0) == 0;
    if (seen) {
        Add_Message(c.Name + " a été vu commettre un crime !    ", LOG_RED);
        c.Alignment = 2;
        if (c.Mobility == 2) c.Mobility = 1;
    } else if (c.CanHearPlayer != 0) {
        Add_Message(c.Name + " a reconnu votre mauvaise action !", LOG_RED);
    }
}

// Keeps the target in sight or loses it. True when it is lost.
bool Target_Lost(TEntity& c) {
    const TEntity& target = *c.Attk_Entity;
    c.Attk_Range = Tile_Distance(c.Tile, target.Tile);
    bool lost = Line_Blocked(c.Tile, target.Tile, 0) != 0;
    if (!lost && c.ID != Keen_Ears && c.ID != Sees_Unseen)
        lost = target.FLAG_HIDDEN == 1 || target.Effect[EFFECT_INVISIBLE] != 0;
    if (!lost) c.LoseInterest = 0;
    return lost;
}

// No target: home when it strayed, else wander or follow the noise.
void Without_Target(TEntity& c, const TEntity& player) {
    if (Tile_Distance(c.Tile, c.HomeTile) > Home_Leash) c.IsTrackingHome = 1;
    if (c.IsTrackingHome != 0) {
        // The path home is taken in every phase of the tracking, the one in
        // which it stands at home too; only then does the tracking end.
        c.FindPath(c.HomeTile);
        if (c.Tile == c.HomeTile) c.IsTrackingHome = 0;
        return;
    }
    const bool hostile = c.Alignment != 1;
    if (hostile && c.CanHearPlayer != 0) {
        c.FindPath(player.Tile);
    } else if (c.Mobility == 1 && Rand(1, 3) == 1) {
        c.MoveRandom();
    }
}

void With_Target(TEntity& c, bool lost) {
    c.IsTrackingHome = 0;
    const int target_tile = c.Attk_Entity->Tile;
    if (lost) {
        if (c.Attk_Entity->FLAG_SILENT == 0) {
            c.FindPath(target_tile);
        } else if (++c.LoseInterest < Give_Up) {
            c.FindPath(target_tile);
        } else {
            c.Attk_Entity.reset();
            c.MoveRandom();
        }
        return;
    }
    if (c.Attk_Range < c.Range) {
        Sys->LastEntTick = Sys->TGTicks;
        c.Face(target_tile);
        c.Action = c.AttackMethod;
        c.Attk_Tile = target_tile;
        c.Event_Point = Sys->TGTicks;
    } else if (Line_Blocked(c.Tile, target_tile, 1) == 0) {
        c.MoveTowards(target_tile);
    } else {
        c.FindPath(target_tile);
    }
}

void Creature_Turn(const TEntityPtr& who) {
    TEntity& c = *who;
    TEntity& player = *Player;
    if (c.Attk_Entity && Gone(*c.Attk_Entity)) c.Attk_Entity.reset();
    if (c.Action == ACTION_NONE || c.Action == ACTION_DYING) return;
    Count_Effects(who);
    if (std::abs(c.X - player.X) >= Gate_Columns || std::abs(c.Y - player.Y) >= Gate_Rows) return;
    Sys->NearbyEnt = 1;

    c.CanHearPlayer = Hears_Player(c, player) ? 1 : 0;
    if (c.CanHearPlayer != 0) player.FLAG_SILENT = 0;
    if (c.Action != ACTION_IDLE) return;

    if (const TTile* own = Get_Tile(c.Tile); own && Bit_Test(own->Flag, Flag_Burning) != 0) {
        who->Trauma(5 + Rand(1, 5), 1, 1);
        c.Move_From_Fire();
    }
    // Fear: a creature that already stepped out of the fire keeps that step.
    if (c.Effect[EFFECT_FEAR] > 0) {
        --c.Effect[EFFECT_FEAR];
        if (c.Action == ACTION_IDLE) c.MoveAway(player.Tile);
    }
    Witness_Crime(c, player);
    if (c.Action != ACTION_IDLE) return;

    bool lost = false;
    if (!c.Attk_Entity)
        c.Find_Target();
    else
        lost = Target_Lost(c);
    // Drawn from the display's generator: a sound only, it must not shift the rules' draws.
    if (c.Mobility != 0 && !c.SND_IDLE.empty() && plat::Visual_Random().Int(1, 8) == 1)
        Play_Sound_At(c.SND_IDLE, c.Tile);
    if (!c.Attk_Entity)
        Without_Target(c, player);
    else
        With_Target(c, lost);
}

}  // namespace

int Update_NPCs_Turn() {
    if (!Sys || !Player) return 0;
    Player->FLAG_SILENT = 1;
    Player->IsTargeted = 0;
    Sys->NearbyEnt = 0;
    // A turn that took the player to another map ends the walk: the old
    // map's creatures are gone, and their turns would mark the new map's cells.
    const int map_before = Maps_Entered;
    For_Each_Entity([map_before](const TEntityPtr& who) {
        if (Maps_Entered == map_before) Creature_Turn(who);
    });
    End_Round();
    return 0;
}
