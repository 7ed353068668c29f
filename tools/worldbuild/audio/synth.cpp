/*
 * Produces and edits mono float sample buffers at kRate. The generators (tone, noise) return a new
 * buffer. The other operations change one buffer in place, and callers chain them in order; burst
 * shows the usual chain of noise, band limiting and an envelope. Durations become sample counts
 * through samples_for, which rounds to the nearest sample.
 */
#include "audio/synth.h"
#include <algorithm>
#include <cmath>

namespace audio {

namespace {
constexpr double kTau = 6.283185307179586;

// Maps a phase in cycles onto [-1, 1]; for example, the triangle gives -1 at 0, 0 at 0.25, 1 at
// 0.5 and 0 at 0.75.
double oscillate(Wave wave, double phase) {  // phase in cycles, [0, 1)
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * phase);
        case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Saw: return 2.0 * phase - 1.0;
        case Wave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    }
    return 0.0;
}
}  // namespace

Samples tone(Wave wave, double f0, double f1, double seconds) {
    size_t n = samples_for(seconds);
    Samples s(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        // t runs from 0 at the first sample to 1 at the last, so the glide ends exactly on f1; a
        // one-sample tone stays at f0.
        double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        // The glide is exponential: with f0 = 200 and f1 = 800, the midpoint is 200 * 4^0.5 = 400
        // Hz.
        double f = f0 * std::pow(f1 / f0, t);
        s[i] = static_cast<float>(oscillate(wave, phase));
        // Phase is accumulated rather than computed as f * t, so a changing frequency never makes
        // the wave jump; the wrap keeps phase in [0, 1) as oscillate expects.
        phase += f / kRate;
        phase -= std::floor(phase);
    }
    return s;
}

Samples noise(double seconds, art::Rng& rng) {
    Samples s(samples_for(seconds));
    for (auto& v : s) v = static_cast<float>(rng.real(-1.0, 1.0));
    return s;
}

void envelope(Samples& s, const std::function<double(double)>& env) {
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * env(static_cast<double>(i) / kRate));
}

void shape(Samples& s, double attack, double decay) {
    envelope(s, [=](double t) {
        if (t < attack) return attack > 0 ? t / attack : 1.0;
        // At t = attack the gain is 1; after `decay` more seconds it has fallen to e^-1, about
        // 0.37.
        return std::exp(-(t - attack) / decay);
    });
}

void lowpass(Samples& s, double cutoff) {
    // This is an RC smoothing coefficient: a cutoff of 1000 Hz gives rc ≈ 0.000159 s, dt ≈
    // 0.0000454 s and a ≈ 0.22.
    double rc = 1.0 / (kTau * cutoff), dt = 1.0 / kRate, a = dt / (rc + dt);
    double y = 0;
    for (auto& v : s) {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
}

void highpass(Samples& s, double cutoff) {
    // Each output is the previous output decayed by a plus the change in input, so a steady level
    // fades towards zero.
    double rc = 1.0 / (kTau * cutoff), dt = 1.0 / kRate, a = rc / (rc + dt);
    double y = 0, prev = 0;
    for (auto& v : s) {
        y = a * (y + v - prev);
        prev = v;
        v = static_cast<float>(y);
    }
}

void mix(Samples& dst, const Samples& src, double at, double gain) {
    size_t start = samples_for(at);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

void echo(Samples& s, double delay, double feedback, int repeats) {
    // Every repeat copies the dry sound, not earlier echoes; with feedback 0.5 and 3 repeats,
    // gains are 0.5, 0.25 and 0.125 at delay, 2 * delay and 3 * delay.
    Samples dry = s;
    double gain = 1.0;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        mix(s, dry, delay * r, gain);
    }
}

void normalise(Samples& s, double peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    // A silent or empty buffer is left untouched, which avoids dividing by zero.
    if (top <= 0) return;
    for (auto& v : s) v = static_cast<float>(v * peak / top);
}

void fit(Samples& s, double seconds) { s.resize(samples_for(seconds), 0.0f); }

void close_loop(Samples& s, double seconds) {
    const size_t n = samples_for(seconds);
    if (s.size() <= n) {
        fit(s, seconds);
        return;
    }
    // The fade is capped at n so that s[n + i] stays in range; with a 4 s loop plus 0.5 s of
    // overlap, n = 88200 and fade = 11025.
    const size_t fade = std::min(s.size() - n, n);
    for (size_t i = 0; i < fade; ++i) {
        double x = (kTau / 4) * static_cast<double>(i) / static_cast<double>(fade);
        // At i = 0 the start's weight is 0, so the loop begins with the sample that follows its
        // end; by i = fade the start's weight has risen to 1.
        s[i] = static_cast<float>(s[i] * std::sin(x) + s[n + i] * std::cos(x));
    }
    s.resize(n);
}

Samples burst(art::Rng& rng, double seconds, double low, double high, double decay) {
    Samples s = noise(seconds, rng);
    // Filtering above `low` and then below `high` keeps the band between them.
    highpass(s, low);
    lowpass(s, high);
    shape(s, 0.002, decay);
    return s;
}

}  // namespace audio
