// A few building blocks for synthesised sounds: oscillators, noise,
// envelopes, simple filters and mixing. A sound is a vector of samples in
// [-1, 1] at kRate samples per second, mono.
#pragma once
#include <functional>
#include <vector>
#include "art/random.h"

namespace audio {

constexpr int kRate = 22050;
using Samples = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle };

// Number of samples in a duration.
inline size_t samples_for(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// A tone gliding from f0 to f1 hertz (exponentially) over the duration.
Samples tone(Wave wave, double f0, double f1, double seconds);
inline Samples tone(Wave wave, double f, double seconds) { return tone(wave, f, f, seconds); }
// White noise.
Samples noise(double seconds, art::Rng& rng);
// A burst of noise kept between `low` and `high` hertz, with a quick attack
// and an exponential decay.
Samples burst(art::Rng& rng, double seconds, double low, double high, double decay);

// Multiplies every sample by env(t), t in seconds from the start.
void envelope(Samples& s, const std::function<double(double)>& env);
// Attack ramp then exponential decay: reaches 1 at `attack`, then e^-(t-attack)/decay.
void shape(Samples& s, double attack, double decay);
// One-pole low-pass and high-pass filters (cut-off in hertz).
void lowpass(Samples& s, double cutoff);
void highpass(Samples& s, double cutoff);
// Adds src scaled by gain into dst from `at` seconds on, growing dst if needed.
void mix(Samples& dst, const Samples& src, double at, double gain = 1.0);
// Adds delayed, attenuated copies of the sound onto itself (a room).
void echo(Samples& s, double delay, double feedback, int repeats);
// Scales the sound so that its loudest sample is `peak`.
void normalise(Samples& s, double peak);
// Pads or cuts to an exact duration.
void fit(Samples& s, double seconds);
// Makes a seamless loop of `seconds` from a longer sound: what lies past
// `seconds` is faded in over the start (equal power) and cut off, so the
// end runs on into the start. Suits noise beds; tones should rather make
// whole cycles in the loop.
void close_loop(Samples& s, double seconds);

}  // namespace audio
