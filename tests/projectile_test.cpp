// Missiles: their look by shooter and name, the Bresenham flight a number
// of steps a frame, the tile under them with its flag and glow, arrival
// and what a late missile does; flown once a frame by the game screen and
// drawn at their tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.h"
#include "core/helpers.h"
#include "core/mouse_map.h"
#include "game_screen_fixture.h"
#include "interface/game_screen.h"

namespace {

class Missiles : public Combat {
protected:
    static constexpr int kFar = kPlayerTile + 6;  // six columns east

    // The player shooting (his bow's action) at a tile.
    void Shoot(int tile, const std::string& missile = "Flèch") {
        player_->Action = ACTION_BOW;
        player_->Event_Point = 90;
        TLinePlot::Create(player_, tile, missile);
    }
    // One frame's flight, in the next frame tick.
    static void Fly() { Fly_Projectiles(++Sys->TGTicks); }
    static int Frames_To_Arrive(TEntity& shooter, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            Fly();
            if (shooter.Proj_Impact == 1) return frame;
        }
        return 0;
    }
    static int Flagged_Tiles() {
        int n = 0;
        for (const auto& cell : Map_Tile) n += Bit_Test(cell->Flag, 6);
        return n;
    }
    static std::vector<int> Lit_Tiles(int bit) {
        std::vector<int> tiles;
        for (int t = 0; t < Map_Size; ++t)
            if (Bit_Test(Cell(t).Light, bit) != 0) tiles.push_back(t);
        return tiles;
    }
};

TEST_F(Missiles, LookByShooterThenByName) {
    struct Case {
        int id;
        const char* missile;
        int speed, rotation, glow;
        const char* sound;  // "" none
    };
    const Case cases[] = {
        {5, "", 8, 0, 0, ""},
        {10, "", 12, 0, 0, ""},
        {10, "Fireball", 12, 0, 0, ""},  // the shooter's row wins
        {15, "", 6, 0, 3, ""},
        {80, "", 8, 0, 2, ""},
        {84, "", 8, 0, 2, ""},
        {83, "", 8, 10, 3, ""},
        {87, "", 8, 10, 3, ""},
        {0, "Démon", 8, 30, 0, ""},
        {0, "Dard", 8, 0, 0, ""},
        {0, "Flèch", 12, 0, 0, "proj_arrow"},
        {0, "Lance", 7, 0, 0, ""},
        {0, "Froid", 8, 10, 0, ""},
        {0, "Poison", 8, 10, 1, ""},
        {0, "Flammes", 8, 0, 2, "proj_firedart"},
        {0, "Fireball", 8, 0, 2, "proj_fireball"},
        {94, "", 8, 0, 0, ""},       // a caster without a missile throws a dart
        {0, "Lance ", 8, 0, 0, ""},  // names match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " '" + c.missile + "'");
        LinePlot_List.clear();
        Sound_Cache.clear();
        auto shooter = Creature(kPlayerTile - 2, c.id, "Tireur");
        TLinePlot::Create(shooter, kFar, c.missile);
        ASSERT_EQ(LinePlot_List.size(), 1u);
        const TLinePlot& m = LinePlot_List.front();
        EXPECT_EQ(m.Speed, c.speed);
        EXPECT_EQ(m.Rotation, c.rotation);
        EXPECT_EQ(m.Glow, c.glow);
        EXPECT_EQ(m.OriginEnt, shooter);
        EXPECT_EQ(m.CurrentTile, kPlayerTile - 2);
        if (*c.sound != '\0') {
            EXPECT_TRUE(Sounded(c.sound));
        } else {
            EXPECT_TRUE(Sound_Cache.empty());
        }
        Entity_List.clear();
    }
}

TEST_F(Missiles, ThePriestsStrikeWithoutAMissile) {
    for (int id : {52, 75}) {
        auto priest = Creature(kPlayerTile - 2, id, "Frère");
        TLinePlot::Create(priest, kPlayerTile, "");
        EXPECT_EQ(priest->Proj_Impact, 1);
        EXPECT_TRUE(LinePlot_List.empty());
    }
}

TEST_F(Missiles, TheLineRunsFromTheShootersChestAndPointsAtTheTarget) {
    struct Case {
        int column, row;
        int angle;  // rounded degrees, 0 up the screen
        int steep;
    };
    const Case cases[] = {
        {6, 0, 92, 0},     // east: 312 across, 13 down to the target's point
        {-6, 0, -92, 0},
        {0, 20, 180, 1},   // far below
        {0, -20, 0, 1},    // far above
        {0, 1, 135, 0},    // the south-east neighbour: 26 across, 26 down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        LinePlot_List.clear();
        Shoot((kRow + c.row) * 100 + kColumn + c.column);
        ASSERT_EQ(LinePlot_List.size(), 1u);
        const TLinePlot& m = LinePlot_List.front();
        EXPECT_EQ(static_cast<int>(std::lround(m.Angle)), c.angle);
        EXPECT_EQ(m.Steep, c.steep);
        // The player stands in view cell (8, 18): his chest is at (286, 221).
        EXPECT_EQ(m.Steep != 0 ? m.y : m.x, 286);
        EXPECT_EQ(m.Steep != 0 ? m.x : m.y, 221);
        EXPECT_EQ(m.error, 0);
        EXPECT_EQ(m.DeltaError, m.DeltaY);
        EXPECT_EQ(Bit_Test(Cell(kPlayerTile).Flag, 6), 1);
    }
}

TEST_F(Missiles, AnArrowTwentySixPixelsAwayArrivesInTheThirdFrame) {
    Shoot(kPlayerTile + 100);  // the south-east neighbour
    ASSERT_EQ(LinePlot_List.front().DeltaX, 26);
    EXPECT_EQ(Frames_To_Arrive(*player_), 3);
    EXPECT_TRUE(LinePlot_List.empty());
    EXPECT_EQ(Flagged_Tiles(), 0);
}

TEST_F(Missiles, ASteepLineAdvancesDownTheScreenAndPicksItsTileWithTheAxesExchanged) {
    Shoot(kPlayerTile + 2000);  // twenty rows below
    TLinePlot& m = LinePlot_List.front();
    ASSERT_EQ(m.Steep, 1);
    Fly();
    EXPECT_EQ(m.x, 221 + 12);
    EXPECT_EQ(m.y, 286);
    EXPECT_EQ(m.CurrentTile, kPlayerTile);  // still over his own diamond
    Fly();
    EXPECT_EQ(m.x, 221 + 24);
    EXPECT_EQ(m.CurrentTile, Pixel_To_Tile(286, 221 + 24 + 26));
    EXPECT_EQ(m.CurrentTile, kPlayerTile + 200);  // two rows down, the same column
    EXPECT_EQ(Bit_Test(Cell(kPlayerTile + 200).Flag, 6), 1);
    EXPECT_EQ(Bit_Test(Cell(kPlayerTile).Flag, 6), 0);
}

TEST_F(Missiles, AFireballLightsTheTilesItCrossesOneAtATime) {
    Shoot(kFar, "Fireball");
    std::vector<int> tiles_lit;
    while (!LinePlot_List.empty()) {
        const std::vector<int> lit = Lit_Tiles(2);
        ASSERT_EQ(lit.size(), 1u);
        EXPECT_EQ(lit.front(), LinePlot_List.front().CurrentTile);
        if (tiles_lit.empty() || tiles_lit.back() != lit.front()) tiles_lit.push_back(lit.front());
        Fly();
    }
    EXPECT_TRUE(Lit_Tiles(2).empty());
    EXPECT_GE(tiles_lit.size(), 4u);
    EXPECT_EQ(tiles_lit.front(), kPlayerTile);
}

TEST_F(Missiles, EachMissileFliesOnceAFrameWhereverItIs) {
    auto archer = Creature(kPlayerTile - 300, 10, "Archer");
    archer->Action = ACTION_BOW;
    Shoot(kFar);
    TLinePlot::Create(archer, kPlayerTile + 2, "");
    ASSERT_EQ(LinePlot_List.size(), 2u);
    std::vector<int> start;
    for (const TLinePlot& m : LinePlot_List) start.push_back(m.x);
    // Drawing twice in one frame tick flies them once; the next tick again.
    // Nothing of the map is drawn here (the render window is empty).
    Draw_Game_Screen();
    Draw_Game_Screen();
    auto it = LinePlot_List.begin();
    for (int i = 0; i < 2; ++i, ++it) EXPECT_EQ(std::abs(it->x - start[static_cast<std::size_t>(i)]), 12) << i;
    ++Sys->TGTicks;
    Draw_Game_Screen();
    it = LinePlot_List.begin();
    for (int i = 0; i < 2; ++i, ++it) EXPECT_EQ(std::abs(it->x - start[static_cast<std::size_t>(i)]), 24) << i;
}

TEST_F(Missiles, AMissileArrivingAfterItsShootersActionEndedDoesNothing) {
    struct Case {
        const char* what;
        std::function<void(TEntity&)> meanwhile;
        int impact;
    };
    const Case cases[] = {
        {"still shooting", [](TEntity&) {}, 1},
        {"back to idle at its bound", [](TEntity& e) { e.Action = ACTION_IDLE; }, 0},
        {"a new shot begun", [](TEntity& e) { e.Event_Point += 60; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinePlot_List.clear();
        Entity_List.clear();
        auto kobold = Creature(kPlayerTile - 3, 13, "Kobold");
        kobold->Action = ACTION_THROW;
        kobold->Event_Point = 40;
        TLinePlot::Create(kobold, kPlayerTile, "");
        c.meanwhile(*kobold);
        for (int frame = 0; frame < 100 && !LinePlot_List.empty(); ++frame) Fly();
        EXPECT_TRUE(LinePlot_List.empty());
        EXPECT_EQ(kobold->Proj_Impact, c.impact);
    }
}

// Drawing: the missile's picture at its point, when its tile is drawn.
class Missile_Drawing : public GameScreen {};

TEST_F(Missile_Drawing, ItIsDrawnAtItsPointOverItsTile) {
    Player->Action = ACTION_BOW;
    TLinePlot::Create(Player, kPlayerTile + 6, "Flèch");
    ASSERT_EQ(LinePlot_List.size(), 1u);
    TLinePlot& m = LinePlot_List.front();
    m.GFXObj = Filled_Image(4, 4, 0xFFFF0000u);
    m.GFXObj->Centre_Handle();
    m.Angle = 0;
    Sys->TGTicks = 7;
    Draw_Game_Screen();  // one frame's flight: 12 pixels east
    const int x = m.x, y = m.y;
    EXPECT_EQ(x, 286 + 12);
    EXPECT_EQ(Rgb_At(x, y).r, 255);
    EXPECT_EQ(Rgb_At(x, y).g, 0);
    LinePlot_List.clear();
}

}  // namespace
