// Spells on everything around the caster or a target tile. The blows may
// kill creatures, break objects, set off kegs and run scripts (a map may
// load): every walk goes over a snapshot, skips what is gone and stops when
// the map changed.
#include <algorithm>
#include <array>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "platform/clock.h"
#include "rules/globals.h"
#include "rules/hazards.h"
#include "rules/spell_effects.h"

namespace {

constexpr int Reach = 600;  // "Chaleur" and "Supernova": below this distance
// Bit of a cell's Flag marking a creature on it; Compressed_Air skips the creature scan of a cell
// without it.
constexpr int Flag_Creature = 4;
// Bit of a cell's Flag reserving it for a walker stepping in; Drop_Step clears it.
constexpr int Flag_Reserved = 7;
// Index into a creature's Effect array holding the stun counter.
constexpr int Effect_Stunned = 1;
// Damage types passed to Trauma through Hurt_By_Player.
constexpr int Damage_Physical = 0;
constexpr int Damage_Fire = 1;
constexpr int Damage_Magic = 4;
// Kinds passed to Damage_Object: fire from Compressed_Air, explosion from Supernova.
constexpr int Object_Fire = 3;
constexpr int Object_Explosion = 4;
// Pause after each creature or object that Supernova hits; ten hits add 200 ms.
constexpr int Supernova_Pause_Ms = 20;

// A creature a blow can still reach: not dying, not dead.
bool Standing(const TEntity& c) { return c.Action != ACTION_DYING && c.Action != ACTION_NONE; }

// Each snapshot entry is checked against the live list, so one removed since the snapshot is
// passed over.
bool On_List(const TEntityPtr& c) { return std::find(Entity_List.begin(), Entity_List.end(), c) != Entity_List.end(); }
bool On_List(const std::shared_ptr<TTInfo>& o) {
    return std::find(TInfo_List.begin(), TInfo_List.end(), o) != TInfo_List.end();
}

// The creatures (or objects) of the map within the distance test, as the
// list stands now.
template <class List, class Test>
auto Snapshot(const List& list, Test near) {
    // Matching entries are copied into a fresh vector, so removals from the live list during the
    // walk leave this iteration intact.
    std::vector<typename List::value_type> found;
    for (const auto& e : list)
        if (near(e->Tile)) found.push_back(e);
    return found;
}

void Compressed_Air(TSpell& spell) {
    Spawn_Effect("Compress", spell.XTile, 0);
    Play_Sound("SFX_Compress");
    if (spell.XTile == 0) return;  // a script's cast has no tile to strike
    const TMap_Watch watch;
    // d 0 is the target tile itself and 1 to 8 are its neighbors: nine tiles in all.
    for (int d = 0; d <= 8; ++d) {
        const int tile = d == 0 ? spell.XTile : Neighbor_Tile(spell.XTile, d);
        const TTile* cell = Get_Tile(tile);
        if (!cell) continue;
        if (Bit_Test(cell->Flag, Flag_Creature))
            for (const TEntityPtr& c : Snapshot(Entity_List, [tile](int t) { return t == tile; })) {
                if (!watch.Same_Map()) return;
                if (!Standing(*c) || !On_List(c)) continue;
                // Each creature rolls its own damage, and it turns hostile only after the blow; no
                // crime is marked here.
                Hurt_By_Player(c, Level_Roll(spell, 4, 6), Damage_Physical);
                Turn_Hostile(*c);
            }
        // Objects on the tile are checked whether or not the creature flag is set, each with its
        // own roll.
        for (const auto& o : Snapshot(TInfo_List, [tile](int t) { return t == tile; })) {
            if (!watch.Same_Map()) return;
            if (On_List(o)) Damage_Object(o, static_cast<float>(Level_Roll(spell, 4, 6)), Object_Fire);
        }
    }
}

void Heat(TSpell& spell) {
    const int from = Player->Tile;
    const TMap_Watch watch;
    // Heat centres on the player, not the target tile: every standing creature nearer than Reach
    // is hit.
    for (const TEntityPtr& c : Snapshot(Entity_List, [from](int t) { return Tile_Distance(from, t) < Reach; })) {
        if (!watch.Same_Map()) return;
        if (!Standing(*c) || !On_List(c)) continue;
        const int d = Level_Roll(spell, 3, 5);
        Spawn_Effect("Colored Smoke", c->Tile, 4);
        Spawn_Effect("Lumière !   ", c->Tile, 0);
        Turn_Hostile_With_Crime(*c);
        Hurt_By_Player(c, d, Damage_Magic);
        Play_Sound("SFX_Fleshboil");
    }
}

void Frame_And_Pause() {
    Present_Game_Frame();
    plat::Delay(Supernova_Pause_Ms);
}

void Supernova(TSpell& spell) {
    const int from = Player->Tile;
    const auto near = [from](int t) { return Tile_Distance(from, t) < Reach; };
    Play_Sound("SFX_Compress");
    Spawn_Effect("Lumière !  ", from, 1);
    Present_Game_Frame();
    const TMap_Watch watch;
    // Every creature is hit before any object, each with its own frame and pause, so the blasts
    // show one by one.
    for (const TEntityPtr& c : Snapshot(Entity_List, near)) {
        if (!watch.Same_Map()) return;
        if (!Standing(*c) || !On_List(c)) continue;
        const int d = Level_Roll(spell, 3, 4);
        Turn_Hostile_With_Crime(*c);
        Spawn_Effect("Colored Smoke", c->Tile, 5);
        Spawn_Effect("BOOM!", c->Tile, 0);
        Hurt_By_Player(c, d, Damage_Fire);
        Play_Sound_At("SFX_Fire_Rush", c->Tile);
        Frame_And_Pause();
    }
    for (const auto& o : Snapshot(TInfo_List, near)) {
        if (!watch.Same_Map()) return;
        if (!On_List(o)) continue;
        const int d = Level_Roll(spell, 3, 4);
        Spawn_Effect("Colored Smoke", o->Tile, 5);
        Spawn_Effect("BOOM!", o->Tile, 0);
        Damage_Object(o, static_cast<float>(d), Object_Explosion);
        Play_Sound_At("SFX_Fire_Rush", o->Tile);
        Frame_And_Pause();
    }
}

// A stunned walker stops where it stands and frees the tile it was
// stepping into.
void Drop_Step(TEntity& c) {
    // Travel_Dir 0 means the creature is not mid-step and has nothing to drop.
    if (c.Travel_Dir == 0) return;
    // The reserved tile index is ToX + ToY × Map_Columns; clearing the bit lets another walker
    // take it.
    if (TTile* to = Get_Tile(c.ToX + c.ToY * Map_Columns)) Bit_Clear(to->Flag, Flag_Reserved);
    c.Travel_Dir = 0;
    c.Ent_Slide_X = 0;
    c.Ent_Slide_Y = 0;
    c.ToX = 0;
    c.ToY = 0;
}

void Sonic_Wave(TSpell& spell) {
    // Indexed by the clamped level, so entry 0 is never read: level 3 reaches a distance of 150,
    // level 6 a distance of 250.
    constexpr std::array<int, 7> Radius{0, 100, 125, 150, 175, 200, 250};
    const int level = std::clamp(spell.Level, 1, 6);
    const int from = Player->Tile;
    Play_Sound("SonicBlast");
    Spawn_Effect("Sonic", from, spell.Level);
    const auto near = [&](int t) { return Tile_Distance(from, t) <= Radius[static_cast<std::size_t>(level)]; };
    const TMap_Watch watch;
    for (const TEntityPtr& c : Snapshot(Entity_List, near)) {
        if (!watch.Same_Map()) return;
        // A creature that is already stunned is neither stunned again nor told that it resisted.
        if (c->Action == ACTION_STUNNED || !Standing(*c) || !On_List(c)) continue;
        // Resists when its maximum HP beats twelve per level less 1 to 5, or on the magic
        // resistance roll: at level 3 the bar is 31 to 35, so a 40 HP creature always resists.
        if (c->MAX_HP > spell.Level * 12 - Rand(1, 5) || Rand(1, 100) <= c->NET_MAG_RESIST) {
            Add_Message("[Anti-Magie RÉUSSITE !]   " + c->Name + " résiste à l'étourdissement.", LOG_YELLOW);
            continue;
        }
        const int n = Rand(1, 3);
        // The counter is set one above the turns shown in the message: n = 2 stores 3.
        c->Effect[Effect_Stunned] = n + 1;
        Drop_Step(*c);
        c->Action = ACTION_STUNNED;
        // Levels 5 and 6 also deal 1 to 3 physical damage.
        if (spell.Level >= 5) Hurt_By_Player(c, Rand(1, 3), Damage_Physical);
        Add_Message("[Anti-magie ÉCHEC !]     " + c->Name + " est étourdi pendant " + std::to_string(n) +
                        (n == 1 ? " tour !" : " tours !"),
                    LOG_WHITE);
        Spawn_Effect("Ébété  ", c->Tile, 0);
        // Event_Point records the tick at which the stun began.
        c->Event_Point = Sys->TGTicks;
    }
}

}  // namespace

// Built once on first call; Find_Effect matches a cast's name against these names.
const std::vector<TSpell_Effect>& Area_Spell_Effects() {
    static const std::vector<TSpell_Effect> table = {
        {"Air Comprimé", Compressed_Air},
        {"Chaleur", Heat},
        {"Supernova", Supernova},
        {"Onde Sonore", Sonic_Wave},
    };
    return table;
}
