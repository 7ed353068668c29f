// Explosions, fire and acid over the tiles around a tile.
#include "rules/hazards.h"

#include <string>
#include <vector>

#include "core/fire_tile.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/gear_overlays.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

// These are bit numbers in a tile's Flag and Light words, read and written with Bit_Test and
// Bit_Set.
constexpr int FLAG_BURNING = 3;
constexpr int FLAG_CREATURE = 4;
constexpr int LIGHT_FIRE = 0;
constexpr int DECAL_SCORCH = 23;
constexpr int TRAUMA_PHYSICAL = 0;
// A fire reached again while still burning has its Duration reset to this value rather than
// extended; a new fire starts at Rand(1, 3) + 18.
constexpr int Fire_Refresh_Turns = 20;

// The places around a tile as column and row steps, by the row's parity:
// the four diagonal neighbours, the four straight ones, the outer ring.
constexpr TGrid_Step Ring_Even[12] = {{-1, -1}, {0, -1}, {0, 1},  {-1, 1}, {-1, 0}, {0, -2},
                                      {1, 0},   {0, 2},  {-1, 2}, {-1, -2}, {1, -2}, {1, 2}};
// Only the four diagonal steps differ from Ring_Even: on odd rows they lean one column to the
// right. The order gives Blast_Places its bands: 1 to 4 diagonal, 5 to 8 straight, 9 to 12 the
// outer ring.
constexpr TGrid_Step Ring_Odd[12] = {{0, -1}, {1, -1}, {1, 1},   {0, 1},  {-1, 0}, {0, -2},
                                     {1, 0},  {0, 2},  {-1, 2}, {-1, -2}, {1, -2}, {1, 2}};

// Ground frames that never burn: none, 55 to 60 and 85 to 102.
bool Burns(const TTile& cell) {
    // A base of 0 means no ground; a base of 57, for example, falls in the first excluded band.
    const int base = cell.Base;
    return base != 0 && !(base >= 55 && base <= 60) && !(base >= 85 && base <= 102);
}

// The map objects on a tile, as they stand now (the list may change while
// they are hurt).
std::vector<std::shared_ptr<TTInfo>> Objects_On(int tile) {
    // The references are copied first because damaging an object may change TInfo_List during the
    // caller's loop.
    std::vector<std::shared_ptr<TTInfo>> found;
    for (const auto& o : TInfo_List)
        if (o->Tile == tile) found.push_back(o);
    return found;
}

// A tile not yet burning is lit, flagged and given a Fire_List entry, smoke and flame. It is
// scorched only if it has no decal, and object frames 91 to 96 on it are cleared.
void Set_On_Fire(int tile, TTile& cell) {
    if (Bit_Test(cell.Flag, FLAG_BURNING) == 0) {
        Bit_Set(cell.Light, LIGHT_FIRE);
        Bit_Set(cell.Flag, FLAG_BURNING);
        auto fire = std::make_shared<TFire_Tile>();
        fire->Tile = tile;
        fire->Duration = Rand(1, 3) + 18;
        Fire_List.push_back(std::move(fire));
        Spawn_Effect("Colored Smoke", tile, 5);
        Spawn_Effect("Fireball", tile, 0);
        if (cell.Base_Decal == 0) cell.Base_Decal = DECAL_SCORCH;
        if (cell.Obj >= 91 && cell.Obj <= 96) cell.Obj = 0;
    } else {
        for (const auto& fire : Fire_List)
            if (fire->Tile == tile) fire->Duration = Fire_Refresh_Turns;
    }
}

// Acid eats the worn item of a slot: its line, a blank item, the player's
// stats and look.
void Destroy_Worn(TEntity& player, int slot, const std::string& line) {
    Play_Sound("sfx_negative");
    Add_Message(line, LOG_RED);
    Empty_Slot(slot);
    // Stats are recomputed after the slot is emptied, so the lost item's bonuses leave the derived
    // values before the overlays redraw.
    player.Update_Stats();
    Update_Gear_Overlays();
}

void Acid_On_Player(TEntity& player) {
    // The chance to evade grows with armour: with NET_AR 20, a roll of 60 or less avoids the
    // splash entirely.
    if (Rand(1, 100) <= player.NET_AR + 40) {
        Add_Message("Oh! tu as réussi à éviter les jets acides!", LOG_WHITE);
        return;
    }
    const int slot = Rand(SLOT_HEAD, SLOT_FEET);
    const bool worn = !Slot_Is_Empty(slot);
    // The name is copied now, before Destroy_Worn empties the slot it came from.
    const std::string name = Slot_Item(slot).Description;
    const auto hurt = [&player](int d) { player.Trauma(d, TRAUMA_PHYSICAL, 0); };
    switch (slot) {
        case SLOT_HEAD:
            Add_Message("Il y a une projection d'acide et vous essayez de vous écarter. Vous êtes touché au visage.", LOG_YELLOW);
            // Head, torso and legs hurt the wearer only when bare; worn armour there is destroyed
            // instead and no damage is taken.
            if (!worn) hurt(Rand(1, 10) + 10);
            else Destroy_Worn(player, slot, "Votre casque est détruit");
            break;
        case SLOT_CLOAK:
            if (worn) Destroy_Worn(player, slot, "La cape est détruite par l'acide.");
            break;
        case SLOT_TORSO:
            Add_Message("Vous essayez d'éviter une projection d'acide, mais vous êtes touché à la poitrine !        ", LOG_YELLOW);
            if (!worn) hurt(Rand(1, 15) + 10);
            else Destroy_Worn(player, slot, "L'armure du torse est détruite.");
            break;
        case SLOT_WEAPON:
            if (worn) Destroy_Worn(player, slot, "L'arme est détruite par l'acide ! ");
            break;
        case SLOT_BELT:
            if (worn) Destroy_Worn(player, slot, "Votre ceinture est détruite !   ");
            break;
        case SLOT_HANDS:
        case SLOT_FEET:
            if (worn) Destroy_Worn(player, slot, "Ton " + name + " sont rongés par l'acide");
            break;
        case SLOT_LEGS:
            Add_Message("Il y a une projection d'acide et vous essayez de l'éviter. Vous êtes touché aux jambes !  ", LOG_YELLOW);
            if (!worn) hurt(Rand(1, 10) + 10);
            else Destroy_Worn(player, slot, "Armure de jambe détruite !   ");
            break;
        case SLOT_OFF_HAND:
            if (worn) Destroy_Worn(player, slot, "Ton " + name + " détruit par l'acide ! ");
            break;
        default: break;  // the neck and the rings
    }
}

}  // namespace

TBlast_Places Blast_Places(int tile) {
    // Tile[0] is the centre and Tile[1..12] the ring in Ring_Even or Ring_Odd order; a centre off
    // the map turns all thirteen places into Off_Map.
    TBlast_Places places{};
    const int column = Tile_Column(tile), row = Tile_Row(tile);
    places.Tile[0] = Tile_On_Map(tile) ? tile : Off_Map;
    const TGrid_Step* ring = (row & 1) != 0 ? Ring_Odd : Ring_Even;
    for (int i = 0; i < 12; ++i) places.Tile[i + 1] = Tile_At(column + ring[i].Column, row + ring[i].Row);
    if (!Tile_On_Map(tile))
        for (int& t : places.Tile) t = Off_Map;
    return places;
}

int Explosion(int tile, int strength) {
    Spawn_Effect("Colored Smoke", tile, 5);
    Spawn_Effect("Sparks", tile, 0);
    Spawn_Effect("BOOM!", tile, 0);
    Spawn_Effect("Fireball", tile, 0);
    Play_Sound_At("Fire_Burst", tile);
    // The map name is copied so the loop can tell when a damaged object's script has loaded
    // another map, after which the remaining places no longer apply.
    const std::string map = Map_File;
    const TBlast_Places places = Blast_Places(tile);
    for (int i = 0; i < 13; ++i) {
        // The blow weakens to 75% at the start of each band: strength 40 gives 40 at the centre,
        // 30 on the diagonals, 22 on the straight neighbours and 16 on the outer ring.
        if (i == 1 || i == 5 || i == 9) strength = static_cast<int>(static_cast<float>(strength) * 0.75f);
        const int t = places.Tile[i];
        const TTile* cell = Get_Tile(t);
        if (cell) {
            // The player is not in Entity_List, so he is hit separately; other actors are looked
            // for only where the tile's creature flag is set.
            if (Player && Player->Tile == t) Player->Trauma(strength, TRAUMA_PHYSICAL, 0);
            if (Bit_Test(cell->Flag, FLAG_CREATURE) != 0)
                For_Each_Entity([t, strength](const TEntityPtr& e) {
                    if (e->Tile == t) e->Trauma(strength, TRAUMA_PHYSICAL, 1);
                });
            for (const auto& object : Objects_On(t)) {
                Damage_Object(object, static_cast<float>(strength), OBJECT_DAMAGE_BLAST);
                if (Map_File != map) return 0;  // a keg's script moved the player on
            }
        }
        // A frame is shown after each place, so the blast spreads visibly on screen.
        Present_Game_Frame();
    }
    return 0;
}

int Fire_Burst(int tile, int radius) {
    const TBlast_Places places = Blast_Places(tile);
    // Radius 0 or less burns only the centre, 1 adds the diagonals (5 places), 2 adds the straight
    // ones (9), and 3 or more adds the outer ring (13).
    const int count = radius <= 0 ? 1 : radius == 1 ? 5 : radius == 2 ? 9 : 13;
    Play_Sound_At("fire_burst", tile);
    for (int i = 0; i < count; ++i) {
        const int t = places.Tile[i];
        TTile* cell = Get_Tile(t);
        if (t > 0 && cell && Burns(*cell)) Set_On_Fire(t, *cell);
    }
    return 0;
}

int Acid_Splash(int tile) {
    Play_Sound_At("SFX_Poison", tile);
    Spawn_Effect("Colored Smoke", tile, 2);
    for (int direction = 0; direction <= 8; ++direction) {
        const int t = Neighbor_Tile(tile, direction);
        if (t == Off_Map) continue;
        // Actors on the place are hurt with no evasion roll; the player instead goes through
        // Acid_On_Player, which may spare him or destroy his gear.
        For_Each_Entity([t](const TEntityPtr& e) {
            if (e->Tile == t) e->Trauma(Rand(1, 10) + 10, TRAUMA_PHYSICAL, 1);
        });
        if (Player && Player->Tile == t) Acid_On_Player(*Player);
    }
    return 0;
}
