// Title sounds family: the effects of the character editor and the death
// screen.
//   sound/thunder2.wav       distant thunder: a crack and a long rumble
//   sound/sfx_die_roll.wav   dice rattling in a cup and rolling out
//   sound/ched_stat.wav      a trait chosen: a soft two-note chime
//   sound/ched_skill.wav     a skill learned: a rising three-note arpeggio
//   sound/sfx_scribble1.wav, sound/sfx_scribble2.wav
//                            a pen stroke (a letter of the name)
//   sound/SFX_Hurt3.wav      the hero's last groan (the death screen)
// The two tunes of these screens are with the others in gen_music.cpp.
#include <cmath>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

Samples thunder() {
    art::Rng r("thunder2", 0);
    Samples out;
    mix(out, burst(r, 0.35, 600, 5000, 0.08), 0, 0.9);
    Samples rumble = noise(3.2, r);
    lowpass(rumble, 160);
    lowpass(rumble, 120);
    envelope(rumble,
             [](double t) { return std::min(1.0, t / 0.25) * std::exp(-t / 1.1) * (1 + 0.4 * std::sin(t * 7)); });
    mix(out, rumble, 0.08, 3.0);
    normalise(out, 0.85);
    return out;
}

Samples die_roll() {
    art::Rng r("sfx_die_roll", 0);
    Samples out;
    double at = 0;
    for (int i = 0; i < 14; ++i) {
        Samples knock = tone(Wave::Sine, r.real(1800, 2600), r.real(1100, 1500), 0.03);
        shape(knock, 0.001, 0.006);
        mix(out, knock, at, r.real(0.5, 1.0));
        mix(out, burst(r, 0.02, 2000, 6000, 0.004), at, 0.3);
        at += i < 9 ? r.real(0.025, 0.05) : r.real(0.06, 0.12);
    }
    normalise(out, 0.7);
    return out;
}

Samples chime(std::initializer_list<double> notes, double step) {
    Samples out;
    double at = 0;
    for (double f : notes) {
        Samples bell = tone(Wave::Sine, f, 0.5);
        mix(bell, tone(Wave::Sine, f * 2.76, 0.5), 0, 0.2);
        shape(bell, 0.003, 0.14);
        mix(out, bell, at);
        at += step;
    }
    normalise(out, 0.6);
    return out;
}

Samples scribble(int variant) {
    art::Rng r("sfx_scribble", variant);
    Samples s = burst(r, variant == 1 ? 0.11 : 0.14, 2500, 7000, variant == 1 ? 0.05 : 0.07);
    envelope(s, [](double t) { return 0.6 + 0.4 * std::sin(t * 140); });
    normalise(s, 0.35);
    return s;
}

Samples groan() {
    art::Rng r("SFX_Hurt3", 0);
    Samples voice = tone(Wave::Saw, 150, 85, 0.7);
    lowpass(voice, 700);
    lowpass(voice, 900);
    shape(voice, 0.03, 0.3);
    mix(voice, burst(r, 0.4, 300, 1500, 0.15), 0, 0.25);
    normalise(voice, 0.75);
    return voice;
}

}  // namespace

void add_title_sounds(std::vector<SoundSpec>& out) {
    out.push_back({"sound/thunder2.wav", thunder});
    out.push_back({"sound/sfx_die_roll.wav", die_roll});
    out.push_back({"sound/ched_stat.wav", [] { return chime({880, 1318.5}, 0.07); }});
    out.push_back({"sound/ched_skill.wav", [] { return chime({659.3, 880, 1318.5}, 0.08); }});
    out.push_back({"sound/sfx_scribble1.wav", [] { return scribble(1); }});
    out.push_back({"sound/sfx_scribble2.wav", [] { return scribble(2); }});
    out.push_back({"sound/SFX_Hurt3.wav", groan});
}

}  // namespace world
