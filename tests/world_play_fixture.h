#pragma once
// The sample world played through the real main loop, headless: every map
// the build wrote and the soldier's preset in a fresh program folder, the
// item sheet read, a screen with the game screen's map view, silent audio,
// a pointer, a seeded generator, and the new game a death leads to. Pass() runs one main-loop pass with
// scripted input; Walk_To() keeps the pointer over a tile until the player
// stands on it; Log_Count() counts the log's lines holding a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/grid.h"
#include "core/item_sheet.h"
#include "core/message_log.h"
#include "game/main_loop.h"
#include "game/new_game.h"
#include "game_files_fixture.h"
#include "interface/globals.h"
#include "interface/main_menu.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "platform/screen.h"

class World_Play : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        const std::string data = std::string(QV_GAME_DIR) + "/data/";
        for (const std::string& name : plat::List_Folder(data))
            if (name.ends_with(".map") || name.ends_with(".ent")) Put_File("data/" + name, File_Bytes(data + name));
        Put_File("data/fighter", File_Bytes(data + "fighter"));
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
        // A death leads through the menu to a new game, as start-up sets it.
        Set_New_Game_Setup(New_Game_Setup);
        plat::Flush_Keys();
        plat::Flush_Mouse();
    }
    void TearDown() override {
        plat::Set_Input_Script_End_Hook({});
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
    // the player stands on it or crosses into another map (at most `passes`
    // passes).
    static void Walk_To(int tile, int passes) {
        const std::string from = Map_File;
        Sys->ConstWalk = 1;
        for (int i = 0; i < passes && Player->Tile != tile && Map_File == from; ++i) {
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

public:
    // Lines of the message log that hold the text.
    static int Log_Count(const std::string& text) {
        return static_cast<int>(std::count_if(Message_List.begin(), Message_List.end(), [&text](const TTextLine& l) {
            return l.TextLine.find(text) != std::string::npos;
        }));
    }
};
