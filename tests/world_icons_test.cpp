// The item icon sheet against its table, content/items/icons.csv: every
// frame the table lists is painted, every frame it does not list stays
// empty, and every item of the master item sheet shows a frame the table
// lists, on the row that names that very item.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/item_sheet.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace {

constexpr int kCell = 42;
constexpr int kPerRow = 20;

// One line of the table; fields between double quotes may hold commas.
std::vector<std::string> Split_Csv(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

// Frame -> the item column (UTF-8) of the table.
std::map<int, std::string> Icon_Table() {
    std::ifstream file(std::filesystem::path(QV_SOURCE_DIR) / "content/items/icons.csv", std::ios::binary);
    std::map<int, std::string> rows;
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (header || line.empty()) {
            header = false;
            continue;
        }
        const auto fields = Split_Csv(line);
        if (fields.size() != 4) {
            ADD_FAILURE() << "not 4 fields: " << line;
            continue;
        }
        const int frame = std::stoi(fields[0]);
        EXPECT_TRUE(rows.emplace(frame, fields[3]).second) << "frame " << frame << " listed twice";
    }
    return rows;
}

}  // namespace

TEST(ItemIcons, EveryItemShowsAFrameOfTheTable) {
    plat::Register_Embedded_Files();
    Read_Master_Item_Sheet();
    const auto table = Icon_Table();
    ASSERT_GT(Master_Item_Count, 2);
    for (int n = 2; n <= Master_Item_Count; ++n) {  // record 1 is the header line
        const TItem& item = *Master_Item[n];
        if (item.Rarity == 8) continue;  // the fill rules "Empty" and "Random" show no icon
        SCOPED_TRACE(plat::Cp1252_To_Utf8(item.Description));
        const auto row = table.find(item.Icon);
        ASSERT_NE(row, table.end()) << "frame " << item.Icon << " is not in the icon table";
        EXPECT_EQ(plat::Utf8_To_Cp1252(row->second), item.Description) << "frame " << item.Icon << " names another item";
    }
}

#ifdef QV_WORLD_DIR

TEST(ItemIcons, ListedFramesArePaintedOthersEmpty) {
    const auto table = Icon_Table();
    ASSERT_FALSE(table.empty());
    const auto sheet = plat::Load_Pixmap((std::filesystem::path(QV_WORLD_DIR) / "gfx" / "items_mastersheet.png").string());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->Width(), kCell * kPerRow);
    ASSERT_EQ(sheet->Height(), kCell * (Item_Icon_Frames / kPerRow));
    for (const auto& row : table) ASSERT_TRUE(row.first >= 0 && row.first < Item_Icon_Frames) << "frame " << row.first;
    for (int frame = 0; frame < Item_Icon_Frames; ++frame) {
        const int x0 = frame % kPerRow * kCell, y0 = frame / kPerRow * kCell;
        int painted = 0;  // black is the mask colour: such a pixel is never drawn
        for (int y = y0; y < y0 + kCell; ++y)
            for (int x = x0; x < x0 + kCell; ++x) {
                const std::uint32_t p = sheet->Read_Pixel(x, y);
                if (plat::Argb_Alpha(p) != 0 && (p & 0xFFFFFF) != 0) ++painted;
            }
        const auto row = table.find(frame);
        if (row != table.end())
            EXPECT_GT(painted, 0) << "frame " << frame << " (" << row->second << ") is empty";
        else
            EXPECT_EQ(painted, 0) << "frame " << frame << " is not in the icon table but painted";
    }
}

#endif
