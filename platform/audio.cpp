// The channel table: which voice plays which sound, its state and settings,
// and the reuse of voices whose channel has ended.
#include "platform/audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/system.h"

namespace plat {
namespace {

// One reusable place in the channel table. A Channel handle is its index plus the serial stored
// here. A new slot starts ended, so it counts as free until a bind succeeds.
struct Slot {
    std::unique_ptr<audio::Voice> voice;
    SoundPtr sound;
    std::uint64_t serial = 0;  // of the channel using it now
    bool ended = true;
    bool paused = false;
    float volume = 1, pan = 0, rate = 1;
};

struct AudioSystem {
    // Declared first so that the voices go before their output.
    std::unique_ptr<audio::Output> output;
    std::vector<Slot> slots;
};

bool force_silent = false;
// Serials are never reused, not even after Close_Audio, so that an old
// handle can never reach a later channel.
std::uint64_t last_serial = 0;

// Function-local statics give the hook and the system a single instance each, built on first call.
std::function<void(const SoundPtr&)>& Start_Hook() {
    static std::function<void(const SoundPtr&)> hook;
    return hook;
}

std::unique_ptr<AudioSystem>& System_Ptr() {
    static std::unique_ptr<AudioSystem> system;
    return system;
}

// True only when ALSOFT_DRIVERS is exactly "null"; any other value, or none, still tries OpenAL.
bool Null_Driver_Asked() {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && std::strcmp(drivers, "null") == 0;
}

AudioSystem& System() {
    auto& system = System_Ptr();
    if (!system) {
        system = std::make_unique<AudioSystem>();
        if (!force_silent && !Null_Driver_Asked()) {
            system->output = audio::Open_OpenAL_Output();
            // Static, so the missing-device line prints once per process even when Close_Audio
            // lets the system be rebuilt.
            static bool told = false;
            if (!system->output && !told) {
                told = true;
                Print_Error("No sound device: the game runs silent.");
            }
        }
        // OpenAL was skipped or failed, so after this the output is never null.
        if (!system->output) system->output = audio::Make_Silent_Output();
    }
    return *system;
}

// Notes a channel that has played out, letting its sound go.
void Refresh(Slot& s) {
    // A paused voice is not polled, so it stays live until it is resumed or stopped. Halting also
    // drops the voice's hold on the sound.
    if (!s.ended && !s.paused && s.voice->Ended()) {
        s.voice->Halt();
        s.sound.reset();
        s.ended = true;
    }
}

// The slot of a live handle (not opening the output for a stale one).
Slot* Find(int slot, std::uint64_t serial) {
    auto& system = System_Ptr();
    // Reads System_Ptr rather than System, so a handle used after Close_Audio does not reopen the
    // output.
    if (!system || slot < 0 || static_cast<std::size_t>(slot) >= system->slots.size()) return nullptr;
    Slot& s = system->slots[static_cast<std::size_t>(slot)];
    // A reused slot carries a newer serial, so older handles get nullptr here.
    if (s.serial != serial) return nullptr;
    Refresh(s);
    return &s;
}

}  // namespace

Channel Start_Channel(const SoundPtr& sound, bool cued) {
    if (!sound) return {};
    AudioSystem& system = System();
    std::size_t index = system.slots.size();
    // First fit: the lowest ended slot is reused. Refresh runs on each slot passed, so finished
    // channels are noticed here. When none is free, index stays at size and a voice is appended.
    for (std::size_t i = 0; i < system.slots.size(); ++i) {
        Refresh(system.slots[i]);
        if (system.slots[i].ended) {
            index = i;
            break;
        }
    }
    if (index == system.slots.size()) {
        auto voice = system.output->New_Voice();
        // When the output has no more voices, the caller gets an empty handle and no slot is
        // added.
        if (!voice) return {};
        system.slots.emplace_back().voice = std::move(voice);
    }
    Slot& s = system.slots[index];
    // A failed bind leaves the slot ended with its old serial, so it stays free and old handles
    // still read finished.
    if (!s.voice->Bind(sound)) return {};
    s.sound = sound;
    // The serial is taken only after a successful bind. For example, the third channel ever
    // started gets serial 3, whichever slot it lands in.
    s.serial = ++last_serial;
    s.ended = false;
    s.paused = cued;
    s.volume = 1;
    s.pan = 0;
    s.rate = 1;
    if (!cued) s.voice->Start();
    if (const auto& hook = Start_Hook()) hook(sound);
    return Channel(static_cast<int>(index), s.serial);
}

void Set_Start_Hook(std::function<void(const SoundPtr&)> hook) { Start_Hook() = std::move(hook); }

Channel Play(const SoundPtr& sound) { return Start_Channel(sound, false); }
Channel Cue(const SoundPtr& sound) { return Start_Channel(sound, true); }

ChannelState Channel::State() const {
    Slot* s = Find(slot_, serial_);
    if (!s || s->ended) return ChannelState::Finished;
    return s->paused ? ChannelState::Paused : ChannelState::Playing;
}

void Channel::Pause() {
    Slot* s = Find(slot_, serial_);
    if (!s || s->ended || s->paused) return;
    s->voice->Pause();
    s->paused = true;
}

void Channel::Resume() {
    Slot* s = Find(slot_, serial_);
    if (!s || s->ended || !s->paused) return;
    s->voice->Start();
    s->paused = false;
}

void Channel::Stop() {
    Slot* s = Find(slot_, serial_);
    if (!s || s->ended) return;
    s->voice->Halt();
    s->sound.reset();
    s->ended = true;
    s->paused = false;
}

void Channel::Set_Volume(float volume) {
    Slot* s = Find(slot_, serial_);
    if (!s) return;
    // The value is stored even on an ended slot that still has this serial, so Volume reads it
    // back. The voice only receives it while the channel is live.
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    if (!s->ended) s->voice->Set_Gain(s->volume);
}

void Channel::Set_Pan(float pan) {
    Slot* s = Find(slot_, serial_);
    if (!s) return;
    s->pan = std::clamp(pan, -1.0f, 1.0f);
    if (!s->ended) s->voice->Set_Pan(s->pan);
}

void Channel::Set_Rate(float rate) {
    Slot* s = Find(slot_, serial_);
    // Written as !(rate > 0) so that NaN is rejected too.
    if (!s || !(rate > 0.0f)) return;
    s->rate = rate;
    if (!s->ended) s->voice->Set_Pitch(s->rate);
}

float Channel::Volume() const {
    Slot* s = Find(slot_, serial_);
    return s ? s->volume : 0.0f;
}

float Channel::Pan() const {
    Slot* s = Find(slot_, serial_);
    return s ? s->pan : 0.0f;
}

float Channel::Rate() const {
    Slot* s = Find(slot_, serial_);
    return s ? s->rate : 1.0f;
}

bool Audio_Silent() { return System().output->Silent(); }

// Dropping the system destroys the slots' voices before the output, by member order.
void Close_Audio() { System_Ptr().reset(); }

void Use_Silent_Audio(bool silent) {
    force_silent = silent;
    Close_Audio();
}

}  // namespace plat
