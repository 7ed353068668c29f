// Every playthrough of this folder (*.play) replayed against the real game
// from its start-up, headless, in a fresh program folder holding the sample
// world: each checkpoint must hold at its frame. (The *.part files are
// pieces of road that playthroughs include; they are not replayed alone.)
// The story's endings (ending_*.play) share their long road to Morneval:
// they are replayed together, the road once and each ending from where it
// leads (playthrough::Replay_Shared).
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

bool Is_Ending(const std::string& name) { return name.starts_with("ending_"); }

// The playthroughs by name, the endings or the others.
std::vector<std::string> Playthrough_Files(bool endings) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kFolder)) {
        const std::string name = e.path().stem().string();
        if (e.path().extension() == ".play" && Is_Ending(name) == endings) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Where a checkpoint is written and what it says.
std::string Told(const playthrough::Checkpoint& c) {
    return fs::path(c.file).filename().string() + " line " + std::to_string(c.line) + ", frame " + std::to_string(c.frame) +
           ": check " + c.kind + " " + c.arg;
}

class Playthrough_Folder : public ScreenFixture {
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

class Playthroughs : public Playthrough_Folder, public ::testing::WithParamInterface<std::string> {};
class PlaythroughEndings : public Playthrough_Folder {};

TEST_P(Playthroughs, EveryCheckpointHolds) {
    const playthrough::Playthrough p = playthrough::Read_Playthrough((kFolder / (GetParam() + ".play")).string());
    ASSERT_FALSE(p.checks.empty()) << "a playthrough checks something";
    const playthrough::Replay_Result r = playthrough::Replay(p);
    EXPECT_FALSE(r.ended_code.has_value()) << "the program ended at frame " << r.frames_played;
    EXPECT_EQ(r.frames_played, static_cast<int>(p.frames.size()));
    ASSERT_EQ(r.outcomes.size(), p.checks.size());
    for (const playthrough::Outcome& o : r.outcomes) EXPECT_EQ(o.failure, "") << Told(o.check);
}

INSTANTIATE_TEST_SUITE_P(Files, Playthroughs, ::testing::ValuesIn(Playthrough_Files(false)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

// Each ending from the launcher, every checkpoint of its file: the road they
// share played once, then each ending in a process of its own from the state
// that road reached. A failure names the ending (or the shared road) and the
// checkpoint.
TEST_F(PlaythroughEndings, EveryCheckpointOfEachEndingHolds) {
    const std::vector<std::string> names = Playthrough_Files(true);
    ASSERT_FALSE(names.empty());
    std::vector<playthrough::Playthrough> ps;
    std::string all;
    for (const std::string& name : names) {
        ps.push_back(playthrough::Read_Playthrough((kFolder / (name + ".play")).string()));
        ASSERT_FALSE(ps.back().checks.empty()) << name << ": a playthrough checks something";
        all += (all.empty() ? "" : ", ") + name + ".play";
    }
    const playthrough::Shared_Replay_Result shared = playthrough::Replay_Shared(ps);
    ASSERT_EQ(shared.results.size(), ps.size());
    for (std::size_t i = 0; i < shared.shared && i < shared.results[0].outcomes.size(); ++i)
        EXPECT_EQ(shared.results[0].outcomes[i].failure, "") << "on the road shared by " << all << ": " << Told(shared.results[0].outcomes[i].check);
    for (std::size_t k = 0; k < ps.size(); ++k) {
        const std::string name = names[k] + ".play";
        const playthrough::Replay_Result& r = shared.results[k];
        EXPECT_EQ(r.broken, "") << name << " (parting from the shared road at frame " << shared.branch_frame << ")";
        EXPECT_FALSE(r.ended_code.has_value()) << name << ": the program ended at frame " << r.frames_played;
        EXPECT_EQ(r.frames_played, static_cast<int>(ps[k].frames.size())) << name;
        EXPECT_EQ(r.outcomes.size(), ps[k].checks.size()) << name << ": checkpoints reached";
        for (std::size_t i = shared.shared; i < r.outcomes.size(); ++i)
            EXPECT_EQ(r.outcomes[i].failure, "") << name << ", " << Told(r.outcomes[i].check);
    }
}

}  // namespace
