#pragma once
// A game with its folders, for the tests of maps and saved games: a fresh
// program folder (the current folder, with "data/") and saved-games folder
// ("saves/" with "tmp" and the ten slots), the game-state object, a player,
// empty item slots, a virtual clock, a log measured by a fixed width, and
// the world's pictures read from its staging folder (creature sheets).
// Everything global is put back afterwards.
//
// Write_Map writes a small map's files in either layout; its cells are
// plain grass unless the test changes them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/automap.h"
#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/map_file.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "rules/globals.h"
#include "temp_folder.h"
#include "world_reset.h"

class GameFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root_.Enter();
        root_.Set_Home();
        plat::Create_Folder(root_ / "data");
        Save_Dir = root_ / "saves/";
        plat::Create_Folder(Save_Dir);
        plat::Create_Folder(Save_Dir + "tmp");
        for (int n = 1; n <= Save_Slot_Count; ++n) plat::Create_Folder(Slot_Dir(n));
        clock_ = std::make_shared<plat::VirtualClock>();
        plat::Use_Clock(clock_);
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()) * 6; });
        // Pictures (creature sheets, the automap) from the world's staging folder.
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        Sys = std::make_unique<TSystem>();
        Player = std::make_shared<TEntity>();
        Player->X = 50;
        Player->Y = 100;
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
    }
    void TearDown() override {
        Reset_World_Globals();
        Automap_Pixmap.reset();
        Automap_Image.reset();
        GFX_Path = "pak::";
        plat::Use_Clock(nullptr);
    }

public:
    struct TTest_Map {
        TMap_Header Header;
        std::vector<TTile> Cells = std::vector<TTile>(Map_Size, Grass());
        std::vector<TTInfo> Objects;
        std::vector<TCreature_Record> Creatures;
    };
    static TTile Grass() {
        TTile t;
        t.Base = 10;
        return t;
    }
    // A map whose header names it id, places the player at (40, 100) and
    // holds the given cells, objects and creatures.
    static TTest_Map New_Map(const std::string& id) {
        TTest_Map m;
        m.Header.Id = id;
        m.Header.Name = "Carte " + id;
        m.Header.Column = 40;
        m.Header.Row = 100;
        m.Header.Outdoors = 1;
        m.Header.Color = 0xFFFFFF;
        return m;
    }
    // Writes the map's ".map" and ".ent" into "data/" (pristine) or into the
    // cache "tmp/".
    static void Write_Map(const TTest_Map& m, bool pristine) {
        const std::string stem = pristine ? "data/" + m.Header.Id : Cache_Dir() + m.Header.Id;
        plat::BufferStream map;
        Write_Map_Header(map, m.Header);
        for (const TTile& c : m.Cells) Write_Map_Cell(map, c);
        for (const TTInfo& o : m.Objects) Write_Map_Object(map, o, pristine);
        Put_File(stem + ".map", map.Bytes());
        plat::BufferStream ent;
        for (const TCreature_Record& r : m.Creatures) Write_Creature_Record(ent, r, pristine);
        Put_File(stem + ".ent", ent.Bytes());
    }
    static void Put_File(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        plat::StreamPtr out = plat::Write_Stream(path);
        ASSERT_TRUE(out) << path;
        out->Write(bytes.data(), bytes.size());
        out->Flush();
    }
    static std::vector<std::uint8_t> File_Bytes(const std::string& path) {
        std::vector<std::uint8_t> bytes;
        plat::Load_Bytes(path, bytes);
        return bytes;
    }
    // Whether a log line contains the text.
    static bool Logged(const std::string& text) {
        for (const TTextLine& line : Message_List)
            if (line.TextLine.find(text) != std::string::npos) return true;
        return false;
    }

protected:
    TempFolder root_;
    std::shared_ptr<plat::VirtualClock> clock_;
};
