#pragma once
// Inside the audio layer: an output (OpenAL or silent) gives voices, each of
// which plays one sound at a time. The channel table in audio.cpp keeps the
// channels' state and hands voices out again once their channel has ended.
#include <memory>

#include "platform/sound.h"

namespace plat::audio {

class Voice {
public:
    virtual ~Voice() = default;
    // Takes a sound, prepared at its start and not playing; false when the
    // output cannot take it.
    virtual bool Bind(const SoundPtr& sound) = 0;
    virtual void Start() = 0;  // plays from where it stands
    virtual void Pause() = 0;
    virtual void Halt() = 0;   // stops and lets the sound go
    // Whether a started, unlooped sound has played out.
    virtual bool Ended() = 0;
    virtual void Set_Gain(float gain) = 0;
    virtual void Set_Pan(float pan) = 0;
    virtual void Set_Pitch(float pitch) = 0;
};

class Output {
public:
    virtual ~Output() = default;
    virtual bool Silent() const = 0;
    // A new voice, or nullptr when the output has no more.
    virtual std::unique_ptr<Voice> New_Voice() = 0;
};

// The default OpenAL device, or nullptr when there is none.
std::unique_ptr<Output> Open_OpenAL_Output();
std::unique_ptr<Output> Make_Silent_Output();

}  // namespace plat::audio
