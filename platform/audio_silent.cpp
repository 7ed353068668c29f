// The silent output: voices that play nothing but keep time with the clock
// in use, so a channel finishes when its sound would have.

#include "platform/audio_backend.h"
#include "platform/clock.h"

namespace plat::audio {
namespace {

// Room for as many voices as an OpenAL device usually gives.
constexpr int Max_Silent_Voices = 256;

class SilentVoice : public Voice {
public:
    bool Bind(const SoundPtr& sound) override {
        sound_ = sound;
        playing_ = false;
        position_ = 0;
        pitch_ = 1;
        return true;
    }
    void Start() override {
        if (playing_ || !sound_) return;
        playing_ = true;
        mark_ = Millisecs();
    }
    void Pause() override {
        if (!playing_) return;
        position_ = Position();
        playing_ = false;
    }
    void Halt() override {
        sound_.reset();
        playing_ = false;
    }
    bool Ended() override {
        if (!sound_ || sound_->Looped()) return false;
        return Position() >= static_cast<double>(sound_->Frames());
    }
    void Set_Gain(float) override {}
    void Set_Pan(float) override {}
    void Set_Pitch(float pitch) override {
        if (playing_) {
            position_ = Position();
            mark_ = Millisecs();
        }
        pitch_ = pitch;
    }

private:
    // Sample frames played so far.
    double Position() const {
        if (!playing_) return position_;
        double elapsed_ms = static_cast<double>(Millisecs() - mark_);
        return position_ + elapsed_ms * pitch_ * sound_->Rate() / 1000.0;
    }

    SoundPtr sound_;
    bool playing_ = false;
    double position_ = 0;
    std::int64_t mark_ = 0;
    double pitch_ = 1;
};

class SilentOutput : public Output {
public:
    bool Silent() const override { return true; }
    std::unique_ptr<Voice> New_Voice() override {
        if (voices_ >= Max_Silent_Voices) return nullptr;
        ++voices_;
        return std::make_unique<SilentVoice>();
    }

private:
    int voices_ = 0;
};

}  // namespace

std::unique_ptr<Output> Make_Silent_Output() { return std::make_unique<SilentOutput>(); }

}  // namespace plat::audio
