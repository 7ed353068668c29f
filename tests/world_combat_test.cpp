// Fighting in the sample world through the real main loop, headless: the
// soldier throws his spears at a giant rat by the river until it dies and
// goes; in the crypt he steps behind a short wall and waits, and the rat
// that saw him comes round the wall and bites; and a player who dies (the
// developer's F4 held) or dies of poison while he rests goes by the
// death screen and the main menu to a new game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_of_sight.h"
#include "game/camp.h"
#include "interface/globals.h"
#include "program_road.h"
#include "rules/projectiles.h"
#include "world_play_fixture.h"

namespace {

class World_Combat : public World_Play {
protected:
    static constexpr int kRatTile = 174 * 100 + 20;  // the first giant rat by the river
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

TEST_F(World_Combat, APlayerWhoDiesWhileHeRestsGoesByTheDeathScreenToANewGame) {
    Entry_Point = 170 * 100 + 73;  // on the market town's road, no one in view
    ASSERT_TRUE(Load_Map("14", 0));
    const TEntity* dead = Player.get();
    Player->Current_HP = 2;
    Player->Effect[3] = 50;  // poisoned: a wound every few turns
    // "Camp" answered, then the rest goes on with no key until it ends; the
    // death screen, a key, the main menu and a new game by a preset.
    TRoad_Player road;
    road.In_Game_Input = [](int game_frame) {
        return game_frame == 1 ? plat::InputFrame{.text = u8"c"} : plat::InputFrame{};
    };
    bool saw_death_screen = false;
    road.Install([&] { saw_death_screen = saw_death_screen || TRoad_Player::In_Death_Screen(); });
    Camp();
    plat::Set_Flip_Hook({});
    EXPECT_TRUE(saw_death_screen);
    ASSERT_NE(Player.get(), dead) << "the rest ended without the death screen";
    EXPECT_EQ(Camping, 0);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Map_File, "35");
    EXPECT_FALSE(Logged("Votre repos a duré "));
    // The new game plays on.
    Pass({});
    EXPECT_EQ(Player->Action, ACTION_IDLE);
}

}  // namespace
