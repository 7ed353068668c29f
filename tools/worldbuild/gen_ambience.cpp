// Ambience family: the map ambience loops (day and night) and the local
// loops of the special tiles (tile codes 30 to 38). Every loop lasts kLoop
// seconds and runs on into its own start: noise beds are closed with a
// cross-fade, tones make whole cycles in the loop, and single events
// (chirps, clinks, strikes) die away before the loop ends.
#include <cmath>
#include <initializer_list>
#include <iterator>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kLoop = 4.0;     // seconds; tones are multiples of 1 / kLoop hertz
constexpr double kOverlap = 0.5;  // seconds of noise faded over the start

// Filtered noise of the loop's length, swelling `swells` times a loop by
// `depth` (0 none, 1 down to silence between swells).
Samples bed(art::Rng& r, double low, double high, int swells, double depth) {
    Samples s = noise(kLoop + kOverlap, r);
    highpass(s, low);
    lowpass(s, high);
    lowpass(s, high);
    if (swells > 0)
        envelope(s, [=](double t) { return 1.0 - depth * 0.5 * (1.0 - std::cos(kTau * swells * t / kLoop)); });
    close_loop(s, kLoop);
    normalise(s, 1.0);
    return s;
}

// Talk in a crowd: band-limited noise whose loudness wanders at the pace of
// syllables.
Samples babble(art::Rng& r) {
    Samples voice = noise(kLoop + kOverlap, r);
    highpass(voice, 250);
    lowpass(voice, 1100);
    lowpass(voice, 1100);
    Samples pace = noise(kLoop + kOverlap, r);
    lowpass(pace, 7);
    lowpass(pace, 7);
    normalise(pace, 1.0);
    for (size_t i = 0; i < voice.size(); ++i) voice[i] *= 0.35f + std::abs(pace[i]);
    close_loop(voice, kLoop);
    normalise(voice, 1.0);
    return voice;
}

// A steady tone that makes whole cycles in the loop, breathing `breaths`
// times a loop.
Samples drone(double f, int breaths, double depth) {
    Samples s = tone(Wave::Sine, f, kLoop);
    envelope(s, [=](double t) { return 1.0 - depth * 0.5 * (1.0 - std::cos(kTau * breaths * t / kLoop)); });
    return s;
}

// A short ringing sound: partials (as multiples of f) decaying together.
Samples ring(double f, std::initializer_list<double> partials, double seconds, double decay) {
    Samples out;
    double gain = 1.0;
    for (double p : partials) {
        Samples t = tone(Wave::Sine, f * p, seconds);
        shape(t, 0.002, decay);
        mix(out, t, 0, gain);
        gain *= 0.6;
    }
    return out;
}

Samples chirp(double f0, double f1, double seconds) {
    Samples s = tone(Wave::Sine, f0, f1, seconds);
    shape(s, 0.005, seconds / 3);
    return s;
}

Samples day_ambience() {
    art::Rng r("atmos_forest", 0);
    Samples out = bed(r, 90, 1000, 1, 0.5);
    for (auto& v : out) v *= 0.5f;
    // A few birds: two or three falling or rising chirps each.
    for (int bird = 0; bird < 5; ++bird) {
        double at = r.real(0.1, kLoop - 0.8);
        double f = r.real(2600, 4200);
        int calls = r.range(2, 3);
        bool up = r.chance(0.5);
        for (int c = 0; c < calls; ++c)
            mix(out, up ? chirp(f, f * 1.4, 0.09) : chirp(f * 1.3, f, 0.11), at + c * 0.15, 0.35);
    }
    normalise(out, 0.5);
    return out;
}

Samples night_ambience() {
    art::Rng r("atmos_night", 0);
    Samples out = bed(r, 50, 450, 1, 0.7);
    for (auto& v : out) v *= 0.45f;
    // Crickets: chirps of three quick pulses, about twice a second.
    for (double at = 0.15; at < kLoop - 0.3; at += r.real(0.4, 0.6)) {
        for (int p = 0; p < 3; ++p) {
            Samples pulse = tone(Wave::Sine, 4400, 0.025);
            shape(pulse, 0.003, 0.008);
            mix(out, pulse, at + p * 0.04, 0.25);
        }
    }
    normalise(out, 0.45);
    return out;
}

Samples tavern() {
    art::Rng r("local_tavern", 0);
    Samples out = babble(r);
    for (auto& v : out) v *= 0.6f;
    for (int k = 0; k < 4; ++k)  // mugs and plates
        mix(out, ring(r.real(1800, 2600), {1.0, 1.47, 2.09}, 0.3, 0.06), r.real(0.1, kLoop - 0.4), 0.3);
    normalise(out, 0.6);
    return out;
}

Samples temple() {
    art::Rng r("local_temple", 0);
    Samples out = bed(r, 2000, 6000, 1, 0.3);
    for (auto& v : out) v *= 0.08f;
    const double notes[] = {110.0, 165.0, 220.0, 277.25, 330.0};  // multiples of 1/4 Hz
    for (size_t k = 0; k < std::size(notes); ++k) mix(out, drone(notes[k], 1, 0.4), 0, 0.5 / (k + 1));
    normalise(out, 0.5);
    return out;
}

Samples gap_rumble() {
    art::Rng r("local_gap_rumble", 0);
    Samples out = bed(r, 20, 110, 2, 0.6);
    mix(out, drone(41.25, 1, 0.8), 0, 0.3);
    normalise(out, 0.7);
    return out;
}

Samples river() {
    art::Rng r("local_river", 0);
    Samples out = bed(r, 250, 2400, 2, 0.25);
    Samples spray = bed(r, 1500, 7000, 3, 0.5);
    mix(out, spray, 0, 0.3);
    for (int k = 0; k < 6; ++k)  // gurgles
        mix(out, chirp(r.real(300, 500), r.real(700, 1000), 0.05), r.real(0.1, kLoop - 0.2), 0.25);
    normalise(out, 0.6);
    return out;
}

Samples magick() {
    art::Rng r("local_magick", 0);
    Samples out;
    const double notes[] = {880.0, 1318.5, 1760.0, 2637.0};  // multiples of 1/4 Hz
    for (size_t k = 0; k < std::size(notes); ++k) mix(out, drone(notes[k], 2 + static_cast<int>(k), 0.8), 0, 0.3);
    for (int k = 0; k < 5; ++k)  // sparkles
        mix(out, ring(r.real(3000, 5000), {1.0, 2.0}, 0.25, 0.05), r.real(0.1, kLoop - 0.3), 0.3);
    normalise(out, 0.45);
    return out;
}

Samples blacksmith() {
    art::Rng r("local_blacksmith", 0);
    Samples out = bed(r, 60, 400, 2, 0.8);  // the forge's fire and bellows
    for (auto& v : out) v *= 0.3f;
    for (int k = 0; k < 4; ++k) {  // a hammer on the anvil every second
        double at = 0.1 + k * 1.0;
        mix(out, ring(1850, {1.0, 1.52, 2.23, 3.1}, 0.6, 0.12), at, 0.7);
        Samples thud = tone(Wave::Sine, 150, 70, 0.08);
        shape(thud, 0.002, 0.02);
        mix(out, thud, at, 0.5);
    }
    normalise(out, 0.65);
    return out;
}

Samples swamp() {
    art::Rng r("local_swamp", 0);
    Samples out = bed(r, 40, 300, 1, 0.5);
    for (auto& v : out) v *= 0.4f;
    for (int k = 0; k < 8; ++k)  // bubbles
        mix(out, chirp(r.real(180, 260), r.real(500, 700), 0.06), r.real(0.1, kLoop - 0.2), 0.3);
    for (double at : {0.6, 0.85, 2.5}) {  // frog croaks
        Samples croak = tone(Wave::Square, 105, 95, 0.16);
        lowpass(croak, 600);
        envelope(croak, [](double t) { return std::sin(3.141592653589793 * t / 0.16) * (0.6 + 0.4 * std::sin(kTau * 30 * t)); });
        mix(out, croak, at, 0.5);
    }
    normalise(out, 0.55);
    return out;
}

Samples town() {
    art::Rng r("local_town", 0);
    Samples out = babble(r);
    for (auto& v : out) v *= 0.45f;
    mix(out, bed(r, 40, 250, 1, 0.9), 0, 0.25);             // a cart passing
    mix(out, ring(660, {1.0, 1.5, 2.0, 2.76}, 2.5, 0.5), 0.4, 0.3);  // a distant bell
    normalise(out, 0.55);
    return out;
}

Samples waterfall() {
    art::Rng r("local_waterfall", 0);
    Samples out = bed(r, 70, 5000, 2, 0.15);
    mix(out, bed(r, 900, 9000, 3, 0.3), 0, 0.5);
    normalise(out, 0.7);
    return out;
}

// Moors: wind rising and falling twice a loop, a lone far call.
Samples moors() {
    art::Rng r("atmos_moors", 0);
    Samples out = bed(r, 60, 700, 2, 0.8);
    mix(out, chirp(1500, 1100, 0.35), r.real(0.5, kLoop - 1.0), 0.15);
    normalise(out, 0.5);
    return out;
}

// Under the earth: a low hum and water dripping into pools.
Samples cave() {
    art::Rng r("atmos_cave", 0);
    Samples out = bed(r, 30, 160, 1, 0.4);
    for (auto& v : out) v *= 0.6f;
    mix(out, drone(55, 1, 0.5), 0, 0.2);
    for (int d = 0; d < 5; ++d)
        mix(out, ring(r.real(900, 1600), {1.0, 2.3}, 0.25, 0.04), r.real(0.1, kLoop - 0.4), 0.35);
    normalise(out, 0.45);
    return out;
}

}  // namespace

void add_ambience(std::vector<SoundSpec>& out) {
    // Map ambience: a day loop for the map header, the engine's night loop.
    out.push_back({"sound/atmos_forest.wav", day_ambience});
    out.push_back({"sound/ATMOS_Night.wav", night_ambience});
    out.push_back({"sound/atmos_moors.wav", moors});
    out.push_back({"sound/atmos_cave.wav", cave});
    // Local loops, tile codes 30 to 38 in order.
    out.push_back({"sound/local_tavern.wav", tavern});
    out.push_back({"sound/local_temple.wav", temple});
    out.push_back({"sound/local_gap_rumble.wav", gap_rumble});
    out.push_back({"sound/local_river.wav", river});
    out.push_back({"sound/local_magick.wav", magick});
    out.push_back({"sound/local_blacksmith.wav", blacksmith});
    out.push_back({"sound/local_swamp.wav", swamp});
    out.push_back({"sound/local_town.wav", town});
    out.push_back({"sound/local_waterfall.wav", waterfall});
}

}  // namespace world
