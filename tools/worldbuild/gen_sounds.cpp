// Sound family: every sound is synthesised here from tones and noise.
// Paths are below the program's folder: effects in sound/, the combat loop
// in music/. Loops end where they begin (silence, or whole cycles), so they
// repeat without a click.
#include <cmath>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

// A low thump: a falling sine with a fast decay.
Samples thump(double f0, double f1, double seconds, double decay) {
    Samples s = tone(Wave::Sine, f0, f1, seconds);
    shape(s, 0.004, decay);
    return s;
}

// A burst of filtered noise.
Samples burst(art::Rng& r, double seconds, double low, double high, double decay) {
    Samples s = noise(seconds, r);
    highpass(s, low);
    lowpass(s, high);
    shape(s, 0.002, decay);
    return s;
}

Samples heartbeat() {
    Samples out;
    mix(out, thump(70, 45, 0.16, 0.045), 0.02);
    mix(out, thump(62, 40, 0.14, 0.04), 0.26, 0.7);
    fit(out, 1.0);  // one beat a second; ends in silence, loops cleanly
    normalise(out, 0.8);
    return out;
}

enum class Ground { Hard, Soft, Dungeon, Armour };

Samples footstep(Ground g, int variant) {
    art::Rng r("step", static_cast<int>(g) * 10 + variant);
    Samples out;
    double pitch = variant == 1 ? 1.0 : 0.88;
    switch (g) {
        case Ground::Hard:
            mix(out, burst(r, 0.08, 900 * pitch, 4000, 0.012), 0);
            mix(out, thump(140 * pitch, 90, 0.08, 0.02), 0, 0.8);
            break;
        case Ground::Soft:
            mix(out, burst(r, 0.16, 200, 1200 * pitch, 0.04), 0);
            mix(out, thump(90 * pitch, 60, 0.1, 0.03), 0, 0.5);
            break;
        case Ground::Dungeon:
            mix(out, burst(r, 0.08, 700 * pitch, 3000, 0.012), 0);
            mix(out, thump(120 * pitch, 80, 0.08, 0.02), 0, 0.8);
            fit(out, 0.4);
            echo(out, 0.07, 0.35, 3);
            break;
        case Ground::Armour:
            mix(out, burst(r, 0.08, 800, 3500, 0.015), 0, 0.6);
            for (double f : {1250.0, 2730.0, 3910.0}) {
                Samples ring = tone(Wave::Sine, f * pitch, 0.25);
                shape(ring, 0.002, 0.05);
                mix(out, ring, 0.005, 0.25);
            }
            break;
    }
    normalise(out, 0.7);
    return out;
}

Samples click() {
    Samples s = tone(Wave::Sine, 2200, 1400, 0.04);
    shape(s, 0.001, 0.008);
    normalise(s, 0.6);
    return s;
}

Samples hover() {
    Samples s = tone(Wave::Sine, 3200, 0.03);
    shape(s, 0.002, 0.006);
    normalise(s, 0.25);
    return s;
}

Samples notice() {  // refusal: two falling notes
    Samples out;
    for (int k = 0; k < 2; ++k) {
        Samples n = tone(Wave::Square, k ? 294 : 392, 0.12);
        lowpass(n, 1800);
        shape(n, 0.005, 0.06);
        mix(out, n, k * 0.11);
    }
    normalise(out, 0.5);
    return out;
}

// The launcher's loop: a soft chord whose notes all make whole cycles in
// the loop's 4 seconds, with a slow swell that also repeats exactly.
Samples launch_loop() {
    const double seconds = 4.0;
    Samples out(samples_for(seconds), 0.0f);
    const double notes[] = {110.0, 164.75, 220.0, 261.75, 330.0};  // multiples of 1/4 Hz
    for (size_t k = 0; k < std::size(notes); ++k) {
        Samples t = tone(Wave::Sine, notes[k], seconds);
        double ph = k * 1.3;
        envelope(t, [&](double x) { return 0.6 + 0.4 * std::sin(2 * 3.141592653589793 * x / seconds + ph); });
        mix(out, t, 0, 1.0 / (k + 1.5));
    }
    fit(out, seconds);
    normalise(out, 0.45);
    return out;
}

// The combat loop: 4 bars of 4 beats at 120 beats a minute (8 seconds):
// kick and snare over a pulsing bass line in a minor key. Every note ends
// before the loop does.
Samples battle_loop() {
    const double beat = 0.5, seconds = 16 * beat;
    art::Rng r("battle_loop", 0);
    Samples out(samples_for(seconds), 0.0f);
    const double bass[4] = {55.0, 55.0, 65.41, 49.0};  // A, A, C, G
    for (int b = 0; b < 16; ++b) {
        double t = b * beat;
        mix(out, thump(120, 45, 0.3, 0.07), t, 0.9);                       // kick on every beat
        if (b % 2 == 1) mix(out, burst(r, 0.2, 1500, 7000, 0.05), t, 0.5);  // snare on 2 and 4
        for (int e = 0; e < 2; ++e) {                                     // bass in eighths
            Samples n = tone(Wave::Saw, bass[b / 4] * (e ? 2 : 1), beat / 2 - 0.01);
            lowpass(n, 500);
            shape(n, 0.005, 0.12);
            mix(out, n, t + e * beat / 2, 0.35);
        }
        if (b % 4 == 0) {  // a short brass-like stab at each bar
            Samples stab = tone(Wave::Square, bass[b / 4] * 4, 0.3);
            lowpass(stab, 1200);
            shape(stab, 0.01, 0.1);
            mix(out, stab, t, 0.2);
        }
    }
    fit(out, seconds);
    // Fade the last few milliseconds so the loop joins without a click.
    envelope(out, [&](double x) { return std::min(1.0, (seconds - x) / 0.01); });
    normalise(out, 0.8);
    return out;
}

}  // namespace

void add_sounds(std::vector<SoundSpec>& out) {
    out.push_back({"sound/Heart.wav", heartbeat});
    out.push_back({"sound/Step_Hard1.wav", [] { return footstep(Ground::Hard, 1); }});
    out.push_back({"sound/Step_Hard2.wav", [] { return footstep(Ground::Hard, 2); }});
    out.push_back({"sound/Step_Soft1.wav", [] { return footstep(Ground::Soft, 1); }});
    out.push_back({"sound/Step_Soft2.wav", [] { return footstep(Ground::Soft, 2); }});
    out.push_back({"sound/Step_Dun1.wav", [] { return footstep(Ground::Dungeon, 1); }});
    out.push_back({"sound/Step_Dun2.wav", [] { return footstep(Ground::Dungeon, 2); }});
    out.push_back({"sound/Step_armor1.wav", [] { return footstep(Ground::Armour, 1); }});
    out.push_back({"sound/Step_armor2.wav", [] { return footstep(Ground::Armour, 2); }});
    out.push_back({"sound/MouseClick.wav", click});
    out.push_back({"sound/SFX_Notice.wav", notice});
    out.push_back({"sound/SFX_Mouse_Hover.wav", hover});
    out.push_back({"sound/launch.wav", launch_loop});
    out.push_back({"music/battle_loop.wav", battle_loop});
}

}  // namespace world
