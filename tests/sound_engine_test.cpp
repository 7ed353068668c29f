// The sound engine on the silent output, timed by a virtual clock: effects
// placed by distance, the effect cache, refused names, the two map tracks
// and their alternation, music and ambience volumes, ambience by the time of
// day, local loops, combat music and its fade, pause, resume and stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/sound_engine.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "rules/globals.h"
#include "temp_folder.h"
#include "test_wav.h"

namespace {

// Test_Wav builds a WAV of the given length in milliseconds; the tests compare Length_Ms against
// those lengths to tell which file was loaded.
std::string Wav(int ms) { return Test_Wav(ms); }

class SoundEngine : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Use_Silent_Audio(true);
        plat::Use_Clock(clock);
        folder.Enter();
        folder.Write("music/battle_loop.wav", Wav(4000));  // read when the game-state object is made
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        // Play_Sound_At positions are row x 100 + column, so the player's tile is 10050.
        Player = std::make_shared<TEntity>();
        Player->X = 50;
        Player->Y = 100;
    }
    // Every global the engine fills is reset here so no cache entry, channel or sound carries into
    // the next test; audio is closed before the clock and silent output are restored.
    void TearDown() override {
        Sys.reset();
        Player.reset();
        Entity_List.clear();
        Sound_Cache.clear();
        Heartbeat_Channel = {};
        Heartbeat_Sound.reset();
        Footstep_Sound = {};
        Click_Sound.reset();
        Notice_Sound.reset();
        Hover_Sound.reset();
        plat::Close_Audio();
        plat::Use_Clock(nullptr);
        plat::Use_Silent_Audio(false);
    }

    // Cache entry names in cache order, which is the order they were first requested.
    std::vector<std::string> Cached_Names() const {
        std::vector<std::string> names;
        for (const auto& e : Sound_Cache) names.push_back(e->file);
        return names;
    }

    std::shared_ptr<plat::VirtualClock> clock = std::make_shared<plat::VirtualClock>();
    TempFolder folder;
};

// The table fits volume = 1 - distance / 8 and pan = 0.14 per column: 3 columns give 0.625 and
// -0.42, 7 give 0.125 and 0.98. For 3 columns and 10 rows (4), the distance is sqrt(9 + 16) = 5,
// giving volume 0.375, while the pan still uses the 3 columns.
TEST_F(SoundEngine, PlacedEffectsTakeVolumeAndPanFromTheDistance) {
    folder.Write("sound/Hit.wav", Wav(5000));
    struct Case {
        int column, row;
        bool heard;
        float volume, pan;
    };
    const Case cases[] = {
        {50, 100, true, 1.0f, 0.0f},       // the player's own tile
        {47, 100, true, 0.625f, -0.42f},   // 3 columns to the left
        {57, 100, true, 0.125f, 0.98f},    // 7 columns: the farthest heard
        {58, 100, false, 0, 0},            // 8 columns: silent
        {42, 100, false, 0, 0},
        {50, 119, true, 0.125f, 0.0f},     // 19 rows count as 7 columns
        {50, 80, false, 0, 0},             // 20 rows count as 8
        {53, 110, true, 0.375f, 0.42f},    // 3 columns and 10 rows (4): 5 away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row);
        plat::Channel ch = Play_Sound_At("Hit", c.row * 100 + c.column);
        ASSERT_EQ(static_cast<bool>(ch), c.heard);
        if (!c.heard) continue;
        EXPECT_TRUE(ch.Playing());
        EXPECT_FLOAT_EQ(ch.Volume(), c.volume);
        EXPECT_FLOAT_EQ(ch.Pan(), c.pan);
        // Only a range is checked for the playback rate, 0.85 to 1.15.
        EXPECT_GE(ch.Rate(), 0.85f);
        EXPECT_LE(ch.Rate(), 1.15f);
    }
    // An empty name plays nothing.
    EXPECT_FALSE(Play_Sound_At("", 10050));
    Player.reset();
    EXPECT_FALSE(Play_Sound_At("Hit", 10050)) << "no player to place it by";
}

TEST_F(SoundEngine, EffectsAreLoadedOncePerNameAndMayOverlap) {
    folder.Write("sound/Hit.wav", Wav(1000));
    plat::Channel first = Play_Sound("Hit");
    // Preloading a name already cached adds no second entry, as the size check below shows.
    Preload_Sound("Hit");
    plat::Channel second = Play_Sound("Hit");
    ASSERT_EQ(Sound_Cache.size(), 1u);
    const plat::SoundPtr loaded = Sound_Cache.front()->wav;
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->Looped());
    EXPECT_TRUE(first.Playing());
    EXPECT_TRUE(second.Playing());
    EXPECT_NE(first, second) << "every play takes its own channel";
    EXPECT_EQ(first.Volume(), 1.0f);
    EXPECT_EQ(first.Pan(), 0.0f);

    // A file that cannot be loaded keeps its empty entry and is not tried again.
    Preload_Sound("Late");
    // The file appears only after the failed preload, and the empty entry still plays nothing.
    folder.Write("sound/Late.wav", Wav(1000));
    EXPECT_FALSE(Play_Sound("Late"));
    // Names are compared exactly: another spelling is another entry, whose
    // file resolves ignoring letter case, so it shares the decoded sound.
    EXPECT_TRUE(Play_Sound("hit"));
    // Cache order is request order: "Hit", then the failed "Late", then "hit".
    EXPECT_EQ(Cached_Names(), (std::vector<std::string>{"Hit", "Late", "hit"}));
    EXPECT_EQ(Sound_Cache.front()->wav, loaded);
    EXPECT_FALSE(Sound_Cache.back()->wav == nullptr);
    EXPECT_EQ(Sound_Cache.back()->wav, loaded) << "the same file is decoded once";
    // The middle entry, "Late", keeps its null sound.
    EXPECT_EQ((*std::next(Sound_Cache.begin()))->wav, nullptr);
}

TEST_F(SoundEngine, NamesThatWouldLeaveTheirFolderPlayNothing) {
    // The files exist under the rejected names, so each refusal comes from the name itself, not
    // from a missing file.
    folder.Write("secret.wav", Wav(1000));
    folder.Write("sound/secret.wav", Wav(1000));
    folder.Write("sound/deep/x.wav", Wav(1000));
    for (const char* name : {"../secret", "deep/x", "..", "sub\\x", "tab\tname"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Play_Sound(name));
        EXPECT_FALSE(Play_Sound_At(name, 10050));
    }
    EXPECT_TRUE(Sound_Cache.empty()) << "refused names are not cached";

    Sys->MUSIC_INIT("../secret.wav", "");
    // The engine loads no track from a name leading out of the music folder and starts no channel.
    EXPECT_FALSE(Sys->Music_Track[0]);
    EXPECT_FALSE(Sys->Music_Channel);
    EXPECT_EQ(Sys->Music_Track_Name[0], "../secret.wav") << "the name is kept for the map cache";

    // Indoors, so no night file replaces the named ambience.
    Sys->Map_Outdoors = 0;
    Sys->AtmosSound = "../secret.wav";
    Sys->Load_Atmosphere();
    EXPECT_FALSE(Sys->Game_Atmosphere);
    EXPECT_FALSE(Sys->Atmosphere_Channel);
}

// Track a lasts 1000 ms and b 2000 ms, so the switches land exactly on those times.
TEST_F(SoundEngine, MapTracksAlternateAsEachEnds) {
    folder.Write("music/a.wav", Wav(1000));
    folder.Write("music/b.wav", Wav(2000));
    TSystem& s = *Sys;
    s.MUSIC_INIT("a.wav", "b.wav");
    EXPECT_EQ(s.Music_Track_Name[0], "a.wav");
    EXPECT_EQ(s.Music_Track_Name[1], "b.wav");
    ASSERT_TRUE(s.Music_Channel.Playing());
    EXPECT_FLOAT_EQ(s.Music_Channel.Volume(), 0.3f);
    EXPECT_EQ(s.CurrentTrack, "a.wav");
    EXPECT_EQ(s.Track_Now_Playing, 0);

    // At 999 ms a still plays; the next millisecond ends it, and the update then moves to place 1.
    clock->Advance(999);
    s.SoundEngine_Update();
    EXPECT_EQ(s.Track_Now_Playing, 0) << "no switch while a track plays";
    clock->Advance(1);
    s.SoundEngine_Update();
    EXPECT_EQ(s.Track_Now_Playing, 1);
    EXPECT_TRUE(s.Music_Channel.Playing());
    EXPECT_FLOAT_EQ(s.Music_Channel.Volume(), 0.3f);
    EXPECT_EQ(s.CurrentTrack, "a.wav") << "the name of the first track stays";

    clock->Advance(1999);
    s.SoundEngine_Update();
    EXPECT_EQ(s.Track_Now_Playing, 1);
    clock->Advance(1);
    s.SoundEngine_Update();
    EXPECT_EQ(s.Track_Now_Playing, 0);
    EXPECT_TRUE(s.Music_Channel.Playing());

    // No switch while the combat music plays.
    clock->Advance(1000);
    // By now track a has run its full 1000 ms and its channel is finished, yet the update keeps
    // place 0 while combat music plays.
    Start_Combat_Music();
    s.SoundEngine_Update();
    EXPECT_EQ(s.Track_Now_Playing, 0);
    EXPECT_TRUE(s.Music_Channel.Finished());
}

// With one track named, place 0 plays again after each end instead of switching to an empty place.
TEST_F(SoundEngine, AOneTrackMapRepeatsItsTrackInEitherPlace) {
    folder.Write("music/a.wav", Wav(1000));
    folder.Write("music/b.wav", Wav(1000));
    TSystem& s = *Sys;
    s.MUSIC_INIT("a.wav", "");
    EXPECT_EQ(s.Track_Now_Playing, 0);
    clock->Advance(1000);
    s.SoundEngine_Update();
    EXPECT_EQ(s.Track_Now_Playing, 0);
    EXPECT_TRUE(s.Music_Channel.Playing());

    // Only place 1 keeps a track: "b" is held there, place 0 is emptied.
    s.MUSIC_INIT("a.wav", "b.wav");
    // b stays in place 1 from the call before, so Track_Now_Playing becomes 1 and rounds of 1000
    // ms each restart b there.
    s.MUSIC_INIT("b.wav", "");
    ASSERT_FALSE(s.Music_Track[0]);
    EXPECT_EQ(s.Track_Now_Playing, 1);
    EXPECT_EQ(s.CurrentTrack, "b.wav");
    for (int round = 0; round < 3; ++round) {
        clock->Advance(1000);
        s.SoundEngine_Update();
        EXPECT_EQ(s.Track_Now_Playing, 1);
        EXPECT_TRUE(s.Music_Channel.Playing()) << "round " << round;
    }
}

TEST_F(SoundEngine, ANewMapSharingThePlayingTrackKeepsItPlaying) {
    for (const char* f : {"music/a.wav", "music/b.wav", "music/c.wav"}) folder.Write(f, Wav(5000));
    TSystem& s = *Sys;
    s.MUSIC_INIT("a.wav", "b.wav");
    // Channel handles compare equal when they refer to the same playback, so this copy shows
    // whether the new map restarted the music.
    const plat::Channel playing = s.Music_Channel;
    const plat::SoundPtr a = s.Music_Track[0];
    clock->Advance(300);

    // Both names are already held, so a keeps place 0 and its running channel; only the name order
    // in place 1 changes.
    s.MUSIC_INIT("b.wav", "a.wav");
    EXPECT_EQ(s.Music_Channel, playing);
    EXPECT_EQ(s.Music_Track[0], a) << "a held track is not loaded again";
    EXPECT_EQ(s.Music_Track_Name[1], "b.wav");

    // c takes the place that b had, while a, still playing, stays in place 0.
    s.MUSIC_INIT("c.wav", "a.wav");
    EXPECT_EQ(s.Music_Channel, playing);
    EXPECT_TRUE(playing.Playing());
    EXPECT_EQ(s.Music_Track_Name[0], "a.wav");
    EXPECT_EQ(s.Music_Track_Name[1], "c.wav") << "the new track takes the freed place";

    // A map without music stops it; a later map naming the last track
    // starts it again.
    s.MUSIC_INIT("", "");
    // A map naming no tracks stops the music and clears CurrentTrack.
    EXPECT_FALSE(s.Music_Channel);
    EXPECT_TRUE(playing.Finished());
    EXPECT_EQ(s.CurrentTrack, "");
    s.MUSIC_INIT("a.wav", "b.wav");
    EXPECT_TRUE(s.Music_Channel.Playing());
    EXPECT_EQ(s.CurrentTrack, "a.wav");
}

TEST_F(SoundEngine, MusicAtFourPercentOrLessPausesAndDoesNotAlternate) {
    folder.Write("music/a.wav", Wav(1000));
    folder.Write("music/b.wav", Wav(1000));
    TSystem& s = *Sys;
    s.MUSIC_INIT("a.wav", "b.wav");
    // GameOption[5] is the music volume in percent: 4 pauses the channel, and 5 plays at 0.05.
    s.GameOption[5] = 4;
    s.Adjust_Music_Volume();
    EXPECT_TRUE(s.Music_Channel.Paused());
    // 5000 ms is past the 1000 ms track, yet a paused channel does not end, so no switch happens.
    clock->Advance(5000);
    s.SoundEngine_Update();
    EXPECT_EQ(s.Track_Now_Playing, 0);
    EXPECT_TRUE(s.Music_Channel.Paused());
    s.Pause_Sound();
    s.Resume_Sound();
    EXPECT_TRUE(s.Music_Channel.Paused()) << "resuming does not override the option";

    s.GameOption[5] = 5;
    s.Adjust_Music_Volume();
    EXPECT_TRUE(s.Music_Channel.Playing());
    EXPECT_FLOAT_EQ(s.Music_Channel.Volume(), 0.05f);
}

// Night runs from minute 750 up to 1389 of the day, and the night file is found although its name
// is written in other letter case. Loaded lengths tell the files apart: 1000 ms field, 2000
// desert, 3000 night.
TEST_F(SoundEngine, OutdoorAmbienceFollowsTheTimeOfDay) {
    folder.Write("sound/atmos_field.wav", Wav(1000));
    folder.Write("sound/atmos_desert.wav", Wav(2000));
    folder.Write("sound/ATMOS_Night.wav", Wav(3000));
    struct Case {
        int outdoors;
        const char* ambience;
        int turns;
        double loaded_ms;
    };
    // The case at 1440 + 800 falls on minute 800, so only TGTurns modulo a day decides night.
    const Case cases[] = {
        {1, "atmos_field.wav", 749, 1000},
        {1, "atmos_field.wav", 750, 3000},
        {1, "atmos_field.wav", 800, 3000},
        {1, "atmos_field.wav", 1389, 3000},
        {1, "atmos_field.wav", 1390, 1000},
        {1, "atmos_field.wav", 1440 + 800, 3000},  // the minute of the day counts
        {0, "atmos_field.wav", 800, 1000},         // indoors: no night loop
        {1, "atmos_desert.wav", 800, 2000},        // the desert keeps its loop
    };
    TSystem& s = *Sys;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ambience << " outdoors " << c.outdoors << " turn " << c.turns);
        // Copied before loading so the old loop can be shown finished once the new one starts.
        const plat::Channel before = s.Atmosphere_Channel;
        s.Map_Outdoors = c.outdoors;
        s.AtmosSound = c.ambience;
        s.TGTurns = c.turns;
        s.Load_Atmosphere();
        ASSERT_TRUE(s.Game_Atmosphere);
        EXPECT_DOUBLE_EQ(s.Game_Atmosphere->Length_Ms(), c.loaded_ms);
        EXPECT_TRUE(s.Game_Atmosphere->Looped());
        EXPECT_TRUE(s.Atmosphere_Channel.Playing());
        EXPECT_FLOAT_EQ(s.Atmosphere_Channel.Volume(), 0.7f);
        EXPECT_TRUE(before.Finished()) << "the old loop is stopped";
    }
    // 800 is the minute of the last case, which used turn 800.
    EXPECT_EQ(s.Cycle, 800);

    // The volume option x 0.01 in single precision is compared with 0.05:
    // 5 x 0.01f falls just short, so option 5 pauses the ambience as well.
    const struct {
        int option;
        bool plays;
        float volume;
    } volumes[] = {{0, false, 0}, {4, false, 0}, {5, false, 0}, {6, true, 0.06f}, {100, true, 1.0f}};
    // Each case first sets 70 so the ambience is playing again whatever the case before paused.
    for (const auto& c : volumes) {
        SCOPED_TRACE(c.option);
        s.GameOption[6] = 70;
        s.Adjust_Atmosphere_Volume();
        ASSERT_TRUE(s.Atmosphere_Channel.Playing());
        s.GameOption[6] = c.option;
        s.Adjust_Atmosphere_Volume();
        EXPECT_EQ(s.Atmosphere_Channel.Playing(), c.plays);
        if (c.plays) {
            EXPECT_FLOAT_EQ(s.Atmosphere_Channel.Volume(), c.volume);
        }
        // Pausing and resuming everything must leave a channel paused by its volume option still
        // paused.
        s.Pause_Sound();
        s.Resume_Sound();
        EXPECT_EQ(s.Atmosphere_Channel.Playing(), c.plays) << "resuming does not override the option";
    }
}

TEST_F(SoundEngine, LocalLoopsStartOnDemandAndFinishedOnesAreDropped) {
    TSystem& s = *Sys;
    // 500 mono samples at 1000 Hz last 500 ms, and 2000 samples last 2000 ms.
    s.LocalSound[3] = std::make_shared<plat::Sound>(std::vector<std::int16_t>(500, 1), 1, 1000, false);
    s.LocalSound[5] = std::make_shared<plat::Sound>(std::vector<std::int16_t>(2000, 1), 1, 1000, false);
    s.TriggerLocalSound(3);
    ASSERT_TRUE(s.LocalSound_Channel[3].Playing());
    clock->Advance(500);
    // After 500 ms place 3 has ended; triggering another place drops its finished channel.
    s.TriggerLocalSound(5);
    EXPECT_FALSE(s.LocalSound_Channel[3]) << "a finished loop's channel is dropped";
    EXPECT_TRUE(s.LocalSound_Channel[5].Playing());
    // Indices with no loaded sound start nothing and leave place 5 playing.
    for (int n : {0, -1, 20, 1000}) s.TriggerLocalSound(n);  // no such place: nothing
    EXPECT_TRUE(s.LocalSound_Channel[5].Playing());
}

TEST_F(SoundEngine, CombatMusicPausesTheMapAndFadesOutWhenNoFoeIsNear) {
    // A 60-second track cannot end during the test, so any change to its channel comes from combat
    // music.
    folder.Write("music/a.wav", Wav(60'000));
    folder.Write("sound/wind.wav", Wav(1000));
    TSystem& s = *Sys;
    s.MUSIC_INIT("a.wav", "");
    s.AtmosSound = "wind.wav";
    s.Load_Atmosphere();

    Start_Combat_Music();
    const plat::Channel combat = s.Combat_Channel;
    ASSERT_TRUE(combat.Playing());
    EXPECT_FLOAT_EQ(combat.Volume(), 0.3f);
    EXPECT_FLOAT_EQ(s.Combat_Music_Vol, 0.3f);
    EXPECT_TRUE(s.Music_Channel.Paused());
    EXPECT_TRUE(s.Atmosphere_Channel.Paused());
    // A second start while combat music plays keeps the same channel.
    Start_Combat_Music();
    EXPECT_EQ(s.Combat_Channel, combat) << "already playing: not started again";

    // A hostile creature near the player holds the combat music; a friendly
    // one or one 8 columns away does not.
    auto foe = std::make_shared<TEntity>();
    // The foe is 7 columns and 22 rows off with default Alignment; 500 fade passes leave the
    // combat volume at 0.3.
    foe->X = 57;
    foe->Y = 122;
    Entity_List.push_back(foe);
    for (int pass = 0; pass < 500; ++pass) Update_Music_Fades();
    EXPECT_FLOAT_EQ(s.Combat_Music_Vol, 0.3f);
    foe->Alignment = 1;
    // 8 columns away, one beyond the 7 that still count as near for placed sounds.
    auto far = std::make_shared<TEntity>();
    far->X = 58;
    far->Y = 100;
    Entity_List.push_back(far);

    // The cap of 1000 passes stops the loop should the fade never end; while the channel lasts,
    // each pass must lower its volume.
    int passes = 0;
    float last = 1.0f;
    while (s.Combat_Channel && passes < 1000) {
        Update_Music_Fades();
        ++passes;
        if (s.Combat_Channel) {
            EXPECT_LT(combat.Volume(), last);
            last = combat.Volume();
        }
    }
    // 0.3 / 0.002 = 150 passes, give or take one for float rounding.
    EXPECT_NEAR(passes, 150, 1) << "0.3 down by 0.002 a pass";
    EXPECT_TRUE(combat.Finished());
    EXPECT_TRUE(s.Music_Channel.Playing());
    EXPECT_TRUE(s.Atmosphere_Channel.Playing());

    // The map music comes back from silence by 0.025 a pass, up to its last
    // step below the music volume 0.3.
    std::vector<float> volumes;
    // After the fade, the paused map music and ambience play again, and each pass raises the music
    // by 0.025: 0.025, 0.05, and on until just under 0.3.
    for (int pass = 0; pass < 20; ++pass) {
        Update_Music_Fades();
        volumes.push_back(s.Music_Channel.Volume());
    }
    EXPECT_NEAR(volumes[0], 0.025f, 1e-6f);
    EXPECT_NEAR(volumes[1], 0.05f, 1e-6f);
    EXPECT_GT(volumes.back(), 0.27f);
    EXPECT_LE(volumes.back(), 0.3f);
    // The rise never goes back down between passes.
    for (std::size_t i = 1; i < volumes.size(); ++i) EXPECT_GE(volumes[i], volumes[i - 1]);
}

TEST_F(SoundEngine, CombatMusicOffOrMissingLeavesTheMapMusicAlone) {
    folder.Write("music/a.wav", Wav(60'000));
    TSystem& s = *Sys;
    s.MUSIC_INIT("a.wav", "");
    // GameOption[8] set to 0 turns combat music off, so nothing starts and the map music keeps
    // playing.
    s.GameOption[8] = 0;
    Start_Combat_Music();
    EXPECT_FALSE(s.Combat_Channel);
    EXPECT_TRUE(s.Music_Channel.Playing());

    s.GameOption[8] = 1;
    s.Combat_Music.reset();  // the combat loop could not be loaded
    Start_Combat_Music();
    EXPECT_FALSE(s.Combat_Channel);
    EXPECT_TRUE(s.Music_Channel.Playing());
}

TEST_F(SoundEngine, PauseResumeAndStop) {
    folder.Write("music/a.wav", Wav(60'000));
    folder.Write("sound/wind.wav", Wav(1000));
    folder.Write("sound/Heart.wav", Wav(1000));
    TSystem& s = *Sys;
    // Load_Startup_Sounds leaves the heartbeat paused, so it is resumed here to show that
    // Pause_Sound does not touch it.
    Load_Startup_Sounds();
    Heartbeat_Channel.Resume();
    s.MUSIC_INIT("a.wav", "");
    s.AtmosSound = "wind.wav";
    s.Load_Atmosphere();
    s.LocalSound[2] = std::make_shared<plat::Sound>(std::vector<std::int16_t>(500, 1), 1, 1000, false);
    // Place 4 shares the sound of place 2 but is never triggered.
    s.LocalSound[4] = s.LocalSound[2];
    s.TriggerLocalSound(2);

    s.Pause_Sound();
    EXPECT_TRUE(s.Music_Channel.Paused());
    EXPECT_TRUE(s.Atmosphere_Channel.Paused());
    EXPECT_TRUE(s.LocalSound_Channel[2].Playing());
    EXPECT_TRUE(Heartbeat_Channel.Playing());
    // Resume_Sound resets Resume_Sound_Vol to 0, as checked below.
    s.Resume_Sound_Vol = 0.3f;
    s.Resume_Sound();
    EXPECT_TRUE(s.Music_Channel.Playing());
    EXPECT_TRUE(s.Atmosphere_Channel.Playing());
    EXPECT_EQ(s.Resume_Sound_Vol, 0.0f);

    Start_Combat_Music();
    // Copies are kept because Stop_Sound clears the members, and the copies still show whether
    // each playback finished.
    const plat::Channel music = s.Music_Channel, ambience = s.Atmosphere_Channel, combat = s.Combat_Channel,
                        local = s.LocalSound_Channel[2];
    s.Stop_Sound();
    // Stop_Sound pauses the heartbeat, while Pause_Sound left it playing.
    EXPECT_TRUE(Heartbeat_Channel.Paused());
    for (const plat::Channel& ch : {music, ambience, combat, local}) EXPECT_TRUE(ch.Finished());
    EXPECT_FALSE(s.Music_Channel);
    EXPECT_FALSE(s.Atmosphere_Channel);
    EXPECT_FALSE(s.Combat_Channel);
    EXPECT_FALSE(s.LocalSound_Channel[2]);
    EXPECT_FALSE(s.LocalSound[2]) << "a loop that had a channel is dropped";
    EXPECT_TRUE(s.LocalSound[4]) << "one that never played stays";
    EXPECT_EQ(s.CurrentTrack, "");
    EXPECT_EQ(s.AtmosSound, "");
    EXPECT_EQ(s.Track_Now_Playing, 0);
    EXPECT_TRUE(s.Music_Track[0]) << "the tracks stay loaded";
    EXPECT_EQ(s.Music_Track_Name[0], "a.wav");
}

TEST_F(SoundEngine, TitleMusicTakesTheFirstMusicPlace) {
    // The file named .ogg holds WAV bytes and still loads, so the format is not chosen by the
    // extension alone. The title plays once at volume 1.0, not at the music volume 0.3.
    folder.Write("music/title.ogg", Wav(3000));
    Sys->Play_TitleMusic();
    EXPECT_EQ(Sys->Music_Track_Name[0], "Title Track");
    ASSERT_TRUE(Sys->Music_Track[0]);
    EXPECT_FALSE(Sys->Music_Track[0]->Looped());
    EXPECT_TRUE(Sys->Music_Channel.Playing());
    EXPECT_EQ(Sys->Music_Channel.Volume(), 1.0f);
}

TEST_F(SoundEngine, StartupSoundsLeaveFootstepSixEmptyAndTheHeartbeatCued) {
    for (const char* f : {"sound/Heart.wav", "sound/Step_Hard1.wav", "sound/Step_Hard2.wav", "sound/Step_Soft1.wav",
                          "sound/Step_Soft2.wav", "sound/Step_Dun1.wav", "sound/Step_Dun2.wav",
                          "sound/Step_armor1.wav", "sound/Step_armor2.wav", "sound/MouseClick.wav",
                          "sound/SFX_Notice.wav", "sound/SFX_Mouse_Hover.wav"})
        folder.Write(f, Wav(200));
    Load_Startup_Sounds();
    ASSERT_TRUE(Heartbeat_Sound);
    EXPECT_TRUE(Heartbeat_Sound->Looped());
    EXPECT_TRUE(Heartbeat_Channel.Paused());
    // Every footstep place except index 6 holds a sound.
    for (std::size_t k = 0; k < Footstep_Sound.size(); ++k) EXPECT_EQ(Footstep_Sound[k] == nullptr, k == 6) << k;
    EXPECT_TRUE(Click_Sound);
    EXPECT_TRUE(Notice_Sound);
    EXPECT_TRUE(Hover_Sound);
}

// Each case lists every sound the item starts, in order, with names compared exactly: the
// lowercase "sfx_beaker" and the capitalised "SFX_Stats_Close" are entries of their own. Trailing
// spaces, surrounding spaces and weight all change the choice.
TEST_F(SoundEngine, ItemSoundsByCategorySkillAndName) {
    struct Case {
        int category, skill;
        const char* name;
        double weight;
        std::vector<std::string> played;  // every play, in order
    };
    const Case cases[] = {
        {IC_WEAPON, 20, "Arc", 1, {"SFX_Weapon_EQP_POL"}},
        {IC_WEAPON, 21, "Hache", 1, {"SFX_EQP_ARMM"}},
        {IC_WEAPON, 23, "Épée courte", 1, {"SFX_Weapon_EQP_SWD"}},
        {IC_WEAPON, 19, "Massue", 1, {"SFX_Stash"}},
        {IC_WEAPON, 24, "Fléchette en acier", 1, {"SFX_Stash"}},
        {IC_WEAPON, 24, "Lance acier", 1, {"SFX_Weapon_EQP_POL"}},
        {IC_WEAPON, 24, "Dard", 1, {}},
        {IC_WEAPON, 24, "Démon Oil II", 1, {"SFX_Beaker", "SFX_Beaker"}},  // as a thrown flask, then as oil
        {IC_WEAPON, 22, "Démon Oil III", 1, {"SFX_Stash", "SFX_Beaker"}},
        {IC_WEAPON, 24, "Carburant d'incinérateur", 1, {"sfx_beaker"}},
        {IC_QUIVER, 0, "Carquois", 1, {"SFX_Weapon_EQP_POL"}},
        {IC_TORSO, 4, "Jaque", 1, {"SFX_EQP_ARML"}},
        {IC_LEGS, 5, "Jambières", 1, {"SFX_EQP_ARMM"}},
        {IC_TORSO, 6, "Plate", 1, {"SFX_Stash"}},
        {IC_AMULET, 0, "Amulette", 1, {"SFX_Amulet"}},
        {IC_RING, 0, "Anneau", 1, {"SFX_EQP_Ring"}},
        {IC_SCROLL, 0, "Parchemin", 1, {"SFX_STATS_CLOSE"}},
        {IC_POTION, 0, "Potion", 1, {"SFX_Beaker"}},
        {IC_MISC, 0, "Fémur", 1, {"SFX_Pot"}},
        {IC_MISC, 0, "   Bière     ", 1, {"SFX_Beaker"}},
        {IC_MISC, 0, "Fiole vide ", 1, {"SFX_Beaker"}},
        {IC_MISC, 0, "Fiole vide", 1, {"SFX_Stash"}},
        {IC_LOCKPICK, 0, "Crochet", 1, {"SFX_Lockpick"}},
        {IC_GEM, 0, "Rubis", 1, {"SFX_Gem"}},
        {IC_NOTE, 0, "Carte", 1.0, {"SFX_Stash"}},
        {IC_NOTE, 0, "Note", 0.9, {"SFX_Stats_Close"}},
        {IC_KEY, 0, "Clé", 1, {"SFX_Key"}},
        {IC_FOOD, 0, "Pomme", 1, {"SFX_Stash"}},
    };
    // Every expected name gets its own file, so a name missing from the list shows up as a
    // different recorded name rather than as silence.
    for (const auto& c : cases)
        for (const auto& name : c.played) folder.Write("sound/" + name + ".wav", Wav(200));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the cache per case means the hook finds only this case's entries.
        Sound_Cache.clear();
        TItem item;
        item.Item_Category = c.category;
        item.Skill_Req = c.skill;
        item.Description = c.name;
        item.Weight = c.weight;
        std::vector<std::string> played;
        // The hook names each started sound by the first cache entry holding it, or "?" when none
        // does. It captures played by reference, so it is cleared before played goes out of scope.
        plat::Set_Start_Hook([&](const plat::SoundPtr& sound) {
            for (const auto& e : Sound_Cache)
                if (e->wav == sound) return played.push_back(e->file);
            played.push_back("?");
        });
        Play_Item_Sound(item);
        plat::Set_Start_Hook({});
        EXPECT_EQ(played, c.played);
    }
}

}  // namespace
