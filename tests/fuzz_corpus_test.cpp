// Every fuzz target of tests/fuzz/ replays its corpus: the seeds taken from
// the sample world's files and every input that once made the game fail,
// each fed through the same entry point the fuzzer drives (here under ASan
// and UBSan, without the fuzzer). A target with no corpus fails: it would
// prove nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/files.h"
#include "platform/stream.h"

namespace {

const std::string kCorpus = std::string(QV_SOURCE_DIR) + "/tests/fuzz/corpus/";

std::vector<std::string> Target_Names() {
    std::vector<std::string> names;
    for (const Fuzz_Target& t : Fuzz_Targets()) names.push_back(t.Name);
    std::sort(names.begin(), names.end());
    return names;
}

const Fuzz_Target& Target(const std::string& name) {
    const auto& all = Fuzz_Targets();
    return *std::find_if(all.begin(), all.end(), [&](const Fuzz_Target& t) { return t.Name == name; });
}

class FuzzCorpus : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { Fuzz_End(); }
};

TEST_P(FuzzCorpus, EveryInputIsReadOrRefusedCleanly) {
    const Fuzz_Target& target = Target(GetParam());
    const std::string folder = kCorpus + target.Name + "/";
    const std::vector<std::string> files = plat::List_Folder(folder);
    ASSERT_FALSE(files.empty()) << "no corpus in " << folder;
    Fuzz_Begin();
    target.Setup();
    for (const std::string& name : files) {
        SCOPED_TRACE(folder + name);
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(plat::Load_Bytes(folder + name, bytes));
        EXPECT_EQ(target.Run(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(Target_Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
