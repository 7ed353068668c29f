#pragma once
// Sound output. The default OpenAL device opens on first use; when there is
// none (the game then says so once, in one line on standard error, instead
// of the sound libraries' own lines), or ALSOFT_DRIVERS is "null" (the
// headless setting), a silent output takes its place, whose channels keep their state all the same: they play,
// pause and finish after the sound's length at their rate, timed by
// plat::Current_Clock().
//
// A Channel is a small handle to one playing sound. Handles are values:
// copying one gives another handle to the same channel, and dropping every
// handle leaves the channel playing. A channel ends when its sound has
// played out (never for a looped sound) or when stopped; its place is then
// reused by a later Play or Cue, and the old handles read as finished.
#include "platform/sound.h"

#include <cstdint>
#include <functional>

namespace plat {

enum class ChannelState { Finished, Playing, Paused };

class Channel {
public:
    Channel() = default;  // empty: no channel; every operation does nothing

    // True when this handle was given by Play or Cue (finished or not).
    explicit operator bool() const { return slot_ >= 0; }

    ChannelState State() const;
    bool Playing() const { return State() == ChannelState::Playing; }
    bool Paused() const { return State() == ChannelState::Paused; }
    bool Finished() const { return State() == ChannelState::Finished; }

    void Pause();   // a playing channel holds where it is
    void Resume();  // a paused or cued channel plays on
    void Stop();    // ends the channel for good

    // Volume 0..1 (1 at the start), pan -1 (left) .. 1 (right) (0 at the
    // start), rate as a factor of the sound's own speed, which also moves
    // its pitch (1 at the start). Values outside are clamped; a rate at or
    // below zero leaves the rate as it was. Stereo sounds ignore the pan.
    void Set_Volume(float volume);
    void Set_Pan(float pan);
    void Set_Rate(float rate);
    // The values last set; a handle whose place was reused reads 0, 0, 1.
    float Volume() const;
    float Pan() const;
    float Rate() const;

    friend bool operator==(const Channel&, const Channel&) = default;

private:
    friend Channel Start_Channel(const SoundPtr&, bool);
    Channel(int slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}
    int slot_ = -1;
    std::uint64_t serial_ = 0;
};

// Plays a sound on a new channel. An empty handle when the sound is null or
// no channel can be had.
Channel Play(const SoundPtr& sound);
// The same, prepared paused at its start: Resume starts it.
Channel Cue(const SoundPtr& sound);

// Called with the sound each time Play or Cue starts a channel (tests count
// what plays); an empty function removes it.
void Set_Start_Hook(std::function<void(const SoundPtr&)> hook);

// Whether sound goes nowhere (opens the output if it is not open yet).
bool Audio_Silent();
// Ends every channel and closes the output; the next use opens it again.
void Close_Audio();
// Closes the output and, from now on while `silent`, uses the silent output
// whatever devices there are (tests).
void Use_Silent_Audio(bool silent = true);

}  // namespace plat
