// Fighting in the sample world through the real main loop, headless: the
// soldier throws his spears at a giant rat by the river until it dies and
// goes; in the crypt he steps behind a short wall and waits, and the rat
// that saw him comes round the wall and bites; and a player who dies (the
// developer's F4 held) goes by the death screen and the main menu to a new
// game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_sheet.h"
#include "core/line_of_sight.h"
#include "game/main_loop.h"
#include "game/new_game.h"
#include "game_files_fixture.h"
#include "interface/globals.h"
#include "interface/main_menu.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "program_road.h"
#include "rules/projectiles.h"

namespace {

class World_Combat : public GameFolders {
protected:
    static constexpr int kRatTile = 174 * 100 + 20;  // the first giant rat by the river

    void SetUp() override {
        GameFolders::SetUp();
        for (const char* file : {"35.map", "35.ent", "35_cave.map", "35_cave.ent", "fighter"})
            Put_File("data/" + std::string(file), File_Bytes(std::string(QV_GAME_DIR) + "/data/" + file));
        Read_Master_Item_Sheet();
        plat::Use_Silent_Audio(true);
        ASSERT_TRUE(plat::Open_Screen(plat::ScreenMode{}));
        Sys->Set_Option_Defaults();
        Sys->RefreshHz = 60;
        Sys->STAGE = 1;
        // The map view as the game screen opens it.
        Sys->RendXmin = 1;
        Sys->RendXmax = 14;
        Sys->RendYmin = -2;
        Sys->RendYmax = 43;
        Player->Load("data/fighter");
        Player->Action = ACTION_IDLE;
        Pointer = std::make_unique<TPointer>();
        plat::Rules_Random().Seed(11);
        Set_New_Game_Setup(New_Game_Setup);
        plat::Flush_Keys();
        plat::Flush_Mouse();
    }
    void TearDown() override {
        plat::Clear_Input_Script();
        plat::Set_Flip_Hook({});
        Set_New_Game_Setup({});
        Hover_Entity.reset();
        Hover_Tile = 0;
        Pointer.reset();
        Master_Item.clear();
        Master_Item_Count = 0;
        plat::Close_Screen();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        GameFolders::TearDown();
    }

    // One pass of the main loop with this input in it.
    static void Pass(plat::InputFrame input) {
        plat::Set_Input_Script({std::move(input)});
        plat::Poll_Input();
        Main_Loop_Pass();
    }

    // The screen point of a tile's diamond centre in the current view.
    static std::pair<int, int> Screen_Point(int tile) {
        const int c = tile % 100 - View_X, r = tile / 100 - View_Y;
        const int shift = (r & 1) == 0 ? 0 : ((View_Y & 1) == 0 ? 26 : -26);
        return {52 * c - 156 + Sys->RendXOffset + shift + 26, 13 * r + 13};
    }

    // Walks with the pointer kept over a tile (its diamond's centre) until
    // the player stands on it (at most `passes` passes).
    static void Walk_To(int tile, int passes) {
        Sys->ConstWalk = 1;
        for (int i = 0; i < passes && Player->Tile != tile; ++i) {
            const int row = Tile_Row(tile);
            const int x = 286 + (Tile_Column(tile) - Player->X) * 52 + (row % 2) * 26 - (Player->Y % 2) * 26;
            const int y = 247 + (row - Player->Y) * 13;
            Pass({.x = x, .y = y});
        }
        // A step begun in the last pass ends first.
        Sys->ConstWalk = 0;
        for (int i = 0; i < 100 && Player->Action != ACTION_IDLE; ++i) Pass({});
    }

    static TEntityPtr Creature_On(int tile) {
        for (const TEntityPtr& e : Entity_List)
            if (e->Tile == tile) return e;
        return nullptr;
    }
};

TEST_F(World_Combat, SpearsThrownAtARatKillItAndItGoes) {
    Entry_Point = 174 * 100 + 24;  // four columns east of the rat
    ASSERT_TRUE(Load_Map("35", 0));
    const TEntityPtr rat = Creature_On(kRatTile);
    ASSERT_TRUE(rat);
    ASSERT_EQ(rat->ID, 1);
    ASSERT_EQ(Slot_Item(SLOT_WEAPON).Description, "Lance");
    const int experience = Player->Current_XP;

    // Click on the rat wherever it runs whenever the soldier is ready,
    // until it is gone.
    const auto alive = [&rat] {
        for (const TEntityPtr& e : Entity_List)
            if (e == rat) return true;
        return false;
    };
    bool pressed = false;
    int passes = 0;
    for (; passes < 6000 && alive(); ++passes) {
        const bool press = !pressed && Player->Action == ACTION_IDLE && Sys->STAGE == 1;
        const auto [x, y] = Screen_Point(rat->Tile);
        Pass({.x = x, .y = y, .left = press});
        pressed = press;
    }
    EXPECT_FALSE(alive()) << "the rat still stands after " << passes << " passes";
    EXPECT_EQ(rat->Action, ACTION_NONE);
    EXPECT_LT(rat->Current_HP, 1);
    EXPECT_EQ(Player->Current_XP, experience + rat->Award_XP);
    EXPECT_TRUE(Logged("Rat géant a "));
    EXPECT_TRUE(Logged("dégât et meurt !"));
}

TEST_F(World_Combat, InTheCryptARatComesRoundAShortWallAndBites) {
    Entry_Point = 138 * 100 + 35;  // east of the short wall, in the rat's sight
    ASSERT_TRUE(Load_Map("35_cave", 0));
    const TEntityPtr rat = Creature_On(130 * 100 + 30);
    ASSERT_TRUE(rat);
    ASSERT_EQ(rat->ID, 1);

    Walk_To(138 * 100 + 30, 600);  // just south of the wall
    const int behind = Player->Tile;
    ASSERT_EQ(Player->Y, 138);
    ASSERT_EQ(Line_Blocked(130 * 100 + 30, behind, 0), 1);  // hidden from where the rat stood
    const int hp = Player->Current_HP;

    // Space held: the player lets the rounds pass.
    int passes = 0;
    for (; passes < 3000 && !Logged("Rat géant attaque "); ++passes) Pass({.keys = {plat::Key::Space}});
    EXPECT_TRUE(Logged("Rat géant attaque ")) << "no bite after " << passes << " passes; the rat at "
                                              << rat->X << "," << rat->Y;
    EXPECT_EQ(Player->Tile, behind);
    EXPECT_EQ(rat->Attk_Entity, Player);
    EXPECT_LE(Tile_Distance(rat->Tile, behind), 52);
    EXPECT_NE(rat->Tile, 130 * 100 + 30);
    EXPECT_LE(Player->Current_HP, hp);
}

TEST_F(World_Combat, APlayerWhoDiesGoesByTheDeathScreenAndTheMenuToANewGame) {
    ASSERT_TRUE(Load_Map("35", 0));
    Sys->DEVHELP = 1;
    const TEntity* dead = Player.get();
    const int hp = Player->Current_HP;
    ASSERT_GT(hp, 0);
    // F4 held: a point of damage a pass, until he falls.
    int passes = 0;
    for (; passes < hp + 5 && Player->Current_HP >= 1; ++passes) Pass({.keys = {plat::Key::F4}});
    EXPECT_EQ(passes, hp);
    EXPECT_EQ(Player.get(), dead);
    // The next pass begins with the death: the death screen, a key, the
    // main menu and a new game by a preset character.
    TRoad_Player road;
    bool saw_death_screen = false;
    road.Install([&] { saw_death_screen = saw_death_screen || TRoad_Player::In_Death_Screen(); });
    Main_Loop_Pass();
    plat::Set_Flip_Hook({});
    EXPECT_TRUE(saw_death_screen);
    ASSERT_NE(Player.get(), dead);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Sys->AtMainMenu, 0);
    EXPECT_EQ(Map_File, "35");
}

}  // namespace
