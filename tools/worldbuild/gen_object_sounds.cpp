// Map-object sound family: doors, chests, locks and latches, portcullises,
// objects breaking, traps going off and being disarmed, fire bursting, and
// the lock-picking screen's tumblers. Each is "sound/" + the name the rules
// play + ".wav" (one file serves every letter case of a name).
#include <algorithm>
#include <cmath>
#include <string>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

// Every sound in this file ends here, so the final level of each file is set by the peak handed to
// normalise (0.7 unless a builder passes its own, such as 0.85 for the fire burst or 0.3 for the
// jiggle), not by the gains used while mixing.
Samples finish(Samples s, double peak = 0.7) {
    normalise(s, peak);
    return s;
}

// A sine gliding from f0 down to f1 Hz, shaped with the same 0.004 first value the plucked music
// voice uses and `decay` as the second; it is the low knock laid under doors, chests, the
// portcullis, breaks, traps and fire.
Samples thud(double f0, double f1, double seconds, double decay) {
    Samples s = tone(Wave::Sine, f0, f1, seconds);
    shape(s, 0.004, decay);
    return s;
}

// A creak: a slow, rough glide through a narrow band.
Samples creak(const std::string& seed, double f0, double f1, double seconds) {
    // Seeding from the name makes the grit identical on every build, while each caller's own seed
    // gives door, chest and lid creaks different noise.
    art::Rng r(seed, 0);
    Samples s = tone(Wave::Saw, f0, f1, seconds);
    // The saw is cut above 1800 Hz and the grit below 1500 Hz, so both sit in the same narrow band
    // and the noise roughens the glide without hissing over it.
    lowpass(s, 1800);
    Samples grit = noise(seconds, r);
    highpass(grit, 1500);
    mix(s, grit, 0, 0.15);
    // Half a sine over the length: silent at the start, full at seconds / 2, silent again at the
    // end; the min keeps any tail past `seconds` at zero.
    envelope(s, [=](double t) { return std::sin(3.141592653589793 * std::min(1.0, t / seconds)); });
    return s;
}

// A metal click: a short bright burst and a ring.
Samples click(const std::string& seed, double ring_hz, double gain = 1.0) {
    art::Rng r(seed, 0);
    // A 0.03 s noise burst drawn from the seeded generator, with 2500 and 9000 as its band and
    // 0.004 as its last value.
    Samples out = burst(r, 0.03, 2500, 9000, 0.004);
    Samples ring = tone(Wave::Sine, ring_hz, 0.12);
    shape(ring, 0.001, 0.03);
    // The ring enters 1 ms after the burst, at 0.4 of its level.
    mix(out, ring, 0.001, 0.4);
    // The gain scales burst and ring together after mixing, letting the portcullis chain (0.6) and
    // the jiggle ticks (0.25) reuse the same click quieter.
    for (float& v : out) v = static_cast<float>(v * gain);
    return out;
}

Samples door(bool opening) {
    // Opening glides upward 180 to 260 Hz, closing downward 260 to 170 Hz, each over 0.6 s with
    // its own seed.
    Samples out = creak(opening ? "SFX_Door_Open" : "SFX_Door_Close", opening ? 180 : 260, opening ? 260 : 170, 0.6);
    // Opening knocks at once as the door leaves its frame; closing knocks at 0.55 s, just before
    // the 0.6 s creak ends, as the slam.
    mix(out, thud(opening ? 90 : 70, 45, 0.3, 0.08), opening ? 0.0 : 0.55, 0.9);
    return finish(out);
}

Samples chest(bool opening) {
    Samples out = creak(opening ? "SFX_Chest_Open" : "SFX_Chest_Close", opening ? 320 : 380, opening ? 420 : 300, 0.35);
    // Only closing gets a knock, placed at 0.32 s so it lands just before the 0.35 s creak
    // finishes.
    if (!opening) mix(out, thud(120, 60, 0.2, 0.05), 0.32, 1.0);
    return finish(out);
}

Samples portcullis(bool up) {
    // This seed feeds only the rumble; the chain clicks are seeded "chain0" to "chain11" in both
    // directions, so raising and lowering share the same links.
    art::Rng r(up ? "SFX_Port_Up" : "SFX_Port_Down", 0);
    Samples out;
    // Twelve clicks 70 ms apart span 0.77 s; their rings step through 700, 740 and 780 Hz by k %
    // 3.
    for (int k = 0; k < 12; ++k) mix(out, click("chain" + std::to_string(k), 700 + 40 * (k % 3), 0.6), k * 0.07);
    Samples rumble = noise(0.9, r);
    lowpass(rumble, 300);
    mix(out, rumble, 0, 0.5);
    // Only the lowered gate lands, with a knock at 0.85 s near the end of the 0.9 s rumble.
    if (!up) mix(out, thud(80, 35, 0.5, 0.12), 0.85, 1.0);
    return finish(out);
}

Samples lock_open() {
    Samples out = click("SFX_Lock_Open", 1400);
    // A second, lower click 0.12 s after the first gives the two-step sound of a bolt moving.
    mix(out, click("SFX_Lock_Open2", 1100), 0.12);
    return finish(out);
}

Samples latch() {
    Samples out = click("SFX_Container_Latch", 900);
    // The knock starts 10 ms into the click, under it.
    mix(out, thud(200, 120, 0.1, 0.03), 0.01, 0.6);
    return finish(out);
}

Samples container_open() {
    Samples out = click("SFX_Container_Open", 1300);
    // The lid creaks 80 ms after the catch clicks.
    mix(out, creak("SFX_Container_Open_lid", 300, 380, 0.3), 0.08, 0.8);
    return finish(out);
}

Samples bash_break() {
    art::Rng r("SFX_Bash_Break", 0);
    Samples out;
    mix(out, thud(140, 50, 0.35, 0.08), 0);
    // Seven bursts at random times in the first 0.25 s; the same generator supplies each burst and
    // its start, so changing the count shifts every later draw.
    for (int k = 0; k < 7; ++k) mix(out, burst(r, 0.08, 600, 4000, 0.02), r.real(0.0, 0.25), 0.5);
    return finish(out, 0.8);
}

Samples disarm() {
    Samples out;
    // Four separately seeded clicks 90 ms apart, rising 1600, 1720, 1840, 1960 Hz.
    for (int k = 0; k < 4; ++k) mix(out, click("SFX_Disarm" + std::to_string(k), 1600 + 120 * k, 0.5), k * 0.09);
    return finish(out, 0.5);
}

Samples disarm_success() {
    Samples out = tone(Wave::Triangle, 660, 0.12);
    shape(out, 0.005, 0.06);
    Samples up = tone(Wave::Triangle, 990, 0.2);
    shape(up, 0.005, 0.1);
    // 660 Hz then 990 Hz at 0.1 s: a rising 3:2 step.
    mix(out, up, 0.1);
    return finish(out, 0.5);
}

Samples trap_dart() {
    art::Rng r("SFX_Trap_Dart", 0);
    Samples out = burst(r, 0.18, 1500, 6000, 0.05);
    // The knock at 0.16 s lands near the end of the 0.18 s whoosh, as the dart strikes.
    mix(out, thud(300, 150, 0.08, 0.02), 0.16, 0.8);
    return finish(out);
}

Samples poison() {
    art::Rng r("SFX_Poison", 0);
    Samples out = noise(0.8, r);
    lowpass(out, 2500);
    highpass(out, 400);
    // A 0.1 s linear rise times exp(-3t): about 0.74 at 0.1 s and 0.09 at 0.8 s, so the hiss
    // swells and fades.
    envelope(out, [](double t) { return std::min(1.0, t / 0.1) * std::exp(-t * 3.0); });
    for (int k = 0; k < 6; ++k) {
        // Bubble k glides from 300 + 60k to 600 + 60k Hz over 60 ms and starts at 0.1 + 0.1k s,
        // the sixth at 0.6 s.
        Samples bubble = tone(Wave::Sine, 300 + 60 * k, 600 + 60 * k, 0.06);
        shape(bubble, 0.005, 0.02);
        mix(out, bubble, 0.1 + 0.1 * k, 0.3);
    }
    return finish(out, 0.6);
}

Samples wet() {
    art::Rng r("wet_trap", 0);
    Samples out = burst(r, 0.3, 100, 1200, 0.08);
    mix(out, thud(90, 40, 0.3, 0.1), 0, 0.7);
    return finish(out);
}

Samples fire_burst() {
    art::Rng r("Fire_Burst", 0);
    Samples out = burst(r, 1.0, 60, 2500, 0.3);
    mix(out, thud(60, 25, 0.8, 0.25), 0, 1.0);
    Samples crackle = noise(1.0, r);
    highpass(crackle, 2500);
    // The crackle decays as exp(-2.5t), to about 0.08 by its 1 s end.
    envelope(crackle, [](double t) { return std::exp(-t * 2.5); });
    mix(out, crackle, 0.05, 0.25);
    return finish(out, 0.85);
}

Samples tumbler_fall() { return finish(click("SFX_Tumbler_Fall", 2100, 0.8), 0.5); }

Samples trap_click() { return finish(click("trap_click", 1800, 0.6), 0.45); }

// The picks working in the lock: soft ticks, a one-second loop.
Samples tumbler_jiggle() {
    // Pre-sized to exactly one second of silence; the ten clicks at 0, 0.1 ... 0.9 s keep 0.1 s
    // spacing across the seam, and fit holds the length at one second even though the last ring
    // runs past it.
    Samples out(samples_for(1.0), 0.0f);
    for (int k = 0; k < 10; ++k) mix(out, click("jiggle" + std::to_string(k), 2400 + 90 * (k % 4), 0.25), k * 0.1);
    fit(out, 1.0);
    return finish(out, 0.3);
}

}  // namespace

// Each entry pairs an output path with a builder; door, chest and portcullis take a direction, so
// they are wrapped in lambdas, while the rest are passed as they are.
void add_object_sounds(std::vector<SoundSpec>& out) {
    out.push_back({"sound/SFX_Door_Open.wav", [] { return door(true); }});
    out.push_back({"sound/SFX_Door_Close.wav", [] { return door(false); }});
    out.push_back({"sound/SFX_Chest_Open.wav", [] { return chest(true); }});
    out.push_back({"sound/SFX_Chest_Close.wav", [] { return chest(false); }});
    out.push_back({"sound/SFX_Port_Up.wav", [] { return portcullis(true); }});
    out.push_back({"sound/SFX_Port_Down.wav", [] { return portcullis(false); }});
    out.push_back({"sound/SFX_Lock_Open.wav", lock_open});
    out.push_back({"sound/SFX_Container_Latch.wav", latch});
    out.push_back({"sound/SFX_Container_Open.wav", container_open});
    out.push_back({"sound/SFX_Bash_Break.wav", bash_break});
    out.push_back({"sound/SFX_Disarm.wav", disarm});
    out.push_back({"sound/SFX_Disarm_Success.wav", disarm_success});
    out.push_back({"sound/SFX_Trap_Dart.wav", trap_dart});
    out.push_back({"sound/SFX_Poison.wav", poison});
    out.push_back({"sound/wet_trap.wav", wet});
    out.push_back({"sound/Fire_Burst.wav", fire_burst});
    out.push_back({"sound/SFX_Tumbler_Fall.wav", tumbler_fall});
    out.push_back({"sound/trap_click.wav", trap_click});
    out.push_back({"sound/sfx_tumbler_jiggle.wav", tumbler_jiggle});
}

}  // namespace world
