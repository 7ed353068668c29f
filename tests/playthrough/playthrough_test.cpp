// Every playthrough of this folder (*.play) replayed against the real game
// from its start-up, headless, in a fresh program folder holding the sample
// world: each checkpoint must hold at its frame. (The *.part files are
// pieces of road that playthroughs include; they are not replayed alone.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../harness.h"
#include "../temp_folder.h"
#include "core/inventory.h"
#include "interface/globals.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "replay.h"
#include "rules/globals.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(QV_SOURCE_DIR) / "tests/playthrough";

std::vector<std::string> Playthrough_Files() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kFolder))
        if (e.path().extension() == ".play") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Playthroughs : public ScreenFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        program_.Enter();
        home_.Set_Home();
        ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
        // The sample world as the game reads it; sounds stay out, the audio
        // is silent.
        ASSERT_TRUE(plat::Copy_File(std::string(QV_GAME_DIR) + "/gfx.pak", program_ / "gfx.pak"));
        fs::copy(std::string(QV_GAME_DIR) + "/data", program_ / "data", fs::copy_options::recursive);
        plat::Use_Silent_Audio(true);
        plat::Flush_Keys();
        plat::Flush_Mouse();
        // A program starts with no player, nothing on the pointer and no
        // stars: a replay run before this one in the same process leaves them.
        Player.reset();
        Held_Item.reset();
        Star_List.clear();
    }
    void TearDown() override {
        plat::Clear_Stream_Factories();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        ScreenFixture::TearDown();
    }

    TempFolder program_;
    TempFolder home_;
};

TEST_P(Playthroughs, EveryCheckpointHolds) {
    const playthrough::Playthrough p = playthrough::Read_Playthrough((kFolder / (GetParam() + ".play")).string());
    ASSERT_FALSE(p.checks.empty()) << "a playthrough checks something";
    const playthrough::Replay_Result r = playthrough::Replay(p);
    EXPECT_FALSE(r.ended_code.has_value()) << "the program ended at frame " << r.frames_played;
    EXPECT_EQ(r.frames_played, static_cast<int>(p.frames.size()));
    ASSERT_EQ(r.outcomes.size(), p.checks.size());
    for (const playthrough::Outcome& o : r.outcomes)
        EXPECT_EQ(o.failure, "") << fs::path(o.check.file).filename().string() << " line " << o.check.line << ", frame " << o.check.frame
                                 << ": check " << o.check.kind << " " << o.check.arg;
}

INSTANTIATE_TEST_SUITE_P(Files, Playthroughs, ::testing::ValuesIn(Playthrough_Files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
