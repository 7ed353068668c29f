// The player's step under way, over the real Update_Actors: the view's
// scroll in every direction from both row parities, the arrival (his cell's
// barrier, the ground underfoot, the end of the round), the footsteps and
// the night's fireflies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/grid.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "timeline_fixture.h"

namespace {

// Step sets the direction and the walk action, then runs whole frames until arrival clears
// Travel_Dir. The 200-frame cap ends a step that never arrives, and the returned count then fails
// the frame checks.
class Player_Walk : public Timeline_World {
protected:
    // Walks one step in the direction; returns the frames it took.
    int Step(int direction) {
        player_->Travel_Dir = direction;
        player_->Action = ACTION_WALK;
        int frames = 0;
        while (player_->Travel_Dir != 0 && frames < 200) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

// Every direction is tried from an even and an odd row. Odd directions (straight north, east,
// south or west) take 38 frames and diagonals 19. On arrival he stands at View_X + 8, View_Y + 18
// with the scroll back at zero.
TEST_F(Player_Walk, TheViewScrollsOneTileInThirtyEightOrNineteenFrames) {
    for (int row : {kRow, kRow + 1}) {
        for (int d = 1; d <= 8; ++d) {
            SCOPED_TRACE("row " + std::to_string(row) + " direction " + std::to_string(d));
            Place_Player(kColumn, row);
            const int from = player_->Tile;
            // Zeroed so the fog and overlay checks below measure only this one step's drift.
            Fog_X = Fog_Y = Overlay_X = Overlay_Y = 0;
            const int frames = Step(d);
            EXPECT_EQ(frames, d % 2 == 1 ? 38 : 19);
            // He stands on the neighbour of the grid, the view around him.
            EXPECT_EQ(player_->Tile, Neighbor_Tile(from, d));
            EXPECT_EQ(player_->X, View_X + 8);
            EXPECT_EQ(player_->Y, View_Y + 18);
            EXPECT_EQ(player_->AreaTile[3], Neighbor_Tile(player_->Tile, 3));
            EXPECT_EQ(Scroll_X, 0.0f);
            EXPECT_EQ(Scroll_Y, 0.0f);
            // The fog moved with the view; the overlay half as far.
            const int sx[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};
            const int sy[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
            const float s = Frame_Step;
            EXPECT_NEAR(Fog_X, static_cast<float>(frames * sx[d]) * 2 * s, 1e-2);
            EXPECT_NEAR(Fog_Y, static_cast<float>(frames * sy[d]) * s, 1e-2);
            EXPECT_NEAR(Overlay_X, static_cast<float>(frames * sx[d]) * s, 1e-2);
            EXPECT_NEAR(Overlay_Y, static_cast<float>(frames * sy[d]) * s * 0.5f, 1e-2);
            EXPECT_EQ(player_->Action, ACTION_IDLE);
        }
    }
}

// While he stands on a cell its barrier reads 4. Once he steps off, the cell gets its own value
// back: here the footbridge 6, even when a map change rather than a step put him there.
TEST_F(Player_Walk, TheCellHeLeavesGetsItsOwnBarrierBack) {
    const struct {
        const char* what;
        int own;       // the barrier of the cell he stands on
        bool stepped;  // he came there by a step (the cell reads 4)
        int after;     // that cell once he has stepped off
    } cases[] = {
        {"grass", 0, true, 0},
        {"footbridge", 6, true, 6},
        {"footbridge, placed by a map change", 6, false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place_Player(kColumn, kRow);
        const int here = player_->Tile;
        const int next = Neighbor_Tile(here, 3);
        Cell(here).Barrier = c.own;
        Cell(next).Barrier = 6;
        // Only the stepped cases mark the start cell as occupied first; the map-change case leaves
        // it as set, and both must end at 6.
        if (c.stepped) Occupy_Player_Tile(here);
        Step(3);
        EXPECT_EQ(Cell(here).Barrier, c.after);
        EXPECT_EQ(Cell(next).Barrier, 4);
        // A second east step leaves next, which must then show 6 again rather than the 4 it held.
        Step(3);
        EXPECT_EQ(Cell(next).Barrier, 6);
        // The two steps moved him two cells east, so both cells' barriers are cleared before the
        // next case starts on open ground.
        Cell(next).Barrier = 0;
        Cell(Neighbor_Tile(next, 3)).Barrier = 0;
    }
}

TEST_F(Player_Walk, ArrivalTakesInTheGroundUnderfoot) {
    const struct {
        const char* what;
        int base, decal, obj;
        bool button_held;
        bool splash, disarm_sound;
        int damage_low, damage_high;  // thorns; 0 none
    } cases[] = {
        {"plain ground", kHard, 0, 0, false, false, false, 0, 0},
        {"water", 130, 0, 0, false, true, false, 0, 0},
        {"water, button held", 130, 0, 0, true, false, false, 0, 0},
        {"disarmed trap", kHard, 53, 0, false, false, true, 0, 0},
        {"thorns", kHard, 0, 95, false, false, false, 1, 2},
        {"strong thorns", kHard, 0, 96, false, false, false, 2, 3},
    };
    // A fixed seed for the rules' random draws keeps the thorn damage the same from run to run.
    plat::Rules_Random().Seed(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place_Player(kColumn, kRow);
        player_->trauma.clear();
        player_->area_checks = 0;
        FX_List.clear();
        Sound_Cache.clear();
        Message_List.clear();
        Sys->RoundCount = 0;
        // M1 2 holds the button down. He then lands in a frame other than 11, and the water case
        // makes no splash.
        Pointer->M1 = c.button_held ? 2 : 0;
        const int next = Neighbor_Tile(player_->Tile, 5);
        Cell(next) = TTile();
        Cell(next).Base = c.base;
        Cell(next).Base_Decal = c.decal;
        Cell(next).Obj = c.obj;
        Step(5);
        EXPECT_EQ(player_->Tile, next);
        EXPECT_EQ(player_->area_checks, 1);
        EXPECT_EQ(Sys->RoundCount, 1);
        EXPECT_EQ(player_->Frame == 11, !c.button_held);
        EXPECT_EQ(!FX_List.empty(), c.splash);
        EXPECT_EQ(Sound_Played("SFX_Disarm_Fail"), c.disarm_sound);
        if (c.damage_low == 0) {
            EXPECT_TRUE(player_->trauma.empty());
            continue;
        }
        // Thorns add one trauma entry with 0 in its second field: damage 1 or 2 for object 95, 2
        // or 3 for object 96. They also log the thorn message in red.
        ASSERT_EQ(player_->trauma.size(), 1u);
        EXPECT_GE(player_->trauma[0].first, c.damage_low);
        EXPECT_LE(player_->trauma[0].first, c.damage_high);
        EXPECT_EQ(player_->trauma[0].second, 0);
        EXPECT_TRUE(Logged("Une plante épineuse vous blesse ! "));
        EXPECT_EQ(Message_List.front().style, LOG_RED);
    }
    Pointer->M1 = 0;
}

// The next cell carries two different shader colours, so Lum shows which one arrival read: 32 with
// Light 8 alone, 80 with Light 9 or 0. A nonzero SKILL[9] adds one hide check.
TEST_F(Player_Walk, ArrivalSeesTheCellsLightAndHidesWhenHeCan) {
    const struct {
        int light, hide_skill;
        int lum, hide_checks;
    } cases[] = {
        {8, 0, 32, 0},  // night vision alone: the ambient colour
        {9, 0, 80, 0},  // with a torch: the lit colour
        {0, 0, 80, 0},
        {0, 2, 80, 1},  // a hider looks for the shadows
    };
    for (const auto& c : cases) {
        Place_Player(kColumn, kRow);
        player_->hide_checks = 0;
        player_->Light = c.light;
        player_->SKILL[9] = c.hide_skill;
        const int next = Neighbor_Tile(player_->Tile, 1);
        Cell(next).BaseShader = 0x102030;
        Cell(next).Shader = 0x405060;
        Step(1);
        EXPECT_EQ(player_->Lum, c.lum);
        EXPECT_EQ(player_->hide_checks, c.hide_checks);
    }
}

// With continuous walking on, the step ends in a walking frame, not 11; once ConstWalk is cleared
// the next step ends at 11.
TEST_F(Player_Walk, ContinuousWalkingKeepsTheWalkingPose) {
    Sys->ConstWalk = 1;
    player_->Frame = 5;
    Step(3);
    EXPECT_NE(player_->Frame, 11);
    Sys->ConstWalk = 0;
    Step(3);
    EXPECT_EQ(player_->Frame, 11);
}

// A hurt taken in mid-step (a trap's dart, say) does not stop the step.
TEST_F(Player_Walk, AHurtPlayerInMidStepFinishesTheStep) {
    // Five frames into an east step comes a hurt. One more frame must still move Scroll_X further,
    // and twenty frames after that he is walking again.
    player_->Travel_Dir = 3;
    player_->Action = ACTION_WALK;
    for (int i = 0; i < 5; ++i) Frame();
    Begin(*player_, ACTION_HURT);
    const float scrolled = Scroll_X;
    Frame();
    EXPECT_LT(Scroll_X, scrolled);  // the view goes on
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(player_->Action, ACTION_WALK);  // e 21: walking again
    int frames = 0;
    while (player_->Travel_Dir != 0 && frames < 100) {
        Frame();
        ++frames;
    }
    // The hurt costs no time: the frames before, during and after it add up to the 38 of an
    // undisturbed straight step, ending on the east neighbour kTile + 1.
    EXPECT_EQ(5 + 1 + 20 + frames, 38);
    EXPECT_EQ(player_->Tile, kTile + 1);
}

// ---- Footsteps ---------------------------------------------------------------------

plat::SoundPtr Click() { return std::make_shared<plat::Sound>(std::vector<std::int16_t>(2205, 1000), 1, 22050, false); }

// Each case sets the ground of the tile east of him and expects one Footstep_Sound index. Outdoor
// cobbles give 1 and indoor flagstones 5, and the other foot (StepSFX 1) takes the index one
// lower.
TEST_F(Player_Walk, FootstepsSoundTheGroundOfTheNextTile) {
    const struct {
        const char* what;
        int outdoors, base, step_before;
        int sound;  // the place of Footstep_Sound played
    } cases[] = {
        {"outdoors, cobbles", 1, kHard, 0, 1},
        {"outdoors, cobbles, other foot", 1, kHard, 1, 0},
        {"indoors, flagstones", 0, 40, 0, 5},
        {"indoors, flagstones, other foot", 0, 40, 1, 4},
        {"outdoors, grass", 1, 10, 0, 3},
        {"outdoors, meadow", 1, 80, 1, 2},
        {"indoors, earth", 0, 3, 0, 3},
        {"nothing drawn", 1, 0, 0, 3},
        {"outdoors, just past the meadow", 1, 83, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sys->Map_Outdoors = c.outdoors;
        Cell(Neighbor_Tile(kTile, 3)).Base = c.base;
        // Pass 1 fills only the expected slot, so a footstep plays only if that slot is chosen.
        // Pass 2 fills every other slot, so a footstep there would prove another slot was chosen.
        for (int only : {1, 0}) {  // first only that sound exists, then every other one
            for (int k = 0; k < 9; ++k)
                Footstep_Sound[static_cast<std::size_t>(k)] = (k == c.sound) == (only == 1) ? Click() : nullptr;
            Footstep_Channel = plat::Channel();
            Scroll_X = 0;
            Place_Player(kColumn, kRow);
            player_->StepSFX = c.step_before;
            player_->Action = ACTION_WALK;
            player_->Travel_Dir = 3;
            player_->Frame = 1;
            Sys->TGTicks = 1001;  // mod 4 = 1: frame 2, a footstep
            Update_Actors();
            EXPECT_EQ(player_->Frame, 2);
            EXPECT_EQ(player_->StepSFX, 1 - c.step_before);
            EXPECT_EQ(static_cast<bool>(Footstep_Channel), only == 1);
            if (only == 1) {
                EXPECT_FLOAT_EQ(Footstep_Channel.Volume(), 0.3f);  // the footstep option, 30
                EXPECT_GE(Footstep_Channel.Rate(), 0.8f);
                EXPECT_LT(Footstep_Channel.Rate(), 1.2f);
            }
        }
    }
}

// Travel_Dir 0 keeps him in place while the walk frames run. Four Frame calls make one walk frame,
// so eighty calls cover twenty, and footsteps land only on walk frames 2 and 7.
TEST_F(Player_Walk, FootstepsComeOnTheSecondAndSeventhFrames) {
    for (auto& sound : Footstep_Sound) sound = Click();
    player_->Action = ACTION_WALK;
    player_->Travel_Dir = 0;  // frames only
    player_->Frame = 0;
    Sys->TGTicks = 1;
    std::vector<int> step_frames;
    for (int i = 0; i < 80; ++i) {  // twenty frames of the walk
        const plat::Channel before = Footstep_Channel;
        Frame();
        // A channel that differs from the one before the frame means a new footstep began, and the
        // walk frame it began on is recorded.
        if (!(Footstep_Channel == before)) step_frames.push_back(player_->Frame);
    }
    EXPECT_EQ(step_frames, (std::vector<int>{2, 7, 2, 7}));
}

// ---- Fireflies ---------------------------------------------------------------------

TEST_F(Player_Walk, FirefliesRiseOnNightsOutdoorsOverGrass) {
    // Fireflies need a Cycle from 750 through 1389, an outdoor map and an ambience other than the
    // desert one. An ambience name no map uses still counts as not desert.
    const struct {
        const char* what;
        int cycle, outdoors;
        const char* ambience;
        bool fireflies;
    } cases[] = {
        {"dusk, not yet", 749, 1, "atmos_forest.wav", false},
        {"first minute", 750, 1, "atmos_forest.wav", true},
        {"last minute", 1389, 1, "atmos_forest.wav", true},
        {"dawn", 1390, 1, "atmos_forest.wav", false},
        {"indoors", 800, 0, "atmos_cave.wav", false},
        {"desert", 800, 1, "atmos_desert.wav", false},
        {"a name no map uses", 800, 1, "sfx_desert", true},
    };
    // Every cell starts as base 10, the grass of the footstep cases, so only cycle, outdoors and
    // ambience decide.
    for (auto& cell : Map_Tile) cell->Base = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeding the visual random for each case makes the hundred frames spawn the same way
        // every run.
        plat::Visual_Random().Seed(5);
        FX_List.clear();
        Sys->Cycle = c.cycle;
        Sys->Map_Outdoors = c.outdoors;
        Sys->AtmosSound = c.ambience;
        for (int i = 0; i < 100; ++i) Frame();
        EXPECT_EQ(!FX_List.empty(), c.fireflies);
        // Tiles are row * 100 + column. Every firefly must land within columns kColumn - 5 to
        // kColumn + 6 and rows kRow - 13 to kRow + 14 around him.
        for (const Tfx& fx : FX_List) {
            EXPECT_GE(fx.Tile % 100, kColumn - 5);
            EXPECT_LE(fx.Tile % 100, kColumn + 6);
            EXPECT_GE(fx.Tile / 100, kRow - 13);
            EXPECT_LE(fx.Tile / 100, kRow + 14);
        }
    }
    // Only over grass, earth and meadow.
    for (auto& cell : Map_Tile) cell->Base = kHard;
    FX_List.clear();
    Sys->Cycle = 800;
    Sys->AtmosSound = "atmos_forest.wav";
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(FX_List.empty());
}

}  // namespace
