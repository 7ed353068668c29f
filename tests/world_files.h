#pragma once
// The sample world's pristine maps as the build wrote them into the program
// folder's "data/", read whole with their creatures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/map_file.h"
#include "platform/files.h"
#include "platform/stream.h"

inline const std::string kData = std::string(QV_GAME_DIR) + "/data/";

// Every map of "data/" by its id.
inline std::map<std::string, TMap_Data> Read_World_Maps() {
    std::map<std::string, TMap_Data> maps;
    for (const std::string& name : plat::List_Folder(kData)) {
        if (!name.ends_with(".map")) continue;
        const std::string id = name.substr(0, name.size() - 4);
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(plat::Load_Bytes(kData + name, bytes));
        plat::MemoryStream map(std::move(bytes));
        TMap_Data data = Read_Map_File(map, true);
        std::vector<std::uint8_t> ent;
        EXPECT_TRUE(plat::Load_Bytes(kData + id + ".ent", ent)) << id;
        plat::MemoryStream creatures(std::move(ent));
        Read_Creature_File(creatures, true, data);
        maps.emplace(id, std::move(data));
    }
    return maps;
}
