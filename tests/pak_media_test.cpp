// The decoding getters of the resource manager: entries become sounds (and
// images, fonts) straight from memory.
#include <gtest/gtest.h>

#include "core/pak_manager.h"
#include "pak_test_support.h"

using namespace paktest;

namespace {

// A mono 16-bit WAV of the given samples at 22050 Hz.
Bytes Wav(const std::vector<std::int16_t>& samples) {
    Bytes fmt;
    for (std::uint32_t v : {1u | 1u << 16, 22050u, 44100u, 2u | 16u << 16}) Put32(fmt, v);
    Bytes data;
    for (std::int16_t s : samples) {
        data.push_back(static_cast<std::uint8_t>(s));
        data.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(s) >> 8));
    }
    Bytes wav = B("RIFF");
    Put32(wav, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
    Append(wav, B("WAVEfmt "));
    Put32(wav, static_cast<std::uint32_t>(fmt.size()));
    Append(wav, fmt);
    Append(wav, B("data"));
    Put32(wav, static_cast<std::uint32_t>(data.size()));
    Append(wav, data);
    return wav;
}

TEST(PakMedia, SoundsFromEntries) {
    TempFolder dir;
    dir.Write("sfx.pak", S(pakwrite::Encode_Pak({{"Click.wav", 4, Wav({1, -2, 3})},
                                                 {"broken.wav", 4, B("RIFF....")}},
                                                0x10001)));
    const auto man = TPakFileManager::Create(dir.Path(), ".pak");

    const auto looped = man->GetSound("click.WAV", true);
    ASSERT_NE(looped, nullptr);
    EXPECT_TRUE(looped->Looped());
    EXPECT_EQ(looped->Frames(), 3);
    EXPECT_EQ(looped->Samples()[1], -2);
    EXPECT_FALSE(man->GetSound("click.wav", false)->Looped());
    const auto sample = man->GetAudioSample("CLICK.wav");
    ASSERT_NE(sample, nullptr);
    EXPECT_FALSE(sample->Looped());
    EXPECT_EQ(sample->Rate(), 22050);

    EXPECT_EQ(man->GetSound("broken.wav", false), nullptr);
    EXPECT_EQ(man->GetAudioSample("broken.wav"), nullptr);
    EXPECT_EQ(man->GetSound("missing.wav", false), nullptr);
    EXPECT_EQ(man->GetAudioSample("missing.wav"), nullptr);
}

}  // namespace
