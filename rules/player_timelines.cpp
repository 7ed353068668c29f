// The player's action timelines: idle, melee, bow, throw, cast, hurt and
// the walking frames with their footsteps (see rules/timelines.h).
#include <array>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "interface/open_windows.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "rules/combat.h"
#include "rules/projectiles.h"
#include "rules/globals.h"
#include "rules/hazards.h"
#include "rules/spells.h"
#include "rules/timeline_parts.h"
#include "rules/world_pending.h"

namespace {

// Player frames of "player.png" (per facing).
constexpr int Frame_Standing = 11;
constexpr int Frame_Ready = 12;
constexpr int Walk_Frames = 10;  // 0..9
constexpr int Footstep_Frame_A = 2;
constexpr int Footstep_Frame_B = 7;

// Proj_Impact: 1 the missile arrived (or the blow landed), 2 the impact was
// taken and the action is winding down.
constexpr int Impact_Arrived = 1;
constexpr int Impact_Taken = 2;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

const std::string& Weapon_Name() {
    static const std::string none;
    const TItemPtr& weapon = Inventory[SLOT_WEAPON];
    return weapon ? weapon->Description : none;
}

// The blow or missile of the player lands: on the object in bash mode, else
// on the target creature (a blow with no target lands on nothing).
void Land_Blow(TEntity& player) {
    if (player.Bash_Mode != 0)
        Bash_Object();
    else if (player.Attk_Entity)
        Resolve_Attack(Player, player.Attk_Entity);
}

// The first impact frame of a ranged action: the blow lands and the wind-down
// begins.
void Take_Impact(TEntity& player) {
    player.Proj_Impact = Impact_Taken;
    player.Proj_Impact_Time = Sys->TGTicks;
    player.Frame = Frame_Ready;
}

// The end of an action: idle, and the round is over.
void Finish_Action(TEntity& player) {
    player.Action = ACTION_IDLE;
    End_Round();
}

// A ranged action winds down for some ticks after its impact, then ends.
void Wind_Down(TEntity& player, int ticks) {
    if (player.Proj_Impact != Impact_Taken || Sys->TGTicks - player.Proj_Impact_Time <= ticks) return;
    player.Proj_Impact = 0;
    player.Proj_Impact_Time = 0;
    Finish_Action(player);
}

void Idle(TEntity& player) {
    if (Left_Button_Down() || Sys->TGTicks % 30 != 15) return;
    player.Frame = player.Frame == Frame_Standing ? Frame_Ready : Frame_Standing;
}

void Melee(TEntity& player, const TTimeline_Ticks& t) {
    player.ActionLastTurn = ACTION_MELEE;
    if (t.Reached(1)) player.Frame = 13;
    if (t.Reached(8)) player.Frame = 14;
    if (t.Reached(15)) {
        player.Frame = 15;
        Play_Sound("combat_miss");
    }
    if (t.Reached(21)) {
        player.Frame = 16;
        Land_Blow(player);
    }
    if (t.Reached(25)) player.Frame = 17;
    if (t.e > 40) {
        player.Frame = Frame_Ready;
        Finish_Action(player);
    }
}

void Bow(TEntity& player, const TTimeline_Ticks& t) {
    player.ActionLastTurn = ACTION_BOW;
    if (t.Reached(1)) {
        player.Frame = 24;
        Play_Sound("SFX_Pullbow");
    }
    if (t.Reached(10)) player.Frame = 25;
    if (t.Reached(35)) {
        const bool at_creature = player.Bash_Mode == 0 && player.Attk_Entity;
        TLinePlot::Create(Player, at_creature ? player.Attk_Entity->Tile : player.Attk_Tile, "Flèch");
        player.Frame = 26;
    }
    if (player.Proj_Impact == Impact_Arrived) {
        Land_Blow(player);
        Take_Impact(player);
    }
    Wind_Down(player, 12);
}

// The missile a thrown weapon flies as; the later matching rule wins.
std::string Thrown_Missile(const std::string& weapon) {
    std::string missile = "Lance";
    if (Contains(weapon, "Démon") || Contains(weapon, "Fuel")) missile = "Démon";
    if (Contains(weapon, "Dard") || Contains(weapon, "Roche") || Contains(weapon, "Penatrator")) missile = "Dard";
    return missile;
}

// The incinerator fuel's fire, one burst then one explosion after another,
// each step shown: the aimed tile and four tiles three rows above and below
// it (those off the map are passed over).
void Incinerate(int tile) {
    struct Spot {
        int column, row, strength;
    };
    constexpr std::array<Spot, 5> kSpots{{{0, 0, 50}, {-1, -3, 20}, {2, -3, 20}, {2, 3, 20}, {-1, 3, 20}}};
    std::array<int, kSpots.size()> tiles{};
    for (std::size_t k = 0; k < kSpots.size(); ++k)
        tiles[k] = Tile_At(static_cast<long long>(Tile_Column(tile)) + kSpots[k].column,
                           static_cast<long long>(Tile_Row(tile)) + kSpots[k].row);
    bool first = true;
    const auto step = [&first](auto&& action) {
        if (!first) Present_Game_Frame();
        first = false;
        action();
    };
    for (const int t : tiles)
        if (t != Off_Map) step([t] { Fire_Burst(t, 3); });
    for (std::size_t k = 0; k < kSpots.size(); ++k)
        if (tiles[k] != Off_Map) step([&, k] { Explosion(tiles[k], kSpots[k].strength); });
}

// A flask of oil bursts into flames where it lands.
void Burst_Flask(const TEntity& player, const std::string& weapon) {
    namespace N = Item_Name;
    int strength = 0;
    if (weapon == N::Demon_Oil_1) strength = 1;
    if (weapon == N::Demon_Oil_2) strength = 2;
    if (weapon == N::Demon_Oil_3) strength = 3;
    if (strength > 0) {
        Fire_Burst(player.Attk_Tile, strength);
        Play_Sound_At("SFX_Glass", player.Attk_Tile);
    }
    if (weapon == N::Incinerator_Fuel) {
        Play_Sound("SFX_Glass");
        Incinerate(player.Attk_Tile);
    }
}

void Throw(TEntity& player, const TTimeline_Ticks& t) {
    player.ActionLastTurn = ACTION_THROW;
    if (t.Reached(1)) player.Frame = 13;
    if (t.Reached(10)) player.Frame = 14;
    if (t.Reached(17)) {
        player.Frame = 15;
        Play_Sound("combat_miss");
    }
    if (t.Reached(25)) {
        TLinePlot::Create(Player, player.Attk_Tile, Thrown_Missile(Weapon_Name()));
        player.Frame = 16;
    }
    if (t.Reached(30)) player.Frame = 17;
    if (player.Proj_Impact == Impact_Arrived) {
        Burst_Flask(player, Weapon_Name());
        Land_Blow(player);
        Take_Impact(player);
    }
    Wind_Down(player, 10);
}

// The missile a spell flies as; "" for a spell that takes effect at once.
std::string Spell_Missile(const std::string& spell) {
    if (spell == "Flammes") return "Flammes";
    if (spell == "Fireball") return "Fireball";
    if (spell == "Congélation") return "Froid";
    if (spell == "Poison Spray") return "Poison";
    return {};
}

// The spell takes effect: the impact is taken and the wind-down begins.
void Spell_Takes_Effect(TEntity& player) {
    player.Proj_Impact = Impact_Taken;
    player.Proj_Impact_Time = Sys->TGTicks;
    Cast_Spell(0);
}

// The spell is released: it fails when it was disrupted, flies as a missile
// or takes effect at once.
void Release_Spell(TEntity& player) {
    TSpell* spell = Active_Spell.get();
    if (spell && spell->Failure != 0) {
        Add_Message("[Lancement RATÉ !] Vous avez été interrompu pendant le lancement de ce sort.      ", LOG_WHITE);
        Play_Sound("SFX_spellfail");
        player.Action = ACTION_IDLE;
        player.Frame = Frame_Ready;
        Active_Spell.reset();
        End_Round();
        return;
    }
    if (spell && spell->XEntity && spell->XEntity->Travel_Dir != 0)
        spell->XTile = spell->XEntity->ToX + spell->XEntity->ToY * Map_Columns;
    const std::string missile = Spell_Missile(spell ? spell->Name : std::string());
    if (!missile.empty()) {
        TLinePlot::Create(Player, spell->XTile, missile);
        return;
    }
    Spell_Takes_Effect(player);
}

void Cast(TEntity& player, const TTimeline_Ticks& t) {
    player.ActionLastTurn = ACTION_CAST;
    if (t.Reached(1)) {
        player.Frame = 20;
        Play_Sound(Active_Spell && Active_Spell->Realm == 1 ? "CAST_DIV" : "SFX_CAST_ELEM");
    }
    if (t.Reached(20)) player.Frame = 21;
    if (t.Reached(35)) {
        player.Frame = 22;
        Release_Spell(player);
        if (player.Action != ACTION_CAST) return;  // it failed
    }
    if (player.Proj_Impact == Impact_Arrived) Spell_Takes_Effect(player);
    if (t.Reached(40)) player.Frame = 23;
    Wind_Down(player, 12);
    if (player.Action != ACTION_CAST) {
        player.Frame = Frame_Ready;
        Active_Spell.reset();
    }
}

void Hurt(TEntity& player, const TTimeline_Ticks& t) {
    if (t.Reached(1)) player.Frame = 18;
    if (t.Reached(8)) player.Frame = 19;
    if (t.e > 20) player.Action = player.Travel_Dir != 0 ? ACTION_WALK : ACTION_IDLE;
}

// One footstep: the two sounds of the ground alternate, soft ground (grass,
// earth, meadow) wherever it lies, else hard ground outdoors and dungeon
// floor indoors. An empty sound place plays nothing.
void Footstep(TEntity& player) {
    player.StepSFX = player.StepSFX == 0 ? 1 : 0;
    int index = Sys->Map_Outdoors != 0 ? 0 : 4;
    const int direction = player.Travel_Dir >= 0 && player.Travel_Dir <= 8 ? player.Travel_Dir : 0;
    const TTile* ground = Get_Tile(player.AreaTile[static_cast<std::size_t>(direction)]);
    if (ground && (ground->Base < 13 || (ground->Base >= 79 && ground->Base <= 82))) index = 2;
    const float rate = static_cast<float>(plat::Visual_Random().Real(0.8, 1.2));
    Footstep_Channel = plat::Cue(Footstep_Sound[static_cast<std::size_t>(player.StepSFX + index)]);
    Footstep_Channel.Set_Rate(rate);
    Footstep_Channel.Set_Volume(static_cast<float>(Sys->GameOption[7]) * 0.01f);
    Footstep_Channel.Resume();
}

void Walking_Frames(TEntity& player) {
    player.ActionLastTurn = ACTION_WALK;
    if (Sys->TGTicks % 4 != 1) return;
    player.Frame = player.Frame + 1 >= Walk_Frames ? 0 : player.Frame + 1;
    if (player.Travel_Dir >= 1 && player.Travel_Dir <= 8) player.Facing = player.Travel_Dir;
    if (player.Frame == Footstep_Frame_A || player.Frame == Footstep_Frame_B) Footstep(player);
}

}  // namespace

void Update_Player_Actions(const TTimeline_Ticks& ticks) {
    TEntity& player = *Player;
    if (player.Action == ACTION_IDLE) Idle(player);
    if (player.Action == ACTION_MELEE) Melee(player, ticks);
    if (player.Action == ACTION_BOW) Bow(player, ticks);
    if (player.Action == ACTION_THROW) Throw(player, ticks);
    if (player.Action == ACTION_CAST) Cast(player, ticks);
    if (player.Action == ACTION_HURT) Hurt(player, ticks);
    if (player.Action == ACTION_WALK) Walking_Frames(player);
}
