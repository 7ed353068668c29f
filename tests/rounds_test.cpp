/*
 * Drives the turn engine through End_Round and Advance_Turn on an empty map and checks what each
 * turn leaves behind. That covers the round and world phases, the minute clock, the noise radius,
 * burning tiles, nightfall torches and ambience, effect countdowns, regeneration, torch and lamp
 * fuel, floor fire and the map colour. Recording_Player stands in as the global Player and logs
 * the calls other topics would handle, each with the turn it came on, so tests compare those logs.
 * The Turns fixture rebuilds Sys, the inventory and the player in SetUp, which many tests call
 * again to start each case afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "platform/sound.h"
#include "map_fixture.h"
#include "platform/random.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

// The player with the operations of other topics recorded instead of run.
struct Recording_Player : TEntity {
    std::vector<std::tuple<int, int, int, int>> trauma;  // turn, damage, type, by player
    std::vector<std::pair<int, int>> removed;            // turn, effect
    std::vector<int> healed;                             // turns of Heal (1, 1)
    int torch_off = 0;
    int light_adjusted = 0;

    int Trauma(int damage, int type, int by_player) override {
        trauma.emplace_back(Sys->TGTurns, damage, type, by_player);
        return 0;
    }
    int Remove_Effect(int n) override {
        removed.emplace_back(Sys->TGTurns, n);
        return 0;
    }
    // Any call other than Heal(1, 1) fails the test. The player's HP is left unchanged, so
    // regeneration keeps ticking while below MAX_HP.
    int Heal(int hp, int silent) override {
        EXPECT_EQ(hp, 1);
        EXPECT_EQ(silent, 1);
        healed.push_back(Sys->TGTurns);
        return 0;
    }
    // Clears LIGHT_TORCH as well as counting, so later turns see the torch out;
    // TorchBurnsOutAfter300Turns relies on this for its unlit turns.
    int TorchOff() override {
        ++torch_off;
        Bit_Clear(Light, LIGHT_TORCH);
        return 0;
    }
    int Adjust_Light() override {
        ++light_adjusted;
        return 0;
    }
};

class Turns : public EmptyMap {
protected:
    void SetUp() override {
        EmptyMap::SetUp();
        Sys = std::make_unique<TSystem>();
        Sys->STAGE = 1;
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        player = std::make_shared<Recording_Player>();
        player->Tile = 2050;
        Player = player;
        Message_List.clear();
    }
    void TearDown() override {
        Player.reset();
        Sys.reset();
        EmptyMap::TearDown();
    }
    // Returns the item by reference so a caller can set more fields, such as Charges; the
    // Inventory slot owns it.
    static TItem& Put(int slot, std::string name, int skill_req = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = std::move(name);
        item->Skill_Req = skill_req;
        Inventory[static_cast<std::size_t>(slot)] = item;
        return *item;
    }
    static void Advance(int turns) {
        for (int k = 0; k < turns; ++k) Advance_Turn(1);
    }
    std::shared_ptr<Recording_Player> player;
};

}  // namespace

TEST_F(Turns, WorldActsAfterThePlayersRoundsAndEndsWithOneTurn) {
    for (int rounds : {1, 2, 3}) {
        // SetUp again gives a fresh Sys, so each RoundsPerTurn value starts from turn 0. With 2
        // rounds a turn, the first End_Round makes RoundCount 1. The second makes RoundCount 2 and
        // STAGE 2, and the third ends the world phase with STAGE 1, RoundCount 0 and TGTurns 1.
        SetUp();
        player->RoundsPerTurn = rounds;
        for (int turn = 1; turn <= 3; ++turn) {
            for (int r = 1; r <= rounds; ++r) {
                End_Round();
                EXPECT_EQ(Sys->RoundCount, r) << rounds << " rounds a turn";
                EXPECT_EQ(Sys->STAGE, r == rounds ? 2 : 1) << rounds << " rounds a turn, round " << r;
                EXPECT_EQ(Sys->TGTurns, turn - 1) << "the player's rounds leave the clock alone";
            }
            End_Round();  // the world phase ends
            EXPECT_EQ(Sys->STAGE, 1);
            EXPECT_EQ(Sys->RoundCount, 0);
            EXPECT_EQ(Sys->TGTurns, turn);
        }
    }
}

TEST_F(Turns, HasteTakenMidTurnWaitsForTheSecondRound) {
    End_Round();  // one round at normal speed: the world acts
    End_Round();
    // Set at the start of a turn, after the world phase: the next End_Round stays in the player's
    // phase and only the second reaches STAGE 2.
    player->RoundsPerTurn = 2;  // haste
    End_Round();
    EXPECT_EQ(Sys->STAGE, 1);
    End_Round();
    EXPECT_EQ(Sys->STAGE, 2);
}

TEST_F(Turns, NoiseRadiusByLastActionArmourAndMoveSilently) {
    struct Case {
        const char* what;
        int action;
        int torso, legs, feet;  // Skill_Req of the worn items, 0 none
        int skill;              // Move Silently
        int want;               // -1: unchanged
    };
    // Worn armour scales the radius by its Skill_Req, 4 by 1.15f and 5 by 1.3f, truncated, and the
    // heaviest piece wins. So walking, 300, in a 4 torso and 5 boots gives 389, and a Skill_Req of
    // 3 changes nothing. Actions 6, 13 and 0 leave the radius as it was.
    const Case cases[] = {
        {"wait", 1, 0, 0, 0, 0, 80},
        {"wait, skill 10", 1, 0, 0, 0, 10, 50},
        {"wait in light armour", 1, 4, 0, 0, 0, 91},  // 80 * 1.15f is 91.99...
        {"walk", 2, 0, 0, 0, 2, 274},
        {"walk in heavy armour", 2, 5, 0, 0, 0, 389},  // 300 * 1.3f is 389.99...
        {"walk, heavy boots win over light torso", 2, 4, 0, 5, 0, 389},
        {"walk, light legs", 2, 0, 4, 0, 0, 344},
        {"walk, other armour skill", 2, 3, 0, 0, 0, 300},
        {"melee", 3, 0, 0, 0, 1, 437},
        {"throw", 4, 0, 0, 0, 1, 137},
        {"bow", 5, 0, 0, 0, 1, 287},
        {"cast in heavy leg armour", 7, 0, 5, 0, 1, 519 - 13},  // 400 * 1.3f is 519.99...
        {"hurt", 6, 0, 0, 0, 0, -1},
        {"none", 0, 0, 0, 0, 0, -1},
        {"resting", 13, 0, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.torso) Put(SLOT_TORSO, "Torse", c.torso);
        if (c.legs) Put(SLOT_LEGS, "Jambes", c.legs);
        if (c.feet) Put(SLOT_FEET, "Bottes", c.feet);
        player->ActionLastTurn = c.action;
        player->NET_SKILL[13] = c.skill;
        player->NoiseRange = 12345;
        End_Round();
        // The radius is set as the world phase begins, so each case must reach it.
        ASSERT_EQ(Sys->STAGE, 2);
        EXPECT_EQ(player->NoiseRange, c.want < 0 ? 12345 : c.want) << c.what;
    }

    // The radius is set only when the world phase begins.
    SetUp();
    player->RoundsPerTurn = 2;
    player->ActionLastTurn = 2;
    End_Round();
    // After one of two rounds the fresh player's radius is still its starting 0; the walk's 300
    // comes with the second round.
    EXPECT_EQ(player->NoiseRange, 0);
    End_Round();
    EXPECT_EQ(player->NoiseRange, 300);
}

TEST_F(Turns, ClockCountsMinutesDaysAndPhase) {
    struct Case {
        int before;
        int cycle, days, phase;
    };
    // Cycle is the minute of the day, TGTurns modulo 1440, and DayPhase is Cycle / 4 truncated, so
    // 1439 gives 359. TGDays starts at 0 in each fresh Sys and counts the day boundaries crossed,
    // so only the turns reaching 1440 and 2880 show 1.
    const Case cases[] = {
        {0, 1, 0, 0},     {3, 4, 0, 1},       {803, 804, 0, 201}, {1438, 1439, 0, 359},
        {1439, 0, 1, 0},  {2879, 0, 1, 0},    {2880, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Sys->TGTurns = c.before;
        Advance_Turn(1);
        EXPECT_EQ(Sys->TGTurns, c.before + 1);
        EXPECT_EQ(Sys->Cycle, c.cycle) << c.before;
        EXPECT_EQ(Sys->TGDays, c.days) << c.before;
        EXPECT_EQ(Sys->DayPhase, static_cast<float>(c.phase)) << c.before;
    }
}

TEST_F(Turns, FiresBurnDownAndLeaveTheirTiles) {
    const int plain = 3050, object = 3052;
    // Both tiles carry Light bit 0 and Flag bit 3, which the fire clears when it ends, and Light
    // bit 2 and Flag bit 1, which must survive.
    for (int tile : {plain, object}) {
        Bit_Set(Cell(tile).Light, 0);
        Bit_Set(Cell(tile).Light, 2);
        Bit_Set(Cell(tile).Flag, 3);
        Bit_Set(Cell(tile).Flag, 1);
    }
    Cell(object).Tile_Code = 11;
    Cell(object).Obj = 3;  // a frame that takes 1.5 times the damage
    auto barrel = std::make_shared<TTInfo>();
    barrel->Tile = object;
    barrel->Condition = 100;
    TInfo_List.push_back(barrel);
    // Duration falls by one a turn: the plain fire, 2, goes after the second turn, and the
    // object's, 3, after the third.
    Fire_List.push_back(std::make_shared<TFire_Tile>(TFire_Tile{plain, 2}));
    Fire_List.push_back(std::make_shared<TFire_Tile>(TFire_Tile{object, 3}));

    // Each turn the object on a burning tile takes fire damage of a draw
    // from 1 to 5 plus 5; a bare floor draws nothing.
    plat::Rules_Random().Plan({{1, 5, 3}});
    Advance_Turn(1);
    // Exactly one draw was used, so the bare floor drew nothing; a draw with bounds other than 1
    // to 5 would have thrown.
    EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
    EXPECT_EQ(barrel->Condition, 100 - 12);  // (3 + 5) x 1.5
    ASSERT_EQ(Fire_List.size(), 2u);
    EXPECT_EQ(Fire_List.front()->Duration, 1);

    plat::Rules_Random().Plan({{1, 5, 5}});
    Advance_Turn(1);
    EXPECT_EQ(barrel->Condition, 88 - 15);
    ASSERT_EQ(Fire_List.size(), 1u);
    EXPECT_EQ(Fire_List.front()->Tile, object);
    EXPECT_EQ(Cell(plain).Light, 1 << 2);  // only the fire's bits go
    EXPECT_EQ(Cell(plain).Flag, 1 << 1);
    EXPECT_EQ(Bit_Test(Cell(object).Flag, 3), 1);

    plat::Rules_Random().Plan({{1, 5, 1}});
    Advance_Turn(1);
    EXPECT_EQ(barrel->Condition, 73 - 9);
    EXPECT_TRUE(Fire_List.empty());
    EXPECT_EQ(Cell(object).Light, 1 << 2);
    EXPECT_EQ(Cell(object).Flag, 1 << 1);

    // Gone with the fire: no more draws, no more damage.
    plat::Rules_Random().Plan({});
    // The empty plan leaves nothing queued, and the condition stays at 64 = 100 − 12 − 15 − 9.
    Advance_Turn(1);
    EXPECT_EQ(barrel->Condition, 64);
    FX_List.clear();
}

TEST_F(Turns, NightfallLightsWallTorchesAndDuskAndDawnReloadTheAmbience) {
    struct Case {
        const char* what;
        int outdoors;
        int minute;     // of the turn that begins
        bool lit;       // the wall torch of Value 1
        bool reloaded;  // the ambience loop
    };
    const Case cases[] = {
        {"torches", 1, 760, true, false},
        {"a minute early", 1, 759, false, false},
        {"a minute late", 1, 761, false, false},
        {"torches indoors", 0, 760, false, false},
        {"torches on the next day", 1, 1440 + 760, true, false},
        {"dusk", 1, 751, false, true},
        {"before dusk", 1, 750, false, false},
        {"after dusk", 1, 752, false, false},
        {"dawn", 1, 1391, false, true},
        {"before dawn", 1, 1390, false, false},
        {"after dawn", 1, 1392, false, false},
        {"dusk indoors", 0, 751, false, false},
        {"dawn indoors", 0, 1391, false, false},
        {"dawn on the next day", 1, 1440 + 1391, false, true},
    };
    // Wall torches (tile code 13) that are out: only one of Value 1 is lit;
    // another object of Value 1 is no torch.
    struct Object {
        int tile, code, value;
    };
    // Only the first is a wall torch of Value 1. At minute 760 outdoors its Obj_Decal goes from 15
    // to 17 and Light bit 0 is set, while the other two stay as they are.
    const Object objects[] = {{3010, 13, 1}, {3012, 13, 0}, {3014, 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const Object& o : objects) {
            Cell(o.tile).Tile_Code = o.code;
            Cell(o.tile).Obj_Decal = 15;
            auto info = std::make_shared<TTInfo>();
            info->Tile = o.tile;
            info->Value = o.value;
            TInfo_List.push_back(info);
        }
        Sys->Map_Outdoors = c.outdoors;
        const auto before = std::make_shared<plat::Sound>(std::vector<std::int16_t>(10, 1), 1, 1000, true);
        Sys->Game_Atmosphere = before;
        // Advance_Turn(1) then begins the turn of c.minute; the 1440 + 760 case shows that the
        // minute of the day counts, not the total.
        Sys->TGTurns = c.minute - 1;
        Advance_Turn(1);
        EXPECT_EQ(Cell(3010).Obj_Decal, c.lit ? 17 : 15);
        EXPECT_EQ(Bit_Test(Cell(3010).Light, 0), c.lit ? 1 : 0);
        for (int other : {3012, 3014}) {
            EXPECT_EQ(Cell(other).Obj_Decal, 15) << other;
            EXPECT_EQ(Cell(other).Light, 0) << other;
        }
        EXPECT_EQ(Sys->Game_Atmosphere != before, c.reloaded);
    }
}

TEST_F(Turns, EffectsCountDownAndPoisonBitesEveryEighthTurn) {
    Sys->TGTurns = 1;
    player->Effect[3] = 4;    // poison
    player->Effect[9] = 3;    // haste
    player->Effect[26] = 40;
    player->Effect[7] = -1;   // granted by a worn item: never runs out
    player->Effect[27] = 5;   // only stored
    Advance(31);              // to turn 32

    using Bite = std::tuple<int, int, int, int>;
    // Poison counts down only on the turns it bites, each TGTurns divisible by 8. It bites 4
    // times, at 8, 16, 24 and 32, each as Trauma(1, 5, 0), and ends at 32. Other timed effects
    // lose one a turn: haste, 3, ends at turn 4, and 26 falls from 40 to 9.
    EXPECT_EQ(player->trauma, (std::vector<Bite>{{8, 1, 5, 0}, {16, 1, 5, 0}, {24, 1, 5, 0}, {32, 1, 5, 0}}));
    // Remove_Effect is called as a count reaches 0. It only records here, so the zeros below come
    // from the countdown itself.
    EXPECT_EQ(player->removed, (std::vector<std::pair<int, int>>{{4, 9}, {32, 3}}));
    EXPECT_EQ(player->Effect[3], 0);
    EXPECT_EQ(player->Effect[9], 0);
    EXPECT_EQ(player->Effect[26], 40 - 31);
    EXPECT_EQ(player->Effect[7], -1);
    EXPECT_EQ(player->Effect[27], 5);
}

TEST_F(Turns, RegenerationPeriodsFromAilmentsAttributesSkillsAndFaith) {
    struct Case {
        const char* what;
        int ailments;  // FLAG_AILMENT
        int end, survival, per, meditation;
        const char* axiom;
        int outdoors;
        int hp_period, mp_period;  // 0: never
    };
    // The cases show a least period of 3, then a Druide's 0.6f outdoors or 1.5f indoors,
    // truncated, so 3 becomes 1 and 46 becomes 27 or 69. FLAG_AILMENT bit 7 stops both kinds
    // whatever the other bits, and bit 0 changes nothing.
    const Case cases[] = {
        {"healthy", 0, 10, 5, 12, 4, "Humaniste", 0, 46, 25},
        {"two diseases", (1 << 1) | (1 << 6), 10, 5, 10, 5, "Humaniste", 0, 126, 106},
        {"raised to 3", 0, 40, 30, 30, 20, "Humaniste", 1, 3, 3},
        {"druid outdoors", 0, 10, 5, 12, 4, "Druide", 1, 27, 15},   // 46 * 0.6f, 25 * 0.6f
        {"druid outdoors at 3", 0, 40, 30, 30, 20, "Druide", 1, 1, 1},
        {"druid indoors", 0, 10, 5, 12, 4, "Druide", 0, 69, 37},     // 46 * 1.5f, 25 * 1.5f
        {"bit 0 is no disease", 1, 10, 5, 12, 4, "Humaniste", 0, 46, 25},
        {"cursed", 1 << 7, 10, 5, 12, 4, "Humaniste", 0, 0, 0},
        {"cursed and diseased", (1 << 7) | (1 << 2), 40, 30, 30, 20, "Druide", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        player->FLAG_AILMENT = c.ailments;
        player->NET_ATT[ATT_END] = c.end;
        player->NET_SKILL[17] = c.survival;
        player->NET_ATT[ATT_PER] = c.per;
        player->NET_SKILL[11] = c.meditation;
        player->Axiom = c.axiom;
        Sys->Map_Outdoors = c.outdoors;
        // Maxima far above the current values, with Heal only recording, keep the player short of
        // full for the whole span.
        player->MAX_HP = player->MAX_MP = 1000;
        std::vector<int> mana_turns;
        // Twice the longest period and at least 300 turns, so each regenerating case shows at
        // least two ticks, and a never case has room to show a wrong one.
        const int span = 2 * std::max({c.hp_period, c.mp_period, 150});
        for (int k = 0; k < span; ++k) {
            const int mp = player->Current_MP;
            Advance_Turn(1);
            if (player->Current_MP != mp) mana_turns.push_back(Sys->TGTurns);
        }
        std::vector<int> want_hp, want_mp;
        for (int t = 1; t <= span; ++t) {
            // A tick is due on each turn whose TGTurns is a multiple of the period, counting from
            // 0 in the fresh Sys.
            if (c.hp_period && t % c.hp_period == 0) want_hp.push_back(t);
            if (c.mp_period && t % c.mp_period == 0) want_mp.push_back(t);
        }
        EXPECT_EQ(player->healed, want_hp) << c.what;
        EXPECT_EQ(mana_turns, want_mp) << c.what;
    }
}

TEST_F(Turns, NothingRegeneratesAtFullHealthAndMana) {
    player->MAX_HP = player->Current_HP = 20;
    player->MAX_MP = player->Current_MP = 20;
    // At full health and mana Heal is never called and MP stays put over 200 turns.
    Advance(200);
    EXPECT_TRUE(player->healed.empty());
    EXPECT_EQ(player->Current_MP, 20);
}

TEST_F(Turns, TorchBurnsOutAfter300Turns) {
    player->Torches = 3;
    Bit_Set(player->Light, LIGHT_TORCH);
    // Torch_Time counts the lit turns. The 300th burns one torch away, resets the count, calls
    // TorchOff once and logs in style 1.
    Advance(299);
    EXPECT_EQ(player->Torch_Time, 299);
    EXPECT_EQ(player->Torches, 3);
    EXPECT_TRUE(Message_List.empty());

    Advance_Turn(1);
    EXPECT_EQ(player->Torches, 2);
    EXPECT_EQ(player->Torch_Time, 0);
    EXPECT_EQ(player->torch_off, 1);
    ASSERT_EQ(Message_List.size(), 1u);
    EXPECT_EQ(Message_List.front().TextLine, "Vous utilisz une torche. ");
    EXPECT_EQ(Message_List.front().style, 1);

    // An unlit torch does not burn.
    Advance(10);
    // TorchOff cleared LIGHT_TORCH, so the count no longer moves.
    EXPECT_EQ(player->Torch_Time, 0);
}

TEST_F(Turns, LampRunsDryOnceAndSaysSoOnce) {
    Put(SLOT_OFF_HAND, "Lampe").Charges = 2;
    Bit_Set(player->Light, LIGHT_LAMP);
    Bit_Set(player->Light, LIGHT_TORCH);
    // Each turn with LIGHT_LAMP set, the off-hand Lampe loses a charge. At 0 the lamp bit goes,
    // the torch bit stays, Adjust_Light runs once and one message is logged.
    Advance_Turn(1);
    EXPECT_EQ(Inventory[SLOT_OFF_HAND]->Charges, 1);
    EXPECT_TRUE(Message_List.empty());

    Advance_Turn(1);
    EXPECT_EQ(Inventory[SLOT_OFF_HAND]->Charges, 0);
    EXPECT_EQ(Bit_Test(player->Light, LIGHT_LAMP), 0);
    EXPECT_EQ(Bit_Test(player->Light, LIGHT_TORCH), 1);
    EXPECT_EQ(player->light_adjusted, 1);
    ASSERT_EQ(Message_List.size(), 1u);
    EXPECT_EQ(Message_List.front().TextLine, "Votre lampe n'a plus d'huile.   ");
    EXPECT_EQ(Message_List.front().style, 1);

    // Already dry: later turns neither go below 0 nor log or adjust again.
    Advance(5);
    EXPECT_EQ(Inventory[SLOT_OFF_HAND]->Charges, 0);
    EXPECT_EQ(Message_List.size(), 1u);
    EXPECT_EQ(player->light_adjusted, 1);

    // Only the off hand holds a burning lamp, and only one named exactly so.
    SetUp();
    // The trailing space makes the off-hand name differ, and the belt slot does not count, so
    // neither lamp burns.
    Put(SLOT_OFF_HAND, "Lampe ").Charges = 5;
    Put(SLOT_BELT_FIRST, "Lampe").Charges = 5;
    Advance_Turn(1);
    EXPECT_EQ(Inventory[SLOT_OFF_HAND]->Charges, 5);
    EXPECT_EQ(Inventory[SLOT_BELT_FIRST]->Charges, 5);
}

TEST_F(Turns, BurningFloorHurtsAndCrimesAreForgotten) {
    player->CommitedCrime = 1;
    // One turn clears CommitedCrime; with no fire on the player's tile there is no trauma.
    Advance_Turn(1);
    EXPECT_TRUE(player->trauma.empty());
    EXPECT_EQ(player->CommitedCrime, 0);

    // Flag bit 3, the bit fires set, on the player's own tile hurts on the next turn: Trauma(5, 1,
    // 0) on turn 2.
    Bit_Set(Cell(player->Tile).Flag, 3);
    Advance_Turn(1);
    using Hurt = std::tuple<int, int, int, int>;
    EXPECT_EQ(player->trauma, (std::vector<Hurt>{{2, 5, 1, 0}}));
}

TEST_F(Turns, TurnEndsWithTheMapsColourForTheNewMinute) {
    Sys->Map_Outdoors = 1;
    Sys->Map_Color = 0xFFFFFF;
    Sys->TGTurns = 749;
    Advance_Turn(1);
    EXPECT_EQ(Sys->Map_Coloration, (127 << 16) | (140 << 8) | 152);
}
