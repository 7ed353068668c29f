// Damage, death and drops: Trauma, the one door through which damage
// reaches an actor; Death, which finishes a creature once its dying
// animation has run; Crushed, a creature killed outright under a
// portcullis.
#include <string>

#include "rules/hazards.h"
#include "rules/map_objects.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/game_state_access.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/creature_sheet.h"
#include "core/tile.h"
#include "core/grid.h"
#include "interface/globals.h"  // Spawn_Effect, with the tile effects
#include "interface/open_windows.h"
#include "rules/globals.h"
#include "rules/script.h"
#include "rules/special_events.h"

namespace {

// Damage types of Trauma.
constexpr int DAMAGE_FIRE = 1;
constexpr int DAMAGE_COLD = 2;
constexpr int DAMAGE_ENERGY = 3;
constexpr int DAMAGE_MAGIC = 4;
constexpr int DAMAGE_POISON = 5;

constexpr int EFFECT_FEAR = 19;
constexpr int FLAG_CREATURE = 4;
constexpr int FLAG_RESERVED = 7;

// The word of a damage type in the log line (none for physical damage).
std::string Damage_Word(int type) {
    switch (type) {
        case DAMAGE_FIRE: return "feu ";
        case DAMAGE_COLD: return "gel ";
        case DAMAGE_ENERGY: return "énergie  ";
        case DAMAGE_MAGIC: return "magie ";
        case DAMAGE_POISON: return "poison ";
        default: return {};
    }
}

// A resistance roll for types 1 to 4; true when it turned the damage away
// (and logged so).
bool Resisted(const TEntity& who, int type) {
    if (type >= DAMAGE_FIRE && type <= DAMAGE_ENERGY) {
        if (Rand(1, 100) >= who.NET_ELM_RESIST) return false;
        const char* what = type == DAMAGE_FIRE ? " n'a aucun dégât de feu. " : type == DAMAGE_COLD ? " n'a aucun dégât de froid" : " n'a aucun dégât d'électricité. ";
        Add_Message("[Anti Élément : RÉUSSITE !]" + who.Name + what, LOG_WHITE);
        return true;
    }
    if (type == DAMAGE_MAGIC) {
        if (Rand(1, 100) >= who.NET_MAG_RESIST) return false;
        Add_Message("[Résistance magie RÉUSSIE]  " + who.Name + " n'a subi aucun dégât.     ", LOG_WHITE);
        return true;
    }
    return false;
}

// The kinds that never flee, however badly hurt.
bool Fearless(int id) { return id == 87 || id == 6 || id == 18 || id == 20; }

// The blood variant of a kind: 1 green, 2 grey, 0 red.
int Blood_Variant(int id) {
    if (id == 5) return 1;
    if (id == 18 || id == 20) return 2;
    return 0;
}

void Start_Flinch(TEntity& who) {
    who.Action = ACTION_HURT;
    who.Event_Point = Sys->TGTicks;
}

void Player_Trauma(TEntity& player, int type) {
    if (type != DAMAGE_POISON) {
        Spawn_Effect("Blood", player.Tile, 0);
        Map_Object_Action(MAP_BLOOD, player.Tile, nullptr);
        if (player.Current_HP < 1) {
            player.Action = ACTION_NONE;
            if (player.Current_HP < -5) Spawn_Effect("Gibs", player.Tile, 0);
        } else {
            Play_Sound(Rand(1, 2) == 1 ? "SFX_Hurt1" : "SFX_Hurt2");
            if (player.Action == ACTION_IDLE) Start_Flinch(player);
        }
    }
    player.AdjHeartBeat();
}

void Creature_Trauma(TEntity& who, int type, int by_player) {
    if (who.Current_HP >= 1) {
        // Compared with the single-precision product: 2 of 10 is not below
        // a fifth, 2 of 12 is.
        const bool badly_hurt = static_cast<float>(who.Current_HP) < 0.2f * static_cast<float>(who.MAX_HP);
        if (badly_hurt && !Fearless(who.ID) && Rand(1, 10) == 1) {
            Add_Message(who.Name + " est gravement blessé et tente de s'enfuir !", LOG_WHITE);
            who.Effect[EFFECT_FEAR] = 50;
        }
    }
    const int blood = Blood_Variant(who.ID);
    if (type != DAMAGE_FIRE && type != DAMAGE_POISON) {
        Play_Sound_At(who.SND_HURT, who.Tile);
        if (who.Action == ACTION_IDLE) {
            Start_Flinch(who);
            who.Hit_RecoveryTime = 10;
        }
    }
    if (type != DAMAGE_POISON) {
        Spawn_Effect("Blood", who.Tile, blood);
        if (blood == 0) Map_Object_Action(MAP_BLOOD, who.Tile, nullptr);
    }
    if (who.Current_HP < 1) {
        Play_Sound_At(who.SND_DIE, who.Tile);
        who.Action = ACTION_DYING;
        who.Event_Point = Sys->TGTicks;
        who.Attk_Entity.reset();
        if (blood == 0 || blood == 1) Spawn_Effect("Gibs", who.Tile, blood);
        if (blood == 2) Spawn_Effect("Colored Smoke", who.Tile, 4);
        if (by_player == 1 && Player) Player->Gain_Experience(who.Award_XP);
    }
}

// Takes an actor out of Entity_List (it stays alive through its callers'
// references).
void Remove_From_List(const TEntity& who) {
    Entity_List.remove_if([&who](const TEntityPtr& e) { return e.get() == &who; });
}

// The creature's tile loses its creature flag; one that fell in mid-step
// also frees the tile it was stepping into.
void Leave_Tile(const TEntity& who) {
    if (TTile* cell = Get_Tile(who.Tile)) Bit_Clear(cell->Flag, FLAG_CREATURE);
    if (who.Travel_Dir < 1 || who.Travel_Dir > 8) return;
    if (TTile* next = Get_Tile(who.AreaTile[static_cast<std::size_t>(who.Travel_Dir)]))
        Bit_Clear(next->Flag, FLAG_RESERVED);
}

// The drop of a creature that has no death script, by its kind.
void Drop_By_Kind(const TEntity& who) {
    switch (who.ID) {
        case 9:
        case 14:
            if (Rand(1, 5) == 1) Run_Script("drop_loot", who.Tile, 0, 0);
            break;
        case 10:
            if (Rand(1, 4) == 1) Run_Script(Rand(1, 2) == 1 ? "drop_item (Flèch)" : "drop_item ( Flèche Fly )", who.Tile, 0, 0);
            break;
        case 20:
            Run_Script("drop_item (Ectoplasm)", who.Tile, 0, 0);
            break;
        case 87: {
            Play_Sound_At("transmog", who.Tile);
            for (int i = 0; i < 20; ++i) {
                const int column = Rand(-1, 1);
                const int row = Rand(-2, 2);
                const int tile = Tile_At(Tile_Column(who.Tile) + column, Tile_Row(who.Tile) + row);
                if (tile != Off_Map) Spawn_Effect("Port", tile, 0);
            }
            break;
        }
        default:
            break;
    }
}

// What some kinds do once gone, at the tile they died on.
void Special_Death(int id, int tile) {
    switch (id) {
        case 19:
            Explosion(tile, 60);
            break;
        case 7:
            Acid_Splash(tile);
            break;
        case 87: {
            // The necromancer rises as the abomination.
            TEntityPtr risen = Spawn_Entity(17, tile);
            if (risen) {
                if (Player) risen->Face(Player->Tile);
                risen->Script = "drop_item (Clé argent) ; narrative 77";
                Entity_List.push_back(risen);
            }
            Run_Script("narrative 76", tile, 0, 1);
            break;
        }
        case 17: {
            Spawn_Effect("Colored Smoke", tile, 3);
            Present_Game_Frame();
            Play_Sound_At("mo12_die", tile);
            const int column = Tile_Column(tile), row = Tile_Row(tile);
            for (const TGrid_Step step : {TGrid_Step{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                const int burst = Tile_At(column + step.Column, row + step.Row);
                if (burst == Off_Map) continue;
                Spawn_Effect("Gibs", burst, 0);
                Play_Sound_At("mo12_die", burst);
                for (int frame = 0; frame < 30; ++frame) Present_Game_Frame();
            }
            Special_Event(20);
            break;
        }
        default:
            break;
    }
}

}  // namespace

int TEntity::Trauma(int damage, int type, int by_player) {
    // A dying or dead actor takes nothing more (a missile that reaches a
    // creature killed meanwhile must not kill it again).
    if (Action == ACTION_DYING || Action == ACTION_NONE) return 0;
    if (Resisted(*this, type)) return 0;

    Current_HP -= damage;
    Spawn_Effect("Flotte ", Tile, damage);

    const bool player = ID == 0;
    const char* points = player && damage == 1 ? " point de " : " points de ";
    const char* end = !player && Current_HP < 1 ? "dégât et meurt !" : "dégât.";
    const std::string text = Name + " a " + std::to_string(damage) + points + Damage_Word(type) + end;
    if (player) {
        Add_Message(text, LOG_RED);
        Player_Trauma(*this, type);
    } else {
        Add_Message(text, LOG_GREEN);
        Creature_Trauma(*this, type, by_player);
    }
    return 0;
}

int TEntity::Death() {
    // Held for the whole operation: it leaves Entity_List below.
    const TEntityPtr self = weak_from_this().lock();
    Mobility = 0;
    Action = ACTION_NONE;
    if (ID != 5) Map_Object_Action(MAP_STAIN, Tile, nullptr);
    Leave_Tile(*this);

    const int map_before = Maps_Entered;
    if (!Script.empty())
        Run_Script(Script, Tile, 0, 1);
    else
        Drop_By_Kind(*this);

    Attk_Entity.reset();
    if (ID == 23 && Get_Quest_State(60) == 16) Special_Event(11);
    Remove_From_List(*this);
    // A death script that took the player to another map leaves the special
    // death behind: its tile number would name a cell of the new map.
    if (Maps_Entered == map_before) Special_Death(ID, Tile);
    return 0;
}

int TEntity::Crushed() {
    const TEntityPtr self = weak_from_this().lock();
    const bool creature = ID < 50;
    Add_Message((creature ? "Vous avez écrasé " : "Tu as écrasé ") + Name + " sous la herse !    ", LOG_GREEN);
    if (Player) Player->Gain_Experience(25);
    Spawn_Effect("Flotte ", Tile, 350 + Rand(1, 100));
    Spawn_Effect("Gibs", Tile, 0);
    // Dead at once: no dying action, and no step left under way.
    Leave_Tile(*this);
    Action = ACTION_NONE;
    Mobility = 0;
    if (!Script.empty()) Run_Script(Script, Tile, 0, 1);
    Attk_Entity.reset();
    Remove_From_List(*this);
    return 0;
}
