// The action timelines driven tick by tick over the real Update_Actors, the
// missiles flying as the frames are drawn, with the missiles launched and
// the attacks and casts resolved recorded: the player's attacks, casts,
// hurt and step, ticks lost to modal screens, the creatures' attacks with their
// stagger, their slide and arrival, and the idle, hurt, held, stunned and
// dying frames.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/tinfo.h"
#include "rules/combat.h"
#include "rules/projectiles.h"
#include "timeline_fixture.h"

namespace {

class Timelines : public Timeline_World {
protected:
    // What one frame left: the elapsed count it handled, the frame shown and
    // the action.
    struct Snap {
        int frame, action;
    };
    // Runs frames until the actor is idle (at most `limit`), noting each
    // frame's state and the sounds first played, by the e handled.
    std::map<int, Snap> Run(TEntity& who, int limit, std::map<int, std::string>* sounds = nullptr) {
        std::map<int, Snap> snaps;
        const int start = who.Event_Point;
        for (int i = 0; i < limit && who.Action != ACTION_IDLE; ++i) {
            const std::size_t cached = Sound_Cache.size();
            const int e = Sys->TGTicks - start;
            Frame();
            snaps[e] = {who.Frame, who.Action};
            if (sounds && Sound_Cache.size() > cached) (*sounds)[e] = Sound_Cache.back()->file;
        }
        return snaps;
    }
    // A creature standing idle in plain light on a tile, not in Entity_List:
    // what the player aims at.
    static std::shared_ptr<Spy_Actor> Standing_Target(int tile) {
        auto target = std::make_shared<Spy_Actor>();
        target->Name = "Rat";
        target->Tile = tile;
        target->X = tile % 100;
        target->Y = tile / 100;
        target->Action = ACTION_IDLE;
        target->Lum = 100;
        return target;
    }
    // The e of each recorded call, from the action's start.
    std::vector<std::pair<int, std::string>> Calls_Since(int start) const {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& [tick, call] : calls_) out.emplace_back(tick - start, call);
        return out;
    }
};

struct Player_Case {
    const char* what;
    int action;
    std::function<void(TEntity&)> prepare;
    std::vector<std::pair<int, int>> frames;                // e -> frame shown after it
    std::map<int, std::string> sounds;                      // e -> sound first played
    std::vector<std::pair<int, std::string>> calls;         // e -> missile, attack or cast, in order
    int idle_at;                                            // the e that ends the action
    int rounds;                                             // End_Round calls
    int last_turn;                                          // ActionLastTurn after it (what creatures hear)
};

TEST_F(Timelines, PlayerActionsPlayTheirFramesSoundsAndCallsAndEndTheRoundOnce) {
    // A target 104 pixels across and 91 up from the player's chest: an arrow
    // (12 steps a frame) flies 9 frames, a spear (7) 15, a fireball (8) 13.
    auto target = Standing_Target(9050);
    auto door = std::make_shared<TTInfo>();
    door->Tile = 9050;
    const auto spell = [](const char* name, int realm, int failure) {
        return [=](TEntity&) {
            Active_Spell = std::make_shared<TSpell>();
            Active_Spell->Name = name;
            Active_Spell->Realm = realm;
            Active_Spell->Failure = failure;
            Active_Spell->XTile = 9050;
        };
    };
    const Player_Case cases[] = {
        {"melee", ACTION_MELEE, [&](TEntity& p) { p.Attk_Entity = target; },
         {{1, 13}, {7, 13}, {8, 14}, {15, 15}, {21, 16}, {25, 17}, {40, 17}, {41, 12}},
         {{15, "combat_miss"}}, {{21, "Resolve_Attack"}}, 41, 1, ACTION_MELEE},
        {"bash with a melee weapon, bare-handed", ACTION_MELEE, [&](TEntity& p) {
             p.Bash_Mode = 1;
             p.Base_Damage = 1;
             Target_Info = door;
             door->Condition = 100;
             Cell(9050).Obj = 5;  // a barrel: x 2.5
         },
         {{21, 16}}, {}, {}, 41, 1, ACTION_MELEE},
        {"bow", ACTION_BOW, [&](TEntity& p) { p.Attk_Entity = target; },
         {{1, 24}, {10, 25}, {34, 25}, {35, 26}, {43, 26}, {44, 12}, {56, 12}},
         {{1, "SFX_Pullbow"}, {35, "proj_arrow"}}, {{35, "TLinePlot::Create Flèch"}, {44, "Resolve_Attack"}}, 57,
         1, ACTION_BOW},
        {"throw", ACTION_THROW, [&](TEntity& p) {
             p.Attk_Entity = target;
             p.Attk_Tile = 9050;
         },
         {{1, 13}, {10, 14}, {17, 15}, {25, 16}, {30, 17}, {39, 17}, {40, 12}},
         {{17, "combat_miss"}}, {{25, "TLinePlot::Create Lance"}, {40, "Resolve_Attack"}}, 51, 1, ACTION_THROW},
        {"cast at once", ACTION_CAST, spell("Soin", 1, 0),
         {{1, 20}, {20, 21}, {35, 22}, {40, 23}, {48, 12}},
         {{1, "CAST_DIV"}}, {{35, "Cast_Spell"}}, 48, 1, ACTION_CAST},
        {"cast a missile", ACTION_CAST, spell("Fireball", 2, 0),
         {{35, 22}, {40, 23}}, {{1, "SFX_CAST_ELEM"}},
         {{35, "TLinePlot::Create Fireball"}, {61, "Cast_Spell"}}, 48, 1, ACTION_CAST},
        {"cast disrupted", ACTION_CAST, spell("Soin", 1, 1),
         {{34, 21}, {35, 12}}, {{35, "SFX_spellfail"}}, {}, 35, 1, ACTION_CAST},
        {"hurt", ACTION_HURT, [](TEntity&) {},
         {{1, 18}, {8, 19}, {20, 19}}, {}, {}, 21, 0, ACTION_IDLE},
        {"a step north-east", ACTION_WALK, [](TEntity& p) { p.Travel_Dir = 2; },
         {}, {}, {}, 19, 1, ACTION_WALK},
    };
    for (const Player_Case& c : cases) {
        SCOPED_TRACE(c.what);
        *player_ = Spy_Actor();
        Place_Player(kColumn, kRow);
        player_->RoundsPerTurn = 3;
        Sys->RoundCount = 0;
        Sound_Cache.clear();
        calls_.clear();
        Message_List.clear();
        player_->ActionLastTurn = ACTION_IDLE;  // as a wait leaves it
        c.prepare(*player_);
        Begin(*player_, c.action);
        const int start = player_->Event_Point;
        std::map<int, std::string> sounds;
        const auto snaps = Run(*player_, 200, &sounds);

        ASSERT_EQ(player_->Action, ACTION_IDLE);
        EXPECT_EQ(snaps.rbegin()->first, c.idle_at);
        for (const auto& [e, frame] : c.frames) {
            ASSERT_TRUE(snaps.count(e)) << "e " << e;
            EXPECT_EQ(snaps.at(e).frame, frame) << "e " << e;
        }
        for (const auto& [e, name] : c.sounds) {
            ASSERT_TRUE(sounds.count(e)) << name;
            EXPECT_EQ(sounds.at(e), name);
        }
        // Player hurt resolves nothing; every missile, attack and cast is listed.
        std::vector<std::pair<int, std::string>> expected(c.calls.begin(), c.calls.end());
        EXPECT_EQ(Calls_Since(start), expected);
        EXPECT_EQ(Sys->RoundCount, c.rounds);
        EXPECT_EQ(player_->ActionLastTurn, c.last_turn);
        EXPECT_EQ(Active_Spell, nullptr);
        EXPECT_EQ(player_->Proj_Impact, 0);
        EXPECT_TRUE(LinePlot_List.empty());
        Target_Info.reset();
    }
    // The bare-handed bash (1 x 0.75) wore the barrel down.
    EXPECT_EQ(door->Condition, 99);
}

TEST_F(Timelines, AFailedCastSaysSoInWhite) {
    Active_Spell = std::make_shared<TSpell>();
    Active_Spell->Failure = 1;
    Begin(*player_, ACTION_CAST);
    Run(*player_, 100);
    ASSERT_FALSE(Message_List.empty());
    const TTextLine& first = Message_List.back();  // newest first: the first wrapped line is last
    EXPECT_EQ(first.TextLine.rfind("[Lancement RATÉ !] Vous", 0), 0u);
    EXPECT_EQ(first.style, LOG_WHITE);
}

// Ticks go on in modal screens (tips, message boxes): an event whose tick
// passed while one was open fires on the next frame, once, in order.
TEST_F(Timelines, EventsPassedInAModalScreenFireOnceOnTheNextFrame) {
    const struct {
        const char* what;
        int action;
        int pause_after;  // frames played before the modal screen
        std::vector<std::string> calls;
        int rounds;
    } cases[] = {
        {"bow: the arrow was due", ACTION_BOW, 20, {"TLinePlot::Create Flèch", "Resolve_Attack"}, 1},
        {"melee: the blow was due", ACTION_MELEE, 10, {"Resolve_Attack"}, 1},
        {"throw: everything was due", ACTION_THROW, 0, {"TLinePlot::Create Lance", "Resolve_Attack"}, 1},
    };
    auto target = Standing_Target(9050);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        *player_ = Spy_Actor();
        Place_Player(kColumn, kRow);
        player_->RoundsPerTurn = 3;
        player_->Attk_Entity = target;
        player_->Attk_Tile = 9050;
        Sys->RoundCount = 0;
        calls_.clear();
        Begin(*player_, c.action);
        for (int i = 0; i < c.pause_after; ++i) Frame();
        Sys->TGTicks += 50;  // a tips box shown for 50 frames
        Frame();
        for (int i = 0; i < 100 && player_->Action != ACTION_IDLE; ++i) Frame();
        EXPECT_EQ(player_->Action, ACTION_IDLE);
        std::vector<std::string> made;
        for (const auto& [tick, call] : calls_) made.push_back(call);
        EXPECT_EQ(made, c.calls);
        EXPECT_EQ(Sys->RoundCount, c.rounds);
    }
}

TEST_F(Timelines, AThrownWeaponFliesByItsNameTheLaterRuleWinning) {
    const struct {
        const char* weapon;
        const char* missile;
    } cases[] = {
        {"Hachette", "Lance"},         {"Lance", "Lance"},
        {"Démon Oil I", "Démon"},      {"Fuel de guerre", "Démon"},
        {"Dard", "Dard"},              {"Roche", "Dard"},
        {"Penatrator", "Dard"},        {"Dard du Démon", "Dard"},
        {"Carburant d'incinérateur", "Lance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        *player_ = Spy_Actor();
        Place_Player(kColumn, kRow);
        calls_.clear();
        Inventory[SLOT_WEAPON]->Description = c.weapon;
        Begin(*player_, ACTION_THROW);
        for (int i = 0; i < 25; ++i) Frame();
        EXPECT_EQ(Calls(std::string("TLinePlot::Create ") + c.missile), 1);
    }
}

TEST_F(Timelines, OilBurstsIntoFlameWhereItLands) {
    const struct {
        const char* weapon;
        int attk_tile;
        std::vector<int> burning;  // the centres of its fires
        int frames_shown;
    } cases[] = {
        {"Démon Oil II", 9050, {9050}, 0},
        {"Démon Oil III", 9050, {9050}, 0},
        // Five fires, then five explosions of 13 frames each.
        {"Carburant d'incinérateur", 9050, {9050, 8749, 8752, 9352, 9349}, 9 + 5 * 13},
        // Three rows from the top and at the map's west side: the tiles above
        // and the one beyond the row's end are passed over.
        {"Carburant d'incinérateur", 200, {200, 502}, 3 + 2 * 13},
    };
    auto target = Standing_Target(9050);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon + std::to_string(c.attk_tile));
        *player_ = Spy_Actor();
        Place_Player(kColumn, kRow);
        player_->Attk_Entity = target;
        player_->Attk_Tile = c.attk_tile;
        Inventory[SLOT_WEAPON]->Description = c.weapon;
        Begin(*player_, ACTION_THROW);
        for (int i = 0; i < 25; ++i) Frame();  // up to e = 25: launched
        calls_.clear();
        // The frames until the flask lands, and those its fire shows then.
        int shown = -1;
        for (int i = 0; i < 400 && shown < 0; ++i) {
            const int before = Sys->TGTicks;
            Update_Actors_Seen();
            if (player_->Proj_Impact == 2) shown = Sys->TGTicks - before;
            Fly_Projectiles(Sys->TGTicks);
            ++Sys->TGTicks;
        }
        EXPECT_EQ(shown, c.frames_shown);
        std::vector<std::string> made;
        for (const auto& [tick, call] : calls_)
            if (call.rfind("TLinePlot", 0) != 0) made.push_back(call);
        EXPECT_EQ(made, std::vector<std::string>{"Resolve_Attack"});
        for (int tile : c.burning) EXPECT_EQ(Bit_Test(Cell(tile).Flag, 3), 1) << tile;
    }
}

TEST_F(Timelines, ACastAtAStepperAimsAtTheTileItStepsTo) {
    auto stepper = Add_Creature(9050);
    stepper->Travel_Dir = 3;
    stepper->Action = ACTION_WALK;
    stepper->ToX = 51;
    stepper->ToY = 90;
    stepper->MoveSpeed = 0;  // it stays in mid-step
    Active_Spell = std::make_shared<TSpell>();
    Active_Spell->Name = "Congélation";
    Active_Spell->XEntity = stepper;
    Active_Spell->XTile = 9050;
    Begin(*player_, ACTION_CAST);
    for (int i = 0; i < 35; ++i) Frame();
    EXPECT_EQ(Calls("TLinePlot::Create Froid"), 1);
    EXPECT_EQ(Active_Spell->XTile, 9051);  // the tile the missile flies to
}

// ---- Creatures -------------------------------------------------------------------

TEST_F(Timelines, CreaturesAttackingTogetherStrikeTenTicksApart) {
    std::vector<std::shared_ptr<Spy_Actor>> three;
    for (int k = 0; k < 3; ++k) {
        three.push_back(Add_Creature(9040 + 2 * k));
        three.back()->Attk_Entity = Player;
        three.back()->Action = ACTION_MELEE;
        three.back()->Event_Point = Sys->TGTicks;  // all in one world phase
    }
    const int start = Sys->TGTicks;
    std::vector<int> wind_up;  // ticks at which frame 9 was set
    for (int i = 0; i < 60; ++i) {
        for (auto& c : three) c->Frame = 0;
        Frame();
        for (auto& c : three)
            if (c->Frame == 9) wind_up.push_back(Sys->TGTicks - 1 - start);
    }
    std::vector<int> strikes;
    for (int tick : Call_Ticks("Resolve_Attack")) strikes.push_back(tick - start);
    EXPECT_EQ(strikes, (std::vector<int>{12, 22, 32}));
    // The e = 1 events come at once and again when the moved start comes round.
    EXPECT_EQ(wind_up, (std::vector<int>{1, 1, 1, 11, 21}));
    for (auto& c : three) EXPECT_EQ(c->Action, ACTION_IDLE);
}

TEST_F(Timelines, ARangedCreatureEndsAtItsBoundWithOrWithoutItsImpact) {
    const struct {
        const char* what;
        int id;
        int action;
        bool arrives;  // else its missile is held in flight until the action is over
        int idle_at;
    } cases[] = {
        {"shooter hit", 1, ACTION_BOW, true, 51},
        {"shooter missile still flying", 1, ACTION_BOW, false, 51},
        {"thrower hit", 1, ACTION_THROW, true, 51},
        {"caster hit", 15, ACTION_CAST, true, 81},
        {"caster missile still flying", 15, ACTION_CAST, false, 81},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entity_List.clear();
        LinePlot_List.clear();
        calls_.clear();
        player_->trauma.clear();
        // Two columns west of the player: 104 pixels, 13 frames for a dart
        // and 18 for the eye's bolt, both before their action's bound.
        auto shooter = Add_Creature(kTile - 2, c.id);
        shooter->Attk_Entity = Player;
        shooter->Attk_Tile = kTile;
        fly_missiles_ = c.arrives;
        Begin(*shooter, c.action);
        const int start = shooter->Event_Point;
        const auto snaps = Run(*shooter, 200);
        EXPECT_EQ(snaps.rbegin()->first, c.idle_at);
        EXPECT_EQ(shooter->Frame, 1);
        EXPECT_EQ(snaps.at(30).frame, 10);
        ASSERT_EQ(Call_Ticks("TLinePlot::Create ").size(), 1u);
        EXPECT_EQ(Call_Ticks("TLinePlot::Create ").front() - start, 30);
        // A missile held back lands once the action is over: it does nothing.
        fly_missiles_ = true;
        for (int i = 0; i < 100 && !LinePlot_List.empty(); ++i) Frame();
        EXPECT_TRUE(LinePlot_List.empty());
        EXPECT_EQ(shooter->Proj_Impact, 0);
        const std::size_t resolved = c.action == ACTION_CAST ? player_->trauma.size() : Call_Ticks("Resolve_Attack").size();
        EXPECT_EQ(resolved, c.arrives ? 1u : 0u);
        if (c.action == ACTION_CAST && c.arrives) {
            EXPECT_EQ(player_->trauma.front().second, 4);  // the eye's magic
        }
        shooter->Attk_Entity.reset();
    }
}

TEST_F(Timelines, TheKamikazeHurtsItselfOnEveryFrameOfItsMelee) {
    auto bomber = Add_Creature(9040, 19);
    bomber->Attk_Entity = Player;
    Begin(*bomber, ACTION_MELEE);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(bomber->trauma, (std::vector<std::pair<int, int>>(5, {20, 0})));
    auto plain = Add_Creature(9044, 4);
    Begin(*plain, ACTION_MELEE);
    Frame();
    EXPECT_TRUE(plain->trauma.empty());
}

TEST_F(Timelines, CreatureFramesByAction) {
    struct Case {
        const char* what;
        int action;
        std::function<void(Spy_Actor&)> prepare;
        std::vector<std::pair<int, int>> frames;  // e -> frame
        int idle_at;                              // 0: stays in its action
    };
    const Case cases[] = {
        {"dying", ACTION_DYING, [](Spy_Actor&) {}, {{1, 12}, {8, 13}, {16, 14}, {30, 14}}, 0},
        {"hurt", ACTION_HURT, [](Spy_Actor& c) { c.Hit_RecoveryTime = 5; }, {{1, 12}, {5, 12}, {6, 0}}, 6},
        {"stunned", ACTION_STUNNED, [](Spy_Actor&) {}, {{1, 12}, {6, 13}, {12, 13}, {13, 14}, {40, 14}}, 0},
        {"melee", ACTION_MELEE, [](Spy_Actor&) {}, {{1, 9}, {12, 10}, {18, 11}, {22, 1}}, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity_List.clear();
        auto who = Add_Creature(9040);
        c.prepare(*who);
        Begin(*who, c.action);
        const int start = who->Event_Point;
        std::map<int, int> frames;
        int idle_at = 0;
        for (int i = 0; i < 40 && who->Action != ACTION_IDLE; ++i) {
            const int e = Sys->TGTicks - start;
            Frame();
            frames[e] = who->Frame;
            if (who->Action == ACTION_IDLE) idle_at = e;
        }
        for (const auto& [e, frame] : c.frames) EXPECT_EQ(frames[e], frame) << "e " << e;
        EXPECT_EQ(idle_at, c.idle_at);
        if (c.action == ACTION_DYING) {
            EXPECT_EQ(who->deaths, 40 - 23);  // every frame past e 23
        }
    }
}

TEST_F(Timelines, AHurtCreatureRestartsItsClockWhenItRecovers) {
    auto who = Add_Creature(9040);
    who->Hit_RecoveryTime = 3;
    Begin(*who, ACTION_HURT);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(who->Action, ACTION_IDLE);
    EXPECT_EQ(who->Event_Point, Sys->TGTicks - 1);
}

TEST_F(Timelines, IdleAndHeldFramesFollowTheClock) {
    auto idle = Add_Creature(9040);
    auto held = Add_Creature(9044);
    held->Action = ACTION_HELD;
    held->Frame = 7;
    player_->Frame = 11;
    Sys->TGTicks = 30;  // 30 .. 74
    std::vector<int> idle_frames, held_frames, player_frames;
    for (int i = 0; i < 45; ++i) {
        Frame();
        idle_frames.push_back(idle->Frame);
        player_frames.push_back(player_->Frame);
        held_frames.push_back(held->Frame);
    }
    // Ticks 45 and 75 - 30 = 15 mod 30: the idle pair toggles at tick 45 (i 15).
    EXPECT_EQ(idle_frames[14], 0);
    EXPECT_EQ(idle_frames[15], 1);
    EXPECT_EQ(player_frames[14], 11);
    EXPECT_EQ(player_frames[15], 12);
    // Held: every tick with mod 4 = 3 (31, 35, 39 ...), 8 then back to 2.
    EXPECT_EQ(held_frames[0], 7);
    EXPECT_EQ(held_frames[1], 8);
    EXPECT_EQ(held_frames[4], 8);
    EXPECT_EQ(held_frames[5], 2);
    EXPECT_EQ(held_frames[9], 3);

    // The left button held keeps the player's frame.
    Pointer->M1 = 2;
    Sys->TGTicks = 75;
    Frame();
    EXPECT_EQ(player_->Frame, 12);
}

TEST_F(Timelines, WalkingFramesFollowTheSpeedAndTheAnimationRate) {
    const struct {
        float speed;
        int rate;
        std::vector<int> frames;  // after ticks 1, 2, 3, ...
    } cases[] = {
        {1.0f, 0, {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 2}},
        {0.5f, 3, {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 2}},
        {0.5f, 0, {3, 4, 5, 6, 7, 8, 2, 3}},  // no rate: every tick
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Entity_List.clear();
        auto who = Add_Creature(9040);
        who->MoveSpeed = c.speed;
        who->AnimRate = c.rate;
        who->Action = ACTION_WALK;
        who->Travel_Dir = 0;  // frames only
        who->Frame = 2;
        Sys->TGTicks = 1;
        std::vector<int> frames;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Frame();
            frames.push_back(who->Frame);
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(Timelines, ACreatureSlidesToItsNextTileAndStandsThere) {
    const struct {
        int direction;
        int frames;  // MoveSpeed 1
    } cases[] = {{1, 26}, {2, 14}, {3, 26}, {4, 14}, {5, 26}, {6, 14}, {7, 26}, {8, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        Entity_List.clear();
        const int from = 9040;
        const int to = Neighbor_Tile(from, c.direction);
        auto who = Add_Creature(from);
        who->Travel_Dir = c.direction;
        who->ToX = to % 100;
        who->ToY = to / 100;
        who->Action = ACTION_WALK;
        Cell(to).Flag = 1 << 7;
        int frames = 0;
        while (who->Action == ACTION_WALK && frames < 100) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(who->Tile, to);
        EXPECT_EQ(who->X, to % 100);
        EXPECT_EQ(who->Y, to / 100);
        EXPECT_EQ(who->AreaTile[0], to);
        EXPECT_EQ(who->ToX, 0);
        EXPECT_EQ(who->ToY, 0);
        EXPECT_EQ(who->Ent_Slide_X, 0.0f);
        EXPECT_EQ(who->Ent_Slide_Y, 0.0f);
        EXPECT_EQ(Bit_Test(Cell(from).Flag, 4), 0);
        EXPECT_EQ(Bit_Test(Cell(to).Flag, 4), 1);
        EXPECT_EQ(Bit_Test(Cell(to).Flag, 7), 0);
        Cell(to).Flag = 0;
    }
}

TEST_F(Timelines, AWalkerArrivingTakesInTheGroundUnderfoot) {
    const struct {
        const char* what;
        int base, decal, code, trap, flying;
        bool splash, disarm_sound, trap_set_off;
    } cases[] = {
        {"water", 130, 0, 0, 0, 0, true, false, false},
        {"water, flying", 130, 0, 0, 0, 1, false, false, false},
        {"disarmed trap", kHard, 53, 0, 0, 0, false, true, false},
        {"armed trap tile", kHard, 0, 14, 3, 0, true, true, true},  // its explosion's effects
        {"trap tile without a trap", kHard, 0, 14, 0, 0, false, false, false},
        {"armed trap tile, flying", kHard, 0, 14, 3, 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entity_List.clear();
        FX_List.clear();
        Sound_Cache.clear();
        TInfo_List.clear();
        calls_.clear();
        const int to = 9042;
        Cell(to) = TTile();
        Cell(to).Base = c.base;
        Cell(to).Base_Decal = c.decal;
        Cell(to).Tile_Code = c.code;
        auto trap = std::make_shared<TTInfo>();
        trap->Tile = to;
        trap->Trap = c.trap;
        TInfo_List.push_back(trap);
        auto who = Add_Creature(9040);
        who->IsFlying = c.flying;
        who->Travel_Dir = 3;
        who->ToX = 42;
        who->ToY = 90;
        who->Action = ACTION_WALK;
        who->MoveSpeed = 52;  // one frame
        Frame();
        EXPECT_EQ(who->Tile, to);
        EXPECT_EQ(!FX_List.empty(), c.splash);
        EXPECT_EQ(Sound_Played("SFX_Disarm_Fail"), c.disarm_sound);
        EXPECT_EQ(c.trap != 0 && trap->Trap == 0, c.trap_set_off);
    }
}

TEST_F(Timelines, AShakenObjectRestsAfterTwoTicks) {
    Shake_Tile = {9050, Sys->TGTicks};
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(Shake_Tile[0], 9050);
    Frame();
    EXPECT_EQ(Shake_Tile[0], 0);
}

}  // namespace
