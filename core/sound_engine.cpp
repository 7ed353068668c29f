// TSystem's sound operations: the current map's two alternating music
// tracks, the title music, the ambience loop with its night variant, the
// local loops of special tiles, the combat music and its fade, and pausing,
// resuming and stopping it all.
//
// Volumes come from the options in percent: 5 music, 6 ambience, 8 combat
// music on or off; each is the option times 0.01 in single precision.
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/sound_engine.h"
#include "platform/files.h"
#include "rules/globals.h"

namespace {

// Music whose option is below 5 percent is paused (and does not
// alternate); the option itself is compared.
constexpr int kMusicOnFrom = 5;
// Ambience is paused below this volume. The volume is compared, in single
// precision: 5 x 0.01f falls just short of 0.05, so option 5 pauses it too.
constexpr float kAmbienceOnFrom = 0.05f;

constexpr const char* kTitleMusic = "music/title.ogg";
constexpr const char* kTitleTrackName = "Title Track";
constexpr const char* kNightAmbience = "ATMOS_Night.wav";
// The one ambience that keeps its loop at night outdoors.
constexpr const char* kDesertAmbience = "atmos_desert.wav";

// A map's music track, "music/" + its name (extension included).
plat::SoundPtr Load_Music(const std::string& track) {
    if (!plat::Is_Safe_Name(track)) return nullptr;
    return plat::Load_Sound("music/" + track, false);
}

// An ambience loop, "sound/" + its file name (extension included).
plat::SoundPtr Load_Ambience(const std::string& file) {
    if (!plat::Is_Safe_Name(file)) return nullptr;
    return plat::Load_Sound("sound/" + file, true);
}

float Music_Volume(const TSystem& s) { return static_cast<float>(s.GameOption[5]) * 0.01f; }
float Ambience_Volume(const TSystem& s) { return static_cast<float>(s.GameOption[6]) * 0.01f; }
bool Ambience_On(const TSystem& s) { return Ambience_Volume(s) >= kAmbienceOnFrom; }

}  // namespace

void TSystem::Play_TitleMusic() {
    Music_Track[0] = plat::Load_Sound(kTitleMusic, false);
    Music_Track_Name[0] = kTitleTrackName;
    Music_Channel = plat::Play(Music_Track[0]);
}

void TSystem::TriggerLocalSound(int n) {
    for (int k = 1; k <= Local_Loop_Count; ++k) {
        plat::Channel& channel = LocalSound_Channel[static_cast<std::size_t>(k)];
        if (channel && channel.Finished()) {
            channel.Stop();
            channel = {};
        }
    }
    if (n < 1 || n > Local_Loop_Count) return;
    const auto k = static_cast<std::size_t>(n);
    LocalSound_Channel[k] = plat::Play(LocalSound[k]);
}

void TSystem::MUSIC_INIT(const std::string& a, const std::string& b) {
    const std::string fresh[2] = {a, b};
    // A name already held stays loaded where it is; an empty name is no track.
    bool wanted[2];
    for (int i = 0; i < 2; ++i)
        wanted[i] = !fresh[i].empty() && fresh[i] != Music_Track_Name[0] && fresh[i] != Music_Track_Name[1];
    for (std::size_t p = 0; p < 2; ++p) {
        if (Music_Track_Name[p] != a && Music_Track_Name[p] != b) {
            Music_Track[p].reset();
            Music_Track_Name[p].clear();
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (!wanted[i]) continue;
        for (std::size_t p = 0; p < 2; ++p) {
            if (!Music_Track_Name[p].empty() || Music_Track[p]) continue;
            Music_Track_Name[p] = fresh[i];
            Music_Track[p] = Load_Music(fresh[i]);  // a missing file leaves the place silent
            break;
        }
    }

    if (!CurrentTrack.empty() && (CurrentTrack == Music_Track_Name[0] || CurrentTrack == Music_Track_Name[1]))
        return;  // the new map shares the playing track: no restart
    Music_Channel.Stop();
    Music_Channel = {};
    // With no track to play nothing is current, so that a later map that
    // names the last track played starts it again.
    CurrentTrack.clear();
    for (std::size_t p = 0; p < 2; ++p) {
        if (!Music_Track[p]) continue;
        Music_Channel = plat::Cue(Music_Track[p]);
        Music_Channel.Set_Volume(Music_Volume(*this));
        Music_Channel.Resume();
        CurrentTrack = Music_Track_Name[p];
        Track_Now_Playing = static_cast<int>(p);
        return;
    }
}

void TSystem::SoundEngine_Update() {
    if (GameOption[5] < kMusicOnFrom) return;
    if (!Music_Track[0] && !Music_Track[1]) return;
    if (Combat_Channel.Playing()) return;
    if (!Music_Channel || !Music_Channel.Finished()) return;
    // The other track when it holds a sound, else the same one again.
    const int other = Track_Now_Playing == 0 ? 1 : 0;
    if (Music_Track[static_cast<std::size_t>(other)]) Track_Now_Playing = other;
    Music_Channel.Stop();
    Music_Channel = plat::Cue(Music_Track[static_cast<std::size_t>(Track_Now_Playing)]);
    Adjust_Music_Volume();
    Music_Channel.Resume();
}

void TSystem::Load_Atmosphere() {
    Atmosphere_Channel.Stop();
    Atmosphere_Channel = {};
    std::string file = AtmosSound;
    if (Map_Outdoors != 0 && AtmosSound != kDesertAmbience) {
        Cycle = TGTurns % 1440;
        if (Cycle >= 750 && Cycle < 1390) file = kNightAmbience;
    }
    Game_Atmosphere = Load_Ambience(file);
    Adjust_Atmosphere_Volume();
}

void TSystem::Adjust_Atmosphere_Volume() {
    if (!Game_Atmosphere) return;
    if (!Atmosphere_Channel) Atmosphere_Channel = plat::Cue(Game_Atmosphere);
    if (!Ambience_On(*this)) {
        if (Atmosphere_Channel.Playing()) Atmosphere_Channel.Pause();
    } else {
        Atmosphere_Channel.Set_Volume(Ambience_Volume(*this));
        Atmosphere_Channel.Resume();
    }
}

void TSystem::Adjust_Music_Volume() {
    if (!Music_Channel) return;
    if (GameOption[5] < kMusicOnFrom) {
        if (Music_Channel.Playing()) Music_Channel.Pause();
    } else {
        Music_Channel.Set_Volume(Music_Volume(*this));
        if (!Music_Channel.Playing()) Music_Channel.Resume();
    }
}

void TSystem::Stop_Sound() {
    Heartbeat_Channel.Pause();
    Combat_Channel.Stop();
    Combat_Channel = {};
    Music_Channel.Stop();
    Music_Channel = {};
    Atmosphere_Channel.Stop();
    Atmosphere_Channel = {};
    CurrentTrack.clear();
    AtmosSound.clear();
    Track_Now_Playing = 0;
    for (std::size_t k = 1; k < LocalSound_Channel.size(); ++k) {
        if (!LocalSound_Channel[k]) continue;
        LocalSound_Channel[k].Stop();
        LocalSound_Channel[k] = {};
        LocalSound[k].reset();
    }
}

void TSystem::Pause_Sound() {
    Music_Channel.Pause();
    Atmosphere_Channel.Pause();
}

void TSystem::Resume_Sound() {
    Resume_Sound_Vol = 0;
    // Music or ambience turned off in the options stays paused.
    if (GameOption[5] >= kMusicOnFrom) Music_Channel.Resume();
    if (Ambience_On(*this)) Atmosphere_Channel.Resume();
}

void Start_Combat_Music() {
    if (!Sys || Sys->GameOption[8] == 0 || Sys->Combat_Channel.Playing()) return;
    TSystem& s = *Sys;
    s.Combat_Channel.Stop();
    s.Combat_Channel = plat::Cue(s.Combat_Music);
    // Without a combat loop to play, the map music is left alone.
    if (!s.Combat_Channel) return;
    s.Pause_Sound();
    s.Combat_Music_Vol = Music_Volume(s);
    s.Combat_Channel.Set_Volume(s.Combat_Music_Vol);
    s.Combat_Channel.Resume();
}

void End_Combat_Music() {
    if (!Sys || !Sys->Combat_Channel) return;
    Sys->Combat_Channel.Stop();
    Sys->Combat_Channel = {};
    Sys->Resume_Sound();
}

namespace {

// Whether a creature that is not friendly stands within 7 columns and 22
// rows of the player.
bool Hostile_Near_Player() {
    for (const TEntityPtr& e : Entity_List) {
        if (e->Alignment == 1) continue;
        if (e->X > Player->X - 8 && e->X < Player->X + 8 && e->Y > Player->Y - 23 && e->Y < Player->Y + 23)
            return true;
    }
    return false;
}

}  // namespace

void Update_Music_Fades() {
    if (!Sys) return;
    TSystem& s = *Sys;
    if (s.Combat_Channel.Playing() && Player && !Hostile_Near_Player()) {
        if (s.Combat_Music_Vol > 0) {
            s.Combat_Channel.Set_Volume(s.Combat_Music_Vol);
            s.Combat_Music_Vol -= 0.002f;
        }
        if (s.Combat_Music_Vol <= 0) End_Combat_Music();
    }
    if (s.Resume_Sound_Vol < Music_Volume(s) && s.Music_Channel) {
        s.Music_Channel.Set_Volume(s.Resume_Sound_Vol);
        s.Resume_Sound_Vol += 0.025f;
    }
}
