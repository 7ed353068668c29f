// Damage, death and drops: Trauma's resistance, log line, blood, flinch,
// flight and dying; Death's remains, drops and special deaths; Crushed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.h"
#include "core/game_state_access.h"
#include "core/helpers.h"
#include "platform/input_script.h"
#include "platform/system.h"

namespace {

class Damage : public Combat {
protected:
    // The rat stands two columns east of the player, so effects, blood and floating numbers
    // counted on its tile stay apart from the player's.
    static constexpr int kRatTile = kPlayerTile + 2;
    static std::string Tile_Text(int tile) { return std::to_string(tile); }
};

// Each case plans at most one draw from 1 to 100. With resistance 50, a roll below 50 resists (49
// resists, 50 does not). Types 0 and 5 make no roll at all. Planned_Left then proves that exactly
// the planned draws were taken.
TEST_F(Damage, ResistanceTurnsAwayTypesOneToFourOnARollBelowIt) {
    struct Case {
        int type;
        int roll;  // 0: no roll is drawn
        bool resisted;
        const char* text;
    };
    const Case cases[] = {
        {1, 49, true, "[Anti Élément : RÉUSSITE !]Rat n'a aucun dégât de feu. "},
        {1, 50, false, ""},
        {2, 49, true, "[Anti Élément : RÉUSSITE !]Rat n'a aucun dégât de froid"},
        {3, 1, true, "[Anti Élément : RÉUSSITE !]Rat n'a aucun dégât d'électricité. "},
        {3, 50, false, ""},
        {4, 49, true, "[Résistance magie RÉUSSIE]  Rat n'a subi aucun dégât.     "},
        {4, 50, false, ""},
        {0, 0, false, ""},
        {5, 0, false, ""},
    };
    for (const Case& c : cases) {
        // The trace key joins type and roll, so type 3 with roll 50 shows as 3050.
        SCOPED_TRACE(c.type * 1000 + c.roll);
        Message_List.clear();
        Entity_List.clear();
        FX_List.clear();
        auto rat = Creature(kRatTile);
        // Both resistances are 50, so the elemental types 1 to 3 and the magic type 4 share one
        // threshold.
        rat->NET_ELM_RESIST = 50;
        rat->NET_MAG_RESIST = 50;
        // A resistance roll for types 1 to 4 and nothing more: 15 of 20 hit
        // points is far from fleeing.
        if (c.roll != 0) Plan({{1, 100, c.roll}});
        // The third argument says whether the player dealt the blow; 0 here, so no experience is
        // paid.
        rat->Trauma(5, c.type, 0);
        EXPECT_EQ(Planned_Left(), 0u);
        // A resisted hit leaves the rat's full 20 hit points; otherwise 20 - 5 = 15.
        EXPECT_EQ(rat->Current_HP, c.resisted ? 20 : 15);
        if (c.resisted) {
            EXPECT_EQ(Log(), std::vector<std::string>{c.text});
            EXPECT_EQ(Log_Style(c.text), LOG_WHITE);
            // A resisted hit only logs its line; an unresisted one floats the damage, "5", over
            // the tile.
            EXPECT_TRUE(Floating(kRatTile).empty());
        } else {
            EXPECT_EQ(Floating(kRatTile), std::vector<std::string>{"5"});
        }
    }
}

TEST_F(Damage, TheLogLineNamesTheDamageAndItsKind) {
    struct Case {
        bool player;
        int damage;
        int type;
        const char* line;
        int style;
    };
    // Lines for the player are logged red and lines for a creature green. A blow that takes the
    // rat's 20 hit points to 0 adds the death phrase, while 40 on the player's 40 does not.
    const Case cases[] = {
        {true, 1, 0, "Bran a 1 point de dégât.", LOG_RED},
        {true, 2, 0, "Bran a 2 points de dégât.", LOG_RED},
        {true, 1, 5, "Bran a 1 point de poison dégât.", LOG_RED},
        {false, 1, 0, "Rat a 1 points de dégât.", LOG_GREEN},
        {false, 3, 1, "Rat a 3 points de feu dégât.", LOG_GREEN},
        {false, 3, 2, "Rat a 3 points de gel dégât.", LOG_GREEN},
        {false, 3, 3, "Rat a 3 points de énergie  dégât.", LOG_GREEN},
        {false, 3, 4, "Rat a 3 points de magie dégât.", LOG_GREEN},
        {false, 3, 5, "Rat a 3 points de poison dégât.", LOG_GREEN},
        {false, 20, 0, "Rat a 20 points de dégât et meurt !", LOG_GREEN},
        {true, 40, 0, "Bran a 40 points de dégât.", LOG_RED},  // the player never "meurt" here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Message_List.clear();
        Entity_List.clear();
        // With 40 hit points, the 40-damage case brings the player exactly to 0.
        player_->Current_HP = 40;
        player_->Action = ACTION_IDLE;
        auto rat = Creature(kRatTile);
        // A resistance roll that never resists; the player's cry.
        std::vector<TDraw> plan;
        // Types 1 to 4 draw a resistance roll; 100 is never below a resistance, so the damage
        // always lands.
        if (c.type >= 1 && c.type <= 4) plan.push_back({1, 100, 100});
        // The player's cry is a one-in-two draw. It is not drawn for poison, or for the hit of 40
        // that takes 40 hit points to 0.
        if (c.player && c.type != 5 && c.damage < 40) plan.push_back({1, 2, 1});
        Plan(plan);
        // The victim is chosen by reference, so one Trauma call covers both the player and the
        // rat.
        TEntity& victim = c.player ? static_cast<TEntity&>(*player_) : *rat;
        victim.Trauma(c.damage, c.type, 0);
        // No planned draw may be left over, so each draw listed above must really be taken.
        EXPECT_EQ(Planned_Left(), 0u);
        ASSERT_FALSE(Log().empty());
        EXPECT_EQ(Log().front(), c.line);
        EXPECT_EQ(Log_Style(c.line), c.style);
    }
}

TEST_F(Damage, FireBleedsWithoutFlinchPoisonNeitherBleedsNorFlinches) {
    struct Case {
        int type;
        bool flinch;
        bool blood;
    };
    // Fire still bleeds but does not flinch; poison neither bleeds nor flinches; plain and cold
    // damage do both.
    for (const Case& c : {Case{0, true, true}, Case{1, false, true}, Case{2, true, true}, Case{5, false, false}}) {
        SCOPED_TRACE(c.type);
        Entity_List.clear();
        FX_List.clear();
        Sound_Cache.clear();
        // The decals are cleared first, so a decal of 13 can only come from this hit.
        Cell(kRatTile).Base_Decal = Cell(kPlayerTile).Base_Decal = 0;
        auto rat = Creature(kRatTile);
        // Only types 1 and 2 roll for resistance here, and 100 never resists; types 0 and 5 draw
        // nothing.
        if (c.type == 1 || c.type == 2) Plan({{1, 100, 100}});
        rat->Trauma(2, c.type, 0);
        EXPECT_EQ(rat->Action, c.flinch ? ACTION_HURT : ACTION_IDLE);
        EXPECT_EQ(Sounded("cr_hurt"), c.flinch);
        if (c.flinch) {
            // A flinch sets the event point to 100 and the recovery time to 10.
            EXPECT_EQ(rat->Event_Point, 100);
            EXPECT_EQ(rat->Hit_RecoveryTime, 10);
        }
        EXPECT_EQ(Blood_On(kRatTile), c.blood ? 'r' : 0);
        EXPECT_EQ((Cell(kRatTile).Base_Decal == 13), c.blood);
    }
}

// A walking creature keeps its walk when hurt, but it still plays its hurt sound.
TEST_F(Damage, OnlyAnIdleCreatureFlinches) {
    auto rat = Creature(kRatTile);
    rat->Action = ACTION_WALK;
    rat->Trauma(2, 0, 0);
    EXPECT_EQ(rat->Action, ACTION_WALK);
    EXPECT_TRUE(Sounded("cr_hurt"));
}

TEST_F(Damage, BloodByKindAndNoRemainsDecalForGreenOrGreyBlood) {
    struct Case {
        int id;
        char blood;
        bool decal;
    };
    // Kind 1 bleeds red and leaves the blood decal. Kinds 5, 18 and 20 bleed another colour and
    // leave no decal.
    for (const Case& c : {Case{1, 'r', true}, Case{5, 'g', false}, Case{18, 'y', false}, Case{20, 'y', false}}) {
        SCOPED_TRACE(c.id);
        Entity_List.clear();
        FX_List.clear();
        Cell(kRatTile).Base_Decal = Cell(kPlayerTile).Base_Decal = 0;
        auto rat = Creature(kRatTile, c.id);
        // With 100 hit points, 2 damage stays far above a fifth, so no flight roll is drawn.
        rat->Current_HP = rat->MAX_HP = 100;  // far from fleeing
        rat->Trauma(2, 0, 0);
        EXPECT_EQ(Blood_On(kRatTile), c.blood);
        EXPECT_EQ((Cell(kRatTile).Base_Decal == 13), c.decal);
    }
}

TEST_F(Damage, ACreatureFleesOnlyBelowAFifthOfItsHitPoints) {
    struct Case {
        int hp_left;
        int max;
        int id;
        int roll;  // the flight roll, 0 when none may be drawn
        bool flees;
    };
    // The threshold is a fifth of the maximum. With 10 it is 2.0, and 2 is not below it. With 12
    // it is 2.4, and 2 is below it; then a 1-in-10 draw of 1 makes the creature flee.
    const Case cases[] = {
        {2, 10, 1, 0, false},   // exactly a fifth: single precision says 2.0
        {2, 12, 1, 1, true},    // below 2.4
        {2, 12, 1, 2, false},   // one chance in ten
        {1, 12, 6, 0, false},   // the fearless kinds
        {1, 12, 18, 0, false},
        {1, 12, 20, 0, false},
        {1, 12, 87, 0, false},
        {3, 12, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp_left) + "/" + std::to_string(c.max) + " id " + std::to_string(c.id));
        Entity_List.clear();
        Message_List.clear();
        auto rat = Creature(kRatTile, c.id);
        rat->MAX_HP = c.max;
        // One hit point above hp_left, so the single point of damage leaves exactly hp_left.
        rat->Current_HP = c.hp_left + 1;
        // When no flight roll should be drawn, a fleeing roll is still planned, so a stray draw
        // would show up as flight.
        if (c.roll != 0)
            Plan({{1, 10, c.roll}});
        else
            Plan({{1, 10, 1}});  // a flight roll, if one were drawn, would flee
        rat->Trauma(1, 0, 0);
        // Flight sets effect slot 19 to 50, and the flight line is logged.
        EXPECT_EQ(rat->Effect[19], c.flees ? 50 : 0);
        EXPECT_EQ(Logged("Rat est gravement blessé et tente de s'enfuir !"), c.flees);
    }
}

TEST_F(Damage, ADyingCreatureLosesItsTargetBurstsAndPaysOnlyThePlayer) {
    for (int by_player : {0, 1}) {
        SCOPED_TRACE(by_player);
        Entity_List.clear();
        FX_List.clear();
        player_->experience = 0;
        auto rat = Creature(kRatTile);
        rat->Award_XP = 12;
        rat->Attk_Entity = player_;
        // 25 damage on 20 hit points kills the rat. Experience is paid only when the third
        // argument marks the player as the one who dealt it.
        rat->Trauma(25, 0, by_player);
        EXPECT_EQ(rat->Action, ACTION_DYING);
        EXPECT_EQ(rat->Event_Point, 100);
        // The dying creature drops its target.
        EXPECT_FALSE(rat->Attk_Entity);
        EXPECT_TRUE(Sounded("cr_die"));
        EXPECT_GT(Effects_With(kRatTile, 3), 0);  // gibs
        EXPECT_EQ(player_->experience, by_player == 1 ? 12 : 0);
        // Dying, and then dead, it takes nothing more and pays nothing more.
        rat->Trauma(5, 0, 1);
        rat->Action = ACTION_NONE;
        rat->Trauma(5, 0, 1);
        EXPECT_EQ(rat->Current_HP, -5);
        EXPECT_EQ(player_->experience, by_player == 1 ? 12 : 0);
    }
}

// Kind 20 bursts into particles of bitmap 2 (smoke), with none of bitmap 3 (gibs).
TEST_F(Damage, AGreyBloodedCreatureDiesInSmokeWithoutGibs) {
    auto ghost = Creature(kRatTile, 20, "Spectre");
    ghost->Trauma(30, 0, 0);
    EXPECT_EQ(Effects_With(kRatTile, 3), 0);
    EXPECT_GT(Effects_With(kRatTile, 2), 0);  // coloured smoke
}

TEST_F(Damage, ThePlayerBleedsFlinchesAndBurstsBelowMinusFive) {
    struct Case {
        int hp;
        int damage;
        int type;
        int action;
        bool gibs;
        bool hurt_sound;
    };
    // From 5 hit points, falling to 0 or to -5 leaves no gibs; -6 bursts. Poison that brings the
    // player to 0 leaves the action idle.
    const Case cases[] = {
        {40, 5, 0, ACTION_HURT, false, true},
        {5, 5, 0, ACTION_NONE, false, false},
        {5, 10, 0, ACTION_NONE, false, false},   // -5
        {5, 11, 0, ACTION_NONE, true, false},    // -6
        {5, 5, 5, ACTION_IDLE, false, false},    // poisoned to 0: the action stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " - " + std::to_string(c.damage));
        FX_List.clear();
        Sound_Cache.clear();
        Cell(kRatTile).Base_Decal = Cell(kPlayerTile).Base_Decal = 0;
        // The heartbeat is reset before each hit and must read 1 after every one of them.
        player_->heartbeat = 0;
        player_->Current_HP = c.hp;
        player_->Action = ACTION_IDLE;
        player_->Trauma(c.damage, c.type, 0);
        EXPECT_EQ(player_->Action, c.action);
        EXPECT_EQ(Effects_With(kPlayerTile, 3) > 0, c.gibs);
        EXPECT_EQ(Sounded("SFX_Hurt1") || Sounded("SFX_Hurt2"), c.hurt_sound);
        // Every type except poison leaves blood and the decal 13 on the player's tile.
        EXPECT_EQ(Blood_On(kPlayerTile) != 0, c.type != 5);
        EXPECT_EQ((Cell(kPlayerTile).Base_Decal == 13), c.type != 5);
        EXPECT_EQ(player_->heartbeat, 1);
    }
}

TEST_F(Damage, DeathDropsByKindOrRunsTheDeathScript) {
    struct Case {
        int id;
        std::string script;
        std::vector<TDraw> rolls;
        std::string dropped;  // the item in the bag dropped beside the body, "" none
        int quest_3;          // quest 3's state afterwards (the script's own work)
    };
    // Kinds 9 and 14 drop on a 1-in-5 draw of 1. Kind 10 drops on a 1-in-4 draw of 1, and a 1-in-2
    // draw then picks which of two items. Kind 20 drops without a draw. A script replaces the
    // drop: "quest 3 9" sets quest 3 to 9.
    const Case cases[] = {
        {9, "", {{1, 5, 1}}, "Random", 0},
        {9, "", {{1, 5, 2}}, "", 0},
        {14, "", {{1, 5, 1}}, "Random", 0},
        {10, "", {{1, 4, 1}, {1, 2, 1}}, "Flèch", 0},
        {10, "", {{1, 4, 1}, {1, 2, 2}}, " Flèche Fly ", 0},
        {10, "", {{1, 4, 4}}, "", 0},
        {20, "", {}, "Ectoplasm", 0},
        {9, "quest 3 9", {}, "", 9},
        {1, "", {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.script + " " + c.dropped);
        Entity_List.clear();
        TInfo_List.clear();
        // Quest 3 is reset for each case, because the script case changes it.
        Set_Quest_State(3, 0);
        Cell(kRatTile).Base_Decal = Cell(kPlayerTile).Base_Decal = 0;
        auto rat = Creature(kRatTile, c.id);
        rat->Script = c.script;
        rat->Action = ACTION_DYING;
        Plan(c.rolls);
        // After Death the creature is gone from Entity_List, but the test's pointers keep it
        // readable for the checks below.
        TEntityPtr held = rat;
        held->Death();
        std::vector<std::string> dropped;
        for (const auto& bag : TInfo_List)
            if (bag->Item[0] && !bag->Item[0]->Description.empty())
                dropped.push_back(bag->Item[0]->Description);
        EXPECT_EQ(dropped, c.dropped.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.dropped});
        EXPECT_EQ(Get_Quest_State(3), c.quest_3);
        EXPECT_TRUE(Entity_List.empty());
        EXPECT_EQ(rat->Action, ACTION_NONE);
        EXPECT_EQ(rat->Mobility, 0);
        // Death also clears bit 4 of the flag on the creature's tile.
        EXPECT_EQ(Bit_Test(Cell(kRatTile).Flag, 4), 0);
    }
    // Quest 3 is restored for the tests that follow.
    Set_Quest_State(3, 0);
}

TEST_F(Damage, DeathLeavesRemainsExceptKindFiveAndFreesAStepsReservation) {
    for (int id : {1, 5}) {
        SCOPED_TRACE(id);
        Entity_List.clear();
        Cell(kRatTile).Base_Decal = Cell(kPlayerTile).Base_Decal = 0;
        auto rat = Creature(kRatTile, id);
        // A step east is in progress: Travel_Dir 3, AreaTile[3] is its target, and bit 7 marks
        // that cell reserved. Death must clear the mark.
        rat->Travel_Dir = 3;
        rat->AreaTile[3] = kRatTile + 1;
        Cell(kRatTile + 1).Flag |= 1 << 7;
        rat->Attk_Entity = player_;
        TEntityPtr held = rat;
        held->Death();
        // Remains are decal 19, left by every kind here but 5.
        EXPECT_EQ((Cell(kRatTile).Base_Decal == 19), id != 5);
        EXPECT_EQ(Bit_Test(Cell(kRatTile + 1).Flag, 7), 0);
        EXPECT_FALSE(rat->Attk_Entity);
    }
}

TEST_F(Damage, SpecialDeathsAtTheTileTheCreatureDiedOn) {
    struct Case {
        int id;
        int quest_60;
        std::string sound;  // what the burst sounds like, "" none
        int bitmap;         // the burst's own particles on the tile...
        int particles;      // ...and how many
    };
    // Each special death plays its sound and puts a set number of particles of one bitmap on the
    // tile where the creature died.
    const Case cases[] = {
        {19, 0, "Fire_Burst", 4, 22},  // it explodes: sparks, the flash and the fireball
        {7, 0, "SFX_Poison", 2, 8},    // it splashes acid: its smoke
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Entity_List.clear();
        Sound_Cache.clear();
        FX_List.clear();
        Set_Quest_State(60, c.quest_60);
        auto rat = Creature(kRatTile, c.id);
        TEntityPtr held = rat;
        held->Death();
        EXPECT_TRUE(Sounded(c.sound));
        EXPECT_EQ(Effects_With(kRatTile, c.bitmap), c.particles);
        // Nothing of the burst reaches the player's tile two columns away.
        EXPECT_EQ(Effects_With(kPlayerTile, c.bitmap), 0);
    }
    // A guard dying while the quest stands elsewhere starts nothing; the
    // last of the sixteen starts the massacre ending, which ends the program.
    plat::Set_End_Hook([](int) {});
    Sound_Cache.clear();
    // Quest 60 at 15: a dying kind 23 plays no positive sound. At 16 it starts the ending.
    Set_Quest_State(60, 15);
    TEntityPtr guard = Creature(kRatTile, 23);
    guard->Death();
    EXPECT_FALSE(Sounded("SFX_Positive"));
    Set_Quest_State(60, 16);
    TEntityPtr last = Creature(kRatTile, 23);
    // An empty frame, then "a", then "x" up to 40 frames, so any prompt the ending waits on gets
    // input.
    std::vector<plat::InputFrame> frames{{}, {.text = u8"a"}};
    frames.resize(40, {.text = u8"x"});
    plat::Set_Input_Script(std::move(frames));
    EXPECT_THROW(last->Death(), plat::ProgramEnded);
    EXPECT_TRUE(Sounded("SFX_Positive"));
    // The input script and the end hook are restored so later tests run normally.
    plat::Clear_Input_Script();
    plat::Set_End_Hook(nullptr);
}

TEST_F(Damage, TheAbominationsDeathShowsItsGoreFrameByFrameThenEveryoneDies) {
    TEntityPtr beast = Creature(kRatTile, 17, "Abomination");
    TEntityPtr bystander = Creature(kRatTile + 3, 1, "Rat");
    int frames = 0;
    // Death is run with a limit of 1000 frames, and the callback records how many frames passed; 1
    // + 5 × 30 = 151 are expected.
    Run_Frames(1000, [&] { beast->Death(); }, [&](int n) { frames = n; });
    EXPECT_EQ(frames, 1 + 5 * 30);
    EXPECT_TRUE(Entity_List.empty());
    // The bystander three columns away dies along with the beast.
    EXPECT_EQ(bystander->Action, ACTION_NONE);
    EXPECT_TRUE(Sounded("mo12_die"));
    // Gibs on the tile and its four neighbours.
    for (int tile : {kRatTile, kRatTile + 100, kRatTile - 100, kRatTile + 1, kRatTile - 1})
        EXPECT_GT(Effects_With(tile, 3), 0) << tile;
}

TEST_F(Damage, CrushedDiesAtOnceWithoutRemainsOrDrop) {
    struct Case {
        int id;
        const char* line;
    };
    // Kind 9 and kind 55 expect different wording for the same crushing line.
    for (const Case& c : {Case{9, "Vous avez écrasé Rat sous la herse !    "},
                          Case{55, "Tu as écrasé Rat sous la herse !    "}}) {
        SCOPED_TRACE(c.id);
        Entity_List.clear();
        Message_List.clear();
        Cell(kRatTile).Base_Decal = Cell(kPlayerTile).Base_Decal = 0;
        FX_List.clear();
        player_->experience = 0;
        auto rat = Creature(kRatTile, c.id);
        Set_Quest_State(5, 0);
        // The script sets quest 5 to 3, so the final check shows that Crushed runs the script.
        rat->Script = "quest 5 3";
        rat->Travel_Dir = 5;
        // A step is in progress toward the tile two rows on, reserved with bit 7, which Crushed
        // must free.
        rat->AreaTile[5] = kRatTile + 200;
        Cell(kRatTile + 200).Flag |= 1 << 7;
        Plan({{1, 100, 37}});
        TEntityPtr held = rat;
        held->Crushed();
        EXPECT_EQ(Log(), std::vector<std::string>{c.line});
        EXPECT_EQ(Log_Style(c.line), LOG_GREEN);
        // Crushing pays the player 25 experience and floats "387" over the tile, with the planned
        // draw of 37.
        EXPECT_EQ(player_->experience, 25);
        EXPECT_EQ(Floating(kRatTile), std::vector<std::string>{"387"});
        EXPECT_GT(Effects_With(kRatTile, 3), 0);
        EXPECT_EQ(Bit_Test(Cell(kRatTile).Flag, 4), 0);
        EXPECT_EQ(Bit_Test(Cell(kRatTile + 200).Flag, 7), 0);
        EXPECT_EQ(rat->Action, ACTION_NONE);
        EXPECT_EQ(rat->Mobility, 0);
        EXPECT_EQ(Get_Quest_State(5), 3);  // its script ran
        EXPECT_TRUE(Entity_List.empty());
    }
}

}  // namespace
