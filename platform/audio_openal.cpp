// The OpenAL output: the default device with one context, a buffer per
// sound (made on first play, kept while the sound lives) and a source per
// voice. Mono sources are panned by their place on the x axis around the
// listener; stereo sounds play as they are.
#include <AL/al.h>
#include <AL/alc.h>

#include <dlfcn.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "platform/audio_backend.h"

namespace plat::audio {
namespace {

// While OpenAL looks for a device, neither it nor ALSA (which it loads)
// writes its own error lines to the terminal: a machine without a sound
// card would get a screenful of them. The caller says once that the game
// runs silent. OpenAL Soft's log level is its own setting
// (ALSOFT_LOGLEVEL, kept when the user gives one); ALSA's error handler is
// set in the library OpenAL is about to load, when there is one, and put
// back afterwards.
class Quiet_Device_Search {
public:
    Quiet_Device_Search() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        alsa_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (alsa_) set_handler_ = reinterpret_cast<Set_Handler>(dlsym(alsa_, "snd_lib_error_set_handler"));
        if (set_handler_) set_handler_(Say_Nothing);
    }
    ~Quiet_Device_Search() {
        if (set_handler_) set_handler_(nullptr);  // ALSA's own handler again
        // The library stays loaded: OpenAL holds it too, and so it keeps
        // its handler setting.
    }
    Quiet_Device_Search(const Quiet_Device_Search&) = delete;
    Quiet_Device_Search& operator=(const Quiet_Device_Search&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using Set_Handler = int (*)(Handler);
    static void Say_Nothing(const char*, int, const char*, int, const char*, ...) {}

    void* alsa_ = nullptr;
    Set_Handler set_handler_ = nullptr;
};

struct DeviceCloser {
    void operator()(ALCdevice* d) const { alcCloseDevice(d); }
};
struct ContextDestroyer {
    void operator()(ALCcontext* c) const {
        if (alcGetCurrentContext() == c) alcMakeContextCurrent(nullptr);
        alcDestroyContext(c);
    }
};

// The device and its context; buffers and sources share it so that it goes
// only after the last of them.
class AlContext {
public:
    static std::shared_ptr<AlContext> Open() {
        std::unique_ptr<ALCdevice, DeviceCloser> device(alcOpenDevice(nullptr));
        if (!device) return nullptr;
        std::unique_ptr<ALCcontext, ContextDestroyer> context(alcCreateContext(device.get(), nullptr));
        if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
        auto result = std::make_shared<AlContext>();
        result->device_ = std::move(device);
        result->context_ = std::move(context);
        return result;
    }
    ALCcontext* Get() const { return context_.get(); }

private:
    // Declared in this order so that the context goes before its device.
    std::unique_ptr<ALCdevice, DeviceCloser> device_;
    std::unique_ptr<ALCcontext, ContextDestroyer> context_;
};

// Makes a context current for a scope (a closed output's buffers may be
// released while another context is current).
class ContextScope {
public:
    explicit ContextScope(const AlContext& ctx) : saved_(alcGetCurrentContext()) {
        if (saved_ != ctx.Get()) alcMakeContextCurrent(ctx.Get());
    }
    ~ContextScope() {
        if (alcGetCurrentContext() != saved_) alcMakeContextCurrent(saved_);
    }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ALCcontext* saved_;
};

class AlBuffer {
public:
    AlBuffer(std::shared_ptr<AlContext> ctx, ALuint id) : ctx_(std::move(ctx)), id_(id) {}
    ~AlBuffer() {
        ContextScope scope(*ctx_);
        alDeleteBuffers(1, &id_);
    }
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ALuint Id() const { return id_; }

private:
    std::shared_ptr<AlContext> ctx_;
    ALuint id_;
};

class AlOutput;

class AlVoice : public Voice {
public:
    AlVoice(AlOutput& output, std::shared_ptr<AlContext> ctx, ALuint source)
        : output_(output), ctx_(std::move(ctx)), source_(source) {}
    ~AlVoice() override {
        ContextScope scope(*ctx_);
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;

    bool Bind(const SoundPtr& sound) override;
    void Start() override { alSourcePlay(source_); }
    void Pause() override { alSourcePause(source_); }
    void Halt() override {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        buffer_.reset();
        stereo_ = false;
    }
    bool Ended() override {
        if (!buffer_) return false;
        ALint state = AL_INITIAL;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }
    void Set_Gain(float gain) override { alSourcef(source_, AL_GAIN, gain); }
    void Set_Pan(float pan) override {
        if (stereo_) return;
        // On the unit circle in front of the listener: the same loudness
        // wherever it is panned.
        alSource3f(source_, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    }
    void Set_Pitch(float pitch) override { alSourcef(source_, AL_PITCH, pitch); }

private:
    AlOutput& output_;
    std::shared_ptr<AlContext> ctx_;
    ALuint source_;
    std::shared_ptr<AlBuffer> buffer_;
    bool stereo_ = false;
};

class AlOutput : public Output {
public:
    explicit AlOutput(std::shared_ptr<AlContext> ctx) : ctx_(std::move(ctx)) {}
    ~AlOutput() override {
        ContextScope scope(*ctx_);
        buffers_.clear();
    }

    bool Silent() const override { return false; }

    std::unique_ptr<Voice> New_Voice() override {
        ContextScope scope(*ctx_);
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return nullptr;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        return std::make_unique<AlVoice>(*this, ctx_, source);
    }

    // The buffer holding a sound's samples, made on its first play.
    std::shared_ptr<AlBuffer> Buffer_For(const SoundPtr& sound) {
        auto found = buffers_.find(sound.get());
        if (found != buffers_.end()) {
            if (found->second.sound.lock() == sound) return found->second.buffer;
            buffers_.erase(found);  // a freed sound whose address came back
        }
        std::erase_if(buffers_, [](const auto& entry) { return entry.second.sound.expired(); });

        auto samples = sound->Samples();
        if (samples.size_bytes() > static_cast<std::size_t>(INT_MAX)) return nullptr;
        alGetError();
        ALuint id = 0;
        alGenBuffers(1, &id);
        if (alGetError() != AL_NO_ERROR) return nullptr;
        auto buffer = std::make_shared<AlBuffer>(ctx_, id);
        alBufferData(id, sound->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), sound->Rate());
        if (alGetError() != AL_NO_ERROR) return nullptr;
        buffers_[sound.get()] = Cached{sound, buffer};
        return buffer;
    }

private:
    struct Cached {
        std::weak_ptr<const Sound> sound;
        std::shared_ptr<AlBuffer> buffer;
    };
    std::shared_ptr<AlContext> ctx_;
    std::unordered_map<const Sound*, Cached> buffers_;
};

bool AlVoice::Bind(const SoundPtr& sound) {
    Halt();
    auto buffer = output_.Buffer_For(sound);
    if (!buffer) return false;
    alGetError();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer->Id()));
    alSourcei(source_, AL_LOOPING, sound->Looped() ? AL_TRUE : AL_FALSE);
    if (alGetError() != AL_NO_ERROR) return false;
    buffer_ = std::move(buffer);
    stereo_ = sound->Channels() == 2;
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, -1.0f);
    Set_Gain(1.0f);
    Set_Pitch(1.0f);
    return true;
}

}  // namespace

std::unique_ptr<Output> Open_OpenAL_Output() {
    const Quiet_Device_Search quiet;
    auto ctx = AlContext::Open();
    if (!ctx) return nullptr;
    return std::make_unique<AlOutput>(std::move(ctx));
}

}  // namespace plat::audio
