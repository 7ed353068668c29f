// Leaving a map on foot: the step's arrival across each edge that has a
// neighbour map (and the story text of the two southern towns), the exits
// taken by Player_Step, a script of the look that leaves the map, and the
// footbridge the player stood on when the map was cached.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/rounds.h"
#include "game_files_fixture.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "rules/player_step.h"
#include "rules/timelines.h"

namespace {

class Walker : public TEntity {
public:
    int area_checks = 0;
    int AreaCheck() override {
        ++area_checks;
        return 0;
    }
};

class Map_Edges : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        plat::Use_Silent_Audio(true);
        walker_ = std::make_shared<Walker>();
        walker_->Action = ACTION_IDLE;
        Player = walker_;
        Sys->STAGE = 1;
        Sys->TGTicks = 100;
        Pointer = std::make_unique<TPointer>();
    }
    void TearDown() override {
        Pointer.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        GameFolders::TearDown();
    }

    // A pristine map of grass with its neighbours.
    static void Put_Map(const std::string& id, std::array<std::string, 4> neighbours = {},
                        const std::function<void(TTest_Map&)>& change = {}) {
        auto m = New_Map(id);
        m.Header.Neighbour = neighbours;
        if (change) change(m);
        Write_Map(m, true);
    }

    // Enters the map standing on the tile.
    static void Enter(const std::string& id, int tile) {
        Entry_Point = tile;
        ASSERT_TRUE(Load_Map(id, 0));
    }

    // One whole step in the direction, frame after frame.
    static void Walk(int direction) {
        Player->Travel_Dir = direction;
        Player->Action = ACTION_WALK;
        for (int i = 0; i < 60 && Player->Travel_Dir != 0; ++i) {
            Update_Actors();
            ++Sys->TGTicks;
        }
    }

    std::shared_ptr<Walker> walker_;
};

TEST_F(Map_Edges, AStepAcrossAnEdgeEntersTheNeighbourMap) {
    const struct {
        const char* what;
        std::string map;
        std::array<std::string, 4> neighbours;  // north, east, south, west
        int column, row, direction;
        std::string arrives;
        int to_column, to_row;
        int narrative;  // the story text shown on leaving, 0 none
    } cases[] = {
        {"north", "m1", {"n1", "", "", ""}, 40, 5, 1, "n1", 40, 195, 0},
        {"north from an even row", "m1", {"n1", "", "", ""}, 40, 4, 1, "n1", 40, 194, 0},
        {"north-west from an even row", "m1", {"n1", "", "", ""}, 40, 4, 8, "n1", 39, 195, 0},
        {"south", "m1", {"", "", "s1", ""}, 40, 195, 5, "s1", 40, 5, 0},
        {"west", "m1", {"", "", "", "w1"}, 2, 80, 7, "w1", 98, 80, 0},
        {"east", "m1", {"", "e1", "", ""}, 98, 80, 3, "e1", 2, 80, 0},
        {"no neighbour south", "m1", {"n1", "e1", "", "w1"}, 40, 195, 5, "m1", 40, 197, 0},
        {"a step that stays inside", "m1", {"n1", "e1", "s1", "w1"}, 40, 7, 1, "m1", 40, 5, 0},
        {"south of the town 52", "52", {"", "", "s1", ""}, 40, 195, 5, "s1", 40, 5, 52},
        {"south of the town 51", "51", {"", "", "s1", ""}, 40, 195, 5, "s1", 40, 5, 51},
        {"no southern neighbour: no story", "52", {}, 40, 195, 5, "52", 40, 197, 0},
        // The north map's west edge is taken too: the tests follow on.
        {"north, then west", "m1", {"n2", "", "", ""}, 1, 5, 1, "w1", 98, 195, 0},
    };
    Put_Map("n1");
    Put_Map("n2", {"", "", "m1", "w1"});
    Put_Map("s1");
    Put_Map("w1");
    Put_Map("e1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Map(c.map, c.neighbours);
        for (const char* cached : {"m1", "51", "52", "n1", "n2", "s1", "w1", "e1"})
            plat::Delete_Path(Cache_Map_Path(cached, ".map"));
        Enter(c.map, c.row * 100 + c.column);
        Sys->Narrative_Exp[51] = Sys->Narrative_Exp[52] = 0;
        Walk(c.direction);
        EXPECT_EQ(Map_File, c.arrives);
        EXPECT_EQ(Player->X, c.to_column);
        EXPECT_EQ(Player->Y, c.to_row);
        EXPECT_EQ(Player->Tile, c.to_row * 100 + c.to_column);
        for (const int n : {51, 52}) EXPECT_EQ(Sys->Narrative_Exp[static_cast<std::size_t>(n)], n == c.narrative ? 1 : 0) << n;
        EXPECT_EQ(Player->Action, ACTION_IDLE);
    }
}

struct Exit_Case {
    const char* what;
    std::string entry;   // Description2
    std::string script;
    int to_tile;
    int skill_points;  // what the script gave before the map changed
};

TEST_F(Map_Edges, AnExitTileLeadsToItsMapAtOnceAndOneTurnPasses) {
    const Exit_Case cases[] = {
        {"entry tile", "4040", "", 4040, 0},
        {"entry tile with blanks", " 4041 ", "", 4041, 0},
        {"no entry: the map's own start", "", "", 100 * 100 + 40, 0},
        {"not a number: the map's own start", "la cave", "", 100 * 100 + 40, 0},
        // The story's pure water: two skill points.
        {"with a script, run first", "4040", "cond_special 12", 4040, 2},
    };
    Put_Map("x2");
    for (const Exit_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Map("x1", {}, [&c](TTest_Map& m) {
            TTile& exit = m.Cells[4850];
            exit.Barrier = 1;
            exit.Tile_Code = 6;
            TTInfo o;
            o.Tile = 4850;
            o.Description = "x2";
            o.Description2 = c.entry;
            o.Script = c.script;
            m.Objects.push_back(o);
        });
        plat::Delete_Path(Cache_Map_Path("x1", ".map"));
        plat::Delete_Path(Cache_Map_Path("x2", ".map"));
        Enter("x1", 5050);
        walker_->area_checks = 0;
        walker_->Available_Skill_Points = 0;
        const int turns = Sys->TGTurns;
        Pointer->Angle = 1;  // north: 4850
        Player_Step();
        EXPECT_EQ(Map_File, "x2");
        EXPECT_EQ(Player->Tile, c.to_tile);
        EXPECT_EQ(Player->Travel_Dir, 0);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
        EXPECT_EQ(Sys->TGTurns, turns + 1);
        EXPECT_EQ(walker_->area_checks, 1);
        EXPECT_EQ(walker_->Available_Skill_Points, c.skill_points);
        EXPECT_TRUE(plat::File_Type(plat::Resolve_Path(Cache_Map_Path("x1", ".map"))) == plat::FileType::File);
    }
}

TEST_F(Map_Edges, AScriptThatLeavesTheMapEndsThePlayersLook) {
    // North of the player a script tile sends him to x2; the trap north-east
    // of him, looked at after it, is left alone.
    Put_Map("x2");
    Put_Map("x1", {}, [](TTest_Map& m) {
        m.Cells[4850].Tile_Code = 12;
        TTInfo portal;
        portal.Tile = 4850;
        portal.Script = "map_port (x2)";
        m.Objects.push_back(portal);
        const int beyond = Neighbor_Tile(5050, 2);
        m.Cells[static_cast<std::size_t>(beyond)].Tile_Code = 3;
        TTInfo trap;
        trap.Tile = beyond;
        trap.Trap = 1;
        m.Objects.push_back(trap);
    });
    Enter("x1", 5050);
    walker_->UpdateZones();
    plat::Rules_Random().Plan({{1, 20, 1}});
    walker_->TEntity::AreaCheck();
    EXPECT_EQ(Map_File, "x2");
    EXPECT_EQ(plat::Rules_Random().Planned_Left(), 1u);  // no spot roll for the trap
    plat::Rules_Random().Plan({});
}

TEST_F(Map_Edges, AnExitWithoutItsObjectIsAPlainWall) {
    Put_Map("x1", {}, [](TTest_Map& m) {
        m.Cells[4850].Barrier = 1;
        m.Cells[4850].Tile_Code = 6;
    });
    Enter("x1", 5050);
    Pointer->Angle = 1;
    Player_Step();
    EXPECT_EQ(Map_File, "x1");
    EXPECT_EQ(Player->Travel_Dir, 2);  // turned aside
}

TEST_F(Map_Edges, TheCacheKeepsTheFootbridgeThePlayerStandsOn) {
    Put_Map("f1", {}, [](TTest_Map& m) {
        m.Cells[5050].Barrier = 6;
        m.Cells[5051].Barrier = 6;
    });
    Enter("f1", 5050);
    Walk(3);  // onto the second plank
    ASSERT_EQ(Player->Tile, 5051);
    EXPECT_EQ(Get_Tile(5051)->Barrier, 4);
    EXPECT_EQ(Get_Tile(5050)->Barrier, 6);
    Save_Map_Cache();
    EXPECT_EQ(Get_Tile(5051)->Barrier, 4);  // still his: the game goes on
    plat::MemoryStream file(File_Bytes(Cache_Map_Path("f1", ".map")));
    const TMap_Data cached = Read_Map_File(file, false);
    EXPECT_EQ(cached.Cells[5051]->Barrier, 6);
    EXPECT_EQ(cached.Cells[5050]->Barrier, 6);
    Walk(7);  // back onto the first plank: the second is a plank again
    ASSERT_EQ(Player->Tile, 5050);
    EXPECT_EQ(Get_Tile(5051)->Barrier, 6);
}

}  // namespace
