// A new game on the sample world's first map: the starting items of each
// class, the clocks and the welcome.
#include <gtest/gtest.h>

#include <string>

#include "core/item_sheet.h"
#include "core/saved_games.h"
#include "game/new_game.h"
#include "game_files_fixture.h"

namespace {

// One row per class: the class and faith put on the player, then the expected description of the
// starting chest's slot 5 with its quantity and rarity, and of slot 6 with its quantity. A
// quantity or rarity of 0 means that value is not checked, since the test only compares it when it
// is nonzero.
struct Class_Case {
    const char* klass;
    const char* faith;  // the virtuous know spell 1 from the start
    const char* place5;
    int quantity5;
    int rarity5;
    const char* place6;  // "" empty
    int quantity6;
};

// Lets gtest name a failing case by its class and faith rather than printing the struct's raw
// bytes.
void PrintTo(const Class_Case& c, std::ostream* out) { *out << c.klass << ", " << c.faith; }

class New_Game : public GameFolders, public ::testing::WithParamInterface<Class_Case> {
protected:
    // Puts map 35's two files into the test folder's data directory before the master item sheet
    // is read. ANewGameWithoutItsFirstMapDoesNotStart shows that New_Game_Setup refuses to start
    // without them.
    void SetUp() override {
        GameFolders::SetUp();
        for (const char* f : {"35.map", "35.ent"})
            ASSERT_TRUE(plat::Copy_File(std::string(QV_GAME_DIR) + "/data/" + f, root_ / ("data/" + std::string(f)))) << f;
        Read_Master_Item_Sheet();
    }
    // The master item sheet and its count are globals, so they are emptied here to keep one case's
    // items out of the next.
    void TearDown() override {
        Master_Item.clear();
        Master_Item_Count = 0;
        GameFolders::TearDown();
    }
};

TEST_P(New_Game, FillsTheStartingContainerByClass) {
    const Class_Case& c = GetParam();
    Player->Class = c.klass;
    Player->Axiom = c.faith;
    // Zeroed first, so the check below shows that New_Game_Setup itself grants spell 1 to the
    // Vertueux faith and to no other.
    Player->Spell[1] = 0;
    // The clock and the quest, narrative and meeting records are set to nonzero values so the
    // expectations show that setup resets each of them.
    Sys->TGTurns = 5000;
    Sys->TGDays = 3;
    Sys->TGTicks = 77;
    Sys->Quest[12] = 3;
    Sys->Narrative_Exp[255] = 1;
    Sys->NPCHistory[49] = 2;
    ASSERT_TRUE(New_Game_Setup());
    EXPECT_EQ(Sys->Quest[12], 0);
    EXPECT_EQ(Sys->Narrative_Exp[255], 0);
    EXPECT_EQ(Sys->NPCHistory[49], 0);

    EXPECT_EQ(Map_File, "35");
    EXPECT_EQ(Player->Facing, 4);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Player->Spell[1], std::string(c.faith) == "Vertueux" ? 1 : 0);
    EXPECT_EQ(Sys->TGDays, 0);
    // A new game starts its turn count at 1, not 0.
    EXPECT_EQ(Sys->TGTurns, 1);
    EXPECT_EQ(Sys->STAGE, 1);
    ASSERT_FALSE(Message_List.empty());
    EXPECT_EQ(Message_List.front().TextLine, "Réveil...  . ");

    const auto chest = TTInfo::Get(Start_Items_Tile);
    ASSERT_TRUE(chest);
    EXPECT_NE(chest->Item[0]->Description, "Random");
    EXPECT_EQ(chest->Item[5]->Description, c.place5);
    EXPECT_NE(chest->Item[5]->Item_Category, 0);
    // Only Paria's lock picks (3) and Archer's arrows (40) have their quantities checked.
    if (c.quantity5 != 0) {
        EXPECT_EQ(chest->Item[5]->Quantity, c.quantity5);
    }
    if (c.rarity5 != 0) {
        EXPECT_EQ(chest->Item[5]->Rarity, c.rarity5);
    }
    EXPECT_EQ(chest->Item[6]->Description, c.place6);
    if (c.quantity6 != 0) {
        EXPECT_EQ(chest->Item[6]->Quantity, c.quantity6);
    }
}

// Gives the cases the names class_0 to class_4, since gtest allows only letters, digits and
// underscores in test names and the class names have accented letters.
INSTANTIATE_TEST_SUITE_P(Classes, New_Game,
                         ::testing::Values(Class_Case{"Soldat", "Athéiste", "Épée courte", 0, 0, "", 0},
                                           Class_Case{"Paria", "Nefarious", "Crochet", 3, 0, "", 0},
                                           Class_Case{"Prêtre", "Vertueux", "Parchemin Bouillir", 0, 1, "", 0},
                                           Class_Case{"Magicien", "Druide", "Parchemin Flammes", 0, 1, "", 0},
                                           Class_Case{"Archer", "Agnostic", "Arc court en if", 0, 0, "Flèch", 40}),
                         [](const auto& info) { return "class_" + std::to_string(info.index); });

// Nothing of the game before changes: the map, the quest, narrative and
// meeting records, the clock and the hour it gives.
TEST_F(GameFolders, ANewGameWithoutItsFirstMapDoesNotStart) {
    // Only this fixture's folders are used here, so map 35's files are absent, unlike in New_Game.
    // The current map and the records are set first so the test can show that a failed setup
    // changes none of them.
    Write_Map(New_Map("m1"), true);
    ASSERT_TRUE(Load_Map("m1", 0));
    Sys->Quest[12] = 3;
    Sys->Narrative_Exp[7] = 1;
    Sys->NPCHistory[4] = 2;
    Sys->TGTurns = 800;
    Sys->Cycle = 800;
    EXPECT_FALSE(New_Game_Setup());
    EXPECT_EQ(Map_File, "m1");
    EXPECT_EQ(Sys->Quest[12], 3);
    EXPECT_EQ(Sys->Narrative_Exp[7], 1);
    EXPECT_EQ(Sys->NPCHistory[4], 2);
    EXPECT_EQ(Sys->TGTurns, 800);
    EXPECT_EQ(Sys->Cycle, 800);
}

}  // namespace
