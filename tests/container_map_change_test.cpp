// The container window open when the player leaves its map, by every road
// out of a map, or is set down far from it on the same map: it closes as
// its own close box closes it (one closing sound, the object in use
// forgotten), the chest it showed keeps what was left in it (in the cached
// map when he left), and an emptied bag is gone.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "game/quick_travel.h"
#include "game_files_fixture.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input_script.h"
#include "rules/player_step.h"
#include "rules/script.h"
#include "rules/spells.h"
#include "rules/timelines.h"
#include "test_wav.h"

namespace {

class Walker : public TEntity {
public:
    int AreaCheck() override { return 0; }
};

class Container_Map_Change : public GameFolders {
protected:
    static constexpr int kStart = 540;      // column 40, row 5: one step from the north edge
    static constexpr int kChestTile = 541;  // beside him
    static constexpr int kExitTile = 539;   // west of him
    static constexpr int kFarTile = 5050;   // far from him on the same map

    void SetUp() override {
        GameFolders::SetUp();
        plat::Use_Silent_Audio(true);
        ASSERT_TRUE(plat::Create_Folder("sound"));
        const std::string wav = Test_Wav(50);
        Put_File("sound/SFX_CloseWin.wav", std::vector<std::uint8_t>(wav.begin(), wav.end()));
        Sound_Cache.clear();
        plat::Set_Start_Hook([this](const plat::SoundPtr& sound) {
            for (const auto& e : Sound_Cache)
                if (e->wav == sound && e->file == "SFX_CloseWin") ++closings_;
        });
        Use_Game_Frame_Presenter([] {});
        Player = std::make_shared<Walker>();
        Player->Action = ACTION_IDLE;
        Sys->STAGE = 1;
        Sys->TGTicks = 100;
        Pointer = std::make_unique<TPointer>();
    }
    void TearDown() override {
        plat::Clear_Input_Script();
        Open_Container.reset();
        Target_Info.reset();
        Active_Spell.reset();
        Held_Item.reset();
        plat::Set_Start_Hook({});
        Use_Game_Frame_Presenter(nullptr);
        Sound_Cache.clear();
        Pointer.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        GameFolders::TearDown();
    }

    // The map left: grass with a north neighbour, the chest (or bag) east of
    // the player, an exit west of him to the same neighbour.
    static void Put_Maps(int chest_code, const std::string& chest_script, bool bag) {
        auto m = New_Map("m1");
        m.Header.Neighbour = {"n1", "", "", ""};
        m.Cells[kChestTile].Obj = 11;
        m.Cells[kChestTile].Barrier = 1;
        m.Cells[kChestTile].Tile_Code = chest_code;
        m.Cells[kExitTile].Barrier = 1;
        m.Cells[kExitTile].Tile_Code = 6;
        TTInfo chest;
        chest.Tile = kChestTile;
        chest.Description = bag ? "Sac" : "Coffre";
        chest.Remove_if_Empty = bag ? 1 : 0;
        chest.Script = chest_script;
        m.Objects.push_back(chest);
        TTInfo exit;
        exit.Tile = kExitTile;
        exit.Description = "n1";
        exit.Description2 = "5050";
        m.Objects.push_back(exit);
        Write_Map(m, true);
        Write_Map(New_Map("n1"), true);
        Write_Map(New_Map("35"), true);  // quick travel's first destination
        for (const char* id : {"m1", "n1", "35"}) plat::Delete_Path(Cache_Map_Path(id, ".map"));
    }

    static TItemPtr Item(int category, const std::string& name) {
        auto item = std::make_shared<TItem>();
        item->Item_Category = category;
        item->Description = name;
        item->Value = 10;
        return item;
    }

    // Opened as using the chest opens it: the object in use, then its window.
    static void Open_Chest(bool bag) {
        Target_Info = TTInfo::Get(kChestTile);
        ASSERT_TRUE(Target_Info);
        if (!bag) {
            Target_Info->Item[0] = Item(IC_GEM, "Rubis");
            Target_Info->Item[1] = Item(IC_RING, "Anneau");
        }
        TContainer::Create(1);
    }

    // A fresh left press on a point of the container window.
    static void Click_Window(int x, int y) {
        Pointer->X = x;
        Pointer->Y = y;
        Pointer->Focus = FOCUS_CONTAINER;
        Pointer->M1 = 1;
        Open_Container->Do_Functions();
        Pointer->M1 = 0;
    }

    // Frames of the player's actions until he is idle again.
    static void Until_Idle() {
        for (int i = 0; i < 200 && (Player->Action != ACTION_IDLE || Player->Travel_Dir != 0); ++i) {
            Update_Actors();
            ++Sys->TGTicks;
        }
    }

    // The step's own course north, from its start to its arrival across the
    // edge (Player_Step closes the window before it starts a step; the
    // arrival must not count on it).
    static void Step_North() {
        Player->Travel_Dir = 1;
        Player->Action = ACTION_WALK;
        Until_Idle();
    }

    // The cached map left, as the player would find it on coming back.
    static TMap_Data Cached_Map_Left() {
        plat::MemoryStream file(File_Bytes(Cache_Map_Path("m1", ".map")));
        return Read_Map_File(file, false);
    }

    // The innkeeper's question answered "Je la prends" (its hot key), and
    // the frames of the night's fades.
    static void Answer_The_Innkeeper() {
        std::vector<plat::InputFrame> frames{{}, {.text = u8"j"}, {}};
        frames.resize(frames.size() + 200);
        plat::Set_Input_Script(std::move(frames));
    }

    int closings_ = 0;
};

TEST_F(Container_Map_Change, TheWindowClosesWhenThePlayerLeavesItByAnyRoad) {
    struct Case {
        const char* what;
        int chest_code;            // 4 a chest, 3 one that belongs to someone
        std::string chest_script;  // run when taking from an owned chest
        bool bag;                  // an emptied bag that goes when its window closes
        std::function<void()> leave;
        std::string arrives;
        bool cached;  // the map left is cached on the way
        std::array<std::string, 2> kept;  // the chest's first two places (in the cache when cached)
    };
    const Case cases[] = {
        {"a step across the north edge", 4, "", false,
         Step_North,
         "n1", true, {"Rubis", "Anneau"}},
        {"a step across the north edge from an emptied bag", 4, "", true,
         Step_North,
         "n1", true, {}},
        {"an exit taken", 4, "", false,
         [] {
             Pointer->Angle = 7;
             Player_Step();
         },
         "n1", true, {"Rubis", "Anneau"}},
        {"a script's map_port", 4, "", false, [] { Run_Script("map_port (n1)", kStart, 0, 0); }, "n1", true,
         {"Rubis", "Anneau"}},
        {"a script's map_port from an emptied bag", 4, "", true,
         [] { Run_Script("map_port (n1)", kStart, 0, 0); }, "n1", true, {}},
        {"a script's map", 4, "", false, [] { Run_Script("map (n1)", kStart, 0, 0); }, "n1", false, {}},
        {"the travel spell recalling an anchor", 4, "", false,
         [] {
             Player->Portal_MapFile[1] = "n1";
             Player->Portal_Tile[1] = 5050;
             Start_Travel_Cast("Appel portail", 1);
             Until_Idle();
         },
         "n1", true, {"Rubis", "Anneau"}},
        {"quick travel", 4, "", false,
         [] {
             Bit_Set(Sys->QuickTravel, 1);
             Quick_Travel(1);
         },
         "35", true, {"Rubis", "Anneau"}},
        // The owner's script runs while the item is taken, the window open.
        {"an owned chest's script, an item taken", 3, "map_port (n1)", false,
         [] { Click_Window(342 + 23 + 21, 61 + 14 + 21); }, "n1", true, {"", "Anneau"}},
        {"an owned chest's script, everything taken", 3, "map_port (n1)", false,
         [] { Click_Window(342 + 205, 61 + 28); }, "n1", true, {"", "Anneau"}},
        // Set down far away on the same map.
        {"the travel spell recalling an anchor on the same map", 4, "", false,
         [] {
             Player->Portal_MapFile[1] = "m1";
             Player->Portal_Tile[1] = kFarTile;
             Start_Travel_Cast("Appel portail", 1);
             Until_Idle();
         },
         "m1", false, {"Rubis", "Anneau"}},
        {"a script's port_to", 4, "", false, [] { Run_Script("port_to 5050", kStart, 0, 0); }, "m1", false,
         {"Rubis", "Anneau"}},
        {"a script's port_to from an emptied bag", 4, "", true, [] { Run_Script("port_to 5050", kStart, 0, 0); },
         "m1", false, {}},
        {"a script's move_player", 4, "", false, [] { Run_Script("move_player 5050", kStart, 0, 0); }, "m1", false,
         {"Rubis", "Anneau"}},
        {"the inn's bed", 4, "", false,
         [] {
             Player->Gold = 100;
             Answer_The_Innkeeper();
             Run_Script("rent_room 20 5050", kStart, 0, 0);
         },
         "m1", false, {"Rubis", "Anneau"}},
        {"an owned chest's port_to, an item taken", 3, "port_to 5050", false,
         [] { Click_Window(342 + 23 + 21, 61 + 14 + 21); }, "m1", false, {"", "Anneau"}},
        {"an owned chest's port_to, everything taken", 3, "port_to 5050", false,
         [] { Click_Window(342 + 205, 61 + 28); }, "m1", false, {"", "Anneau"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Maps(c.chest_code, c.chest_script, c.bag);
        Entry_Point = kStart;
        ASSERT_TRUE(Load_Map("m1", 0));
        Player->Action = ACTION_IDLE;
        Sys->STAGE = 1;  // the player's phase, whatever the last road left
        Open_Chest(c.bag);
        ASSERT_TRUE(Open_Container);
        closings_ = 0;

        c.leave();

        EXPECT_EQ(Map_File, c.arrives);
        if (c.arrives == "m1") {
            EXPECT_EQ(Player->Tile, kFarTile);
        }
        EXPECT_FALSE(Open_Container);
        EXPECT_FALSE(Target_Info);
        EXPECT_EQ(closings_, 1);
        std::shared_ptr<TTInfo> chest;
        int obj = 0, code = 0;
        if (c.cached) {
            if (plat::File_Type(plat::Resolve_Path(Cache_Map_Path("m1", ".map"))) != plat::FileType::File) {
                ADD_FAILURE() << "the map left was not cached";
                continue;
            }
            const TMap_Data left = Cached_Map_Left();
            for (const auto& o : left.Objects)
                if (o->Tile == kChestTile) chest = o;
            obj = left.Cells[kChestTile]->Obj;
            code = left.Cells[kChestTile]->Tile_Code;
        } else if (c.arrives == "m1") {
            chest = TTInfo::Get(kChestTile);
            obj = Get_Tile(kChestTile)->Obj;
            code = Get_Tile(kChestTile)->Tile_Code;
        } else {
            continue;
        }
        if (c.bag) {
            EXPECT_FALSE(chest);
            EXPECT_EQ(obj, 0);
            EXPECT_EQ(code, 0);
            continue;
        }
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->Item[0]->Description, c.kept[0]);
        EXPECT_EQ(chest->Item[1]->Description, c.kept[1]);
    }
}

}  // namespace
