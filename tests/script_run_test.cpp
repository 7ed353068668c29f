// Running scripts: which text runs, unknown keys, stops and nesting, the
// quest keywords, the time of day, the paid services with their message
// boxes, items given, taken and used up, and arguments out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/game_state_access.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/tables.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "platform/image.h"
#include "platform/input.h"
#include "rules/globals.h"
#include "rules/script.h"
#include "rules/spells.h"
#include "script_fixture.h"
#include "world_files.h"

namespace {

using Lines = std::vector<std::string>;

// Expected prefix of the log line an unknown token produces; the token itself follows it, as the
// "Heal", "15" and "0" rows below show.
const std::string kUnknown = "Clé du script introuvable : ";
// The single log line expected when a run finds no script to run, and when nesting passes
// Script_Depth_Limit.
const std::string kScriptError = "Script Error!";

// Adds a Run_Script wrapper with the fixture's defaults, plus a helper that places a scripted
// object on a tile.
class ScriptRun : public ScriptWorld {
protected:
    // Runs the world fixture's SetUp first, so Fill_Start_Tables works on the freshly reset
    // globals.
    void SetUp() override {
        ScriptWorld::SetUp();
        Fill_Start_Tables();
    }
    // Defaults: the player's tile, slot 0 (no item) and a narrative flag of 1. The narrative row
    // in the keyword test shows that 0 makes the "narrative" keyword do nothing.
    static void Run(const std::string& script, int tile = kPlayerTile, int slot = 0, int narrative = 1) {
        Run_Script(script, tile, slot, narrative);
    }
    // The object is appended to TInfo_List, which the fixture clears in SetUp and TearDown. It is
    // returned so tests can still set State, Lock or Trap after placing it.
    static std::shared_ptr<TTInfo> Object_On(int tile, const std::string& script) {
        auto object = std::make_shared<TTInfo>();
        object->Tile = tile;
        object->Script = script;
        TInfo_List.push_back(object);
        return object;
    }
};

// An empty script means the run looks up the script itself. The item in the given slot wins, even
// when that item has no script. A run that finds no script logs kScriptError.
TEST_F(ScriptRun, TheSlotsItemWinsOverTheTilesObjectAndNothingIsAnError) {
    Object_On(500, "message (objet)");
    Put(7, "Pomme")->Script = "message (objet porté)";
    // Slot 8 holds an item whose Script stays empty. This is the row where the item still wins
    // over the tile's object and the run fails.
    Put(8, "Pomme");
    const struct {
        const char* name;
        int tile, slot;
        Lines log;
    } cases[] = {
        {"the tile's object", 500, 0, {"objet"}},
        {"the slot's item", 0, 7, {"objet porté"}},
        {"both: the item wins", 500, 7, {"objet porté"}},
        {"both, the item without a script: still the item", 500, 8, {kScriptError}},
        {"a tile without an object", 600, 0, {kScriptError}},
        {"neither", 0, 0, {kScriptError}},
    };
    // Each row clears the log first, so it compares only its own lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        Run("", c.tile, c.slot);
        EXPECT_EQ(Log(), c.log);
    }
    // A non-empty script runs as given, even though tile 500 and slot 7 both carry scripts of
    // their own.
    Message_List.clear();
    Run("message (donné)", 500, 7);
    EXPECT_EQ(Log(), Lines{"donné"}) << "a given script runs as it is";
}

// After an unknown token, the parser moves to the next token instead of dropping the rest of the
// command. "message" without parentheses takes only its first word, and that word shows up
// lowercased.
TEST_F(ScriptRun, UnknownKeysAreReportedAndTheNextTokenIsTried) {
    const struct {
        const char* name;
        const char* script;
        Lines log;
        int gold;
        std::vector<std::pair<int, int>> heals;
    } cases[] = {
        {"keywords in any case", "Heal 15 0", {}, 0, {{15, 0}}},
        {"a keyword in parentheses keeps its capital", "(Heal) 15 0",
         {kUnknown + "Heal", kUnknown + "15", kUnknown + "0"}, 0, {}},
        {"a message without parentheses splits at its blanks", "message Bonjour tout le monde",
         {"bonjour", kUnknown + "tout", kUnknown + "le", kUnknown + "monde"}, 0, {}},
        {"a bad key before a good command", "gagner ; add_gold 5", {kUnknown + "gagner"}, 5, {}},
        {"a missing last argument reads 0", "add_gold 3 ; add_gold", {}, 3, {}},
        {"separators only", " ;; ; ", {}, 0, {}},
        {"a trailing separator", "add_gold 4 ;", {}, 4, {}},
    };
    // Gold and heals are reset for every row because Recording_Player keeps adding to them across
    // runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        player_->Gold = 0;
        player_->heals.clear();
        Run(c.script);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(player_->Gold, c.gold);
        EXPECT_EQ(player_->heals, c.heals);
    }
}

// A failing cond_* keyword ends the whole script, so the later "add_gold 5" never runs and the
// gold stays 0. Some failures log a line, others stop silently.
TEST_F(ScriptRun, AFailedConditionEndsTheScript) {
    const struct {
        const char* name;
        const char* script;
        int quest5;
        int gold;
        Lines log;
    } cases[] = {
        {"quest in the state asked", "cond_quest 5 1 ; add_gold 5", 1, 5, {}},
        {"quest in another state", "cond_quest 5 1 ; add_gold 5", 2, 0, {}},
        {"not in the state refused", "cond_not_quest 5 2 ; add_gold 5", 1, 5, {}},
        {"in the state refused", "cond_not_quest 5 2 ; add_gold 5", 2, 0, {}},
        {"enough gold", "cond_gold 0 ; add_gold 5", 0, 5, {}},
        {"not enough gold", "cond_gold 1 ; add_gold 5", 0, 0, {"Vous n'avez pas assez d'or !"}},
        {"an item carried", "cond_item (Pomme) ; add_gold 5", 0, 5, {}},
        {"an item not carried (blanks count)", "cond_item ( Pomme) ; add_gold 5", 0, 0, {}},
        {"full health", "cond_health ; add_gold 5", 0, 0, {"Vos points de vie sont au maximum.       "}},
        {"full mana", "cond_mana ; add_gold 5", 0, 0, {"Vos points de mana sont au maximum.       "}},
        {"a story event that stops", "cond_special 18 ; add_gold 5", 0, 0, {}},
        {"a story event that goes on", "cond_special 12 ; add_gold 5", 0, 5,
         {"Vous buvez l'eau. Sa pureté revigore votre esprit et votre corps. Vous avez gagné +2 points de compétence à utiliser !    "}},
        {"cond_detected never stops", "cond_detected ; add_gold 5", 0, 5, {}},
        {"a keyword that stops stops the whole script", "add_gold 1 ; cond_gold 50 ; add_gold 5", 0, 1,
         {"Vous n'avez pas assez d'or !"}},
    };
    // Quest 5's state and the apple in slot 60 are set again on every row. This keeps the
    // cond_quest and cond_item rows from depending on the order of the rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        Set_Quest_State(5, c.quest5);
        player_->Gold = 0;
        Put(60, "Pomme");
        Run(c.script);
        EXPECT_EQ(player_->Gold, c.gold);
        EXPECT_EQ(Log(), c.log);
    }
}

// The fixture starts the player at 40 of 40 hit points, so the first run stops at cond_health.
// Neither heal nor to_flask runs, and both potions are left.
TEST_F(ScriptRun, APotionAtFullHealthIsNotUsedUp) {
    Put(3, "Potion de Soin I", 2)->Script = "cond_health ; heal 15 0 ; to_flask";
    Run("", kPlayerTile, 3);
    EXPECT_EQ(Inventory[3]->Quantity, 2);
    EXPECT_TRUE(player_->heals.empty());
    // At 10 hit points the whole script runs: heal 15 is recorded (Recording_Player caps the hit
    // points at 40, so they reach 25), and to_flask uses up one dose.
    player_->Current_HP = 10;
    Run("", kPlayerTile, 3);
    EXPECT_EQ(Inventory[3]->Quantity, 1);
    EXPECT_EQ(player_->heals, (std::vector<std::pair<int, int>>{{15, 0}}));
}

// A script tile seen by the look-around: the player's AreaCheck runs it.
class Area_Player : public Recording_Player {
public:
    std::string area_script;
    int AreaCheck() override {
        ++area_checks;
        // An empty area_script only counts the call. A non-empty one starts a nested Run_Script
        // with slot 0 and the narrative flag 1.
        if (!area_script.empty()) Run_Script(area_script, Tile, 0, 1);
        return 0;
    }
};

// The nested script fails cond_gold 999, but only its own run ends: the outer script still adds
// its 5 gold.
TEST_F(ScriptRun, AStopEndsOnlyItsOwnCallAndNestingIsCapped) {
    auto player = std::make_shared<Area_Player>();
    player->MAX_HP = player->Current_HP = 10;
    Player = player;
    player->area_script = "cond_gold 999 ; add_gold 100";
    Run_Script("areacheck ; add_gold 5", 0, 0, 1);
    EXPECT_EQ(player->Gold, 5) << "the nested script stopped, the outer one went on";

    Message_List.clear();
    // The script calls areacheck, which runs the same script again, so it recurses on itself.
    // Expected: the outer call plus Script_Depth_Limit nested calls, then one kScriptError line.
    player->area_script = "areacheck";
    Run_Script("areacheck", 0, 0, 1);
    EXPECT_EQ(player->area_checks, 1 + Script_Depth_Limit);
    EXPECT_EQ(Log(), Lines{kScriptError});
}

// In the table's numbers, 0 is never given, 1 is given, -1 is cancelled and 9 is done. Finishing
// quest 23 pays 200 experience from states 1 or -1, only 100 from 0, and nothing once it is at 9.
// glow means HUD_Flash[5] reached exactly 1.0.
TEST_F(ScriptRun, QuestsMoveByTheirRules) {
    const std::string given = "Une quête est ajoutée à votre journal !";
    const std::string small = "Vos actions ont ajouté de l'expérience !";
    const std::string done = std::string("[Quête terminée] : '") + Quest_Text[23] + "'";
    const std::string killed = "La quête dans votre journal de quêtes a été supprimée car elle ne peut plus être terminée. Vous pouvez toujours terminer le jeu.";
    const struct {
        const char* name;
        int quest, before;
        const char* script;
        int after;
        std::vector<int> experience;
        Lines log;
        bool glow;
    } cases[] = {
        {"done from never given: half the reward", 23, 0, "quest 23 9", 9, {100}, {small}, false},
        {"done from active: all of it", 23, 1, "quest 23 9", 9, {200}, {done}, true},
        {"done from cancelled: all of it", 23, -1, "quest 23 9", 9, {200}, {done}, true},
        {"done twice: nothing", 23, 9, "quest 23 9", 9, {}, {}, false},
        {"given", 5, 0, "quest 5 1", 1, {}, {given}, true},
        {"given at a stage: unchanged", 5, 2, "quest 5 1", 2, {}, {}, false},
        {"a stage, silently", 5, 0, "quest 5 4", 4, {}, {}, false},
        {"another state: nothing", 5, 3, "quest 5 10", 3, {}, {}, false},
        {"a step without bound", 60, 16, "quest_step 60", 17, {}, {}, false},
        {"cancelled while active", 5, 4, "kill_quest 5", -1, {}, {killed}, false},
        {"cancelled before it was given", 5, 0, "kill_quest 5", -1, {}, {}, false},
        {"cancelled once done", 5, 9, "kill_quest 5", -1, {}, {}, false},
    };
    // Screen effects, HUD flashes and experience are cleared on every row so that one row's glow
    // or reward cannot leak into the next row's checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        ScreenFX_List.clear();
        HUD_Flash.fill(0);
        player_->experience.clear();
        Set_Quest_State(c.quest, c.before);
        Run(c.script);
        EXPECT_EQ(Get_Quest_State(c.quest), c.after);
        EXPECT_EQ(player_->experience, c.experience);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(HUD_Flash[5] == 1.0f, c.glow);
    }
}

// Quests 1 to 30 move to 1 and quest 31 stays 0. Quest 3 was already at stage 2 and keeps it.
TEST_F(ScriptRun, AllQuestsGivesTheFirstThirty) {
    Set_Quest_State(3, 2);
    Run("all_quests");
    EXPECT_EQ(Get_Quest_State(1), 1);
    EXPECT_EQ(Get_Quest_State(3), 2);
    EXPECT_EQ(Get_Quest_State(30), 1);
    EXPECT_EQ(Get_Quest_State(31), 0);
}

// Each turn is one minute from 8:00am and a day is 1440 turns. For example, 990 turns is 16 h 30
// after 8:00, which shows as 0:30am; 1440 and 1500 wrap to 8:00am and 9:00am.
TEST_F(ScriptRun, TheTimeOfDay) {
    const std::string head = "Heure actuelle ";
    const struct {
        int turns;
        const char* shown;
    } cases[] = {
        {0, "8:00am"},    {1439, "7:59am"},  {240, "12:00pm"}, {300, "1:00pm"},
        {365, "2:05pm"},  {990, "0:30am"},   {1440, "8:00am"}, {1500, "9:00am"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns);
        Message_List.clear();
        // The time is read from Sys->TGTurns alone, so setting it directly is enough for every
        // row.
        Sys->TGTurns = c.turns;
        Run("time");
        EXPECT_EQ(Log(), Lines{head + c.shown});
    }
}

// Only the end of the line is compared, its text plus six trailing blanks, because the start holds
// the destination's name.
TEST_F(ScriptRun, QuickTravelDestinationsAreAnnouncedOnce) {
    Run("activate_qt 3 ; add_gold 1");
    EXPECT_EQ(Bit_Test(Sys->QuickTravel, 3), 1);
    ASSERT_EQ(Message_List.size(), 1u);
    const std::string line = Message_List.front().TextLine;
    const std::string tail = std::string(" a été ajouté au menu Voyage rapide.") + std::string(6, ' ');
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
    EXPECT_EQ(player_->Gold, 1);
    // Destination 3 is already unlocked, so the second run stops before add_gold. Since the log is
    // not cleared, it must still hold only the first line.
    Run("activate_qt 3 ; add_gold 1");
    EXPECT_EQ(player_->Gold, 1) << "an unlocked destination stops the script";
    EXPECT_EQ(Message_List.size(), 1u);
}

// Prices implied by the rows: 5 gold per lost hit point (40 → 200), 4 per lost mana point (10 →
// 40) and 6 per poison point (5 → 30). Ailment 3 costs 250, ailments 1 and 6 together cost 600,
// and the curse bit 7 costs nothing. "everything" adds these up to 265.
TEST_F(ScriptRun, TheClericsPriceAddsWoundsPoisonAndAilments) {
    const struct {
        const char* name;
        int hp_lost, mp_lost, poison, ailments;
        int price;
    } cases[] = {
        {"whole", 0, 0, 0, 0, 0},
        {"hit points at 5", 40, 0, 0, 0, 200},
        {"mana at 4", 0, 10, 0, 0, 40},
        {"poison at 6", 0, 0, 5, 0, 30},
        {"ailments 1 and 6", 0, 0, 0, (1 << 1) | (1 << 6), 600},
        {"the curse is free", 0, 0, 0, 1 << 7, 0},
        {"everything", 1, 1, 1, 1 << 3, 5 + 4 + 6 + 250},
    };
    for (const auto& c : cases) {
        // Each case runs once with exactly the price and once one gold short. When short, the
        // service must refuse and the script must go on to add 1000.
        for (const int short_by : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (short_by ? ", one gold short" : ""));
            player_->MAX_HP = 40;
            player_->Current_HP = 40 - c.hp_lost;
            player_->MAX_MP = 10;
            player_->Current_MP = 10 - c.mp_lost;
            player_->Effect[3] = c.poison;
            player_->FLAG_AILMENT = c.ailments;
            player_->Gold = c.price - short_by;
            player_->heals.clear();
            // "whole" costs 0, so its short run would start at -1 gold and is skipped.
            if (c.price - short_by < 0) continue;
            // The short run queues a second "o" for a further message box. Any box still open
            // after the frames run out throws StillOpen.
            Answers(short_by ? std::vector<std::u8string>{u8"o", u8"o"} : std::vector<std::u8string>{u8"o"});
            Run("cleric_heal ; add_gold 1000");
            EXPECT_EQ(player_->Gold, (short_by ? c.price - 1 : 0) + 1000);
            EXPECT_EQ(player_->heals.empty(), short_by == 1);
            if (!short_by) {
                EXPECT_EQ(player_->Effect[3], 0);
                // A paid healing clears poison and every ailment except bit 7, the curse, which
                // the price also left out.
                EXPECT_EQ(player_->FLAG_AILMENT, c.ailments & (1 << 7)) << "the curse stays";
            }
        }
    }
}

// With hit points at 0 of 40, the price is 40 × 5 = 200. Of the 250 gold, 200 is taken before the
// refusal and the script then stops, leaving 50.
TEST_F(ScriptRun, FaithsWithoutHealingPayAndAreRefused) {
    for (const std::string faith : {"Athéiste", "Nefarious"}) {
        SCOPED_TRACE(faith);
        Message_List.clear();
        player_->Axiom = faith;
        player_->Current_HP = 0;
        player_->Gold = 250;
        player_->heals.clear();
        Answers({u8"o"});
        Run("cleric_heal ; add_gold 1000");
        EXPECT_EQ(player_->Gold, 50) << "the donation stays paid and the script stops";
        EXPECT_TRUE(player_->heals.empty());
        ASSERT_EQ(Message_List.size(), 1u);
        EXPECT_EQ(Message_List.front().TextLine, faith == "Athéiste" ? "Les incroyants sont immunisés contre la guérison. Vous devrez acheter des élixirs et des potions pour vous soigner.         " : "Les personnes malveillantes sont immunisées contre les actes altruistes de guérison d'autrui. Vous devrez chercher de l'aide ailleurs.        ");
    }
}

// The four keys decline the four offers in turn: two cleric services, the room and the training.
// Declining does not stop a script, so add_gold 1 still runs and nothing is bought.
TEST_F(ScriptRun, DeclinedServicesGoOn) {
    player_->Gold = 2000;
    Answers({u8"i", u8"i", u8"n", u8"n"});
    Run("cleric_heal ; cleric_dehex ; rent_room 20 5265 ; teach_skill (Bertrand) 23 ; add_gold 1");
    EXPECT_EQ(player_->Gold, 2001);
    EXPECT_EQ(player_->curses_removed, 0);
    EXPECT_EQ(player_->SKILL[23], 0);
}

// At 999 gold, a second "o" answers the box that follows the offer. The gold and the curse both
// stay; at 1000 the whole sum is paid.
TEST_F(ScriptRun, LiftingACurseCostsAThousand) {
    for (const int gold : {999, 1000}) {
        SCOPED_TRACE(gold);
        player_->Gold = gold;
        player_->curses_removed = 0;
        Answers(gold < 1000 ? std::vector<std::u8string>{u8"o", u8"o"} : std::vector<std::u8string>{u8"o"});
        Run("cleric_dehex");
        EXPECT_EQ(player_->Gold, gold < 1000 ? gold : 0);
        EXPECT_EQ(player_->curses_removed, gold < 1000 ? 0 : 1);
    }
}

// The room costs 20 of the 25 gold, and the player wakes at the next multiple of 1440 turns. For
// example, 1440 + 700 moves on to 2880, and 1439 only to 1440.
TEST_F(ScriptRun, ARoomWakesThePlayerAtTheNextEightOClock) {
    const struct {
        int turns_before;
        int turns_after;
    } cases[] = {{1439, 1440}, {0, 1440}, {1, 1440}, {1440 + 700, 2880}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns_before);
        Sys->TGTurns = c.turns_before;
        // Sys->ScreenFade is zeroed before the run so the check below sees the value the rest
        // leaves behind, not one left over from the previous case.
        Sys->ScreenFade = 0;
        player_->Gold = 25;
        player_->Current_HP = 5;
        player_->Current_MP = 1;
        Answers({u8"j"});
        Run("rent_room 20 5265");
        EXPECT_EQ(Sys->TGTurns, c.turns_after);
        EXPECT_EQ(player_->Gold, 5);
        EXPECT_EQ(player_->Tile, 5265);
        EXPECT_EQ(player_->Current_HP, player_->MAX_HP);
        EXPECT_EQ(player_->Current_MP, player_->MAX_MP);
        EXPECT_LE(Sys->ScreenFade, 0.0f);
        EXPECT_EQ(Map_Tile[5265]->Barrier, 4);
    }
}

// Both refusals stop the script before add_gold 1 and leave the clock at 100. Poison 41 is above
// the player's 40 hit points, and 19 gold is one short of the price of 20.
TEST_F(ScriptRun, ARoomIsRefusedWithoutGoldOrWhilePoisoned) {
    const struct {
        const char* name;
        int gold, poison;
        std::string line;
    } cases[] = {
        {"not enough gold", 19, 0, "Hé, tu n'as pas assez d'or pour en louer une !  "},
        {"poison above the hit points", 20, 41, "Vous êtes empoisonné et risquez de ne pas survivre à la nuit. Vous devez éliminer les toxines avant de dormir. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        player_->Gold = c.gold;
        player_->Effect[3] = c.poison;
        Sys->TGTurns = 100;
        Answers({u8"j"});
        Run("rent_room 20 5265 ; add_gold 1");
        EXPECT_EQ(player_->Gold, c.gold) << "the script stopped";
        EXPECT_EQ(Sys->TGTurns, 100);
        EXPECT_EQ(Log(), Lines{c.line});
    }
}

// Skill 23 goes from 4 to 5 for all 500 gold and Update_Stats runs once. A second lesson at level
// 5 is refused and stops the script.
TEST_F(ScriptRun, TrainingUpToLevelFive) {
    player_->SKILL[23] = 4;
    player_->Gold = 500;
    Answers({u8"o"});
    Run("teach_skill (Bertrand) 23");
    EXPECT_EQ(player_->SKILL[23], 5);
    EXPECT_EQ(player_->Gold, 0);
    EXPECT_EQ(player_->stats_updates, 1);

    player_->Gold = 600;
    Answers({u8"o"});
    Run("teach_skill (Bertrand) 23 ; add_gold 1");
    EXPECT_EQ(player_->SKILL[23], 5) << "level 5 is the trainer's last";
    EXPECT_EQ(player_->Gold, 600) << "the refusal stops the script";

    // At level 1, skill 8 costs more than 199 gold. The refusal line starts with the trainer's
    // name, taken from the parentheses.
    player_->SKILL[8] = 1;
    player_->Gold = 199;
    Message_List.clear();
    Answers({u8"o"});
    Run("teach_skill (Bertrand) 8 ; add_gold 1");
    EXPECT_EQ(player_->SKILL[8], 1);
    EXPECT_EQ(Log(), Lines{std::string("Bertrand") + ": Vous n'avez pas assez d'or pour payer cette formation.     "});
}

// Book 30 teaches skill 21 and records itself as quest state 30 = 1. A second reading stops the
// script, so only the second run's add_gold pays. Book 44 moves skill 5 from 3 to 5.
TEST_F(ScriptRun, SkillBooksTeachOnce) {
    player_->SKILL[21] = 0;
    Run("learn_book 30 ; add_gold 1");
    EXPECT_EQ(player_->SKILL[21], 1);
    EXPECT_EQ(Get_Quest_State(30), 1);
    Run("learn_book 30 ; add_gold 1");
    EXPECT_EQ(player_->SKILL[21], 1);
    EXPECT_EQ(player_->Gold, 1) << "a book read already stops its script";
    player_->SKILL[5] = 3;
    Run("learn_book 44");
    EXPECT_EQ(player_->SKILL[5], 5);
}

// potions is the stack in slot 85. A gold of 0 means to_flask stopped the script before add_gold
// 1.
TEST_F(ScriptRun, AFlaskIsKeptWhenAPotionIsUsed) {
    const struct {
        const char* name;
        int potions;
        int flasks;           // already carried in slot 9, 0 none
        bool backpack_full;
        int gold;             // the script's add_gold after to_flask ran
        int potion_slot_quantity;
        std::string potion_slot_name;
        int flask_stack;      // quantity in slot 9 afterwards
        int new_flask_slot;   // where a new flask went, 0 none
        std::size_t bags;
        bool holding;         // an apple on the pointer before the potion
        bool flask_held;      // the new flask on the pointer afterwards
    } cases[] = {
        {"the last dose becomes the flask", 1, 0, false, 1, 1, "Fiole vide ", 0, 0, 0, true, false},
        {"a flask joins the carried stack and the script stops", 3, 2, false, 0, 2, "Potion de Soin I", 3, 0, 0, true, false},
        {"a new flask goes onto an empty pointer", 3, 0, false, 1, 2, "Potion de Soin I", 0, 0, 0, false, true},
        {"an empty pointer, but a carried stack takes it", 3, 2, false, 0, 2, "Potion de Soin I", 3, 0, 0, false, false},
        {"with an item held it goes into the backpack", 3, 0, false, 1, 2, "Potion de Soin I", 0, 1, 0, true, false},
        {"with an item held and the backpack full it is dropped beside the player", 3, 0, true, 1, 2, "Potion de Soin I", 0, 0, 1, true, false},
    };
    // The inventory, the bags and the gold are rebuilt for every row, so each row starts from the
    // same backpack.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        TInfo_List.clear();
        player_->Gold = 0;
        std::shared_ptr<TItem> held;
        if (c.holding) {
            held = std::make_shared<TItem>();
            held->Description = "Pomme";
        }
        Held_Item = held;
        if (c.backpack_full)
            for (int s = 1; s <= 69; ++s) Put(s, "Pomme");
        Put(85, "Potion de Soin I", c.potions);
        if (c.flasks) Put(9, "Fiole vide ", c.flasks);
        Run("to_flask ; add_gold 1", kPlayerTile, 85);
        EXPECT_EQ(player_->Gold, c.gold);
        EXPECT_EQ(Name_In(85), c.potion_slot_name);
        // When the last dose turns slot 85 into the flask, that slot's quantity is not checked.
        if (c.potion_slot_name != "Fiole vide ") {
            EXPECT_EQ(Inventory[85]->Quantity, c.potion_slot_quantity);
        }
        if (c.flask_stack) {
            EXPECT_EQ(Inventory[9]->Quantity, c.flask_stack);
        }
        if (c.new_flask_slot) {
            EXPECT_EQ(Name_In(c.new_flask_slot), "Fiole vide ");
        }
        EXPECT_EQ(TInfo_List.size(), c.bags);
        if (c.flask_held) {
            ASSERT_TRUE(Held_Item);
            EXPECT_EQ(Held_Item->Description, "Fiole vide ");
            EXPECT_EQ(Held_Item->Quantity, 1);
            // A flask that goes onto the pointer must not also be put into slot 1.
            EXPECT_EQ(Name_In(1), "") << "not into the backpack as well";
        } else {
            EXPECT_EQ(Held_Item, held) << "the item on the pointer stays";
        }
    }
    // Held_Item is reset here as well as in the fixture's TearDown, so the loop's last held item
    // does not outlive this test.
    Held_Item.reset();
}

// A given item goes to slot 1, the first free backpack slot, and logs its name.
TEST_F(ScriptRun, GivenItemsGoToTheBackpackOrBeside) {
    Run("give_item (Pomme)");
    EXPECT_EQ(Name_In(1), "Pomme");
    EXPECT_EQ(Log(), Lines{std::string("Pomme") + " a été ajouté à votre inventaire. "});

    Message_List.clear();
    Run("give_item (Inconnue)");
    EXPECT_TRUE(Log().empty()) << "a name no record has gives nothing";
    EXPECT_EQ(Name_In(2), "");

    for (int s = 1; s <= 69; ++s) Put(s, "Pomme");
    // North and north-east hold objects: the bag lands east.
    Map_Tile[static_cast<std::size_t>(Neighbor_Tile(kPlayerTile, 1))]->Obj = 3;
    // A non-zero Tile_Code, like an object, keeps the bag off neighbor 2, so neighbor 3 is the
    // first that takes it.
    Map_Tile[static_cast<std::size_t>(Neighbor_Tile(kPlayerTile, 2))]->Tile_Code = 5;
    Message_List.clear();
    Run("give_item (Pomme)");
    ASSERT_EQ(TInfo_List.size(), 1u);
    const auto bag = TInfo_List.front();
    EXPECT_EQ(bag->Tile, Neighbor_Tile(kPlayerTile, 3));
    EXPECT_EQ(bag->Item[0]->Description, "Pomme");
    // A dropped bag is a TTInfo marked Remove_if_Empty. Its tile is expected to get Obj 56 and
    // Tile_Code 1.
    EXPECT_EQ(bag->Description, "jette l'objet");
    EXPECT_EQ(bag->Remove_if_Empty, 1);
    EXPECT_EQ(Map_Tile[static_cast<std::size_t>(bag->Tile)]->Obj, 56);
    EXPECT_EQ(Map_Tile[static_cast<std::size_t>(bag->Tile)]->Tile_Code, 1);
    EXPECT_EQ(Log(), (Lines{"Votre sac est plein.   ", "Quelque chose est tombé !  "}));
}

// With every tile blocked, drop_loot stops without a word. drop_item goes on but leaves its bag on
// tile 0 and logs an error.
TEST_F(ScriptRun, DroppedBagsNeedAFreeTile) {
    constexpr int kSpot = 5050;
    for (auto& cell : Map_Tile) cell->Barrier = 1;  // no free tile on the whole map
    Run("drop_loot ; add_gold 1", kSpot);
    EXPECT_EQ(player_->Gold, 0) << "no free tile for loot stops the script quietly";
    EXPECT_TRUE(TInfo_List.empty());
    EXPECT_TRUE(Log().empty());

    Run("drop_item (Pomme) ; add_gold 1", kSpot);
    EXPECT_EQ(player_->Gold, 1);
    ASSERT_EQ(TInfo_List.size(), 1u);
    EXPECT_EQ(TInfo_List.front()->Tile, 0) << "out of reach";
    EXPECT_EQ(Log(), Lines{"ERREUR... AUCUN EMPLACEMENT LIBRE... VEUILLEZ RECHARGER LA DERNIÈRE SAUVEGARDE."});

    // Freeing only neighbor 5 leaves exactly one place for the loot bag. It must land there,
    // holding a "Random" item, with Tile_Code 4.
    Map_Tile[static_cast<std::size_t>(Neighbor_Tile(kSpot, 5))]->Barrier = 0;
    Run("drop_loot", kSpot);
    ASSERT_EQ(TInfo_List.size(), 2u);
    EXPECT_EQ(TInfo_List.back()->Tile, Neighbor_Tile(kSpot, 5));
    EXPECT_EQ(TInfo_List.back()->Item[0]->Description, "Random");
    EXPECT_EQ(Map_Tile[static_cast<std::size_t>(Neighbor_Tile(kSpot, 5))]->Tile_Code, 4);
}

// With nothing free beside it a bag goes farther out, onto the nearest free
// tile the player can walk to, whichever keyword drops it.
TEST_F(ScriptRun, WithNothingFreeBesideTheBagGoesWhereThePlayerWalks) {
    constexpr int kSpot = 5050;
    const auto cell = [](int tile) -> TTile& { return *Map_Tile[static_cast<std::size_t>(tile)]; };
    const struct {
        const char* script;
        int tile;
        int code;
    } cases[] = {
        {"drop_loot", kSpot, 4},
        {"drop_item (Pomme)", kSpot, 1},
        {"give_item (Pomme)", kPlayerTile, 1},
    };
    for (int s = 1; s <= 69; ++s) Put(s, "Pomme");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Resetting every TTile between cases removes the walls and objects the previous case
        // placed, so each case builds its own walled spot from scratch.
        for (auto& each : Map_Tile) *each = TTile();
        TInfo_List.clear();
        Message_List.clear();
        for (int d = 0; d <= 8; ++d) cell(Neighbor_Tile(kSpot, d)).Barrier = 1;  // a spot walled in
        for (int d = 1; d <= 8; ++d) cell(Neighbor_Tile(kPlayerTile, d)).Obj = 3;  // objects all round him
        // The player's tile gets Barrier 4. The walk set below counts only Barrier 0 or 6 as
        // walkable, so his own tile is just the start of the search.
        cell(kPlayerTile).Barrier = 4;
        Run(c.script, c.tile);
        EXPECT_EQ(TInfo_List.size(), 1u);
        if (TInfo_List.empty()) continue;
        const int bag = TInfo_List.front()->Tile;
        const std::set<int> walk =
            Reached_From({kPlayerTile}, [&cell](int t) { return cell(t).Barrier == 0 || cell(t).Barrier == 6; });
        EXPECT_TRUE(walk.count(bag)) << bag;
        // Tile_Distance must stay under 200 from the dropping tile, so the bag cannot land on an
        // arbitrary far corner of the map.
        EXPECT_LT(Tile_Distance(c.tile, bag), 200) << bag;
        // Each keyword marks the bag's tile with its own code: 4 for loot, 1 for a dropped or
        // given item.
        EXPECT_EQ(cell(bag).Tile_Code, c.code);
        const Lines log = Log();
        EXPECT_NE(std::find(log.begin(), log.end(), "Quelque chose est tombé !  "), log.end());
    }
}

// A free tile the player cannot walk to takes no bag, however near: the
// spot hemmed in by objects he steps over, free ground beyond them with a
// wall all round it, and open ground outside the wall. The bag goes outside,
// onto the nearest ring he reaches, not into the pocket the wall shuts.
TEST_F(ScriptRun, ABagSkipsFreeTilesAWallKeepsFromThePlayer) {
    constexpr int kSpot = 5050;
    const auto cell = [](int tile) -> TTile& { return *Map_Tile[static_cast<std::size_t>(tile)]; };
    // The tiles by their number of steps from the spot, 0 to 4.
    std::vector<std::set<int>> rings{{kSpot}};
    std::set<int> seen{kSpot};
    // Five rings, 0 to 4: the wall uses ring 3 and the expected bag tile is in ring 4.
    while (rings.size() < 5) {
        std::set<int> next;
        for (const int tile : rings.back())
            for (int d = 1; d <= 8; ++d)
                if (const int n = Neighbor_Tile(tile, d); seen.insert(n).second) next.insert(n);
        rings.push_back(next);
    }
    cell(kSpot).Obj = 3;  // the chest the item falls from
    // The objects in ring 1 do not block walking (Barrier stays 0), but they keep a bag off those
    // tiles.
    for (const int tile : rings[1]) cell(tile).Obj = 3;  // objects all round, Barrier 0
    for (const int tile : rings[3]) cell(tile).Barrier = 1;  // the wall; ring 2 inside it is free
    cell(kPlayerTile).Barrier = 4;

    Run("drop_item (Pomme)", kSpot);
    ASSERT_EQ(TInfo_List.size(), 1u);
    const int bag = TInfo_List.front()->Tile;
    // Ring 2 is free and nearer than ring 4, but from the player's far tile it can only be reached
    // through the wall in ring 3.
    EXPECT_FALSE(rings[2].count(bag)) << bag << ": in the pocket the wall shuts";
    EXPECT_TRUE(rings[4].count(bag)) << bag << ": not on the nearest ring outside the wall";
    const std::set<int> walk =
        Reached_From({kPlayerTile}, [&cell](int t) { return cell(t).Barrier == 0 || cell(t).Barrier == 6; });
    EXPECT_TRUE(walk.count(bag)) << bag;
}

// remove_item empties every slot with that name, here 4 and 80. It logs one line per slot but runs
// Update_Stats once, and when it removes nothing the script stops.
TEST_F(ScriptRun, ItemsAreTakenRenamedAndStripped) {
    Put(4, "Pomme");
    Put(80, "Pomme");
    Run("remove_item (Pomme) ; add_gold 1");
    EXPECT_EQ(Name_In(4), "");
    EXPECT_EQ(Name_In(80), "");
    EXPECT_EQ(Log(), (Lines{std::string("Pomme") + " a été retiré de votre inventaire.    ", std::string("Pomme") + " a été retiré de votre inventaire.    "}));
    EXPECT_EQ(player_->stats_updates, 1);
    Run("remove_item (Pomme) ; add_gold 1");
    EXPECT_EQ(player_->Gold, 1) << "nothing removed stops the script";

    Put(6, "Objet insolite");
    Run("rename_item (Objet insolite) (Amulette Code 26 )");
    EXPECT_EQ(Name_In(6), "Amulette Code 26 ");

    // convert, run from the slot's own item script, turns that item into the named record without
    // changing the slot.
    Put(2, "Pomme")->Script = "convert (Lettre froissée)";
    Run("", 0, 2);
    EXPECT_EQ(Name_In(2), "Lettre froissée");
    Run("remove", 0, 2);
    EXPECT_EQ(Name_In(2), "");

    // strip_items empties the equipment slots, here 76, sets the torches to 0 and calls TorchOff
    // once.
    player_->Torches = 3;
    Put(76, "Épée");
    Run("strip_items");
    EXPECT_EQ(Name_In(76), "");
    EXPECT_EQ(player_->Torches, 0);
    EXPECT_EQ(player_->torch_off, 1);
}

// Only the exact name, two trailing blanks included, finds the effect. The shorter spelling and
// the empty name add nothing to the recorded effects.
TEST_F(ScriptRun, EffectsAreFoundByTheirExactName) {
    int k = 0;
    for (int n = 1; n <= Effect_Count; ++n)
        if (Effect_Name[static_cast<std::size_t>(n)] == "Oeil vif  ") k = n;
    ASSERT_NE(k, 0);
    Run("effect (Oeil vif  ) 3 ; effect (Oeil vif) 3 ; effect () 2");
    EXPECT_EQ(player_->effects, (std::vector<std::pair<int, int>>{{k, 3}}));
}

// The first dose of 30 is below the player's 40 hit points and logs nothing. The second call, of
// 11, is expected to report the fatal poisoning by the player's name.
TEST_F(ScriptRun, PoisonBeyondTheHitPointsIsMortal) {
    Run("poison 30");
    EXPECT_EQ(player_->Effect[3], 30);
    EXPECT_TRUE(Log().empty());
    Run("poison 11");
    EXPECT_EQ(Log(), Lines{std::string("Aymeric") + " mortellement empoisonné"});
}

TEST_F(ScriptRun, QuestionsAndSpotting) {
    // "o" accepts the question and the script goes on; "n" stops it.
    for (const auto& [answer, gold] : std::vector<std::pair<std::u8string, int>>{{u8"o", 1}, {u8"n", 0}}) {
        player_->Gold = 0;
        Answers({answer});
        Run("condition (Entrer ?) (Oui) (Non) ; add_gold 1");
        EXPECT_EQ(player_->Gold, gold);
    }
    // cond_spot compares against Ability_Spot, which Recording_Player returns from spot. The
    // fixture seeds Rules_Random with 7, so the roll for 30 is the same on every run.
    player_->spot = 0;
    player_->Gold = 0;
    Run("cond_spot ; add_gold 1");
    EXPECT_EQ(player_->Gold, 0);
    player_->spot = 30;
    Run("cond_spot ; add_gold 1");
    EXPECT_EQ(player_->Gold, 1);
    EXPECT_EQ(Log(), Lines{"[Spot caché SUCCÈS !] "});
}

// A creature that counts its crushings.
class Counting_Creature : public TEntity {
public:
    int crushed = 0;
    int Crushed() override {
        ++crushed;
        return 0;
    }
};

// Only the creature standing still is crushed: the one with ToX set is taken as moving and is
// spared. The player on the gate tile takes one Trauma of 350.
TEST_F(ScriptRun, APortcullisCrushesWhatStandsUnderIt) {
    constexpr int kGate = 3010;
    auto still = std::make_shared<Counting_Creature>();
    still->Tile = kGate;
    auto stepping = std::make_shared<Counting_Creature>();
    stepping->Tile = kGate;
    stepping->ToX = 11;
    Entity_List = {still, stepping};
    Map_Tile[kGate]->Obj = 217;
    player_->Tile = kGate;
    Run("toggle_port 3010");
    EXPECT_EQ(still->crushed, 1);
    EXPECT_EQ(stepping->crushed, 0);
    EXPECT_EQ(player_->traumas, std::vector<int>{350});

    // With bit 7 of the gate tile's Flag set, toggle_port refuses with the wait line and stops the
    // script.
    Bit_Set(Map_Tile[kGate]->Flag, 7);
    Run("toggle_port 3010 ; add_gold 1");
    EXPECT_EQ(player_->Gold, 0);
    EXPECT_EQ(Log(), Lines{"Attendez la fin des tours avant d'effectuer cette action.         "});
}

// npc_die drops the creature to 0 hit points and no action but keeps it in the list. remove_npc
// takes it out and clears bit 4 of its tile's Flag, which was the only bit set.
TEST_F(ScriptRun, CreaturesAreKilledTurnedAndRemovedByKind) {
    auto a = std::make_shared<TEntity>();
    a->ID = 69;
    a->Tile = 1020;
    a->Action = ACTION_IDLE;
    a->Current_HP = 30;
    auto b = std::make_shared<TEntity>();
    b->ID = 70;
    b->Tile = 1030;
    Entity_List = {a, b};
    Map_Tile[1020]->Flag = 1 << 4;
    // Both keywords find creature 69 by its ID, so creature 70 is left untouched.
    Run("npc_disp_change 69 2 ; npc_die 69");
    EXPECT_EQ(a->Alignment, 2);
    EXPECT_EQ(a->Action, ACTION_NONE);
    EXPECT_EQ(a->Current_HP, 0);
    EXPECT_EQ(Entity_List.size(), 2u) << "the body stays";
    // trigger_talk 12 has no check of its own here; it must only not break the run before the
    // remove_npc result is read.
    Run("remove_npc 69 ; trigger_talk 12");
    EXPECT_EQ(Entity_List.size(), 1u);
    EXPECT_EQ(Map_Tile[1020]->Flag, 0);
}

// move_player clears the old tile's Barrier, puts 4 on the new one, and recomputes X and Y from
// the tile (5265 gives column 65, row 52). The view sits 8 columns and 18 rows behind (57, 34),
// and UpdateZones runs once.
TEST_F(ScriptRun, ThePlayerIsMovedWithTheView) {
    Map_Tile[kPlayerTile]->Barrier = 4;
    Run("move_player 5265");
    EXPECT_EQ(player_->Tile, 5265);
    EXPECT_EQ(player_->X, 65);
    EXPECT_EQ(player_->Y, 52);
    EXPECT_EQ(View_X, 57);
    EXPECT_EQ(View_Y, 34);
    EXPECT_EQ(Map_Tile[kPlayerTile]->Barrier, 0);
    EXPECT_EQ(Map_Tile[5265]->Barrier, 4);
    EXPECT_EQ(player_->zone_updates, 1);

    player_->Action = ACTION_WALK;
    // With Sys->STAGE at 1, port_to also leaves the walking player idle.
    Sys->STAGE = 1;
    Run("port_to 5270");
    EXPECT_EQ(player_->Tile, 5270);
    EXPECT_EQ(player_->Action, ACTION_IDLE);
}

TEST_F(ScriptRun, ObjectsAndTilesChange) {
    auto lever = Object_On(4040, "");
    lever->State = 4;
    Map_Tile[4040]->Tile_Code = 12;
    // With the lever at State 4, destroy_script still lets the script go on to convert_tile, which
    // sets Tile_Code 3.
    Run("destroy_script ; convert_tile 3", 4040);
    EXPECT_EQ(Map_Tile[4040]->Tile_Code, 3);
    Object_On(4041, "")->Script = "x";
    Map_Tile[4041]->Tile_Code = 12;
    // On an object with a script, destroy_script empties that script and sets the tile's Tile_Code
    // to 0.
    Run("destroy_script", 4041);
    EXPECT_EQ(TTInfo::Get(4041)->Script, "");
    EXPECT_EQ(Map_Tile[4041]->Tile_Code, 0);

    Map_Tile[4050]->Barrier = 1;
    // toggle_obj flips the Barrier between 1 and 0, so the second call restores it.
    Run("toggle_obj 4050");
    EXPECT_EQ(Map_Tile[4050]->Barrier, 0);
    Run("toggle_obj 4050");
    EXPECT_EQ(Map_Tile[4050]->Barrier, 1);

    Map_Tile[4060]->Obj = 12;
    Map_Tile[4060]->Barrier = 1;
    Run("destroy_obj 4060");
    EXPECT_EQ(Map_Tile[4060]->Obj, 0);
    EXPECT_EQ(Map_Tile[4060]->Barrier, 0);
}

// Keywords of the map, of creatures, of texts, of scrolls and of keys. Each
// row runs its script followed by "add_gold 1", so the gold tells whether
// the script went on.
TEST_F(ScriptRun, KeywordsOfTheMapTextsScrollsAndKeys) {
    constexpr int kGate = 3010, kKeg = 3030, kDrop = 3040, kDoor = 3050;
    constexpr int kScroll = 12;
    const std::string key = "Clé de la crypte";
    std::shared_ptr<Counting_Creature> still;
    std::shared_ptr<TTInfo> object;
    // Zero until frame 30 of the run, when the hook samples the screen at the window's pixel.
    std::uint32_t window = 0;  // a pixel of a shown text's window, once faded in
    // The window's picture at that pixel, and the other window's.
    const auto window_is = [&window](const char* own, const char* other) {
        const plat::ImagePtr a = plat::Load_Image(GFX_Path + own);
        const plat::ImagePtr b = plat::Load_Image(GFX_Path + other);
        ASSERT_TRUE(a && b);
        // The picture's pixel (300, 200) corresponds to screen pixel (512, 250), because the
        // window is drawn 212 right and 50 down. The alpha byte is forced to full so only the
        // colour is compared.
        const auto pixel = [](const plat::ImagePtr& image) { return image->Frame_Pixels(0)[200 * image->Width() + 300] | 0xFF000000u; };
        EXPECT_NE(pixel(a), pixel(b));
        EXPECT_EQ(window, pixel(a)) << own;
    };
    // Book 47 shown until Enter, long after its fade-in.
    const auto read_book = [&] {
        Use_World_Art();
        std::vector<plat::InputFrame> frames(40);
        frames.push_back({.keys = {plat::Key::Enter}});
        frames.resize(frames.size() + 40);
        plat::Set_Input_Script(std::move(frames));
    };
    const auto scroll = [](const std::string& spell) { Put(kScroll, "Parchemin " + spell); };
    // set prepares the world after the reset, gold is the expected total after the appended
    // "add_gold 1", and check runs any checks the row needs beyond gold and the log.
    struct Row {
        const char* what;
        std::string script;
        int tile, slot, narrative;
        std::function<void()> set;
        int gold;
        Lines log;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"close_port lowers the gate without crushing", "close_port 3010", kPlayerTile, 0, 1,
         [&] {
             Map_Tile[kGate]->Obj = 217;
             still = std::make_shared<Counting_Creature>();
             still->Tile = kGate;
             Entity_List = {still};
             player_->Tile = kGate;
         },
         1, {},
         [&] {
             EXPECT_EQ(Map_Tile[kGate]->Obj, 215);
             EXPECT_EQ(Map_Tile[kGate]->Barrier, 1);
             EXPECT_EQ(still->crushed, 0);
             EXPECT_TRUE(player_->traumas.empty());
         }},
        {"det_keg blows the keg up, its script first", "det_keg 3030", kPlayerTile, 0, 1,
         [&] {
             // Tile_Code 15 marks the tile as a keg here. The next row leaves it at 0, and det_keg
             // then does nothing.
             Map_Tile[kKeg]->Tile_Code = 15;
             Map_Tile[kKeg]->Obj = 20;
             Map_Tile[kKeg]->Barrier = 1;
             object = Object_On(kKeg, "add_gold 7");
             object->Item[0]->Description = "Random";
         },
         8, {},
         [&] {
             EXPECT_EQ(Map_Tile[kKeg]->Tile_Code, 0);
             EXPECT_EQ(Map_Tile[kKeg]->Obj, 0);
             EXPECT_EQ(Map_Tile[kKeg]->Base_Decal, 23);
             EXPECT_EQ(Map_Tile[kKeg]->Barrier, 0);
             EXPECT_FALSE(TTInfo::Get(kKeg));
         }},
        {"det_keg leaves a tile that is no keg alone", "det_keg 3030", kPlayerTile, 0, 1,
         [&] {
             Map_Tile[kKeg]->Obj = 20;
             Map_Tile[kKeg]->Barrier = 1;
             object = Object_On(kKeg, "add_gold 7");
         },
         1, {},
         [&] {
             EXPECT_EQ(Map_Tile[kKeg]->Obj, 20);
             EXPECT_EQ(Map_Tile[kKeg]->Barrier, 1);
             EXPECT_TRUE(TTInfo::Get(kKeg));
         }},
        {"trap goes off with no victim, even on the player's tile", "trap 1", kPlayerTile, 0, 1,
         [&] {
             // The trap is set on the player's own tile, and the row expects no Trauma on him
             // anyway.
             object = Object_On(kPlayerTile, "");
             object->Trap = 1;
             object->Discovered = 1;
             Bit_Set(Map_Tile[kPlayerTile]->Flag, 2);
         },
         1, {"Le piège s'est déclenché ! [Fléchette]"},
         [&] {
             EXPECT_EQ(object->Trap, 0);
             EXPECT_EQ(object->Discovered, 0);
             EXPECT_EQ(Bit_Test(Map_Tile[kPlayerTile]->Flag, 2), 0);
             EXPECT_TRUE(player_->traumas.empty());
         }},
        {"drop_ent makes the creature on the tile", "drop_ent 1 3040", kPlayerTile, 0, 1,
         [&] { Entity_Image[1] = Filled_Image(52, 52, 0xFFFFFFFFu); }, 1, {},
         [&] {
             ASSERT_EQ(Entity_List.size(), 1u);
             const TEntity& made = *Entity_List.front();
             EXPECT_EQ(made.ID, 1);
             EXPECT_EQ(made.Tile, kDrop);
             EXPECT_GT(made.Current_HP, 0);
             EXPECT_EQ(made.Current_HP, made.MAX_HP);
             EXPECT_EQ(Bit_Test(Map_Tile[kDrop]->Flag, 4), 1);
         }},
        {"narrative is skipped with the flag 0, its number with it", "narrative 5", kPlayerTile, 0, 0, {}, 1, {},
         [&] { EXPECT_EQ(Sys->Narrative_Exp[5], 0); }},
        {"book shows the note sheet", "book 47", 0, 0, 1, read_book, 1, {},
         [&] { window_is("Note_Sheet.png", "Big_Text_Window.png"); }},
        {"notebox shows the large window", "notebox 47", 0, 0, 1, read_book, 1, {},
         [&] { window_is("Big_Text_Window.png", "Note_Sheet.png"); }},
        {"learn refuses a known spell", "learn ; remove", 0, kScroll, 1,
         [&] {
             scroll("Bouillir");
             player_->Spell[6] = 1;
         },
         0, {"Vous connaissez déjà ce sort.            "}, {}},
        {"learn refuses a divine spell beyond the skill", "learn ; remove", 0, kScroll, 1,
         [&] {
             scroll("Agilité");  // difficulty 3: skill 5, wisdom 15
             player_->NET_SKILL[2] = 4;
             player_->NET_ATT[ATT_WIS] = 15;
         },
         0, {"Cette incantation dépasse votre compétence. Votre Divination minimum doit être de niveau 5 pour que vous compreniez ce sort."}, [&] { EXPECT_EQ(player_->Spell[10], 0); }},
        {"learn refuses a divine spell beyond the wisdom", "learn ; remove", 0, kScroll, 1,
         [&] {
             scroll("Agilité");
             player_->NET_SKILL[2] = 5;
             player_->NET_ATT[ATT_WIS] = 14;
         },
         0, {"Les symboles de ce parchemin sont trop complexes les comprendre. Vous devez avoir au moins 15 pour comprendre ce parchemin de Divination.     "}, [&] { EXPECT_EQ(player_->Spell[10], 0); }},
        {"learn refuses an elemental spell beyond the intelligence", "learn ; remove", 0, kScroll, 1,
         [&] {
             scroll("Flammes");  // difficulty 1: skill 1, intelligence 10
             player_->NET_SKILL[3] = 1;
             player_->NET_ATT[ATT_INT] = 9;
         },
         0, {"Les symboles du parchemin sont trop complexes à lire. Il vous faut une intelligence d'au moins 10 pour lire ce parchemin Élémentaire.      "}, [&] { EXPECT_EQ(player_->Spell[24], 0); }},
        {"cond_state goes on at the object's state", "cond_state 3050 2", kPlayerTile, 0, 1,
         [&] { Object_On(kDoor, "")->State = 2; }, 1, {}, {}},
        {"cond_state stops at another", "cond_state 3050 1", kPlayerTile, 0, 1,
         [&] { Object_On(kDoor, "")->State = 2; }, 0, {}, {}},
        {"unlocked_with opens with the key and takes it", "unlocked_with (Clé de la crypte)", kDoor, 0, 1,
         [&] {
             // The door takes its key from Target_Info. The key in slot 5 is not the named one and
             // must stay; the one in slot 40 opens the lock, is taken, and pays 50 experience.
             object = Object_On(kDoor, "");
             object->Lock = 30;
             Target_Info = object;
             Put(5, "Clé rouillée");
             Put(40, key);
         },
         1, {">>> " + key + " ouvre la serrure !", key + " retiré de l'inventaire."},
         [&] {
             EXPECT_EQ(object->Lock, 0);
             EXPECT_EQ(Name_In(40), "");
             EXPECT_EQ(Name_In(5), "Clé rouillée");
             EXPECT_EQ(player_->experience, std::vector<int>{50});
         }},
    };
    // Loads the spell table the learn rows look scroll names up in. The table is emptied again
    // after the loop.
    Read_Spell_Table();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Every row starts from blank tiles, no objects or creatures, empty slots, no target and
        // 60 empty input frames, so a row's set and check see only their own setup.
        for (auto& cell : Map_Tile) *cell = TTile();
        TInfo_List.clear();
        Entity_List.clear();
        Message_List.clear();
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Target_Info.reset();
        player_->Tile = kPlayerTile;
        player_->Gold = 0;
        player_->Spell.fill(0);
        player_->traumas.clear();
        player_->experience.clear();
        window = 0;
        // 60 empty frames, with an end hook that throws StillOpen, turn a message box nobody
        // answers into a test failure. The book rows replace these frames in their own set.
        plat::Set_Input_Script(std::vector<plat::InputFrame>(60));
        plat::Set_Input_Script_End_Hook([&] { throw StillOpen{}; });
        if (r.set) r.set();
        const std::string scroll_before = Name_In(kScroll);
        // Runs the script inside 300 frames of the screen loop. The frame hook samples the window
        // at frame 30, after the book's fade-in and before Enter.
        Run_Frames(300, [&] { Run(r.script + " ; add_gold 1", r.tile, r.slot, r.narrative); },
                   [&](int frame) {
                       if (frame == 30) window = Pixel_At(212 + 300, 50 + 200);
                   });
        EXPECT_EQ(player_->Gold, r.gold);
        EXPECT_EQ(Log(), r.log);
        // Compared for every row. It catches a learn row whose refusal would still let "remove"
        // take the scroll.
        EXPECT_EQ(Name_In(kScroll), scroll_before) << "a refused scroll stays";
        if (r.check) r.check();
    }
    // Target_Info, Entity_Image[1] and the spell table are not reset by the fixture's TearDown, so
    // they are cleared here.
    Target_Info.reset();
    Entity_Image[1].reset();
    Spell_Table.fill(nullptr);
    Spell_Count = 0;
}

// gold is 1 when the script went on past the bad argument, 0 when the keyword stopped it. Either
// way, no creature, slot or player tile may change.
TEST_F(ScriptRun, ArgumentsOutOfRangeChangeNothing) {
    const struct {
        const char* script;
        int gold;  // after the script's "add_gold 1": 0 when it stopped
    } cases[] = {
        {"quest 0 1", 1},          {"quest 101 1", 1},          {"quest_step -4", 1},
        {"kill_quest 101", 1},     {"cond_quest 101 0", 0},     {"cond_not_quest 0 5", 0},
        {"cond_state 20000 0", 0}, {"cond_state 500 0", 0},     {"move_player 20000", 1},
        {"move_player -1", 1},     {"port_to 25000", 1},        {"kill_narrative 256", 1},
        {"narrative -1", 1},       {"narrative 300", 1},        {"teach_skill (X) 25", 1},
        {"teach_skill (X) 0", 1},  {"learn_book 29", 1},        {"learn_book 45", 1},
        {"activate_qt 9", 1},      {"activate_qt 0", 1},        {"rent_room -5 5265", 1},
        {"rent_room 5 20000", 1},  {"drop_ent 999 500", 1},     {"drop_ent 1 -3", 1},
        {"give_item (Inconnue)", 1}, {"convert (Inconnue)", 1}, {"init_trade (voleur)", 1},
        {"destroy_script", 1},     {"toggle_switch", 1},        {"trap 3", 1},
        {"remove_barrier 30000", 1}, {"toggle_obj 20000", 1},   {"destroy_obj -1", 1},
        {"toggle_port 20000", 1},  {"close_door 20000", 1},     {"det_keg -5", 1},
        {"learn", 0},              {"display (aucune.png)", 1}, {"unlocked_with (Clé)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        player_->Gold = 0;
        // The copy holds the same shared_ptrs, so the comparison below checks that no slot was
        // replaced with another item. It does not check an item's own fields.
        const auto slots_before = Inventory;
        // Runs on tile 900, which has no object, with no slot and the narrative flag of 1.
        Run(std::string(c.script) + " ; add_gold 1", 900, 0, 1);
        EXPECT_EQ(player_->Gold, c.gold);
        EXPECT_EQ(Entity_List.size(), 0u);
        EXPECT_EQ(Inventory, slots_before);
        EXPECT_EQ(player_->Tile, kPlayerTile);
    }
}

}  // namespace
