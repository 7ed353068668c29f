// The checkpoints that read the player, the item slots, the quests, the
// game's options and the screen shown, against a small state of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "replay.h"
#include "rules/effects.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

// Builds a fresh TSystem and player for each test and gives them the values the case tables
// expect. The tests write the globals Sys, Player, Inventory and Held_Item directly, so these
// outlive the fixture unless they are reset.
class PlaythroughCheckpoints : public ::testing::Test {
protected:
    void SetUp() override {
        Sys = std::make_unique<TSystem>();
        Player = std::make_shared<TEntity>();
        Player->Name = "Aldric";
        Player->Origin = "Valombre";
        Player->Axiom = "Druide";
        Player->Class = "Pr\xEAtre";  // CP1252, as the game holds it
        Player->Current_Level = 2;
        Player->Gold = 35;
        Player->Current_HP = 20;
        // Poison 12 makes "poison 12" hold and makes "poison 0" answer "poison is 12".
        Player->Effect[EFFECT_POISON] = 12;
        // Only attribute 3 is set, so "attribute.2 14" reads the untouched entry and the table
        // expects "attribute.2 is 0".
        Player->ATTRIBUTE[3] = 14;
        Player->SKILL[23] = 4;
        // Option 5 is inside Check_Entry's range of 1 to 9; "option 10 0" falls past it and is
        // refused.
        Sys->GameOption[5] = 70;
    }
    // Both globals are reset here because the next test's SetUp would otherwise find the previous
    // objects still in place.
    void TearDown() override {
        Player.reset();
        Sys.reset();
    }

    // Wraps a kind and its argument in a Checkpoint; frame, file and line stay at their defaults
    // because Check reads only kind and arg.
    static std::string Check(const std::string& kind, const std::string& arg) {
        playthrough::Checkpoint c;
        c.kind = kind;
        c.arg = arg;
        return playthrough::Check(c);
    }
};

// Runs the table first with nothing held, then with items in slot 3 and on the pointer, then
// checks the menu screen and the missing-player case.
TEST_F(PlaythroughCheckpoints, EachKindHoldsOrSaysWhatStandsInstead) {
    struct Case {
        const char* kind;
        const char* arg;
        const char* failure;  // "" when it holds
    };
    const Case kCases[] = {
        {"player", "name Aldric", ""},
        {"player", "name Aldri", "name is \"Aldric\""},
        {"player", "origin Valombre", ""},
        {"player", "faith Druide", ""},
        {"player", "class Pr\xEAtre", ""},
        {"player", "class Soldat", "class is \"Pr\xC3\xAAtre\""},  // told in UTF-8
        {"player", "level 2", ""},
        {"player", "gold 36", "gold is 35"},
        {"player", "hp 20", ""},
        {"player", "poison 12", ""},
        {"player", "poison 0", "poison is 12"},
        {"player", "attribute.3 14", ""},
        {"player", "attribute.2 14", "attribute.2 is 0"},
        {"player", "skill.23 4", ""},
        {"player", "skill.25 1", "bad player checkpoint"},
        {"player", "attribute.0 1", "bad player checkpoint"},
        {"player", "mood happy", "bad player checkpoint"},
        {"quest", "9 0", ""},
        {"quest", "9 1", "quest 9 is at 0"},
        {"quest", "101 1", "bad quest checkpoint"},
        {"option", "5 70", ""},
        {"option", "5 60", "option 5 is 70"},
        {"option", "10 0", "bad option checkpoint"},
        {"option", "five", "bad option checkpoint"},
        // A player without a game running (no open menu, no editor): the
        // game screen as the road player reads it.
        {"lacks", "\xC9p\xE9" "e courte", ""},
        {"item", "\xC9p\xE9" "e courte", "not held"},
        {"screen", "game", ""},
        {"screen", "menu", "on the game"},
    };
    // Streaming kind and arg into the expectation names the failing row.
    for (const Case& c : kCases) EXPECT_EQ(Check(c.kind, c.arg), c.failure) << c.kind << " " << c.arg;

    // Check_Slot counts a quantity of 0 as 1, so "3 1" holds while "3 2" and "3 0" both answer
    // "holds 1" with the name in UTF-8.
    Inventory[3] = std::make_shared<TItem>();
    Inventory[3]->Description = "\xC9p\xE9" "e courte";
    Inventory[3]->Quantity = 0;  // a sword does not stack: it counts as one
    // For slot checks, Held_Item is slot 0.
    Held_Item = std::make_shared<TItem>();
    // The leading and trailing blanks stay in the description, so only a slot argument that
    // repeats them exactly matches.
    Held_Item->Description = " Mandragore  ";
    Held_Item->Quantity = 2;
    const Case kHeld[] = {
        {"item", "\xC9p\xE9" "e courte", ""},
        {"lacks", "\xC9p\xE9" "e courte", "held"},
        {"slot", "3 1 \xC9p\xE9" "e courte", ""},
        {"slot", "3 2 \xC9p\xE9" "e courte", "holds 1 \xC3\x89p\xC3\xA9" "e courte"},
        {"slot", "3 0 \xC9p\xE9" "e courte", "holds 1 \xC3\x89p\xC3\xA9" "e courte"},
        {"slot", "0 2  Mandragore  ", ""},  // the name's own blanks count
        {"slot", "0 2 Mandragore", "holds 2  Mandragore  "},
        {"slot", "4 1 \xC9p\xE9" "e courte", "empty"},
        {"slot", "93 1 \xC9p\xE9" "e courte", "bad slot checkpoint"},
        {"slot", "3 \xC9p\xE9" "e courte", "bad slot checkpoint"},
    };
    for (const Case& c : kHeld) EXPECT_EQ(Check(c.kind, c.arg), c.failure) << c.kind << " " << c.arg;
    // Cleared so that the screen and player checks below, and any later test, see no items in the
    // shared globals.
    Inventory[3].reset();
    Held_Item.reset();

    // With AtMainMenu set, the table expects the screen to read "menu".
    Sys->AtMainMenu = 1;
    EXPECT_EQ(Check("screen", "menu"), "");
    // Without a player, Check_Player returns "no player" before it parses the field.
    Player.reset();
    EXPECT_EQ(Check("player", "name Aldric"), "no player");
}

}  // namespace
