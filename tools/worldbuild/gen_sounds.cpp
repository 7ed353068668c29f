// Sound family: effects synthesised from tones and noise (the heartbeat,
// footsteps, interface sounds, the launcher loop, item sounds, the sounds of
// the player's actions: water steps, a dead trap, swish, bow, glass, casts)
// and the combat loop. Paths are below the program's folder: effects in sound/, the
// combat loop in music/. Ambience loops: gen_ambience.cpp; tunes:
// gen_music.cpp. Loops end where they begin (silence, or whole cycles), so they
// repeat without a click.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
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

// A key struck: a short dull knock (the modal buttons and their keys).
Samples key_punch() {
    art::Rng r("SFX_Key_Punch", 0);
    Samples s = tone(Wave::Sine, 900, 500, 0.05);
    Samples knock = noise(0.02, r);
    lowpass(knock, 2500);
    mix(s, knock, 0, 0.4);
    shape(s, 0.001, 0.03);
    normalise(s, 0.6);
    return s;
}

// The quantity slider's tick as its value changes.
Samples slider_tick() {
    Samples s = tone(Wave::Sine, 3000, 2600, 0.015);
    shape(s, 0.001, 0.005);
    normalise(s, 0.4);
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

// A small ringing object: a few partials (multiples of f) dying together.
Samples ping(double f, std::initializer_list<double> partials, double seconds, double decay) {
    Samples out;
    double gain = 1.0;
    for (double p : partials) {
        Samples t = tone(Wave::Sine, f * p, seconds);
        shape(t, 0.001, decay / p);
        mix(out, t, 0, gain);
        gain *= 0.55;
    }
    return out;
}

// The sounds of items moved or worn, one recipe per kind of object.
enum class ItemSound { Pole, Sword, Mail, Leather, Stash, Beaker, Amulet, Ring, Paper, Pot, Lockpick, Gem, Key };

Samples item_sound(ItemSound kind) {
    art::Rng r("item_sound", static_cast<int>(kind));
    Samples out;
    switch (kind) {
        case ItemSound::Pole:  // wood knocking
            mix(out, thump(320, 210, 0.15, 0.04), 0);
            mix(out, burst(r, 0.08, 300, 2500, 0.02), 0, 0.4);
            break;
        case ItemSound::Sword: {  // a blade drawn: a rising scrape and a ring
            Samples scrape = noise(0.25, r);
            highpass(scrape, 2500);
            envelope(scrape, [](double t) { return std::min(1.0, t / 0.15) * std::exp(-t / 0.2); });
            mix(out, scrape, 0, 0.5);
            mix(out, ping(2300, {1.0, 2.4, 3.9}, 0.5, 0.25), 0.12, 0.5);
            break;
        }
        case ItemSound::Mail:  // rings of mail shaken
            for (int k = 0; k < 7; ++k) mix(out, ping(r.real(2400, 4200), {1.0, 1.8}, 0.12, 0.04), r.real(0, 0.2), 0.4);
            mix(out, burst(r, 0.25, 1500, 6000, 0.08), 0, 0.3);
            break;
        case ItemSound::Leather:  // a soft creak
            mix(out, burst(r, 0.2, 150, 1000, 0.06), 0);
            mix(out, tone(Wave::Saw, 90, 70, 0.12), 0.02, 0.08);
            break;
        case ItemSound::Stash:  // a bag rustled twice
            mix(out, burst(r, 0.12, 500, 3500, 0.04), 0);
            mix(out, burst(r, 0.12, 400, 3000, 0.04), 0.1, 0.7);
            break;
        case ItemSound::Beaker:  // glass clink
            mix(out, ping(2900, {1.0, 2.7, 4.1}, 0.4, 0.18), 0);
            mix(out, ping(3150, {1.0, 2.6}, 0.3, 0.12), 0.07, 0.5);
            break;
        case ItemSound::Amulet:  // a light chain
            for (int k = 0; k < 4; ++k) mix(out, ping(r.real(3800, 5200), {1.0}, 0.1, 0.03), k * 0.045, 0.5);
            break;
        case ItemSound::Ring:  // a small metal ring set down
            mix(out, ping(3600, {1.0, 2.3}, 0.3, 0.12), 0);
            break;
        case ItemSound::Paper:  // a page or cover closed
            mix(out, burst(r, 0.1, 800, 5000, 0.025), 0, 0.6);
            mix(out, thump(180, 120, 0.1, 0.025), 0.05);
            break;
        case ItemSound::Pot:  // a dry, hollow knock
            mix(out, thump(420, 330, 0.12, 0.03), 0);
            mix(out, ping(880, {1.0, 2.2}, 0.2, 0.05), 0, 0.5);
            break;
        case ItemSound::Lockpick:  // two small metal ticks
            mix(out, ping(5200, {1.0}, 0.05, 0.01), 0);
            mix(out, ping(4700, {1.0}, 0.05, 0.01), 0.07, 0.8);
            break;
        case ItemSound::Gem:  // a bright sparkle, rising
            for (int k = 0; k < 3; ++k) mix(out, ping(3000 * std::pow(1.26, k), {1.0, 2.0}, 0.3, 0.1), k * 0.06, 0.5);
            break;
        case ItemSound::Key:  // keys on a ring
            for (int k = 0; k < 3; ++k) mix(out, ping(r.real(2100, 3000), {1.0, 2.6}, 0.2, 0.07), k * 0.07, 0.5);
            break;
    }
    normalise(out, 0.6);
    return out;
}

// A window opening or closing: a soft swish of cloth, rising or falling,
// ended by a light tap.
Samples window_swish(bool opening) {
    art::Rng r(opening ? "SFX_OpenWin" : "SFX_CloseWin", 0);
    Samples s = noise(0.18, r);
    lowpass(s, opening ? 2400 : 1600);
    highpass(s, 300);
    envelope(s, [opening](double t) {
        const double u = t / 0.18;
        return opening ? u * u * (1 - u) * 4 : (1 - u) * (1 - u) * u * 4;
    });
    Samples out;
    mix(out, s, 0);
    mix(out, thump(opening ? 520 : 380, opening ? 420 : 300, 0.05, 0.012), opening ? 0.16 : 0.12, 0.5);
    normalise(out, 0.5);
    return out;
}

// The character sheet opened: a page turned.
Samples page_turn() {
    art::Rng r("SFX_Stats_Open", 0);
    Samples out;
    for (int k = 0; k < 3; ++k) mix(out, burst(r, 0.07, 1500 + 600 * k, 6000, 0.02), 0.05 * k, 0.6 + 0.2 * k);
    normalise(out, 0.5);
    return out;
}

// A chest's lid lifted into its window: a wooden creak and the lid's knock.
Samples lid_creak() {
    Samples out;
    Samples creak = tone(Wave::Saw, 180, 260, 0.28);
    lowpass(creak, 1400);
    envelope(creak, [](double t) { return 0.5 + 0.5 * std::sin(t * 90.0); });
    shape(creak, 0.02, 0.12);
    mix(out, creak, 0, 0.5);
    mix(out, thump(160, 110, 0.12, 0.03), 0.27);
    normalise(out, 0.6);
    return out;
}

// Magic set working: a rising shimmer over a crackle.
Samples magic_activate() {
    art::Rng r("sfx_magic_activate", 0);
    Samples out;
    Samples sweep = tone(Wave::Triangle, 300, 1800, 0.9);
    shape(sweep, 0.3, 0.35);
    mix(out, sweep, 0, 0.5);
    for (int k = 0; k < 12; ++k) mix(out, burst(r, 0.03, 2000, 8000, 0.006), 0.1 + 0.06 * k, 0.4);
    for (int k = 0; k < 4; ++k) mix(out, ping(880 * std::pow(1.5, k), {1.0, 2.0}, 0.6, 0.2), 0.5 + 0.08 * k, 0.4);
    normalise(out, 0.7);
    return out;
}

// The new game's opening: a breath of air sweeping past.
Samples woosh() {
    art::Rng r("Woosh", 0);
    Samples s = noise(1.6, r);
    lowpass(s, 900);
    lowpass(s, 900);
    envelope(s, [](double t) { return t < 0.7 ? t / 0.7 : std::exp(-(t - 0.7) / 0.3); });
    normalise(s, 0.7);
    return s;
}

// Waking: a few bright bells, one after another.
Samples chimes() {
    Samples out;
    const double notes[] = {1318.5, 1568.0, 1975.5, 2637.0};
    for (int k = 0; k < 4; ++k) mix(out, ping(notes[k], {1.0, 2.0, 3.0}, 1.2, 0.35), 0.12 * k, 0.5);
    normalise(out, 0.6);
    return out;
}

// A foot in shallow water: a slap and a short spray, two variants.
Samples water_step(int variant) {
    art::Rng r("Step_Water", variant);
    Samples out;
    const double pitch = variant == 1 ? 1.0 : 0.85;
    Samples slap = burst(r, 0.12, 300 * pitch, 2500, 0.03);
    mix(out, slap, 0);
    Samples spray = noise(0.25, r);
    highpass(spray, 2500 * pitch);
    lowpass(spray, 7000);
    envelope(spray, [](double t) { return std::min(1.0, t / 0.03) * std::exp(-t / 0.07); });
    mix(out, spray, 0.02, 0.6);
    for (int k = 0; k < 3; ++k) {  // drops falling back
        Samples drop = tone(Wave::Sine, r.real(900, 1600) * pitch, r.real(1800, 2600), 0.04);
        shape(drop, 0.002, 0.015);
        mix(out, drop, 0.08 + 0.05 * k, 0.25);
    }
    normalise(out, 0.6);
    return out;
}

// A trap's dead plate clicking under a foot.
Samples dead_trap() {
    art::Rng r("SFX_Disarm_Fail", 0);
    Samples out = ping(1700, {1.0, 2.9}, 0.12, 0.03);
    mix(out, burst(r, 0.06, 2000, 6000, 0.012), 0, 0.5);
    mix(out, ping(1100, {1.0, 2.3}, 0.2, 0.06), 0.07, 0.7);
    normalise(out, 0.6);
    return out;
}

// A weapon cutting the air.
Samples swish() {
    art::Rng r("combat_miss", 0);
    Samples s = noise(0.28, r);
    highpass(s, 900);
    lowpass(s, 5000);
    envelope(s, [](double t) { return std::sin(3.141592653589793 * std::min(1.0, t / 0.28)); });
    normalise(s, 0.6);
    return s;
}

// A bowstring drawn: a creak rising in pitch.
Samples pull_bow() {
    art::Rng r("SFX_Pullbow", 0);
    Samples s = tone(Wave::Saw, 70, 140, 0.6);
    lowpass(s, 900);
    Samples grain = noise(0.6, r);
    lowpass(grain, 1500);
    mix(s, grain, 0, 0.3);
    envelope(s, [](double t) { return std::min(1.0, t / 0.2) * std::min(1.0, (0.6 - t) / 0.08); });
    normalise(s, 0.5);
    return s;
}

// A flask bursting: shards of glass.
Samples glass() {
    art::Rng r("SFX_Glass", 0);
    Samples out = burst(r, 0.3, 2500, 9000, 0.06);
    for (int k = 0; k < 8; ++k)
        mix(out, ping(r.real(2800, 6000), {1.0, 2.4}, 0.25, r.real(0.04, 0.1)), r.real(0.0, 0.25), 0.35);
    normalise(out, 0.7);
    return out;
}

// The start of a divine spell: a soft rising choir of sines.
Samples cast_divine() {
    Samples out;
    const double notes[] = {523.25, 659.25, 783.99};
    for (int k = 0; k < 3; ++k) {
        Samples n = tone(Wave::Sine, notes[k] * 0.98, notes[k], 0.9);
        envelope(n, [](double t) { return std::min(1.0, t / 0.3) * std::exp(-std::max(0.0, t - 0.5) / 0.15); });
        mix(out, n, 0.08 * k, 0.4);
    }
    normalise(out, 0.5);
    return out;
}

// The start of an elemental spell: a crackling, rising rush.
Samples cast_elemental() {
    art::Rng r("SFX_CAST_ELEM", 0);
    Samples s = noise(0.8, r);
    lowpass(s, 3000);
    Samples hum = tone(Wave::Saw, 110, 220, 0.8);
    lowpass(hum, 800);
    mix(s, hum, 0, 0.5);
    for (int k = 0; k < 10; ++k) mix(s, burst(r, 0.02, 3000, 8000, 0.005), r.real(0.0, 0.75), 0.4);
    envelope(s, [](double t) { return std::min(1.0, t / 0.4) * std::min(1.0, (0.8 - t) / 0.1); });
    normalise(s, 0.55);
    return s;
}

// A spell breaking off: a falling, fizzling tone.
Samples spell_fail() {
    art::Rng r("SFX_SpellFail", 0);
    Samples s = tone(Wave::Square, 440, 110, 0.5);
    lowpass(s, 1500);
    Samples fizz = noise(0.5, r);
    highpass(fizz, 3000);
    mix(s, fizz, 0, 0.3);
    shape(s, 0.01, 0.2);
    normalise(s, 0.5);
    return s;
}

}  // namespace

void add_sounds(std::vector<SoundSpec>& out) {
    out.push_back({"sound/Heart.wav", heartbeat});
    out.push_back({"sound/Woosh.wav", woosh});
    out.push_back({"sound/SFX_Chimes.wav", chimes});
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
    out.push_back({"sound/SFX_Key_Punch.wav", key_punch});
    out.push_back({"sound/click2.wav", slider_tick});
    out.push_back({"sound/launch.wav", launch_loop});
    out.push_back({"sound/SFX_OpenWin.wav", [] { return window_swish(true); }});
    out.push_back({"sound/SFX_CloseWin.wav", [] { return window_swish(false); }});
    out.push_back({"sound/SFX_Stats_Open.wav", page_turn});
    out.push_back({"sound/SFX_Window.wav", lid_creak});
    out.push_back({"sound/sfx_magic_activate.wav", magic_activate});
    out.push_back({"music/battle_loop.wav", battle_loop});
    // The actions' sounds (played by name; one file serves every spelling).
    out.push_back({"sound/Step_Water1.wav", [] { return water_step(1); }});
    out.push_back({"sound/Step_Water2.wav", [] { return water_step(2); }});
    out.push_back({"sound/SFX_Disarm_Fail.wav", dead_trap});
    out.push_back({"sound/combat_miss.wav", swish});
    out.push_back({"sound/SFX_Pullbow.wav", pull_bow});
    out.push_back({"sound/SFX_Glass.wav", glass});
    out.push_back({"sound/CAST_DIV.wav", cast_divine});
    out.push_back({"sound/SFX_CAST_ELEM.wav", cast_elemental});
    out.push_back({"sound/SFX_SpellFail.wav", spell_fail});
    // Items moved or worn (played by name; one file serves every spelling).
    const std::pair<const char*, ItemSound> items[] = {
        {"sound/SFX_Weapon_EQP_POL.wav", ItemSound::Pole}, {"sound/SFX_Weapon_EQP_SWD.wav", ItemSound::Sword},
        {"sound/SFX_EQP_ARMM.wav", ItemSound::Mail},        {"sound/SFX_EQP_ARML.wav", ItemSound::Leather},
        {"sound/SFX_Stash.wav", ItemSound::Stash},          {"sound/SFX_Beaker.wav", ItemSound::Beaker},
        {"sound/SFX_Amulet.wav", ItemSound::Amulet},        {"sound/SFX_EQP_Ring.wav", ItemSound::Ring},
        {"sound/SFX_Stats_Close.wav", ItemSound::Paper},    {"sound/SFX_Pot.wav", ItemSound::Pot},
        {"sound/SFX_Lockpick.wav", ItemSound::Lockpick},    {"sound/SFX_Gem.wav", ItemSound::Gem},
        {"sound/SFX_Key.wav", ItemSound::Key},
    };
    for (const auto& [path, kind] : items) out.push_back({path, [kind = kind] { return item_sound(kind); }});
}

}  // namespace world
