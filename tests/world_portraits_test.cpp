// The people's portraits in the sample world: a woman's hair falls to her
// shoulders on both sides of her neck, a man's leaves the ground showing
// there, not the colour on top of his head. Who is a woman is read from the
// creature sheet (the voice of her cry); a frame shared by a man and a
// woman is left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/creature_sheet.h"
#include "core/sheet_fields.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/system.h"

#ifdef QV_WORLD_DIR

namespace {

constexpr int kPortrait = 60;     // each frame 60 x 60
constexpr int kPerRow = 8;        // frames in a row of the sheet
constexpr int kBesideNeck = 11;   // columns out from the neck's middle
constexpr int kNeckRow = 42;      // a row beside the neck, above the shoulders
constexpr int kCrownRow = 12;     // the top of the head: hair or a hood

enum class Voice { Man, Woman, Both };

// Portrait frame -> the voices of the people who wear it.
std::map<int, Voice> Voices_By_Portrait() {
    plat::Register_Embedded_Files();
    plat::StreamPtr s = plat::Read_Stream(Creature_Sheet_Url);
    if (!s) throw std::runtime_error("no creature sheet linked in");
    const std::vector<std::string> header = Split_Sheet_Fields(s->ReadLine());
    std::size_t port = header.size(), yelp = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i].find("Port") == 0) port = i;
        if (header[i].find("Attack Yelp") == 0) yelp = i;
    }
    if (port == header.size() || yelp == header.size()) throw std::runtime_error("no Port or Attack Yelp column");
    std::map<int, Voice> voices;
    while (!s->Eof()) {
        const std::vector<std::string> row = Split_Sheet_Fields(s->ReadLine());
        if (row.size() <= std::max(port, yelp)) continue;
        const int frame = std::stoi(row[port]);
        Voice v;
        if (row[yelp].find("cr_woman") != std::string::npos)
            v = Voice::Woman;
        else if (row[yelp].find("cr_man") != std::string::npos)
            v = Voice::Man;
        else
            continue;
        if (frame < 0) continue;
        const auto [at, fresh] = voices.emplace(frame, v);
        if (!fresh && at->second != v) at->second = Voice::Both;
    }
    return voices;
}

TEST(WorldPortraits, AWomansHairFallsBesideHerNeck) {
    const auto sheet = plat::Load_Pixmap((std::filesystem::path(QV_WORLD_DIR) / "gfx" / "NPC_Ports.png").string());
    ASSERT_TRUE(sheet);
    const std::map<int, Voice> voices = Voices_By_Portrait();
    int women = 0, men = 0;
    for (const auto& [frame, voice] : voices) {
        if (voice == Voice::Both) continue;
        SCOPED_TRACE("portrait " + std::to_string(frame));
        const int x0 = frame % kPerRow * kPortrait, y0 = frame / kPerRow * kPortrait;
        const std::uint32_t left = sheet->Read_Pixel(x0 + 30 - kBesideNeck, y0 + kNeckRow) & 0xFFFFFF;
        const std::uint32_t right = sheet->Read_Pixel(x0 + 30 + kBesideNeck, y0 + kNeckRow) & 0xFFFFFF;
        const std::uint32_t corner = sheet->Read_Pixel(x0 + 2, y0 + kNeckRow) & 0xFFFFFF;
        const std::uint32_t crown = sheet->Read_Pixel(x0 + 30, y0 + kCrownRow) & 0xFFFFFF;
        if (voice == Voice::Woman) {
            ++women;
            EXPECT_EQ(left, right) << "the same hair on both sides";
            EXPECT_NE(left, corner) << "hair, not the ground";
        } else {
            ++men;
            EXPECT_NE(left, crown) << "the ground, not the hair (or hood) on his head";
        }
    }
    EXPECT_GT(women, 0);
    EXPECT_GT(men, 0);
}

}  // namespace

#endif
