// What actors notice: a creature's choice of target (the player in front of
// it or heard, then the nearest actor by alignment and kin), the player's
// look at the tiles around him (traps underfoot, scripts, spotting traps),
// hiding in the shadows and the four ability scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state_access.h"
#include "core/level.h"
#include "creature_fixture.h"
#include "platform/sound.h"
#include "rules/effects.h"

namespace {

// Fixture that also counts the starts of one sound, for the trap-spotting checks.
class CreatureSenses : public Creatures {
protected:
    void SetUp() override {
        Creatures::SetUp();
        // A silent 100-sample sound stored in Notice_Sound; the start hook counts only starts of
        // that same sound object.
        Notice_Sound = std::make_shared<plat::Sound>(std::vector<std::int16_t>(100, 0), 1, 1000, false);
        plat::Set_Start_Hook([this](const plat::SoundPtr& s) {
            if (s == Notice_Sound) ++notices_;
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before the fixture is torn down.
        plat::Set_Start_Hook({});
        Notice_Sound.reset();
        Creatures::TearDown();
    }
    int notices_ = 0;
};

TEST_F(CreatureSenses, TheCreatureSeesThePlayerInFrontOfIt) {
    // The player's place around the creature, and for each facing 1 to 8
    // whether it lies in front ('1'), by row and column alone.
    struct Place {
        const char* name;
        int columns, rows;
    };
    const Place places[] = {{"N", 0, -4}, {"NE", 3, -4}, {"E", 3, 0},  {"SE", 3, 4},
                            {"S", 0, 4},  {"SW", -3, 4}, {"W", -3, 0}, {"NW", -3, -4}};
    // For facings 1 to 8, one character per place in the order of places tells whether the player
    // is seen; index 0 is unused. Facing 1, north, sees N, NE, E, W and NW.
    const char* in_front[9] = {"", "11100011", "11111011", "11111000", "11111110",
                               "00111110", "10111111", "10001111", "11101111"};
    for (int facing = 1; facing <= 8; ++facing) {
        for (int p = 0; p < 8; ++p) {
            Entity_List.clear();
            Sound_Cache.clear();
            // The wolf stands at the negated offset, so the player lies at the named place as seen
            // from the wolf.
            const auto wolf = Walker(Offset(kPlayerTile, -places[p].columns, -places[p].rows), 2, 2);
            wolf->Facing = facing;
            wolf->Find_Target();
            const bool expected = in_front[facing][p] == '1';
            EXPECT_EQ(wolf->Attk_Entity == Player, expected) << "facing " << facing << ", player " << places[p].name;
            // The yell sounds exactly when the player is seen.
            EXPECT_EQ(Sounded("cr_yell"), expected);
            if (expected) {
                EXPECT_EQ(wolf->Attk_Range, Tile_Distance(wolf->Tile, kPlayerTile));
            }
        }
    }
}

TEST_F(CreatureSenses, ThePlayerBehindIsHeardHiddenOnesOnlyByTheEye) {
    struct Case {
        const char* what;
        int id, alignment, heard, invisible, hidden, wall;
        bool targets;
    };
    // Alignments 0 and 2 both target a heard player while 1 does not; kind 15 targets the player
    // even when he is invisible or hidden, but not through a wall.
    const Case cases[] = {
        {"behind, unheard", 2, 0, 0, 0, 0, 0, false},
        {"behind, heard", 2, 0, 1, 0, 0, 0, true},
        {"turned hostile, heard", 2, 2, 1, 0, 0, 0, true},
        {"friendly, heard", 2, 1, 1, 0, 0, 0, false},
        {"heard but invisible", 2, 0, 1, 1, 0, 0, false},
        {"heard but hidden", 2, 0, 1, 0, 1, 0, false},
        {"the eye: invisible", 15, 0, 1, 1, 0, 0, true},
        {"the eye: hidden", 15, 0, 1, 0, 1, 0, true},
        {"behind a wall", 15, 0, 1, 0, 0, 1, false},
    };
    const int tile = Offset(kPlayerTile, 0, -6);  // facing north, the player south of it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity_List.clear();
        // When set, the wall stands four rows north of the player, between him and the creature
        // six rows north.
        Cell(Offset(kPlayerTile, 0, -4)).Barrier = c.wall;
        player_->Effect[EFFECT_INVISIBLE] = c.invisible;
        player_->FLAG_HIDDEN = c.hidden;
        const auto who = Walker(tile, c.id, 2);
        who->Alignment = c.alignment;
        who->CanHearPlayer = c.heard;
        who->Find_Target();
        EXPECT_EQ(who->Attk_Entity == Player, c.targets);
    }
}

TEST_F(CreatureSenses, ActorsAreChosenByAlignmentAndKin) {
    struct Case {
        const char* what;
        int alignment, charmed;
        int other_alignment, other_species, other_action, other_mobility, other_columns;
        bool targets;
    };
    // The chooser is species 1, so another species 1 is its own kind; alignments 1 and 2 both
    // leave friendly actors alone, and a charm makes even its own kind a target. At 52 pixels a
    // column, 9 columns, 468 pixels, are chosen and 10 columns, 520, are not.
    const Case cases[] = {
        {"hostile, another kind", 0, 0, 0, 2, ACTION_IDLE, 1, 3, true},
        {"hostile, its own kind", 0, 0, 0, 1, ACTION_IDLE, 1, 3, false},
        {"hostile, a friendly person", 0, 0, 1, 20, ACTION_IDLE, 1, 3, true},
        {"turned hostile, a friendly person", 2, 0, 1, 20, ACTION_IDLE, 1, 3, false},
        {"turned hostile, a hostile one", 2, 0, 0, 2, ACTION_IDLE, 1, 3, true},
        {"friendly, a friendly one", 1, 0, 1, 2, ACTION_IDLE, 1, 3, false},
        {"friendly, a hostile one", 1, 0, 0, 2, ACTION_IDLE, 1, 3, true},
        {"friendly, a turned one", 1, 0, 2, 2, ACTION_IDLE, 1, 3, true},
        {"charmed, its own kind", 0, 5, 0, 1, ACTION_IDLE, 1, 3, true},
        {"a dying one", 0, 0, 0, 2, ACTION_DYING, 1, 3, false},
        {"an inert one", 0, 0, 0, 2, ACTION_IDLE, 0, 3, false},
        {"one 468 pixels away", 0, 0, 0, 2, ACTION_IDLE, 1, 9, true},
        {"one 520 pixels away", 0, 0, 0, 2, ACTION_IDLE, 1, 10, false},
    };
    player_->Effect[EFFECT_INVISIBLE] = 10;  // out of the choice
    const int tile = Offset(kPlayerTile, -20, -20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity_List.clear();
        const auto who = Walker(tile, 2, 1);
        who->Alignment = c.alignment;
        who->Effect[EFFECT_CHARMED] = c.charmed;
        const auto other = Walker(Offset(tile, c.other_columns, 0), 3, c.other_species);
        other->Alignment = c.other_alignment;
        other->Action = c.other_action;
        other->Mobility = c.other_mobility;
        who->Find_Target();
        EXPECT_EQ(who->Attk_Entity == other, c.targets);
        // The chooser is in Entity_List too, yet it never picks itself.
        EXPECT_NE(who->Attk_Entity, who);
        if (c.targets) {
            // Range in pixels, 52 per column.
            EXPECT_EQ(who->Attk_Range, 52 * c.other_columns);
        }
    }
}

TEST_F(CreatureSenses, TheNearestInSightWinsOverThePlayer) {
    const int tile = Offset(kPlayerTile, 0, -8);
    const auto wolf = Walker(tile, 2, 2);
    wolf->Facing = 5;
    const auto far_rat = Walker(Offset(tile, 4, 0), 1, 1);
    const auto near_rat = Walker(Offset(tile, -3, 0), 1, 1);
    const auto hidden_rat = Walker(Offset(tile, 2, 0), 1, 1);
    // The wall one column east hides the rat two columns east, though it is the nearest; the rat
    // three columns west, 156 pixels away, is nearer than the one four east, 208, and wins over
    // the player the wolf also sees.
    Cell(Offset(tile, 1, 0)).Barrier = 1;
    wolf->Find_Target();
    EXPECT_EQ(wolf->Attk_Entity, near_rat);
    EXPECT_EQ(wolf->Attk_Range, 156);
    EXPECT_TRUE(Sounded("cr_yell"));  // it saw the player first
    (void)far_rat;
    (void)hidden_rat;

    // A figure that never moves chooses nothing.
    Entity_List.clear();
    const auto statue = Walker(tile, 2, 2);
    statue->Facing = 5;
    // With frame count 2, Find_Target leaves Attk_Entity empty even with the player in front.
    statue->FrameCount = 2;
    statue->Find_Target();
    EXPECT_FALSE(statue->Attk_Entity);
}

// An object with tile code 14 under the player fires whether or not it was found: the trap drops
// to 0, then its script runs.
TEST_F(CreatureSenses, ATrapUnderfootGoesOffEveryTime) {
    for (int discovered : {0, 1}) {
        SCOPED_TRACE(discovered);
        TInfo_List.clear();
        // Reset quest 7, since the script sets it to 9 and each round must show its own run.
        Set_Quest_State(7, 0);
        Cell(kPlayerTile).Base_Decal = 0;
        const auto trap = Object(kPlayerTile, 14);
        trap->Trap = 1;
        trap->Discovered = discovered;
        trap->Script = "quest 7 9";
        player_->AreaCheck();
        EXPECT_EQ(trap->Trap, 0);  // it went off, and is gone
        EXPECT_EQ(Get_Quest_State(7), 9);  // then its script ran
    }
    // Leave quest 7 at 0 for the tests that follow.
    Set_Quest_State(7, 0);
}

TEST_F(CreatureSenses, ScriptTilesRunAroundThePlayerTrapScriptsUnderHim) {
    struct Case {
        int direction, code;
        bool runs;
    };
    // Direction 0 is the player's own tile: code 14 runs there and code 12 does not; on neighbours
    // it is the other way round, and code 3 runs nowhere.
    const Case cases[] = {{0, 12, false}, {0, 14, true}, {3, 12, true}, {3, 14, false}, {8, 12, true}, {0, 3, false}};
    for (const Case& c : cases) {
        TInfo_List.clear();
        Set_Quest_State(7, 0);
        // Clear every tile code so that the previous case's object cannot run.
        for (auto& cell : Map_Tile) cell->Tile_Code = 0;
        Object(Neighbor_Tile(kPlayerTile, c.direction), c.code)->Script = "quest 7 9";
        player_->AreaCheck();
        EXPECT_EQ(Get_Quest_State(7) == 9, c.runs) << c.direction << " code " << c.code;
    }
    // A coded tile without its object is passed over.
    TInfo_List.clear();
    Set_Quest_State(7, 0);
    // TInfo_List is empty while the last case's tile code remains, so the look finds a code with
    // no object and runs nothing.
    player_->AreaCheck();
    EXPECT_EQ(Get_Quest_State(7), 0);
}

TEST_F(CreatureSenses, TrapsAreSpottedByTheSpotScore) {
    player_->NET_SKILL[16] = 5;
    player_->NET_ATT[ATT_PER] = 14;  // spot 5 + 2
    struct Case {
        int kind, draw_high, roll, obj;
        bool spotted;
    };
    // Kinds 1 and 4 draw from 1 to 20 and kinds 5 and 8 from 1 to 30; a roll at or under the spot
    // score of 7 finds the trap.
    const Case cases[] = {
        {4, 20, 7, 0, true}, {4, 20, 8, 0, false}, {1, 20, 1, 30, true},
        {5, 30, 7, 0, true}, {5, 30, 8, 0, false}, {8, 30, 7, 30, true},
    };
    const int tile = Neighbor_Tile(kPlayerTile, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " roll " + std::to_string(c.roll));
        TInfo_List.clear();
        Message_List.clear();
        notices_ = 0;
        // Reset the tile so that flags and decal from the previous case do not carry over.
        Cell(tile) = TTile();
        Cell(tile).Obj = c.obj;
        const auto trap = Object(tile, 3);
        trap->Trap = c.kind;
        // Walking and the mouse button are set so the test can see a find clear them.
        Sys->ConstWalk = 1;
        Pointer->M1 = 1;
        Plan({{1, c.draw_high, c.roll}});
        player_->AreaCheck();
        EXPECT_EQ(Planned_Left(), 0u);
        EXPECT_EQ(trap->Discovered, c.spotted ? 1 : 0);
        EXPECT_EQ(Cell(tile).Flag, c.spotted ? 1 << 2 : 0);
        // A found trap sets flag bit 2, and decal 54 only when the tile holds no Obj.
        EXPECT_EQ(Cell(tile).Base_Decal, c.spotted && c.obj == 0 ? 54 : 0);
        EXPECT_EQ(Logged("Vous détectez un piège !          "), c.spotted);
        EXPECT_EQ(notices_, c.spotted ? 1 : 0);
        EXPECT_EQ(Sys->ConstWalk, c.spotted ? 0 : 1);
        EXPECT_EQ(Pointer->M1, c.spotted ? 0 : 1);
        // Found once, never looked for again.
        Plan({});
        // No draw is planned for the second look.
        player_->AreaCheck();
        EXPECT_EQ(Planned_Left(), 0u);
    }
}

TEST_F(CreatureSenses, AScriptThatChangesTheMapEndsTheLook) {
    // The script reaches a story event, whose recorded call stands for a
    // script that loads another map.
    Object(Neighbor_Tile(kPlayerTile, 1), 12)->Script = "cond_special 1";
    // A trap to the north-east, looked at after the northern tile, would use the one planned draw.
    Object(Neighbor_Tile(kPlayerTile, 2), 3)->Trap = 1;
    Pending_Call_Hook = [this](const std::string& call) {
        calls_.push_back(call);
        // Raising Maps_Entered on a Special_Event call is what stands for the map change here.
        if (call.rfind("Special_Event", 0) == 0) ++Maps_Entered;
    };
    Plan({{1, 20, 1}});
    player_->AreaCheck();
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(Planned_Left(), 1u);  // the trap beyond was not looked at
    EXPECT_EQ(TTInfo::Get(Neighbor_Tile(kPlayerTile, 2))->Discovered, 0);
}

TEST_F(CreatureSenses, HidingNeedsDarknessCoverAndNoLight) {
    struct Case {
        const char* what;
        int skill, net, light, shader, base_shader, cover_obj;
        bool hidden;
    };
    // Hiding needs the hiding skill and the tile colour averaged over its three bytes, in whole
    // numbers, at 3 or below, unless object 110 stands south-west; light bits 1, 2 and 4 forbid
    // it, bit 3 judges BaseShader instead of Shader, and bit 0 changes nothing.
    const Case cases[] = {
        {"no hiding skill", 0, 5, 0, 0x000000, 0, 0, false},
        {"dark", 1, 1, 0, 0x030303, 0, 0, true},
        {"averaged down", 1, 1, 0, 0x0B0000, 0, 0, true},   // 11 / 3 = 3
        {"too light", 1, 1, 0, 0x040404, 0, 0, false},
        {"too light but covered", 1, 1, 0, 0x040404, 0, 110, true},
        {"object 109 gives no cover", 1, 1, 0, 0x040404, 0, 109, false},
        {"torch", 5, 5, 1 << 1, 0, 0, 0, false},
        {"magic flame", 5, 5, 1 << 2, 0, 0, 0, false},
        {"lamp", 5, 5, 1 << 4, 0, 0, 0, false},
        {"night vision: the ambient colour counts", 1, 1, 1 << 3, 0xFFFFFF, 0x000000, 0, true},
        {"night vision in bright ambience", 1, 1, 1 << 3, 0x000000, 0xFFFFFF, 0, false},
        {"fire light is no lamp", 1, 1, 1 << 0, 0x000000, 0xFFFFFF, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player_->SKILL[9] = c.skill;
        player_->NET_SKILL[9] = c.net;
        player_->Light = c.light;
        Cell(kPlayerTile).Shader = c.shader;
        Cell(kPlayerTile).BaseShader = c.base_shader;
        Cell(Neighbor_Tile(kPlayerTile, 6)).Obj = c.cover_obj;
        // Start from the opposite state so that the check must set FLAG_HIDDEN either way.
        player_->FLAG_HIDDEN = c.hidden ? 0 : 1;
        player_->Check_HideInShadow();
        EXPECT_EQ(player_->FLAG_HIDDEN, c.hidden ? 1 : 0);
    }
}

TEST_F(CreatureSenses, AbilityScoresDivideWhole) {
    struct Case {
        int skill, dex, intel, per, con, arg;
        int spot, picklock, disarm;
    };
    // Spot matches skill + perception / 5: 3 + 14 / 5 = 5 and 10 + 24 / 5 = 14. Picklock matches
    // 25 + 5 × skill + dexterity / 5 + intelligence / 10 − lock, stopping at 0: 25 + 15 + 2 + 2 −
    // 8 = 36. Disarm is 0 without skill and may go below 0: 28 − 36 = −8 for kind 8.
    const Case cases[] = {
        // skill: perception, lockpicking and skullduggery alike
        {0, 0, 0, 0, 0, 0, 0, 25, 0},
        {0, 9, 19, 9, 9, 30, 1, 0, 0},        // lock 30: 25 + 1 + 1 - 30 below 0; no skullduggery
        {3, 14, 25, 14, 8, 1, 5, 43, 27},     // 25 + 15 + 2 + 2 - 1; (3 + 2 + 2) x 4 - 1 (kind 1)
        {3, 14, 25, 14, 8, 8, 5, 36, -8},     // kind 8 costs 36
        {3, 14, 25, 14, 8, 9, 5, 35, 28},     // kinds beyond 8 cost nothing
        {10, 20, 10, 24, 30, 0, 14, 80, 96},
    };
    for (const Case& c : cases) {
        // The three skills share one value in each case.
        player_->NET_SKILL[16] = player_->NET_SKILL[14] = player_->NET_SKILL[15] = c.skill;
        player_->NET_ATT[ATT_DEX] = c.dex;
        player_->NET_ATT[ATT_INT] = c.intel;
        player_->NET_ATT[ATT_PER] = c.per;
        player_->NET_ATT[ATT_CON] = c.con;
        EXPECT_EQ(player_->Ability_Spot(), c.spot);
        EXPECT_EQ(player_->Ability_PickLock(c.arg), c.picklock) << c.skill << " lock " << c.arg;
        EXPECT_EQ(player_->Ability_Disarm(c.arg), c.disarm) << c.skill << " kind " << c.arg;
    }
}

}  // namespace
