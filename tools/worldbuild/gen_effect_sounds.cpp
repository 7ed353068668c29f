// Effect sound family: the sounds of the player's progress and condition
// (a level reached, coins, the torch lit and put out), of timed effects
// beginning (shields, blessings, haste, hardened skin, a map sense, a slip),
// of ailments caught and cured (a disease, the curse and its lifting,
// poison bubbling away), of feet in water, and of the spells (the book
// opening, a creature turned, the sonic wave, an item identified, poison
// sprayed, a portal, a fireball's burst, a lock melting open). Each is
// "sound/" + the name the rules play + ".wav".
#include <cmath>
#include <initializer_list>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

// A bell-like note: a few partials of f dying together.
Samples bell(double f, double seconds, double decay) {
    Samples out;
    double gain = 1.0;
    for (double p : {1.0, 2.01, 3.03}) {
        Samples t = tone(Wave::Sine, f * p, seconds);
        shape(t, 0.003, decay / p);
        mix(out, t, 0, gain);
        gain *= 0.45;
    }
    return out;
}

// Notes one after another, `gap` seconds apart.
Samples arpeggio(std::initializer_list<double> notes, double gap, double seconds, double decay) {
    Samples out;
    double at = 0;
    for (double f : notes) {
        mix(out, bell(f, seconds, decay), at, 0.6);
        at += gap;
    }
    return out;
}

// A swell of filtered noise between two cut-offs (whooshes, flames).
Samples swell(const char* seed, double seconds, double low, double high, double attack) {
    art::Rng r(seed, 0);
    Samples s = noise(seconds, r);
    highpass(s, low);
    lowpass(s, high);
    envelope(s, [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / (seconds * 0.3)); });
    return s;
}

Samples finish(Samples s, double peak) {
    normalise(s, peak);
    return s;
}

Samples level_up() { return finish(arpeggio({523.25, 659.25, 783.99, 1046.5}, 0.11, 1.2, 0.4), 0.7); }
Samples positive() { return finish(arpeggio({659.25, 987.77}, 0.09, 0.6, 0.2), 0.6); }
Samples negative() {
    Samples s = tone(Wave::Square, 220, 150, 0.45);
    lowpass(s, 900);
    shape(s, 0.01, 0.18);
    return finish(s, 0.55);
}

// Quick travel: a rising whoosh under a bright arpeggio.
Samples quick_travel() {
    Samples out = swell("sfx_qt", 1.1, 300, 2400, 0.5);
    normalise(out, 0.4);
    mix(out, arpeggio({392.0, 523.25, 659.25, 783.99}, 0.12, 0.9, 0.3), 0.1, 0.6);
    return finish(out, 0.6);
}

// Alchemy: liquid bubbling in a flask.
Samples potion() {
    art::Rng r("SFX_Potion", 0);
    Samples out;
    for (int k = 0; k < 9; ++k) mix(out, bell(r.real(500, 1400), 0.08, 0.02), k * 0.07 + r.real(0, 0.03), 0.4);
    lowpass(out, 3000);
    return finish(out, 0.55);
}

Samples coins() {
    art::Rng r("SFX_Coins", 0);
    Samples out;
    for (int k = 0; k < 6; ++k) mix(out, bell(r.real(2600, 4200), 0.18, 0.05), k * 0.05 + r.real(0, 0.02), 0.5);
    return finish(out, 0.6);
}

Samples torch_on() {
    Samples s = swell("SFX_TorchOn", 0.8, 200, 2500, 0.15);
    art::Rng r("SFX_TorchOn crackle", 0);
    for (int k = 0; k < 8; ++k) mix(s, burst(r, 0.02, 1500, 6000, 0.004), 0.1 + r.real(0, 0.6), 0.5);
    return finish(s, 0.65);
}

Samples torch_off() {
    Samples s = swell("SFX_TorchOff", 0.5, 800, 5000, 0.02);  // a hiss as it is snuffed
    return finish(s, 0.5);
}

Samples deflect() {  // air thickening into a shield
    Samples s = swell("SFX_Deflect", 0.9, 150, 900, 0.5);
    Samples hum = tone(Wave::Sine, 110, 165, 0.9);
    shape(hum, 0.4, 0.3);
    mix(s, hum, 0, 0.5);
    return finish(s, 0.6);
}

Samples bless() {
    Samples out = arpeggio({392.0, 493.88, 587.33, 783.99}, 0.07, 1.6, 0.6);
    Samples choir = tone(Wave::Triangle, 392, 1.6);
    lowpass(choir, 1200);
    shape(choir, 0.4, 0.6);
    mix(out, choir, 0, 0.3);
    return finish(out, 0.65);
}

Samples haste() {  // a quick rising sweep
    Samples s = tone(Wave::Saw, 200, 1600, 0.35);
    lowpass(s, 2500);
    shape(s, 0.02, 0.15);
    return finish(s, 0.5);
}

Samples compress() {  // air drawn in and shut
    Samples s = swell("SFX_Compress", 0.45, 300, 3000, 0.35);
    mix(s, tone(Wave::Sine, 90, 60, 0.12), 0.33, 0.6);
    return finish(s, 0.6);
}

Samples entangle() {  // creaking, rustling growth
    art::Rng r("sfx_entangle", 0);
    Samples s = swell("sfx_entangle rustle", 0.9, 400, 3000, 0.3);
    for (int k = 0; k < 5; ++k) {
        Samples creak = tone(Wave::Saw, r.real(70, 110), r.real(50, 80), 0.15);
        lowpass(creak, 700);
        shape(creak, 0.01, 0.06);
        mix(s, creak, r.real(0, 0.7), 0.4);
    }
    return finish(s, 0.6);
}

Samples ping() {  // a clear sounding pulse that spreads out
    Samples s = bell(1760, 1.2, 0.4);
    echo(s, 0.18, 0.4, 3);
    return finish(s, 0.6);
}

Samples slip() {  // a scuffing slide and a stumble
    Samples s = swell("sfx_slip", 0.3, 600, 4000, 0.05);
    Samples thud = tone(Wave::Sine, 120, 70, 0.12);
    shape(thud, 0.003, 0.04);
    mix(s, thud, 0.22, 0.8);
    return finish(s, 0.6);
}

Samples disease() {  // a low, sickly wobble
    Samples s = tone(Wave::Triangle, 140, 95, 1.0);
    envelope(s, [](double t) { return (0.6 + 0.4 * std::sin(2 * 3.141592653589793 * 6 * t)) * std::exp(-t * 2.5); });
    lowpass(s, 800);
    return finish(s, 0.6);
}

Samples curse() {  // a dark descending chord
    Samples out;
    for (double f : {220.0, 261.63, 311.13}) {
        Samples t = tone(Wave::Saw, f, f * 0.7, 1.4);
        lowpass(t, 700);
        shape(t, 0.05, 0.6);
        mix(out, t, 0, 0.4);
    }
    echo(out, 0.12, 0.3, 2);
    return finish(out, 0.6);
}

Samples bubble() {  // poison bubbling away
    art::Rng r("SFX_Bubble", 0);
    Samples out;
    for (int k = 0; k < 7; ++k) {
        Samples b = tone(Wave::Sine, r.real(300, 500), r.real(700, 1100), 0.06);
        shape(b, 0.005, 0.03);
        mix(out, b, k * 0.07 + r.real(0, 0.03), 0.5);
    }
    return finish(out, 0.55);
}

Samples dehex() {  // the curse lifting: a bright rising shimmer
    Samples out = arpeggio({523.25, 783.99, 1046.5, 1567.98}, 0.06, 0.9, 0.35);
    mix(out, swell("dehex", 0.9, 2000, 8000, 0.2), 0, 0.25);
    return finish(out, 0.6);
}

Samples book_open() {  // pages fanning and a soft glow
    Samples s = swell("SFX_Magic", 0.5, 1500, 7000, 0.1);
    mix(s, arpeggio({783.99, 1174.66}, 0.12, 0.8, 0.3), 0.1, 0.5);
    return finish(s, 0.55);
}

Samples turned() {  // a holy chord swelling
    Samples out;
    for (double f : {392.0, 493.88, 587.33}) {
        Samples t = tone(Wave::Triangle, f, f, 1.0);
        shape(t, 0.15, 0.5);
        mix(out, t, 0, 0.4);
    }
    echo(out, 0.15, 0.3, 2);
    return finish(out, 0.6);
}

Samples sonic_blast() {  // a deep thump and a ringing wave
    Samples s = tone(Wave::Sine, 70, 35, 0.8);
    shape(s, 0.005, 0.35);
    Samples ring = tone(Wave::Sine, 900, 600, 0.9);
    shape(ring, 0.02, 0.4);
    mix(s, ring, 0.03, 0.3);
    mix(s, swell("SonicBlast", 0.6, 200, 1500, 0.02), 0, 0.5);
    return finish(s, 0.7);
}

Samples lore() {  // a twinkle that reveals
    Samples out = arpeggio({1318.5, 1567.98, 2093.0}, 0.05, 0.6, 0.2);
    echo(out, 0.1, 0.3, 2);
    return finish(out, 0.55);
}

}  // namespace

void add_effect_sounds(std::vector<SoundSpec>& out) {
    out.push_back({"sound/SFX_Level.wav", level_up});
    out.push_back({"sound/SFX_Coins.wav", coins});
    out.push_back({"sound/SFX_TorchOn.wav", torch_on});
    out.push_back({"sound/SFX_TorchOff.wav", torch_off});
    out.push_back({"sound/SFX_Deflect.wav", deflect});
    out.push_back({"sound/SFX_Positive.wav", positive});
    out.push_back({"sound/SFX_Negative.wav", negative});
    out.push_back({"sound/sfx_qt.wav", quick_travel});
    out.push_back({"sound/SFX_Potion.wav", potion});
    out.push_back({"sound/SFX_Bless.wav", bless});
    out.push_back({"sound/SFX_Haste.wav", haste});
    out.push_back({"sound/SFX_Compress.wav", compress});
    out.push_back({"sound/sfx_entangle.wav", entangle});
    out.push_back({"sound/SFX_Ping.wav", ping});
    out.push_back({"sound/sfx_slip.wav", slip});
    out.push_back({"sound/SFX_Disease.wav", disease});
    out.push_back({"sound/Maudit.wav", curse});
    out.push_back({"sound/SFX_Bubble.wav", bubble});
    out.push_back({"sound/dehex.wav", dehex});
    out.push_back({"sound/SFX_Magic.wav", book_open});
    out.push_back({"sound/SFX_Level2.wav", turned});
    out.push_back({"sound/SonicBlast.wav", sonic_blast});
    out.push_back({"sound/Spell_Lore.wav", lore});
}

}  // namespace world
