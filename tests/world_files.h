#pragma once
// The sample world's pristine maps as the build wrote them into the program
// folder's "data/", read whole with their creatures.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/map_file.h"
#include "platform/files.h"
#include "platform/stream.h"

inline const std::string kData = std::string(QV_GAME_DIR) + "/data/";

// One map of "data/" by its id, with its creatures.
inline TMap_Data Read_World_Map(const std::string& id) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(plat::Load_Bytes(kData + id + ".map", bytes)) << id;
    plat::MemoryStream map(std::move(bytes));
    TMap_Data data = Read_Map_File(map, true);
    std::vector<std::uint8_t> ent;
    EXPECT_TRUE(plat::Load_Bytes(kData + id + ".ent", ent)) << id;
    plat::MemoryStream creatures(std::move(ent));
    Read_Creature_File(creatures, true, data);
    return data;
}

// Every map of "data/" by its id.
inline std::map<std::string, TMap_Data> Read_World_Maps() {
    std::map<std::string, TMap_Data> maps;
    for (const std::string& name : plat::List_Folder(kData)) {
        if (!name.ends_with(".map")) continue;
        const std::string id = name.substr(0, name.size() - 4);
        maps.emplace(id, Read_World_Map(id));
    }
    return maps;
}

// The tiles a walker reaches from the tiles `seen` holds, one neighbour step
// at a time onto the tiles that `free` lets him enter.
inline std::set<int> Reached_From(std::set<int> seen, const std::function<bool(int)>& free) {
    std::deque<int> todo(seen.begin(), seen.end());
    while (!todo.empty()) {
        const int tile = todo.front();
        todo.pop_front();
        for (int d = 1; d <= 8; ++d) {
            const int next = Neighbor_Tile(tile, d);
            if (next == Off_Map || seen.count(next) || !free(next)) continue;
            seen.insert(next);
            todo.push_back(next);
        }
    }
    return seen;
}
