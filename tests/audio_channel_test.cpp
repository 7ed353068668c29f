// Channels on the silent output, timed by a virtual clock: playing, pausing,
// finishing after the sound's length at its rate, looping, reuse of ended
// channels; the OpenAL output driven directly on OpenAL's null device; and
// what the terminal shows when there is no sound device.
#include <AL/al.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_backend.h"
#include "platform/clock.h"

namespace {

using plat::Channel;
using plat::ChannelState;

// A mono sound of `ms` milliseconds at 1000 frames a second.
plat::SoundPtr Tone(int ms, bool looped = false, int channels = 1) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(ms * channels), 1000);
    return std::make_shared<plat::Sound>(std::move(samples), channels, 1000, looped);
}

class SilentChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Use_Silent_Audio();
        plat::Use_Clock(clock);
        clock->Set(50'000);
    }
    void TearDown() override {
        plat::Close_Audio();
        plat::Use_Clock(nullptr);
    }
    std::shared_ptr<plat::VirtualClock> clock = std::make_shared<plat::VirtualClock>();
};

TEST_F(SilentChannelTest, PlaysForTheSoundsLength) {
    ASSERT_TRUE(plat::Audio_Silent());
    Channel ch = plat::Play(Tone(1000));
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch.State(), ChannelState::Playing);
    clock->Advance(999);
    EXPECT_TRUE(ch.Playing());
    clock->Advance(1);
    EXPECT_TRUE(ch.Finished());
    EXPECT_FALSE(ch.Paused());
}

TEST_F(SilentChannelTest, PausedTimeDoesNotCountAndPausedIsNotFinished) {
    Channel ch = plat::Play(Tone(1000));
    clock->Advance(400);
    ch.Pause();
    clock->Advance(60'000);
    EXPECT_EQ(ch.State(), ChannelState::Paused);
    ch.Pause();  // twice changes nothing
    ch.Resume();
    EXPECT_TRUE(ch.Playing());
    clock->Advance(599);
    EXPECT_TRUE(ch.Playing());
    clock->Advance(1);
    EXPECT_TRUE(ch.Finished());
    ch.Resume();
    EXPECT_TRUE(ch.Finished()) << "a finished channel does not start again";
}

TEST_F(SilentChannelTest, CuedChannelWaitsForResume) {
    Channel ch = plat::Cue(Tone(300));
    EXPECT_TRUE(ch.Paused());
    clock->Advance(5000);
    EXPECT_TRUE(ch.Paused());
    ch.Resume();
    clock->Advance(299);
    EXPECT_TRUE(ch.Playing());
    clock->Advance(1);
    EXPECT_TRUE(ch.Finished());
}

TEST_F(SilentChannelTest, StopEndsForGood) {
    for (bool cued : {false, true}) {
        SCOPED_TRACE(cued ? "cued" : "playing");
        Channel ch = cued ? plat::Cue(Tone(1000)) : plat::Play(Tone(1000));
        ch.Stop();
        EXPECT_TRUE(ch.Finished());
        ch.Resume();
        EXPECT_TRUE(ch.Finished());
    }
}

TEST_F(SilentChannelTest, LoopedSoundNeverFinishes) {
    Channel ch = plat::Play(Tone(100, true));
    clock->Advance(3'600'000);
    EXPECT_TRUE(ch.Playing());
    ch.Stop();
    EXPECT_TRUE(ch.Finished());
}

TEST_F(SilentChannelTest, RateScalesTheLength) {
    struct Case {
        float rate;
        int change_after_ms;  // rate set after this much time at rate 1
        int ends_at_ms;
    };
    const Case cases[] = {
        {2.0f, 0, 500},
        {0.5f, 0, 2000},
        {2.0f, 250, 250 + 375},  // 750 frames left at double speed
        {0.0f, 0, 1000},         // refused: the rate stays 1
        {-1.0f, 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Channel ch = plat::Play(Tone(1000));
        clock->Advance(c.change_after_ms);
        ch.Set_Rate(c.rate);
        clock->Advance(c.ends_at_ms - c.change_after_ms - 1);
        EXPECT_TRUE(ch.Playing());
        clock->Advance(1);
        EXPECT_TRUE(ch.Finished());
    }
}

TEST_F(SilentChannelTest, SettingsAreKeptAndClamped) {
    Channel ch = plat::Play(Tone(1000));
    EXPECT_EQ(ch.Volume(), 1.0f);
    EXPECT_EQ(ch.Pan(), 0.0f);
    EXPECT_EQ(ch.Rate(), 1.0f);
    struct Case {
        float volume, pan, rate;
        float want_volume, want_pan, want_rate;
    };
    const Case cases[] = {
        {0.3f, -0.42f, 0.85f, 0.3f, -0.42f, 0.85f},
        {1.5f, 1.26f, 1.15f, 1.0f, 1.0f, 1.15f},
        {-0.2f, -3.0f, 0.0f, 0.0f, -1.0f, 1.15f},
    };
    for (const auto& c : cases) {
        ch.Set_Volume(c.volume);
        ch.Set_Pan(c.pan);
        ch.Set_Rate(c.rate);
        EXPECT_EQ(ch.Volume(), c.want_volume);
        EXPECT_EQ(ch.Pan(), c.want_pan);
        EXPECT_EQ(ch.Rate(), c.want_rate);
    }
}

TEST_F(SilentChannelTest, EndedChannelsAreReusedAndOldHandlesStayFinished) {
    Channel first = plat::Play(Tone(10));
    first.Set_Volume(0.5f);
    clock->Advance(10);
    ASSERT_TRUE(first.Finished());
    EXPECT_EQ(first.Volume(), 0.5f) << "kept until the place is reused";

    Channel second = plat::Play(Tone(1000, true));
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    first.Stop();
    first.Set_Volume(0.1f);
    first.Pause();
    EXPECT_TRUE(first.Finished());
    EXPECT_EQ(first.Volume(), 0.0f);
    EXPECT_TRUE(second.Playing()) << "the old handle does not reach the new channel";
    EXPECT_EQ(second.Volume(), 1.0f);

    // Far more plays than there are voices, one after another.
    for (int i = 0; i < 1000; ++i) {
        Channel ch = plat::Play(Tone(5));
        ASSERT_TRUE(ch) << "play " << i;
        if (i % 2) ch.Stop(); else clock->Advance(5);
    }
}

TEST_F(SilentChannelTest, NoChannelWhenEveryVoiceIsBusy) {
    std::vector<Channel> held;
    for (;;) {
        Channel ch = plat::Cue(Tone(10));
        if (!ch) break;
        held.push_back(ch);
        ASSERT_LT(held.size(), 100'000u);
    }
    EXPECT_FALSE(plat::Play(Tone(10)));
    held[7].Stop();
    Channel again = plat::Play(Tone(10));
    EXPECT_TRUE(again.Playing());
}

TEST_F(SilentChannelTest, EmptyHandlesAndClosedOutput) {
    Channel none = plat::Play(nullptr);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.Finished());
    none.Resume();
    none.Set_Volume(0.5f);
    EXPECT_TRUE(none.Finished());
    EXPECT_EQ(Channel{}, none);

    Channel ch = plat::Play(Tone(1000, true));
    plat::Close_Audio();
    EXPECT_TRUE(ch.Finished());
    Channel next = plat::Play(Tone(1000, true));
    EXPECT_TRUE(next.Playing());
    EXPECT_TRUE(ch.Finished()) << "a handle from before the close never reaches a new channel";
}

TEST(AudioOutput, NullDriverSettingGivesTheSilentOutput) {
    // The test runner sets ALSOFT_DRIVERS=null.
    plat::Use_Silent_Audio(false);
    EXPECT_TRUE(plat::Audio_Silent());
    plat::Close_Audio();
}

// The OpenAL output on OpenAL's own null device (it mixes in real time).
TEST(OpenALOutput, VoicesPlayPauseAndEndWithoutErrors) {
    auto output = plat::audio::Open_OpenAL_Output();
    if (!output) GTEST_SKIP() << "no OpenAL device";
    EXPECT_FALSE(output->Silent());
    auto mono = Tone(30);
    auto stereo = Tone(30, false, 2);
    auto looped = Tone(30, true);

    auto a = output->New_Voice();
    auto b = output->New_Voice();
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->Bind(mono));
    ASSERT_TRUE(b->Bind(stereo));
    for (auto* v : {a.get(), b.get()}) {
        v->Set_Gain(0.5f);
        v->Set_Pan(-1.0f);
        v->Set_Pan(0.42f);
        v->Set_Pitch(1.5f);
    }
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    EXPECT_FALSE(a->Ended()) << "prepared, not started";
    a->Start();
    b->Start();

    auto wait_end = [](plat::audio::Voice& v) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!v.Ended() && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return v.Ended();
    };
    EXPECT_TRUE(wait_end(*a));
    EXPECT_TRUE(wait_end(*b));

    // Rebinding a voice, the same sound on two voices, a looped sound.
    ASSERT_TRUE(a->Bind(looped));
    ASSERT_TRUE(b->Bind(looped));
    a->Start();
    a->Pause();
    a->Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(a->Ended());
    a->Halt();
    b->Halt();
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace

namespace {

// Without a sound device the terminal gets one line of ours, not the sound
// libraries' own. Here ALSA, the one driver OpenAL may use, is pointed at a
// card that does not exist (in a child process, whose output is checked).
TEST(AudioOutput, WithoutADeviceOneLineSaysTheGameRunsSilent) {
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "alsa", 1);
            setenv("ALSA_CARD", "qv_no_such_card", 1);
            unsetenv("ALSOFT_LOGLEVEL");
            plat::Use_Silent_Audio(false);
            // Standard error into a file for the while.
            std::FILE* file = std::tmpfile();
            const int saved = dup(2);
            dup2(fileno(file), 2);
            const bool silent = plat::Audio_Silent();
            plat::Close_Audio();
            (void)plat::Audio_Silent();  // opened again: said once only
            std::fflush(stderr);
            dup2(saved, 2);
            std::string said;
            std::rewind(file);
            for (int ch = std::fgetc(file); ch != EOF; ch = std::fgetc(file)) said += static_cast<char>(ch);
            // A machine whose ALSA reaches a sound server whatever the card
            // has sound: nothing to say then.
            const bool right = silent ? said == "No sound device: the game runs silent.\n" : said.empty();
            std::fputs(said.c_str(), stderr);
            std::_Exit(right ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
