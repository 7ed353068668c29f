#pragma once
// The sound engine: every sound of the game goes through here.
//
// Effects are WAV files read by plain path: an effect named n is
// "sound/" + n + ".wav". They are loaded once, on first use, into
// Sound_Cache (core/globals.h) and kept for the whole run; every play takes
// a fresh channel, so an effect may overlap itself. Music is read from
// "music/" + track name, the map's ambience from "sound/" + Sys->AtmosSound.
//
// Names that come from content, scripts, map headers or saved games become
// part of a path only when plat::Is_Safe_Name accepts them; a refused name
// plays nothing and is not cached.
//
// Files of this topic:
//   sound_engine.h        this interface (and TSoundElement)
//   sound_effects.cpp     the cache, effects by name and at a tile, item
//                         sounds, the sounds loaded at start-up
//   sound_engine.cpp      TSystem's sound operations: map music, title music,
//                         ambience, local loops, pause, resume and stop;
//                         the combat music and its fade
#include <string>

#include "platform/audio.h"
#include "platform/sound.h"

class TItem;

// One cached effect: its name as asked for (no folder, no extension) and the
// loaded sound, empty when the file could not be loaded (never retried).
class TSoundElement {
public:
    std::string file;
    plat::SoundPtr wav;
};

// Plays an effect without position at the channel's default volume (1) and
// pan (0). Returns its channel, empty when nothing plays.
plat::Channel Play_Sound(const std::string& name);
// Loads an effect into the cache without playing it.
void Preload_Sound(const std::string& name);
// Plays an effect placed at a tile, its volume and pan set by the tile's
// distance and side from the player and its pitch varied at random (0.85 up
// to 1.15). Nothing plays for an empty name, with no player, or at 8 or
// more columns' worth of distance. Returns its channel, empty when nothing
// plays.
plat::Channel Play_Sound_At(const std::string& name, int tile);
// Plays the effect that goes with moving or equipping an item.
void Play_Item_Sound(const TItem& item);

// Starts the combat music (option 8 on, not playing yet): pauses the map
// music and ambience and plays the loop at the music volume (option 5).
void Start_Combat_Music();
// The end of a fight's music, at the end of the fight or when the player
// leaves the map: the combat loop stops and is dropped, and the map music
// and ambience it paused play again, the music faded in by
// Update_Music_Fades. Nothing changes while no combat music was started.
void End_Combat_Music();
// Once per main-loop pass: while the combat music plays and no creature
// other than a friendly one stands within 7 columns and 22 rows of the
// player, fades it out by 0.002 a pass and, once silent, stops it and
// resumes the map music; in every pass brings the map music back up to the
// music volume by 0.025 a pass.
void Update_Music_Fades();

// Start-up: loads the heartbeat loop and cues it paused on
// Heartbeat_Channel, the footstep sounds (all but element 6) and the click,
// refusal and hover sounds.
void Load_Startup_Sounds();
