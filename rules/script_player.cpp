// The one-line keywords on the player (gold, noise, crime, health, ailments,
// effects, spells), the clock, the script's tile and other tiles, messages,
// merchants and the full-screen displays.
#include <algorithm>
#include <limits>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/merchant_keys.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "rules/globals.h"
#include "rules/map_objects.h"
#include "rules/script_keywords.h"
#include "rules/script_run.h"
#include "rules/spells.h"

namespace {

constexpr int kPoisonEffect = 3;
constexpr int kCurse = 7;
constexpr int kRemoveBarrierAction = 5;

}  // namespace

void Kw_Add_Gold(TScript_Run& run) {
    // Arguments are read before the Player check, here and in the keywords below, so the run's
    // reading position moves past them even when there is no player.
    const int gold = run.Number();
    if (Player) Player->GoldTransaction(gold);
}

void Kw_Remove_Gold(TScript_Run& run) {
    const int gold = run.Number();
    // The minimum int is skipped because negating it overflows int; any other amount, a negative
    // one too, is passed negated.
    if (Player && gold != std::numeric_limits<int>::min()) Player->GoldTransaction(-gold);
}

void Kw_Alert_Npcs(TScript_Run&) {
    if (Player) Player->NoiseRange = 1000;
}

void Kw_Areacheck(TScript_Run&) {
    if (Player) Player->AreaCheck();
}

void Kw_Updatezones(TScript_Run&) {
    if (Player) Player->UpdateZones();
}

void Kw_Commit_Crime(TScript_Run&) {
    // CommitedCrime takes 1 here and -1 in Kw_No_Crime; neither keyword reads the old value first.
    if (Player) Player->CommitedCrime = 1;
}

void Kw_No_Crime(TScript_Run&) {
    if (Player) Player->CommitedCrime = -1;
}

void Kw_Cure_Disease(TScript_Run& run) {
    const int strength = run.Number();
    if (Player) Player->Cure_Disease(strength);
}

void Kw_Cure_Poison(TScript_Run& run) {
    const int strength = run.Number();
    if (Player) Player->Cure_Poison(strength);
}

void Kw_Curse(TScript_Run&) {
    // The curse is caught as ailment 7 through the same call that Kw_Disease makes with a
    // script-given number.
    if (Player) Player->Catch_Disease(kCurse);
}

void Kw_Disease(TScript_Run& run) {
    const int ailment = run.Number();
    if (Player) Player->Catch_Disease(ailment);
}

void Kw_Heal(TScript_Run& run) {
    const int points = run.Number();
    // Two numbers in order: the points, then the silent flag, both passed straight to Heal.
    const int silent = run.Number();
    if (Player) Player->Heal(points, silent);
}

void Kw_Restore(TScript_Run& run) {
    const int points = run.Number();
    if (Player) Player->Restore(points);
}

void Kw_Trauma(TScript_Run& run) {
    const int damage = run.Number();
    // Trauma gets the script's damage with its two other arguments fixed at 0.
    if (Player) Player->Trauma(damage, 0, 0);
}

void Kw_Poison(TScript_Run& run) {
    const int amount = run.Number();
    if (!Player) return;
    // A reference into the effect table, so the clamped sum below is written back in place.
    int& poison = Player->Effect[kPoisonEffect];
    // The sum is taken in long long and clamped to the int range, so adding 10 to a poison of
    // 2147483640 stays at 2147483647 instead of overflowing.
    poison = static_cast<int>(std::clamp<long long>(static_cast<long long>(poison) + amount,
                                                    std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    // The warning shows only when the poison now exceeds MAX_HP; the new amount is stored either
    // way.
    if (poison > Player->MAX_HP) Add_Message(Player->Name + " mortellement empoisonné", LOG_RED);
}

void Kw_Effect(TScript_Run& run) {
    const std::string name = run.Text();
    const int level = run.Number();
    if (!Player) return;
    // Scans every effect from 1 to Effect_Count and applies each one whose name matches, so a name
    // listed twice is applied twice; unnamed table entries never match, even when the script gave
    // no name.
    for (int k = 1; k <= Effect_Count; ++k) {
        const std::string& effect = Effect_Name[static_cast<std::size_t>(k)];
        if (!effect.empty() && effect == name) Player->Apply_Effect(k, level);
    }
}

void Kw_Full_Restore(TScript_Run&) {
    if (!Player) return;
    // Disease and poison are cured at strength 6, then HP and MP are refilled by their full
    // maximum.
    Player->Cure_Disease(6);
    Player->Cure_Poison(6);
    Player->Heal(Player->MAX_HP, 0);
    Player->Restore(Player->MAX_MP);
}

void Kw_Spell(TScript_Run& run) {
    const std::string name = run.Text();
    const int level = run.Number();
    // The spell is fetched by name and level into the shared Active_Spell before Cast_Spell(0)
    // runs; unlike the keywords above, there is no Player check.
    Active_Spell = TSpell::Fetch_Spell(name, level);
    Cast_Spell(0);
}

void Kw_Delay(TScript_Run& run) {
    const int turns = run.Number();
    // Advances one turn at a time, turns times; a count of zero or less advances nothing.
    for (int i = 0; i < turns; ++i) Advance_Turn(1);
}

void Kw_Drama(TScript_Run&) {
    if (Sys) Sys->Drama_Cue = 1;
}

void Kw_Message(TScript_Run& run) { Add_Message(run.Text(), LOG_WHITE); }

void Kw_Gfx(TScript_Run& run) {
    const std::string name = run.Text();
    const int tile = run.Number();
    const int variant = run.Number();
    Spawn_Effect(name, tile, variant);
}

void Kw_Convert_Tile(TScript_Run& run) {
    const int code = run.Number();
    // Acts on the script's own tile, and does nothing for a script bound to no tile (0).
    if (run.Tile == 0) return;
    if (TTile* cell = Get_Tile(run.Tile)) cell->Tile_Code = code;
}

void Kw_Destroy_Obj(TScript_Run& run) {
    // Unlike Kw_Convert_Tile, the tile is the argument, not the script's tile; both the object and
    // its barrier are cleared.
    if (TTile* cell = Get_Tile(run.Number())) {
        cell->Obj = 0;
        cell->Barrier = 0;
    }
}

void Kw_Remove_Barrier(TScript_Run& run) {
    const int tile = run.Number();
    // Off-map tiles are ignored; the action goes to Map_Object_Action with no extra object.
    if (Tile_On_Map(tile)) Map_Object_Action(kRemoveBarrierAction, tile, nullptr);
}

void Kw_Init_Trade(TScript_Run& run) {
    const std::string merchant = run.Text();
    // The trade window opens only when Merchant_Index gives a nonzero index for the name.
    if (Merchant_Index(merchant) != 0) Trade_Window(merchant);
}

void Kw_Display(TScript_Run& run) { Show_Script_Image(run.Text()); }

// Fade in and fade out differ only in the target value, 0.0 and 1.0.
void Kw_Screen_Fade_In(TScript_Run&) { Fade_Screen(0.0f, true); }

void Kw_Screen_Fade_Out(TScript_Run&) { Fade_Screen(1.0f, true); }
