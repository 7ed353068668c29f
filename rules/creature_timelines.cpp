// The creatures' action timelines: idle, the stagger of attacks begun in
// the same world phase, dying, casting, shooting and throwing, melee, the
// step's frames, slide and arrival, hurt, held and stunned (see
// rules/timelines.h).
#include <cstddef>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "platform/random.h"
#include "rules/combat.h"
#include "rules/projectiles.h"
#include "rules/globals.h"
#include "rules/map_objects.h"
#include "rules/timeline_parts.h"
#include "rules/world_pending.h"

namespace {

// Sheet frames of a creature that moves (15 frames a facing).
constexpr int Full_Sheet = 15;
constexpr int Stagger_Ticks = 10;  // between two attacks begun together
constexpr int Kamikaze_ID = 19;    // hurts itself with every frame of its melee
// Flag bits of a cell (core/tile.h).
constexpr int Flag_Creature = 4;
constexpr int Flag_Reserved = 7;
constexpr int Trap_Tile = 14;

bool Is_Attack(int action) {
    return action == ACTION_MELEE || action == ACTION_THROW || action == ACTION_BOW || action == ACTION_CAST;
}

// One chance in two of the creature's yelp (a sound only: the screen's
// generator draws it).
void Maybe_Yelp(const TEntity& c) {
    if (plat::Visual_Random().Int(1, 2) == 1) Play_Sound_At(c.SND_ATTACK, c.Tile);
}

void Idle(TEntity& c) {
    if (Sys->TGTicks % 30 == 15) c.Frame = c.Frame == 0 ? 1 : 0;
}

// Attacks begun one tick ago strike one after another: each further one 10
// ticks after the one before. Its e = 1 events come round again with it.
void Stagger(TEntity& c, int& stagger) {
    if (!Is_Attack(c.Action) || Sys->TGTicks != c.Event_Point + 1) return;
    c.Event_Point += stagger * Stagger_Ticks;
    ++stagger;
}

void Dying(const TEntityPtr& who, const TTimeline_Ticks& t) {
    TEntity& c = *who;
    if (c.FrameCount == Full_Sheet) {
        if (t.Reached(1)) c.Frame = 12;
        if (t.Reached(8)) c.Frame = 13;
        if (t.Reached(16)) c.Frame = 14;
    }
    if (t.e > 23) who->Death();
}

// A missile of the creature's own (its look comes from its ID): the cast
// and the shot differ in their sounds, what lands, and how they end.
struct TRanged_Kind {
    bool Always_Yelp;                                      // else one chance in two
    int (*Lands)(const TEntityPtr&, const TEntityPtr&);  // on the arrival
    int Rest_After;                                        // frame 1 from this e on (0: never)
    int Ends_After;                                        // idle past this e, no missile pending
};
constexpr TRanged_Kind Casting_Kind{true, Monster_Special_Attack, 55, 80};
constexpr TRanged_Kind Shooting_Kind{false, Resolve_Attack, 0, 50};

void Ranged(const TEntityPtr& who, const TTimeline_Ticks& t, const TRanged_Kind& kind) {
    TEntity& c = *who;
    if (t.Reached(1)) {
        c.Frame = 9;
        if (kind.Always_Yelp)
            Play_Sound_At(c.SND_ATTACK, c.Tile);
        else
            Maybe_Yelp(c);
        if (!c.SND_WEAPON.empty()) Play_Sound_At(c.SND_WEAPON, c.Tile);
    }
    if (t.Reached(30)) {
        c.Frame = 10;
        TLinePlot::Create(who, c.Attk_Tile, "");
    }
    if (t.Reached(40)) c.Frame = 11;
    if (c.Proj_Impact == 1) {
        kind.Lands(who, c.Attk_Entity);
        c.Proj_Impact = 0;
    }
    if (kind.Rest_After > 0 && t.e > kind.Rest_After) c.Frame = 1;
    if (t.e > kind.Ends_After && c.Proj_Impact == 0) {
        c.Action = ACTION_IDLE;
        c.Frame = 1;
    }
}

void Melee(const TEntityPtr& who, const TTimeline_Ticks& t) {
    TEntity& c = *who;
    if (c.ID == Kamikaze_ID) {
        who->Trauma(20, 0, 0);
        if (c.Action != ACTION_MELEE) return;
    }
    if (t.Reached(1)) {
        c.Frame = 9;
        Maybe_Yelp(c);
    }
    if (t.Reached(12)) {
        c.Frame = 10;
        Resolve_Attack(who, c.Attk_Entity);
    }
    if (t.Reached(18)) c.Frame = 11;
    if (t.e > 21) {
        c.Action = ACTION_IDLE;
        c.Frame = 1;
    }
}

// The walking frames: 2 to 5 every fourth tick for a walker of speed 1 or
// more; 2 to 8 every AnimRate ticks for a slower one (every tick when its
// rate is 1 or less).
void Walking_Frames(TEntity& c) {
    if (c.MoveSpeed >= 1.0f) {
        if (Sys->TGTicks % 4 != 1) return;
        if (++c.Frame >= 6) c.Frame = 2;
        return;
    }
    if (c.AnimRate > 1 && Sys->TGTicks % c.AnimRate != 1) return;
    if (++c.Frame >= 9) c.Frame = 2;
}

// The slide toward the next tile, MoveSpeed pixels a frame (twice that
// across). True on the frame it completes.
bool Slide(TEntity& c) {
    const float m = c.MoveSpeed;
    float& x = c.Ent_Slide_X;
    float& y = c.Ent_Slide_Y;
    bool done = false;
    switch (c.Travel_Dir) {
        case 1: y -= m; done = y <= -26; break;
        case 2: x += 2 * m; y -= m; done = y < -13; break;
        case 3: x += 2 * m; done = x >= 52; break;
        case 4: x += 2 * m; y += m; done = y > 13; break;
        case 5: y += m; done = y >= 26; break;
        case 6: x -= 2 * m; y += m; done = y > 13; break;
        case 7: x -= 2 * m; done = x <= -52; break;
        case 8: x -= 2 * m; y -= m; done = y < -13; break;
        default: return false;
    }
    if (!done) return false;
    x = 0;
    y = 0;
    c.Travel_Dir = 0;
    return true;
}

// The creature stands on its new tile and takes in the ground underfoot.
void Arrive(const TEntityPtr& who) {
    TEntity& c = *who;
    if (TTile* old = Get_Tile(c.Tile)) Bit_Clear(old->Flag, Flag_Creature);
    c.X = c.ToX;
    c.Y = c.ToY;
    c.ToX = 0;
    c.ToY = 0;
    c.Tile = c.X + c.Y * Map_Columns;
    TTile* cell = Get_Tile(c.Tile);
    if (cell) {
        Bit_Set(cell->Flag, Flag_Creature);
        Bit_Clear(cell->Flag, Flag_Reserved);
    }
    c.Action = ACTION_IDLE;
    who->UpdateZones();
    if (!cell || c.IsFlying != 0) return;
    if (cell->Base > 124) Spawn_Effect("Footsplash", c.Tile, -1);
    if (cell->Base_Decal == 53) Play_Sound_At("SFX_Disarm_Fail", c.Tile);
    if (cell->Tile_Code == Trap_Tile) {
        const std::shared_ptr<TTInfo> trap = TTInfo::Get(c.Tile);
        if (trap && trap->Trap != 0) Trigger_Trap(trap, who);
    }
}

void Walking(const TEntityPtr& who) {
    Walking_Frames(*who);
    if (Slide(*who)) Arrive(who);
}

void Hurt(TEntity& c, const TTimeline_Ticks& t) {
    if (t.Reached(1) && c.FrameCount == Full_Sheet) c.Frame = 12;
    if (t.e > c.Hit_RecoveryTime) {
        if (c.FrameCount == Full_Sheet) c.Frame = 0;
        c.Action = ACTION_IDLE;
        c.Event_Point = Sys->TGTicks;
    }
}

// Held in place: it walks where it stands.
void Held(TEntity& c) {
    if (Sys->TGTicks % 4 != 3) return;
    if (++c.Frame >= 9) c.Frame = 2;
}

// Stunned: it falls and lies down.
void Stunned(TEntity& c, const TTimeline_Ticks& t) {
    if (c.FrameCount != Full_Sheet) return;
    if (t.Reached(1)) c.Frame = 12;
    if (t.Reached(6)) c.Frame = 13;
    if (t.e > 12) c.Frame = 14;
}

}  // namespace

void Update_Creature(const TEntityPtr& who, int& stagger) {
    TEntity& c = *who;
    const TTimeline_Ticks t = Start_Timeline(c);
    if (c.Action == ACTION_IDLE) Idle(c);
    Stagger(c, stagger);
    if (c.Action == ACTION_DYING) Dying(who, t);
    if (c.Action == ACTION_CAST) Ranged(who, t, Casting_Kind);
    if (c.Action == ACTION_THROW || c.Action == ACTION_BOW) Ranged(who, t, Shooting_Kind);
    if (c.Action == ACTION_MELEE) Melee(who, t);
    if (c.Action == ACTION_WALK) Walking(who);
    if (c.Action == ACTION_HURT) Hurt(c, t);
    if (c.Action == ACTION_HELD) Held(c);
    if (c.Action == ACTION_STUNNED) Stunned(c, t);
    Finish_Timeline(c);
}
