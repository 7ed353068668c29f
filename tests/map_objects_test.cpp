// Map objects changing state (Map_Object_Action), traps going off
// (Trigger_Trap), wear on objects (Damage_Object), explosions, fire and acid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "core/fire_tile.h"
#include "core/game_state_access.h"
#include "core/helpers.h"
#include "core/rounds.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/open_windows.h"
#include "rules/hazards.h"
#include "rules/map_objects.h"
#include "world_files.h"

namespace {

// Builds on Combat's board, with the player at kPlayerTile, and counts every presented game frame
// in frames_ so that an explosion can be checked by its count of 13.
class MapObjects : public Combat {
protected:
    static constexpr int kObject = kPlayerTile + 2;  // two columns east

    void SetUp() override {
        Combat::SetUp();
        Use_Game_Frame_Presenter([this] { ++frames_; });
    }
    void TearDown() override {
        Use_Game_Frame_Presenter(nullptr);
        // Fires left in Fire_List would otherwise carry into the next test.
        Fire_List.clear();
        Combat::TearDown();
    }

    // Also writes the cell's Tile_Code, since the actions and breakages tested here go by the code
    // on the object's cell.
    static std::shared_ptr<TTInfo> Object(int tile, int code = 0, int state = 0) {
        auto o = std::make_shared<TTInfo>();
        o->Tile = tile;
        o->State = state;
        Cell(tile).Tile_Code = code;
        TInfo_List.push_back(o);
        return o;
    }
    // Compares shared pointers, so it tells whether this very object is still on the map after an
    // action.
    static bool Listed(const std::shared_ptr<TTInfo>& o) {
        return std::find(TInfo_List.begin(), TInfo_List.end(), o) != TInfo_List.end();
    }
    int frames_ = 0;
};

// ---- State changes -----------------------------------------------------------

TEST_F(MapObjects, EachCodeChangesTheCellAndObjectOnceItsGuardAllows) {
    struct Cell_State {
        // The cell fields a code may change; Light is given and compared only as its bit 0.
        int Obj, Obj_Decal, Base_Decal, Barrier, Tile_Code, Light;
    };
    // Repeating a code shows whether a second application changes anything more.
    struct Case {
        int code;
        int times;            // applied this many times in a row
        Cell_State before;
        int state;            // the object's State before
        Cell_State after;
        int state_after;
        const char* sound;    // "" none
        bool listed;          // the object still on the map
    };
    // Blood, code 3, shows repetition: once turns Base_Decal 0 into 13, three times into 15, and a
    // fourth time changes nothing; a decal such as 40 is left alone. Code 16 removes the object
    // and leaves Base_Decal 78 on a cleared cell.
    const Case cases[] = {
        {1, 2, {0, 17, 0, 0, 13, 1}, 0, {0, 15, 0, 0, 13, 0}, 0, "", true},   // torch out, once
        {1, 1, {0, 15, 0, 0, 13, 0}, 0, {0, 15, 0, 0, 13, 0}, 0, "", true},   // already out
        {2, 2, {0, 16, 0, 0, 13, 0}, 0, {0, 18, 0, 0, 13, 1}, 0, "", true},   // torch lit, once
        {3, 1, {0, 0, 0, 0, 0, 0}, 0, {0, 0, 13, 0, 0, 0}, 0, "", true},      // blood
        {3, 3, {0, 0, 0, 0, 0, 0}, 0, {0, 0, 15, 0, 0, 0}, 0, "", true},      // spreads, then stays
        {3, 4, {0, 0, 0, 0, 0, 0}, 0, {0, 0, 15, 0, 0, 0}, 0, "", true},
        {3, 1, {0, 0, 40, 0, 0, 0}, 0, {0, 0, 40, 0, 0, 0}, 0, "", true},     // other decals stay
        {4, 1, {0, 0, 13, 0, 0, 0}, 0, {0, 0, 19, 0, 0, 0}, 0, "", true},     // stain
        {4, 1, {0, 0, 62, 0, 0, 0}, 0, {0, 0, 62, 0, 0, 0}, 0, "", true},
        {5, 1, {0, 0, 0, 1, 0, 0}, 0, {0, 0, 0, 0, 0, 0}, 0, "", true},
        {6, 2, {215, 0, 0, 1, 0, 0}, 0, {217, 0, 0, 0, 0, 0}, 0, "SFX_Port_Up", true},
        {7, 2, {218, 0, 0, 0, 0, 0}, 0, {216, 0, 0, 1, 0, 0}, 0, "SFX_Port_Down", true},
        {7, 1, {215, 0, 0, 1, 0, 0}, 0, {215, 0, 0, 1, 0, 0}, 0, "", true},   // already down
        {8, 2, {30, 0, 0, 1, 5, 0}, 1, {31, 0, 0, 0, 5, 0}, 2, "SFX_Door_Open", true},
        {8, 1, {31, 0, 0, 0, 5, 0}, 2, {31, 0, 0, 0, 5, 0}, 2, "", true},     // open already: silent
        {9, 2, {31, 0, 0, 0, 5, 0}, 2, {30, 0, 0, 1, 5, 0}, 1, "SFX_Door_Close", true},
        {9, 1, {30, 0, 0, 1, 5, 0}, 1, {30, 0, 0, 1, 5, 0}, 1, "", true},
        {12, 1, {46, 0, 0, 1, 0, 0}, 5, {45, 0, 0, 1, 0, 0}, 4, "", true},
        {13, 1, {45, 0, 0, 1, 0, 0}, 4, {46, 0, 0, 1, 0, 0}, 5, "", true},
        {14, 1, {49, 0, 0, 1, 3, 0}, 1, {50, 0, 0, 1, 3, 0}, 2, "SFX_Window", true},
        {14, 1, {27, 0, 0, 1, 3, 0}, 1, {28, 0, 0, 1, 3, 0}, 2, "SFX_Chest_Open", true},
        {15, 1, {28, 0, 0, 1, 3, 0}, 2, {27, 0, 0, 1, 3, 0}, 1, "SFX_Chest_Close", true},
        {16, 1, {30, 0, 0, 1, 5, 0}, 1, {0, 0, 78, 0, 0, 0}, 1, "SFX_Bash_Break", false},
        {17, 1, {27, 0, 0, 1, 3, 0}, 1, {6, 0, 0, 0, 3, 0}, 3, "SFX_Bash_Break", true},
        {18, 1, {5, 0, 0, 1, 11, 0}, 1, {0, 0, 62, 0, 2, 0}, 3, "SFX_Bash_Break", true},
        {42, 1, {5, 0, 0, 1, 11, 0}, 1, {5, 0, 0, 1, 11, 0}, 1, "", true},   // no such code
    };
    for (const Case& c : cases) {
        // Several rows share one code, so the trace also names the repetitions and the starting
        // decals.
        SCOPED_TRACE("code " + std::to_string(c.code) + " x" + std::to_string(c.times) + " from " +
                     std::to_string(c.before.Obj) + "/" + std::to_string(c.before.Obj_Decal) + "/" +
                     std::to_string(c.before.Base_Decal));
        // Objects, sounds and the cell start empty each round, so nothing left by an earlier row
        // can satisfy this row's checks.
        TInfo_List.clear();
        Sound_Cache.clear();
        TTile& cell = Cell(kObject);
        cell = TTile();
        cell.Obj = c.before.Obj;
        cell.Obj_Decal = c.before.Obj_Decal;
        cell.Base_Decal = c.before.Base_Decal;
        cell.Barrier = c.before.Barrier;
        cell.Light = c.before.Light;
        auto o = Object(kObject, c.before.Tile_Code, c.state);
        o->Lock = 20;
        o->Trap = 2;
        // Codes 8 to 15 get tile 0, so their cell changes must come through the object's own Tile;
        // other codes get kObject directly.
        for (int i = 0; i < c.times; ++i) Map_Object_Action(c.code, c.code >= 8 && c.code <= 15 ? 0 : kObject, o);
        EXPECT_EQ(cell.Obj, c.after.Obj);
        EXPECT_EQ(cell.Obj_Decal, c.after.Obj_Decal);
        EXPECT_EQ(cell.Base_Decal, c.after.Base_Decal);
        EXPECT_EQ(cell.Barrier, c.after.Barrier);
        EXPECT_EQ(cell.Tile_Code, c.after.Tile_Code);
        EXPECT_EQ(Bit_Test(cell.Light, 0), c.after.Light);
        EXPECT_EQ(o->State, c.state_after);
        EXPECT_EQ(Listed(o), c.listed);
        // An empty sound name means silence: no sound at all may be cached.
        if (*c.sound) {
            EXPECT_TRUE(Sounded(c.sound));
        } else {
            EXPECT_TRUE(Sound_Cache.empty());
        }
    }
}

// Unlock works with tile 0; MAP_BROKEN clears the trap and renames the object, as
// MAP_BARREL_BROKEN renames a barrel.
TEST_F(MapObjects, BrokenObjectsAndLocksAndTrapsByTheirObject) {
    auto chest = Object(kObject, 3, 1);
    chest->Lock = 30;
    chest->Trap = 4;
    Map_Object_Action(MAP_UNLOCK, 0, chest);
    EXPECT_EQ(chest->Lock, 0);
    EXPECT_TRUE(Sounded("SFX_Lock_Open"));
    Map_Object_Action(MAP_BROKEN, kObject, chest);
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_EQ(chest->Description, "un objet cassé. ");
    auto barrel = Object(kObject + 1, 11, 1);
    Map_Object_Action(MAP_BARREL_BROKEN, kObject + 1, barrel);
    EXPECT_EQ(barrel->Description, "un baril cassé. ");
    // An object-based code without an object changes nothing.
    Cell(kObject + 2).Obj = 30;
    // Each code gets a tile with Obj 30 but a null object, and Obj must stay 30.
    for (int code : {8, 9, 10, 12, 14, 16, 17, 18, 19}) Map_Object_Action(code, kObject + 2, nullptr);
    EXPECT_EQ(Cell(kObject + 2).Obj, 30);
}

// The null object makes the action find the trap by tile; decal 54 becomes 53, and Flag loses bit
// 2 while keeping bit 4.
TEST_F(MapObjects, ATrapRemovedByTileAloneIsFoundAndItsDecalDisarmed) {
    auto trap = Object(kObject, 14);
    trap->Trap = 3;
    trap->Discovered = 1;
    Cell(kObject).Base_Decal = 54;
    Cell(kObject).Flag = (1 << 2) | (1 << 4);
    Map_Object_Action(MAP_TRAP_REMOVED, kObject, nullptr);
    EXPECT_EQ(trap->Trap, 0);
    EXPECT_EQ(trap->Discovered, 0);
    EXPECT_EQ(Cell(kObject).Base_Decal, 53);
    EXPECT_EQ(Cell(kObject).Flag, 1 << 4);
}

TEST_F(MapObjects, APowderKegLeavesScorchOrRemainsAndExplodes) {
    // Only the named item leaves remains behind; no item and 'Random' leave none.
    for (const char* inside : {"", "Random", "Démon Oil I"}) {
        SCOPED_TRACE(inside);
        TInfo_List.clear();
        Message_List.clear();
        frames_ = 0;
        Cell(kObject) = TTile();
        Cell(kObject).Obj = 5;
        Cell(kObject).Barrier = 1;
        auto keg = Object(kObject, 15, 1);
        keg->Item[0]->Description = inside;
        // Setting quest 7 to 0 first makes a 9 afterwards proof that the keg's own script ran.
        keg->Script = "quest 7 9";
        Set_Quest_State(7, 0);
        Map_Object_Action(MAP_KEG_BLOWS_UP, kObject, keg);
        const bool remains = std::string(inside) == "Démon Oil I";
        EXPECT_EQ(Get_Quest_State(7), 9);  // the keg's script ran
        // With remains the cell gets Tile_Code 2 and Base_Decal 62 and the keg stays listed;
        // otherwise code 0, decal 23 and the keg gone.
        EXPECT_EQ(Cell(kObject).Tile_Code, remains ? 2 : 0);
        EXPECT_EQ(Cell(kObject).Base_Decal, remains ? 62 : 23);
        EXPECT_EQ(Cell(kObject).Obj, 0);
        EXPECT_EQ(Cell(kObject).Barrier, 0);
        EXPECT_EQ(Listed(keg), remains);
        EXPECT_EQ(Logged("Il semble que quelque chose se trouve dans les restes de la poudrière."), remains);
        if (remains) {
            EXPECT_EQ(keg->Description, "les restes d'un baril de poudre.");
        }
        EXPECT_EQ(frames_, 13);  // the explosion
        EXPECT_TRUE(Sounded("Fire_Burst"));
    }
}

// ---- Traps -------------------------------------------------------------------

TEST_F(MapObjects, EachTrapKindOnNobodyACreatureOrThePlayer) {
    // One row per trap kind: its logged line, the draws planned for the wound, the wound, the
    // poison level, and whether it gives a disease or explodes.
    struct Kind {
        int kind;
        const char* line;
        std::vector<TDraw> rolls;  // the victim's wound
        int wound;
        int poison;                // the poison level, 0 none
        bool disease;
        bool explodes;
    };
    // For example kind 1 plans a 2 on a 1 to 5 draw and expects a wound of 7; kind 5 plans a 4 on
    // 1 to 10 and expects 14.
    const Kind kinds[] = {
        {1, "Le piège s'est déclenché ! [Fléchette]", {{1, 5, 2}}, 7, 0, false, false},
        {2, "Le piège s'est déclenché ! [Nuage toxique]     ", {}, 0, 20, false, false},
        {3, "Le piège s'est déclenché ! [Explosion]", {}, 20, 0, false, true},
        {4, "[Le piège s'est déclenché ! [Brûlures]   ", {}, 0, 0, true, false},
        {5, "Le piège s'est déclenché. [Morsure]", {{1, 10, 4}}, 14, 80, false, false},
        {6, "Le piège s'est déclenché. [Acide]  ", {}, 0, 0, false, false},
        {7, "Le piège s'est déclenché. [Flamme]", {}, 60, 0, false, true},
        {8, "Le piège s'est déclenché. [Maladie] ", {{1, 10, 1}}, 21, 100, true, false},
    };
    // NOBODY sets the trap off with a null victim; a creature stands on kObject, the player on his
    // own tile.
    enum Victim { NOBODY, CREATURE, PLAYER };
    for (const Kind& k : kinds)
        for (Victim v : {NOBODY, CREATURE, PLAYER}) {
            SCOPED_TRACE("kind " + std::to_string(k.kind) + " victim " + std::to_string(v));
            TInfo_List.clear();
            Entity_List.clear();
            Message_List.clear();
            Sound_Cache.clear();
            Fire_List.clear();
            frames_ = 0;
            // The trap must lie under the victim, so in the player's case it moves to kPlayerTile.
            const int tile = v == PLAYER ? kPlayerTile : kObject;
            Cell(kObject) = TTile();
            Cell(kPlayerTile) = TTile();
            // Base 20 is ground that burns in the fire tests below; Base_Decal 54 must read 53
            // once the trap has gone off.
            Cell(tile).Base = 20;
            Cell(tile).Base_Decal = 54;
            auto trap = Object(tile, 14);
            trap->Trap = k.kind;
            trap->Discovered = 1;
            // 200 HP is above every wound in the table, the largest being 60, so each loss reads
            // exactly.
            player_->Current_HP = player_->MAX_HP = 200;
            player_->NET_AR = 100;  // the acid always misses him
            player_->effects.clear();
            player_->diseases.clear();
            Combat_Spy_Ptr rat;
            if (v == CREATURE) {
                rat = Creature(kObject);
                rat->Current_HP = rat->MAX_HP = 200;
            }
            Combat_Spy* who = v == CREATURE ? rat.get() : v == PLAYER ? player_.get() : nullptr;
            std::vector<TDraw> plan = k.rolls;
            // Queued draws are consumed in order by the rules' random source.
            Plan(plan);
            Trigger_Trap(trap, v == CREATURE ? TEntityPtr(rat) : v == PLAYER ? TEntityPtr(player_) : nullptr);

            // Every kind shares these four results, whoever the victim is.
            EXPECT_EQ(Log_Style(k.line), LOG_YELLOW);
            EXPECT_TRUE(Sounded("SFX_Disarm_Fail"));
            EXPECT_EQ(trap->Trap, 0);
            EXPECT_EQ(Cell(tile).Base_Decal, 53);
            EXPECT_EQ(frames_, k.explodes ? 13 : 0);
            // Kind 7 also sets Flag bit 3, the bit every burning cell gets in the fire tests.
            if (k.kind == 7) {
                EXPECT_EQ(Bit_Test(Cell(tile).Flag, 3), 1);
            }
            if (!who) continue;
            // An explosion wounds whoever stands at its centre with its full strength.
            if (k.kind != 6) {
                EXPECT_EQ(who->Current_HP, 200 - k.wound);
            }
            // Poison is expected as one effect pair of 3 and the poison level; no poison means no
            // effects at all.
            const std::vector<std::pair<int, int>> poison =
                k.poison ? std::vector<std::pair<int, int>>{{3, k.poison}} : std::vector<std::pair<int, int>>{};
            EXPECT_EQ(who->effects, poison);
            EXPECT_EQ(who->diseases, k.disease ? std::vector<int>{0} : std::vector<int>{});
        }
}

TEST_F(MapObjects, ATrapThatExplodesOnItsOwnObjectGoesOffOnce) {
    // The explosion wears the chest down; its trap is already gone, so the
    // one chance in four to set it off cannot come up again.
    Cell(kObject).Obj = 27;
    auto chest = Object(kObject, 3, 1);
    chest->Condition = 100;
    chest->Trap = 3;
    // No victim: the chest is the trap's own object, so the explosion's wear lands on it after
    // Trap is already 0.
    Trigger_Trap(chest, nullptr);
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_EQ(chest->Condition, 100 - 60);  // 20 x 2 x 1.5
    EXPECT_EQ(frames_, 13);
    // Damage that sets a trap off logs this line, as the condition test below shows.
    EXPECT_FALSE(Logged("Les dommages de cet objet ont déclenché un piège !   "));
}

// ---- Damage to objects -------------------------------------------------------

TEST_F(MapObjects, DamageByAmountKindAndFrame) {
    // Amount and kind of damage, the cell's Obj frame, and the damage d expected from
    // Object_Damage.
    struct Case {
        float amount;
        int kind;
        int obj;
        int d;
    };
    // For example 10 of kind 1 does 15 on frame 3 and nothing on frames 4 or 19; 100 of kind 4 on
    // frame 5 does 500.
    const Case cases[] = {
        {10, 4, 11, 6},   {10, 2, 15, 0},  {7, 1, 39, 100}, {10, 1, 3, 15},   {10, 5, 5, 18},
        {10, 3, 9, 5},    {10, 1, 106, 2}, {10, 1, 102, 5}, {10, 1, 50, 15},  {10, 1, 4, 0},
        {10, 1, 19, 0},   {100, 4, 5, 500}, {3, 2, 28, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Object_Damage(c.amount, c.kind, c.obj), c.d) << c.amount << " " << c.kind << " " << c.obj;
}

TEST_F(MapObjects, DamagedObjectsBreakByTheirTileCode) {
    struct Case {
        int code;
        int code_after;
        int obj_after;
        bool listed;
        int state_after;
    };
    // Codes 5 and 15 take the object off the map; code 3 leaves it listed with Obj 6; code 0 keeps
    // Obj 5 and State 1.
    const Case cases[] = {
        {11, 2, 0, true, 3}, {1, 2, 0, true, 3}, {3, 3, 6, true, 3},
        {5, 0, 0, false, 3}, {15, 0, 0, false, 1}, {0, 0, 5, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TInfo_List.clear();
        Message_List.clear();
        Cell(kObject) = TTile();
        Cell(kObject).Obj = 5;
        auto o = Object(kObject, c.code, 1);
        o->Condition = 30;
        Damage_Object(o, 20, OBJECT_DAMAGE_HEAVY);  // 50: broken
        // 50 exceeds the condition of 30, yet Condition stops at 0 rather than going negative.
        EXPECT_EQ(o->Condition, 0);
        EXPECT_EQ(Cell(kObject).Tile_Code, c.code_after);
        EXPECT_EQ(Cell(kObject).Obj, c.obj_after);
        EXPECT_EQ(Listed(o), c.listed);
        EXPECT_EQ(o->State, c.state_after);
        // Nothing more happens to it.
        Damage_Object(o, 20, OBJECT_DAMAGE_HEAVY);
        // A second hit on the broken object leaves 0 and logs no 0% condition line.
        EXPECT_EQ(o->Condition, 0);
        EXPECT_FALSE(Logged("État de l'objet : 0%"));
    }
}

TEST_F(MapObjects, AStandingObjectShowsItsConditionAndMaySetOffItsTrap) {
    Cell(kObject).Obj = 5;
    auto o = Object(kObject, 11, 1);
    o->Condition = 100;
    // Heavy 4 on frame 5 does 10: Condition 100 becomes 90, logged in green and floated as 10 over
    // the tile.
    Damage_Object(o, 4, OBJECT_DAMAGE_HEAVY);
    EXPECT_EQ(Log_Style("État de l'objet : 90%"), LOG_GREEN);
    EXPECT_EQ(Floating(kObject), std::vector<std::string>{"10"});
    o->Trap = 1;
    // A 2 on the 1 to 4 draw leaves the trap; a 1 sets it off, and the next 1 to 5 draw serves
    // kind 1's wound.
    Plan({{1, 4, 2}});
    Damage_Object(o, 4, OBJECT_DAMAGE_HEAVY);
    EXPECT_EQ(o->Trap, 1);
    Plan({{1, 4, 1}, Any_Draw(1, 5)});
    Damage_Object(o, 4, OBJECT_DAMAGE_HEAVY);
    EXPECT_EQ(o->Trap, 0);
    EXPECT_EQ(Log_Style("Les dommages de cet objet ont déclenché un piège !   "), LOG_RED);
    EXPECT_EQ(Log_Style("État de l'objet : 70%"), LOG_GREEN);
    // A powder keg does not show its condition; a frame without a factor takes nothing.
    Message_List.clear();
    Cell(kObject).Tile_Code = 15;
    Damage_Object(o, 4, OBJECT_DAMAGE_HEAVY);
    // The keg's code 15 still takes 10, from 70 to 60, but logs nothing.
    EXPECT_EQ(o->Condition, 60);
    EXPECT_TRUE(Message_List.empty());
    Cell(kObject).Obj = 4;
    // Frame 4 takes 0 in the table above, so even 40 leaves 60.
    Damage_Object(o, 40, OBJECT_DAMAGE_HEAVY);
    EXPECT_EQ(o->Condition, 60);
}

// ---- Explosions, fire and acid -------------------------------------------------

TEST_F(MapObjects, AnExplosionWeakensRingByRing) {
    // On an even row: the centre, a diagonal, a straight and an outer tile.
    const int centre = kPlayerTile + 4;  // row 100
    // On an even row centre - 101 is a diagonal neighbour, centre + 1 a straight one, and centre +
    // 201 lies in the next ring.
    const int places[] = {centre, centre - 101, centre + 1, centre + 201};
    struct Case {
        int strength;
        int wounds[4];
    };
    // Each ring takes three quarters of the last, dropping fractions: 100, 75, 56.25 to 56, 42;
    // and 13, 9.75 to 9, 6.75 to 6, 4.5 to 4.
    for (const Case& c : {Case{100, {100, 75, 56, 42}}, Case{20, {20, 15, 11, 8}}, Case{60, {60, 45, 33, 24}},
                          Case{13, {13, 9, 6, 4}}}) {
        SCOPED_TRACE(c.strength);
        Entity_List.clear();
        frames_ = 0;
        std::vector<Combat_Spy_Ptr> rats;
        for (int tile : places) {
            rats.push_back(Creature(tile));
            rats.back()->Current_HP = rats.back()->MAX_HP = 500;
        }
        Explosion(centre, c.strength);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(500 - rats[static_cast<std::size_t>(i)]->Current_HP, c.wounds[i]) << i;
        EXPECT_EQ(frames_, 13);
    }
    // The player's wound is not his own doing.
    player_->Current_HP = player_->MAX_HP = 500;
    Explosion(kPlayerTile, 100);
    EXPECT_EQ(player_->Current_HP, 400);
}

TEST_F(MapObjects, ExplosionsAtTheMapsEdgesStayOnTheMap) {
    // Corner and edge tiles of a grid 100 wide whose last row starts at 19900; the three calls
    // together present 13 frames.
    for (int tile : {0, 99, 100, 199, 19900, 19999, 19800}) {
        frames_ = 0;
        Explosion(tile, 100);
        Fire_Burst(tile, 3);
        Acid_Splash(tile);
        EXPECT_EQ(frames_, 13) << tile;
    }
}

TEST_F(MapObjects, FireBurstsByRadiusOnEvenAndOddRows) {
    struct Case {
        int tile;
        int radius;
        std::vector<int> burning;
    };
    // Row parity shifts neighbours: an even row's upper ones are - 101 and - 100, an odd row's -
    // 100 and - 99.
    const int even = kPlayerTile + 4, odd = kPlayerTile + 104;
    // Fires are listed in the order they are added, ring by ring; radius 2 adds - 1, - 200, + 1
    // and + 200.
    const Case cases[] = {
        {even, 0, {even}},
        {even, 1, {even, even - 101, even - 100, even + 100, even + 99}},
        {odd, 1, {odd, odd - 100, odd - 99, odd + 101, odd + 100}},
        {even, 2, {even, even - 101, even - 100, even + 100, even + 99, even - 1, even - 200, even + 1, even + 200}},
        {odd, 3, {odd, odd - 100, odd - 99, odd + 101, odd + 100, odd - 1, odd - 200, odd + 1, odd + 200, odd + 199,
                  odd - 201, odd - 199, odd + 201}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tile) + " r" + std::to_string(c.radius));
        Fire_List.clear();
        // Cells 300 either side are made burnable, covering every tile radius 3 reaches.
        for (int t = c.tile - 300; t <= c.tile + 300; ++t) {
            Cell(t) = TTile();
            Cell(t).Base = 20;
        }
        Fire_Burst(c.tile, c.radius);
        std::vector<int> burning;
        for (const auto& f : Fire_List) burning.push_back(f->Tile);
        EXPECT_EQ(burning, c.burning);
        // A burning cell gets Flag bit 3, Light bit 0 and Base_Decal 23.
        for (int t : c.burning) {
            EXPECT_EQ(Bit_Test(Cell(t).Flag, 3), 1);
            EXPECT_EQ(Bit_Test(Cell(t).Light, 0), 1);
            EXPECT_EQ(Cell(t).Base_Decal, 23);
        }
    }
}

TEST_F(MapObjects, FireSparesBareGroundRefreshesABurningTileAndBurnsGrowth) {
    const int tile = kPlayerTile + 4;
    Cell(tile).Base = 58;  // never burns
    Fire_Burst(tile, 0);
    EXPECT_TRUE(Fire_List.empty());
    Cell(tile).Base = 20;
    // Obj 93 burns away while the decal 40 stays; the planned 1 on a 1 to 3 draw goes with a
    // Duration of 19.
    Cell(tile).Obj = 93;
    Cell(tile).Base_Decal = 40;
    Plan({{1, 3, 1}});
    Fire_Burst(tile, 0);
    ASSERT_EQ(Fire_List.size(), 1u);
    EXPECT_EQ(Fire_List.front()->Duration, 19);
    EXPECT_EQ(Cell(tile).Obj, 0);
    EXPECT_EQ(Cell(tile).Base_Decal, 40);
    // Burning over an existing fire refreshes its Duration to 20 instead of adding a second fire.
    Fire_List.front()->Duration = 3;
    Fire_Burst(tile, 0);
    ASSERT_EQ(Fire_List.size(), 1u);
    EXPECT_EQ(Fire_List.front()->Duration, 20);
}

// The goblins' totem on the moors bursts into fire at 4235 with radius 12:
// its ritual ground burns on every one of the 13 places, or nobody sees it.
TEST_F(MapObjects, TheTotemsFireBurstSetsItsWholeRitualGroundBurning) {
    // The moors map from the game's world files is copied cell by cell into Map_Tile, whose size
    // it must match.
    const auto maps = Read_World_Maps();
    ASSERT_TRUE(maps.count("36"));
    const TMap_Data& moors = maps.at("36");
    ASSERT_EQ(moors.Cells.size(), Map_Tile.size());
    for (std::size_t t = 0; t < Map_Tile.size(); ++t) *Map_Tile[t] = *moors.Cells[t];
    Fire_Burst(4235, 12);
    EXPECT_EQ(Fire_List.size(), 13u);
}

TEST_F(MapObjects, AcidBurnsCreaturesAndEatsTheGearOfAPlayerWhoDoesNotDodge) {
    // Creatures on the tile and its neighbours.
    auto rat = Creature(kPlayerTile + 2);
    rat->Current_HP = rat->MAX_HP = 100;
    player_->NET_AR = 60;
    Plan({{1, 10, 3}, Any_Draw(1, 100)});  // 13 for the rat; the player dodges at 60 whatever the roll
    Acid_Splash(kPlayerTile + 1);
    // The rat on the neighbouring tile loses the planned 13.
    EXPECT_EQ(rat->Current_HP, 87);
    EXPECT_EQ(Log_Style("Oh! tu as réussi à éviter les jets acides!"), LOG_WHITE);

    // The hit slot drawn from 72 to 83, whether something is worn there, the yellow line, the
    // wound and the red destruction line.
    struct Case {
        int slot;
        bool worn;
        const char* line;       // "" none
        int wound;
        const char* destroyed;  // "" none
    };
    // Unworn slot 72 costs 12 HP; worn, its item is destroyed at no HP cost. Worn slot 80 neither
    // wounds nor destroys.
    const Case cases[] = {
        {72, false, "Il y a une projection d'acide et vous essayez de vous écarter. Vous êtes touché au visage.", 12, ""},
        {72, true, "Il y a une projection d'acide et vous essayez de vous écarter. Vous êtes touché au visage.", 0,
         "Votre casque est détruit"},
        {73, true, "", 0, "La cape est détruite par l'acide."},
        {73, false, "", 0, ""},
        {75, false, "Vous essayez d'éviter une projection d'acide, mais vous êtes touché à la poitrine !        ", 12, ""},
        {78, true, "", 0, "Ton Gants sont rongés par l'acide"},
        {82, true, "", 0, "Ton Gants détruit par l'acide ! "},
        {80, true, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Message_List.clear();
        Entity_List.clear();
        // With NET_AR 0 the draw of 41 on 1 to 100 is not dodged.
        player_->NET_AR = 0;
        player_->Current_HP = 100;
        if (c.worn) {
            Wield(c.slot, "Gants", 0, 1, IC_GAUNTS);
        } else {
            Inventory[static_cast<std::size_t>(c.slot)] = std::make_shared<TItem>();
        }
        // Draws in order: the dodge roll, the hit slot, then a wound roll only where a wound is
        // expected, over 1 to 15 for slot 75.
        std::vector<TDraw> plan = {{1, 100, 41}, {72, 83, c.slot}};
        if (c.wound) plan.push_back({1, c.slot == 75 ? 15 : 10, 2});
        Plan(plan);
        Acid_Splash(kPlayerTile);
        if (*c.line) {
            EXPECT_EQ(Log_Style(c.line), LOG_YELLOW);
        }
        EXPECT_EQ(player_->Current_HP, 100 - c.wound);
        if (*c.destroyed) {
            EXPECT_EQ(Log_Style(c.destroyed), LOG_RED);
            EXPECT_TRUE(Slot_Is_Empty(c.slot));
        } else {
            EXPECT_EQ(Slot_Is_Empty(c.slot), !c.worn);
        }
        EXPECT_FALSE(Logged("Oh! tu as réussi à éviter les jets acides!"));
    }
}

// A lit brazier, Obj 121, keeps Light bit 0 after its fire ends while grass loses it; both lose
// the burning bit 3.
TEST_F(MapObjects, AFireOutOverABrazierLeavesItsLight) {
    const int brazier = kPlayerTile + 4, grass = kPlayerTile + 6;
    Cell(brazier).Base = Cell(grass).Base = 20;
    Cell(brazier).Obj = 121;
    Cell(brazier).Light = 1;
    Fire_Burst(brazier, 0);
    Fire_Burst(grass, 0);
    // Duration 1 lets one turn end both fires.
    for (const auto& f : Fire_List) f->Duration = 1;
    Advance_Turn(1);
    EXPECT_TRUE(Fire_List.empty());
    EXPECT_EQ(Bit_Test(Cell(brazier).Light, 0), 1);
    EXPECT_EQ(Bit_Test(Cell(grass).Light, 0), 0);
    EXPECT_EQ(Bit_Test(Cell(brazier).Flag, 3), 0);
}

}  // namespace
