// The player's blow on a map object (Bash_Object) and spending ammunition
// and thrown weapons (Use_Up_Item).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.h"
#include "core/game_state_access.h"
#include "core/tinfo.h"
#include "rules/combat.h"

namespace {

// Bash blows land on kDoor, the tile right after the player's, where SetUp places an object with
// its own TTInfo and makes that object the target; the player's blow is armed with bash mode on
// and base damage 4.
class Bash : public Combat {
protected:
    static constexpr int kDoor = kPlayerTile + 1;

    void SetUp() override {
        Combat::SetUp();
        door_ = std::make_shared<TTInfo>();
        door_->Tile = kDoor;
        TInfo_List.push_back(door_);
        Cell(kDoor).Obj = 9;
        Target_Info = door_;
        player_->Bash_Mode = 1;
        player_->Base_Damage = 4;
        player_->Attk_Tile = kDoor;
        // The tick count is where the object's shake begins:
        // TheObjectShakesAndABareUntrainedFistHurts expects 300 in Shake_Tile[1].
        Sys->TGTicks = 300;
    }
    std::shared_ptr<TTInfo> door_;
};

TEST_F(Bash, SpendingOneUnit) {
    struct Case {
        int quantity;
        int left;        // -1: the slot is emptied
        bool last_line;
    };
    // A quantity of 3 leaves 2; a quantity of 1, 0 or below empties the slot and gives the
    // last-chance line, one stat count and one refusal sound.
    for (const Case& c : {Case{3, 2, false}, Case{1, -1, true}, Case{0, -1, true}, Case{-2, -1, true}}) {
        SCOPED_TRACE(c.quantity);
        Message_List.clear();
        notices_ = 0;
        player_->stats = 0;
        // Wield refills the quiver each round, so a slot emptied by the previous case does not
        // carry over.
        Wield(SLOT_QUIVER, "Flèch", 20, 1, IC_QUIVER);
        Inventory[SLOT_QUIVER]->Quantity = c.quantity;
        Use_Up_Item(SLOT_QUIVER);
        if (c.left >= 0) {
            EXPECT_EQ(Slot_Item(SLOT_QUIVER).Quantity, c.left);
        } else {
            EXPECT_TRUE(Slot_Is_Empty(SLOT_QUIVER));
            EXPECT_EQ(Slot_Item(SLOT_QUIVER).Item_Category, 0);
        }
        EXPECT_EQ(Log(), c.last_line ? std::vector<std::string>{"La dernière chance Flèch!"} : std::vector<std::string>{});
        EXPECT_EQ(player_->stats, c.last_line ? 1 : 0);
        EXPECT_EQ(notices_, c.last_line ? 1 : 0);  // the last unit is told with the refusal sound
    }
    // An empty slot spends nothing and says nothing.
    Message_List.clear();
    notices_ = 0;
    Use_Up_Item(SLOT_QUIVER);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(notices_, 0);
}

TEST_F(Bash, TheBlowsDamageKindByWeapon) {
    struct Case {
        const char* weapon;
        int skill_req;
        int unarmed;
        int kind;
        int bonus;
        int wear;  // the condition a blow of 3 (+ bonus) takes off a barrel (x 2.5)
    };
    const Case cases[] = {
        {"Épée courte", 23, 0, 2, 0, 3},  // x 0.5
        {"Hache en fer", 21, 0, 1, 0, 7},
        {"Gourdin", 19, 0, 1, 1, 10},
        {"", 0, 5, 1, 0, 7},   // a trained fist
        {"", 0, 0, 5, 0, 5},   // an untrained one, x 0.75
        {"Démon Oil II", 24, 0, 4, 0, 15},  // x 2
        {"Lance", 24, 0, 2, 0, 3},
    };
    // Every wear figure in the table is for this object kind, with the damage draw planned as 3.
    Cell(kDoor).Obj = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        door_->Condition = 100;
        // The wear column follows the multipliers in the case comments: Gourdin gives (3 + 1) x
        // 2.5 = 10, an untrained fist gives 3 x 0.75 x 2.5 = 5.625, shown as 5, and the short
        // sword gives 3 x 0.5 x 2.5 = 3.75, shown as 3.
        Wield(SLOT_WEAPON, c.weapon, c.skill_req, 5);
        player_->NET_SKILL[18] = c.unarmed;
        player_->Bonus_Damage = c.bonus;
        // Most weapons draw a second time for breaking after the damage draw. The second draw is 1
        // to 75 for kind 2 and 1 to 200 for kind 1. Planning 2 keeps the weapon whole, as
        // AWeaponMayBreak shows that 1 breaks it. Bare fists and the Lance are planned with no
        // second draw.
        std::vector<TDraw> plan = {{1, 4, 3}};
        if (c.kind == 2 && c.skill_req != 24) plan.push_back({1, 75, 2});
        if (c.kind == 1 && *c.weapon != '\0') plan.push_back({1, 200, 2});
        Plan(plan);
        Bash_Object();
        // With no draws left over, the blow took exactly the planned draws.
        EXPECT_EQ(Planned_Left(), 0u);
        EXPECT_EQ(door_->Condition, 100 - c.wear);
    }
}

TEST_F(Bash, TheObjectShakesAndABareUntrainedFistHurts) {
    // With no weapon or unarmed skill, the blow with the planned damage draw of 2 costs the player
    // 1 HP and clears bash mode.
    Plan({{1, 4, 2}});
    Bash_Object();
    EXPECT_EQ(Shake_Tile[0], kDoor);
    EXPECT_EQ(Shake_Tile[1], 300);
    EXPECT_TRUE(Sounded("SFX_Bash"));
    EXPECT_EQ(player_->Current_HP, 39);
    EXPECT_EQ(Log(), std::vector<std::string>{"Bran a 1 point de dégât."});
    EXPECT_EQ(player_->Bash_Mode, 0);
}

TEST_F(Bash, ThrownWeaponsAndArrowsAreSpentOnTheBlow) {
    Wield(SLOT_WEAPON, "Lance", 24, 8);
    Bash_Object();
    EXPECT_EQ(Slot_Item(SLOT_WEAPON).Quantity, 7);
    Wield(SLOT_WEAPON, "Arc court en if", 20);
    Wield(SLOT_QUIVER, "Flèch", 20, 30, IC_QUIVER);
    Bash_Object();
    EXPECT_EQ(Slot_Item(SLOT_QUIVER).Quantity, 29);
}

TEST_F(Bash, AScriptedObjectRunsItsScriptFirst) {
    door_->Script = "quest 5 9";
    // Only objects 19 to 22 run the target's script; 18 and 23, just outside that range, leave
    // quest 5 at 0.
    for (int obj : {18, 19, 22, 23}) {
        Set_Quest_State(5, 0);
        Cell(kDoor).Obj = obj;
        Wield(SLOT_WEAPON, "Gourdin", 19);
        Bash_Object();
        const bool scripted = obj >= 19 && obj <= 22;
        EXPECT_EQ(Get_Quest_State(5) == 9, scripted) << obj;
    }
}

TEST_F(Bash, AWeaponMayBreak) {
    struct Case {
        const char* weapon;
        int skill_req;
        std::vector<TDraw> plan;  // after the damage roll
        bool breaks;
        bool splinter;
    };
    const Case cases[] = {
        {"Épée courte", 23, {{1, 75, 1}, {1, 2, 1}}, true, true},
        {"Épée courte", 23, {{1, 75, 1}, {1, 2, 2}}, true, false},
        {"Épée courte", 23, {{1, 75, 2}}, false, false},
        {"Gourdin", 19, {{1, 200, 1}, {1, 2, 2}}, true, false},
        {"Gourdin", 19, {{1, 200, 2}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + (c.breaks ? " breaks" : ""));
        Message_List.clear();
        Sound_Cache.clear();
        player_->Current_HP = 40;
        player_->Action = ACTION_MELEE;
        player_->stats = 0;
        Wield(SLOT_WEAPON, c.weapon, c.skill_req);
        // The damage draw always comes first; each case adds the break draw and, when it breaks, a
        // further 1-to-2 draw where 1 sends a splinter into the eye for 1 HP.
        std::vector<TDraw> plan = {{1, 4, 1}};
        plan.insert(plan.end(), c.plan.begin(), c.plan.end());
        Plan(plan);
        Bash_Object();
        EXPECT_EQ(Planned_Left(), 0u);
        EXPECT_EQ(Slot_Is_Empty(SLOT_WEAPON), c.breaks);
        EXPECT_EQ(Logged(std::string("Ton ") + c.weapon + " s'est effondré !!"), c.breaks);
        EXPECT_EQ(Sounded("SFX_Break"), c.breaks);
        EXPECT_EQ(Logged("Un éclat s'est envolé et t'a frappé l'oeil ! "), c.splinter);
        EXPECT_EQ(player_->Current_HP, c.splinter ? 39 : 40);
        EXPECT_EQ(player_->Action, c.breaks ? ACTION_IDLE : ACTION_MELEE);
        EXPECT_EQ(player_->stats, c.breaks ? 1 : 0);
    }
}

TEST_F(Bash, BareHandsThrownWeaponsAndBowsNeverBreak) {
    // Each of these is given a trained fist and only a damage draw, and every planned draw must be
    // used.
    for (const auto& [weapon, skill] : {std::pair{"", 0}, std::pair{"Lance", 24}, std::pair{"Arc court en if", 20}}) {
        SCOPED_TRACE(weapon);
        Wield(SLOT_WEAPON, weapon, skill, 5);
        Wield(SLOT_QUIVER, "Flèch", 20, 30, IC_QUIVER);
        player_->NET_SKILL[18] = 10;  // a trained fist: a heavy blow
        Plan({{1, 4, 1}});  // nothing else is drawn
        Bash_Object();
        EXPECT_EQ(Planned_Left(), 0u);
    }
}

TEST_F(Bash, HittingAnOwnedChestIsACrime) {
    // Tile code 3 marks the owned chest and sets the crime flag; code 1 leaves it clear.
    for (int code : {1, 3}) {
        player_->CommitedCrime = 0;
        Cell(kDoor).Tile_Code = code;
        Bash_Object();
        EXPECT_EQ(player_->CommitedCrime, code == 3 ? 1 : 0) << code;
    }
}

TEST_F(Bash, AFlaskThrownAtTheFloorHitsNoObject) {
    // With no target, the flask still spends one of its two units, but there is no bash sound and
    // no shake, and bash mode ends.
    Target_Info.reset();
    Wield(SLOT_WEAPON, "Démon Oil I", 24, 2);
    Bash_Object();
    EXPECT_FALSE(Sounded("SFX_Bash"));
    EXPECT_EQ(Shake_Tile[0], 0);
    EXPECT_EQ(Slot_Item(SLOT_WEAPON).Quantity, 1);
    EXPECT_EQ(player_->Bash_Mode, 0);
}

}  // namespace
