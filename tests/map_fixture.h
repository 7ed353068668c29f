#pragma once
// A loaded map of empty cells (every field 0) and empty object lists, with
// helpers to put things on cells.
#include <gtest/gtest.h>

#include <memory>

#include "core/globals.h"

class EmptyMap : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& cell : Map_Tile) cell = std::make_shared<TTile>();
        TInfo_List.clear();
        Fire_List.clear();
        View_X = 0;
        View_Y = 0;
    }
    void TearDown() override {
        for (auto& cell : Map_Tile) cell.reset();
        TInfo_List.clear();
    }
    static TTile& Cell(int tile) { return *Map_Tile.at(static_cast<std::size_t>(tile)); }
};
