// Quick travel, camping and item use, on the game screen's plain map with
// scripted input for the camp's question and its rest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "game/camp.h"
#include "game/quick_travel.h"
#include "interface/globals.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "rules/effects.h"
#include "rules/globals.h"
#include "rules/item_use.h"
#include "window_fixture.h"

namespace {

using plat::InputFrame;
using plat::Key;

// Entity used as the player that counts its AreaCheck and TorchOff calls, each returning the new
// count. Tests use it to see whether travel checked the area and whether a rest put the torch out.
class Rest_Spy : public TEntity {
public:
    int area_checks = 0, torch_off = 0;
    int AreaCheck() override { return ++area_checks; }
    int TorchOff() override { return ++torch_off; }
};

// The spy stands idle on the fixed player tile of outdoor map "35" with 20 of 20 HP. Quick travel
// is unlocked with its menu open, pending keys and mouse are flushed, and the rules' random source
// is seeded with 7 so draws repeat from run to run.
class TravelCamp : public WindowScreen {
protected:
    void SetUp() override {
        WindowScreen::SetUp();
        spy_ = std::make_shared<Rest_Spy>();
        spy_->X = kPlayerColumn;
        spy_->Y = kPlayerRow;
        spy_->Tile = kPlayerTile;
        spy_->Action = ACTION_IDLE;
        spy_->Current_HP = spy_->MAX_HP = spy_->GROSS_HP = 20;
        spy_->RoundsPerTurn = 3;  // a round ended counts up RoundCount
        Player = spy_;
        Map_File = "35";
        Sys->Map_Outdoors = 1;
        Sys->QuickTravel = 0x1FE;  // 1 to 8
        // Opened here because the tests check that each refusal closes it.
        Sys->QTMenu = 1;
        plat::Flush_Keys();
        plat::Flush_Mouse();
        // Wide enough that no log line wraps.
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()); });
        plat::Rules_Random().Seed(7);
    }
    // The input script and its end hook are cleared, so no frames or throwing hook reach the next
    // test.
    void TearDown() override {
        plat::Clear_Input_Script();
        plat::Set_Input_Script_End_Hook({});
        Map_File.clear();
        Camping = 0;
        WindowScreen::TearDown();
    }
    // Tiles are row * 100 + column: tile 9899 gives X 99 and Y 98, the map's east edge used by the
    // camp test.
    static void Move_To(int tile) {
        Player->Tile = tile;
        Player->X = tile % 100;
        Player->Y = tile / 100;
    }
    // The front of the log is its newest line; an empty log reads as "".
    static std::string Last_Line() { return Message_List.empty() ? "" : Message_List.front().TextLine; }
    // Style 0 stands for an empty log, which the refusal with no message expects.
    static int Message_Style() { return Message_List.empty() ? 0 : Message_List.front().style; }

    std::shared_ptr<Rest_Spy> spy_;
};

// ---- Quick travel ------------------------------------------------------------

// Each refusal is tested with every later one also true: the first wins,
// and every one closes the list.
TEST_F(TravelCamp, TravelRefusalsComeInTheirOrder) {
    // Each refusal's expected line, paired with a setter that makes it true.
    const struct {
        const char* line;
        std::function<void()> make_true;
    } refusals[] = {
        {"", [] { Sys->QuickTravel = 0; }},
        {"C'est dangereux d'utiliser un voyage rapide dans Hautemure. Vous devez vous rendre à la porte sud ou "
         "utiliser un téléporteur.",
         [] { Map_File = "52"; }},
        {"Voyage rapide impossible quand vous transportez le creuset. ",
         [] { Inventory[90] = Item(3, "Creuset en verre"); }},
        {"Voyage rapide impossible quand vous êtes dans un donjon. Trouvez la sortie pour l'utiliser. ",
         [] { Sys->Map_Outdoors = 0; }},
        {"Voyage rapide impossible, ennemis proches !   ", [] { Add_Creature(kPlayerTile + 8); }},
        {"Déplacement rapide impossible, vous êtes surchargé", [] { Player->FLAG_OVERBURD = 1; }},
        {"Le déplacement rapide est impossible lorsque vous êtes empoisonné.",
         [] { Player->Effect[EFFECT_POISON] = 1; }},
    };
    const int n = static_cast<int>(std::size(refusals));
    // Case first makes refusal first and every one after it true, then checks that only the first
    // shows.
    for (int first = 0; first < n; ++first) {
        SCOPED_TRACE(first);
        Message_List.clear();
        for (int k = first; k < n; ++k) refusals[k].make_true();
        Sys->QTMenu = 1;
        const int turns = Sys->TGTurns;
        Quick_Travel(3);
        EXPECT_EQ(Sys->QTMenu, 0);
        EXPECT_EQ(Last_Line(), refusals[first].line);
        // The refusal with no message has style 0, the map "52" refusal red, and every other one
        // yellow.
        EXPECT_EQ(Message_Style(), first == 0 ? 0 : first == 1 ? LOG_RED : LOG_YELLOW);
        EXPECT_EQ(Player->Tile, kPlayerTile);
        // A refusal neither moves the player nor spends a turn.
        EXPECT_EQ(Sys->TGTurns, turns);
        // Back to a place where travelling is allowed.
        Sys->QuickTravel = 0x1FE;
        Map_File = "35";
        Inventory[90] = std::make_shared<TItem>();
        Sys->Map_Outdoors = 1;
        Entity_List.clear();
        Player->FLAG_OVERBURD = 0;
        Player->Effect[EFFECT_POISON] = 0;
    }
}

TEST_F(TravelCamp, TravelOnTheSameMapMovesThePlayerWithoutATurn) {
    const struct {
        const char* name;
        int column_offset;
        int alignment;
        bool travels;
    } cases[] = {
        {"a hostile 8 columns away", 8, 0, false},
        {"a hostile 9 columns away", 9, 0, true},
        {"a hostile 8 columns west", -8, 0, false},
        {"a friend beside", 1, 1, true},
        {"a turned friend beside", 1, 2, false},
    };
    // A hostile creature 8 columns away in either direction blocks travel; one at 9 does not.
    // Alignment 1 beside him does not block; alignment 2 does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entity_List.clear();
        Add_Creature(kPlayerTile + c.column_offset)->Alignment = c.alignment;
        Move_To(kPlayerTile);
        Sys->QTMenu = 1;
        const int turns = Sys->TGTurns;
        Quick_Travel(1);
        // Destination 1 is tile 4071, X 71 and Y 40. The view is then set to 71 - 8 and 40 - 18,
        // and the tile is marked Barrier 4, the value the ambush tests give the player's own tile.
        EXPECT_EQ(Player->Tile, c.travels ? 4071 : kPlayerTile);
        // Success leaves the menu open; a refusal closes it.
        EXPECT_EQ(Sys->QTMenu, c.travels ? 1 : 0);
        EXPECT_EQ(Sys->TGTurns, turns);
        if (c.travels) {
            EXPECT_EQ(Last_Line(), "Voyage rapide vers Brindaille...");
            EXPECT_EQ(View_X, 71 - 8);
            EXPECT_EQ(View_Y, 40 - 18);
            EXPECT_EQ(Cell(4071).Barrier, 4);
        }
    }
}

TEST_F(TravelCamp, TravelActsOnlyForAnIdlePlayerAndAMissingMapChangesNothing) {
    // Only an idle player travels: a walking one stays, and nothing is logged.
    Player->Action = ACTION_WALK;
    Quick_Travel(1);
    EXPECT_EQ(Player->Tile, kPlayerTile);
    EXPECT_TRUE(Message_List.empty());

    // "32" is no map of this test's folders: nothing moves, no turn.
    Player->Action = ACTION_IDLE;
    const int turns = Sys->TGTurns;
    // Destination 5 on a missing map: no map change, no entry point, no turn and no area check.
    Quick_Travel(5);
    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Player->Tile, kPlayerTile);
    EXPECT_EQ(Entry_Point, 0);
    EXPECT_EQ(Sys->TGTurns, turns);
    EXPECT_EQ(spy_->area_checks, 0);
}

// ---- Camping -----------------------------------------------------------------

TEST_F(TravelCamp, CampRefusesWithoutRoomOnDampGroundAndWithCreaturesInView) {
    const std::string no_room =
        "Vous n'ayez pas assez d'espace pour installer votre tente ici. Trouvez un emplacement plus large avant de "
        "camper.  ";
    const std::string wet = "Cette zone est trop humide pour installer votre tente. Trouvez un endroit plus sec. ";
    // Each case sets one condition, and the ground is reset after it.
    const struct {
        const char* name;
        std::function<void()> setup;
        std::string line;
    } cases[] = {
        {"a wall east", [] { Cell(kPlayerTile + 1).Barrier = 1; }, no_room},
        {"an object east", [] { Cell(kPlayerTile + 1).Obj = 3; }, no_room},
        {"the map's east edge", [] { Move_To(98 * 100 + 99); }, no_room},
        {"wet ground here", [] { Cell(kPlayerTile).Base = 125; }, wet},
        {"wet ground east", [] { Cell(kPlayerTile + 1).Base = 130; }, wet},
        {"ground at the wet limit here and east is dry: the question is asked",
         [] {
             // Base 124 is still dry, while 125 here or 130 east is wet.
             Cell(kPlayerTile).Base = Cell(kPlayerTile + 1).Base = 124;
             // "s" declines the question, so no rest and no line follow.
             plat::Set_Input_Script({InputFrame{.text = u8"s"}});
         },
         ""},
        {"a creature in view", [] { Add_Creature(kPlayerTile + 300)->Mobility = 1; },
         "Vous pensez que c'est un bon endroit pour installer votre campement et soigner vos blessures, mais vous "
         "ressentez un léger malaise. Ce n'est vraiment pas une bonne idée de vous reposer dans cette zone. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        c.setup();
        Camp();
        EXPECT_EQ(Last_Line(), c.line);
        // Only the dry ground's question takes its scripted answer.
        EXPECT_EQ(plat::Input_Script_Left(), 0u) << "the camp question was not asked";
        plat::Clear_Input_Script();
        // Every case ends with no camp and the player idle.
        EXPECT_EQ(Camping, 0);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
        // The ground back as it was.
        for (int tile : {kPlayerTile, kPlayerTile + 1}) {
            // Barrier and Obj go back to 0 and Base to 1, the plain ground.
            Cell(tile).Barrier = Cell(tile).Obj = 0;
            Cell(tile).Base = 1;
        }
        Entity_List.clear();
        Move_To(kPlayerTile);
    }
}

// Answers the question, rests for `frames` frames and then holds Esc.
TEST_F(TravelCamp, RestLastsUntilEscAndSaysHowLong) {
    // A wall west and an inert creature in view do not stop the rest.
    Cell(kPlayerTile - 1).Barrier = 1;
    // The creature stands 3 rows below (300 = 3 × 100). With Mobility 0 it does not stop the rest,
    // whereas Mobility 1 does in the camp test.
    Add_Creature(kPlayerTile + 300)->Mobility = 0;
    // "bs" is one of the quiet maps without ambush, so nothing interrupts the rest.
    Map_File = "bs";
    Player->Current_HP = 20;  // full: the recovered line never shows
    // "c" answers the question. Resizing to 131 adds 130 empty frames of rest before Escape.
    std::vector<InputFrame> frames{InputFrame{.text = u8"c"}};
    frames.resize(131);
    frames.push_back(InputFrame{.keys = {Key::Escape}});
    plat::Set_Input_Script(std::move(frames));
    const int turns = Sys->TGTurns;
    Camp();
    const int rested = Sys->TGTurns - turns;
    // One turn passes per rest frame: 130 turns, told as 2 hours 10 minutes since 130 = 2 × 60 +
    // 10.
    EXPECT_EQ(rested, 130);
    EXPECT_EQ(Last_Line(), "Votre repos a duré 2 heures 10 minutes.");
    for (const TTextLine& line : Message_List)
        EXPECT_EQ(line.TextLine.find("Vous avez récupéré"), std::string::npos);
    // Resting puts out the torch once.
    EXPECT_EQ(spy_->torch_off, 1);
    EXPECT_EQ(Camping, 0);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
}

TEST_F(TravelCamp, RestTellsOnceWhenWoundsHaveHealed) {
    Map_File = "bs";
    // One HP short, 19 of 20. The 199 frames give time to recover, and a left click rather than
    // Escape ends the rest.
    Player->Current_HP = 19;
    std::vector<InputFrame> frames{InputFrame{.text = u8"c"}};
    frames.resize(200);
    frames.push_back(InputFrame{.left = true});
    plat::Set_Input_Script(std::move(frames));
    Camp();
    int told = 0;
    for (const TTextLine& line : Message_List)
        told += line.TextLine == "Vous avez récupéré vos points de mana et de vie. Appuyez &ESC pour terminer." ? 1 : 0;
    // The recovered line is logged once, though many frames follow it.
    EXPECT_EQ(told, 1);
}

TEST_F(TravelCamp, LeavingTheQuestionDoesNotRest) {
    // "s" declines: no turns pass and TorchOff is never called.
    plat::Set_Input_Script({InputFrame{.text = u8"s"}});
    const int turns = Sys->TGTurns;
    Camp();
    EXPECT_EQ(Sys->TGTurns, turns);
    EXPECT_EQ(Camping, 0);
    EXPECT_EQ(spy_->torch_off, 0);
}

TEST_F(TravelCamp, QuietMapsHaveNoAmbush) {
    // Names match exactly: "35_cave" is quiet but "35" is not, and "bs2" is not though "bs" is.
    for (const char* map : {"bs", "25_basement", "ug_reposit", "14", "35_cave"}) EXPECT_TRUE(Map_Without_Ambush(map));
    for (const char* map : {"35", "", "34", "bs2"}) EXPECT_FALSE(Map_Without_Ambush(map));
}

// The ambush by the player's level: level 1 brings one or two creatures of
// kind 1 or 2 onto free ground in sight around him.
TEST_F(TravelCamp, AmbushPlacesCreaturesOnFreeGroundAroundThePlayer) {
    // Ground 10 over the 15 × 29 box around him gives one or two ambushers. Ground 1 gives none,
    // yet the wake-up line and the end of the rest still come.
    for (bool ground : {true, false}) {
        SCOPED_TRACE(ground ? "dry ground" : "nothing but ground 1");
        for (int row = kPlayerRow - 14; row <= kPlayerRow + 14; ++row)
            for (int column = kPlayerColumn - 7; column <= kPlayerColumn + 7; ++column)
                Cell(row * 100 + column).Base = ground ? 10 : 1;
        Cell(kPlayerTile).Barrier = 4;  // where he lies
        Entity_List.clear();
        Message_List.clear();
        // Camping with Action REST is the state an ambush interrupts.
        Camping = 1;
        Player->Action = ACTION_REST;
        Camp_Ambush();
        const int placed = static_cast<int>(Entity_List.size());
        if (ground) {
            EXPECT_GE(placed, 1);
            EXPECT_LE(placed, 2);
        } else {
            EXPECT_EQ(placed, 0);
        }
        for (const TEntityPtr& e : Entity_List) {
            EXPECT_TRUE(e->ID == 1 || e->ID == 2) << e->ID;
            // Within 7 columns and 14 rows, the box filled with ground above.
            EXPECT_LT(std::abs(e->X - kPlayerColumn), 8);
            EXPECT_LT(std::abs(e->Y - kPlayerRow), 15);
            EXPECT_NE(e->Tile, kPlayerTile);
        }
        EXPECT_EQ(Last_Line(), "Vous êtes brusquement réveillé par un bruit !  ");
        EXPECT_EQ(Camping, 0);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
    }
    // Entity images loaded for the ambushers are released so they do not outlast the test.
    for (auto& image : Entity_Image) image.reset();
}

// Each ambusher gets up to 100 tiles drawn; only the first 99 can take him,
// so an ambush that finds no ground uses up all 100 draws of the sequence.
TEST_F(TravelCamp, AnAmbusherHasNinetyNineTilesToTryOfAHundredDrawn) {
    for (int row = kPlayerRow - 14; row <= kPlayerRow + 14; ++row)
        for (int column = kPlayerColumn - 7; column <= kPlayerColumn + 7; ++column)
            Cell(row * 100 + column).Base = 10;
    Cell(kPlayerTile).Barrier = 4;  // where he lies: every try drawn there is refused
    const struct {
        const char* name;
        int free_try;  // the try that draws the tile east of him, 0 none
        int tries;     // pairs of draws planned
        bool placed;
    } cases[] = {
        {"the 99th try places him", 99, 99, true},
        {"the 100th try draws a free tile but cannot place him", 100, 100, false},
        {"no free tile: all 100 tries are drawn", 0, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entity_List.clear();
        Camping = 1;
        Player->Action = ACTION_REST;
        std::vector<plat::Random::Planned_Draw> draws{{1, 2, 1}, {1, 2, 1}};  // kind 1, one creature
        // Every pair draws 7 then 14, landing on his own refused tile. The only exception is the
        // free try, whose 8 gives the tile east of him.
        for (int n = 1; n <= c.tries; ++n) {
            draws.push_back({1, 14, n == c.free_try ? 8 : 7});
            draws.push_back({1, 28, 14});
        }
        plat::Rules_Random().Plan(draws);
        Camp_Ambush();
        // Every planned draw was used: in case 2 the 100th pair is drawn even though it cannot
        // place him, and in case 3 all 100 are drawn.
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        ASSERT_EQ(Entity_List.size(), c.placed ? 1u : 0u);
        if (c.placed) {
            EXPECT_EQ(Entity_List.front()->Tile, kPlayerTile + 1);
        }
        // Clears the plan so later cases get unplanned draws again.
        plat::Rules_Random().Plan({});
    }
    for (auto& image : Entity_Image) image.reset();
}

// ---- Using items ---------------------------------------------------------------

TEST_F(TravelCamp, UsingAnItemRunsItsScriptAndEndsTheRoundUnlessItIsUnknown) {
    const struct {
        const char* name;
        int rarity;
        const char* script;
        bool healed;  // the script ran
        int rounds;
    } cases[] = {
        {"a known potion", 1, "heal 5", true, 1},
        {"no script", 1, "", false, 1},
        {"an unknown potion", 5, "heal 5", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        // Slot 86 holds a potion of category 7; rarity 5 makes it unknown.
        Inventory[86] = Item(7, "Potion", 1, c.rarity);
        Inventory[86]->Script = c.script;
        const int before = Sys->RoundCount;
        // HP starts at 1, so a heal of 5 shows as 6/20.
        Player->Current_HP = 1;
        Use_Item(86);
        EXPECT_EQ(Player->Current_HP > 1, c.healed);
        // Using an item ends one round unless the item is unknown.
        EXPECT_EQ(Sys->RoundCount - before, c.rounds);
        // A heal logs "+5 de vie (6/20)", and an item with no script logs nothing.
        EXPECT_EQ(Last_Line(), c.rounds == 0 ? "Cet objet est inconnu. Vous devez le faire identifier avant de l'utiliser.     "
                               : c.healed ? "+5 de vie (6/20)" : "");
    }
}

}  // namespace
