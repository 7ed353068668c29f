// Creature sound family: every sound named in the creature sheet
// (content/creatures/entities.csv: idle, move, attack yelp, hurt, weapon
// and death columns), synthesised from tones and noise. The file is
// "sound/" + the name in the sheet + ".wav"; the content test checks that
// every name of the sheet is here.
#include <cmath>
#include <string>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

// Used only by tremolo, to turn a rate in hertz into radians per second of envelope time.
constexpr double kTwoPi = 2 * 3.141592653589793;

// Amplitude wobble at `rate` hertz: growls, purrs and moans.
void tremolo(Samples& s, double rate, double depth) {
    // The gain swings between 1 - depth and 1, starting halfway: with depth 0.6 it runs from 0.4
    // to 1.0 and is 0.7 at t = 0.
    envelope(s, [=](double t) { return 1.0 - depth + depth * (0.5 + 0.5 * std::sin(kTwoPi * rate * t)); });
}

// A voiced call: a gliding tone, filtered, with a grain of breath.
Samples call(Wave w, double f0, double f1, double seconds, double cutoff, double rough, const std::string& seed) {
    // The seed fixes the breath noise, so the same name gives the same sound on every build.
    art::Rng r(seed, 0);
    Samples s = tone(w, f0, f1, seconds);
    // The glide is filtered before the breath is added, so `cutoff` shapes only the voice here.
    lowpass(s, cutoff);
    // `rough` doubles as the tremolo rate. A call with 0 stays steady, while growl (28), croak
    // (45) and moan (5) wobble at those rates with depth 0.6.
    if (rough > 0) tremolo(s, rough, 0.6);
    Samples breath = noise(seconds, r);
    highpass(breath, 600);
    // The breath band runs from 600 Hz up to 1.5 times the voice cutoff, e.g. 600 to 1050 Hz for a
    // growl's 700.
    lowpass(breath, cutoff * 1.5);
    mix(s, breath, 0, 0.15);
    // The shape is applied after the mix, so the breath shares the voice's 20 ms attack and its
    // decay of half the call's length.
    shape(s, 0.02, seconds * 0.5);
    return s;
}

// A sine glide from f0 to f1 with a 3 ms attack. It is the low body under steps, blows and falls.
Samples thump(double f0, double f1, double seconds, double decay) {
    Samples s = tone(Wave::Sine, f0, f1, seconds);
    shape(s, 0.003, decay);
    return s;
}

// n short clicks spread over `seconds` at seeded moments.
Samples clicks(const std::string& seed, int n, double seconds, double low, double high) {
    // Stream 1 keeps the click timings apart from other generators seeded with the same name on
    // stream 0, e.g. flame_lash's whoosh and clicks.
    art::Rng r(seed, 1);
    // The buffer is sized to `seconds` up front, so the result lasts that long even when the
    // clicks fall early.
    Samples out(samples_for(seconds), 0.0f);
    for (int k = 0; k < n; ++k) {
        // Each click sits in its own slot of seconds / n, pushed later by 0.3 × r.real() of a
        // slot. For step_bones (n 4, 0.35 s) with r.real() at 0.5, click 1 lands at 0.35 × 1.15 /
        // 4 ≈ 0.10 s.
        const double at = seconds * (k + 0.3 * r.real()) / n;
        // The burst draws from the same generator as the timing, so the order of these calls fixes
        // the whole sequence.
        mix(out, burst(r, 0.03, low, high, 0.006), at, 0.6 + 0.4 * r.real());
    }
    return out;
}

// Every voice ends here, so the output level is set by `peak`, not by the gains passed to mix.
Samples finish(Samples s, double peak = 0.7) {
    normalise(s, peak);
    return s;
}

// ---- voices ------------------------------------------------------------------
Samples squeak() {
    Samples out;
    // Two chirps: the second starts at 0.13 s, 0.04 s after the 0.09 s first one ends, and is
    // slightly higher.
    mix(out, call(Wave::Sine, 2300, 3100, 0.09, 6000, 0, "squeak"), 0);
    mix(out, call(Wave::Sine, 2600, 3400, 0.07, 6000, 0, "squeak2"), 0.13, 0.8);
    return finish(out, 0.5);
}
Samples growl(double f, double seconds, const std::string& seed) {
    // It falls to 0.8 of the start pitch (110 to 88 Hz for the wolf), with a 28 Hz tremolo for the
    // rasp.
    Samples s = call(Wave::Saw, f, f * 0.8, seconds, 700, 28, seed);
    return finish(s, 0.75);
}
Samples hiss(double seconds, const std::string& seed) {
    art::Rng r(seed, 0);
    Samples s = noise(seconds, r);
    highpass(s, 2800);
    // A half-sine swell: silent at both ends, loudest at the middle of `seconds`.
    envelope(s, [=](double t) { return std::sin(3.141592653589793 * t / seconds); });
    return finish(s, 0.45);
}
Samples chatter(double base, int n, const std::string& seed) {
    art::Rng r(seed, 0);
    Samples out;
    for (int k = 0; k < n; ++k) {
        // Each syllable gets a pitch drawn around `base` and its own seed, seed + k, so its breath
        // differs too. Syllables are 0.07 s long and placed 0.09 s apart.
        const double f = base * (0.8 + 0.6 * r.real());
        mix(out, call(Wave::Square, f, f * 1.2, 0.07, 2500, 0, seed + std::to_string(k)), k * 0.09);
    }
    return finish(out, 0.55);
}
Samples gurgle(const std::string& seed) {
    art::Rng r(seed, 0);
    // The buffer is fixed at 0.7 s. Bubbles start anywhere in the first 0.6 × r.real() seconds and
    // each glides up 2.4 times in 60 ms.
    Samples out(samples_for(0.7), 0.0f);
    for (int k = 0; k < 9; ++k) {
        const double f = 120 + 200 * r.real();
        Samples b = tone(Wave::Sine, f, f * 2.4, 0.06);
        shape(b, 0.005, 0.03);
        mix(out, b, 0.6 * r.real(), 0.7);
    }
    return finish(out, 0.6);
}
Samples croak() {
    Samples out;
    for (int k = 0; k < 2; ++k) {
        // Two croaks 0.22 s apart, each with a 45 Hz wobble. The seeds croak0 and croak1 give
        // different breaths.
        Samples s = call(Wave::Square, 140, 110, 0.16, 900, 45, "croak" + std::to_string(k));
        mix(out, s, k * 0.22);
    }
    return finish(out, 0.6);
}
Samples moan(double f, const std::string& seed) {
    // It sinks to three quarters of `f` over 1.1 s, with a slow 5 Hz waver, then echo adds
    // repeats.
    Samples s = call(Wave::Triangle, f, f * 0.75, 1.1, 900, 5, seed);
    echo(s, 0.12, 0.3, 2);
    return finish(s, 0.6);
}
Samples screech() { return finish(call(Wave::Square, 2100, 1500, 0.18, 5000, 0, "screech"), 0.45); }
Samples hum() {
    Samples s = tone(Wave::Sine, 220, 0.9);
    // A second sine at 331 Hz, at half gain, sits near a fifth above the 220 Hz one. The 8 Hz
    // tremolo then makes the pair throb.
    mix(s, tone(Wave::Sine, 331, 0.9), 0, 0.5);
    tremolo(s, 8, 0.5);
    shape(s, 0.15, 0.5);
    return finish(s, 0.5);
}
Samples crackle(const std::string& seed) {
    Samples s = clicks(seed, 14, 0.7, 800, 7000);
    // Stream 2, so the roar noise is not the click stream (stream 1) of the same seed.
    art::Rng r(seed, 2);
    Samples roar = noise(0.7, r);
    lowpass(roar, 500);
    shape(roar, 0.1, 0.5);
    mix(s, roar, 0, 0.5);
    return finish(s, 0.6);
}
Samples wail(double f, const std::string& seed) {
    Samples out;
    mix(out, call(Wave::Sine, f, f * 1.5, 0.5, 4000, 6, seed), 0);
    // The second phrase starts at 0.45 s, overlapping the end of the first rising 0.5 s phrase. It
    // falls from 1.5 f to 0.8 f.
    mix(out, call(Wave::Sine, f * 1.5, f * 0.8, 0.7, 4000, 6, seed + "b"), 0.45);
    echo(out, 0.15, 0.4, 3);
    return finish(out, 0.5);
}
Samples roar(double f, double seconds, const std::string& seed) {
    Samples s = call(Wave::Saw, f, f * 0.6, seconds, 900, 24, seed);
    // Stream 3 keeps the rasp apart from the call's breath, which uses stream 0 of the same seed.
    art::Rng r(seed, 3);
    Samples rasp = burst(r, seconds, 200, 1500, seconds * 0.5);
    mix(s, rasp, 0, 0.4);
    return finish(s, 0.8);
}
Samples rumble() {
    // A one-second 55 to 40 Hz thump with a half-second decay, under low-passed grit.
    Samples s = thump(55, 40, 1.0, 0.5);
    art::Rng r("rumble", 0);
    Samples grit = noise(1.0, r);
    lowpass(grit, 250);
    shape(grit, 0.2, 0.5);
    mix(s, grit, 0, 0.7);
    return finish(s, 0.75);
}
Samples shout(double f, const std::string& seed) { return finish(call(Wave::Saw, f, f * 0.85, 0.32, 1400, 0, seed), 0.6); }

// ---- steps -------------------------------------------------------------------
Samples pair_of(Samples one, double gap) {
    // The second step is mixed in at `gap` and 0.8 gain, then the pair is normalised to 0.5. The
    // gaps grow with weight: paws 0.12, feet 0.25, heavy 0.4.
    Samples out;
    mix(out, one, 0);
    mix(out, one, gap, 0.8);
    return finish(out, 0.5);
}
Samples paws() {
    art::Rng r("paws", 0);
    Samples one;
    mix(one, thump(110, 70, 0.06, 0.015), 0);
    mix(one, burst(r, 0.05, 300, 1500, 0.01), 0, 0.4);
    return pair_of(one, 0.12);
}
Samples feet() {
    art::Rng r("feet", 0);
    Samples one;
    mix(one, thump(130, 85, 0.08, 0.02), 0);
    mix(one, burst(r, 0.07, 700, 3500, 0.012), 0, 0.6);
    return pair_of(one, 0.25);
}
Samples heavy() {
    art::Rng r("heavy", 0);
    Samples one;
    mix(one, thump(70, 40, 0.25, 0.08), 0);
    mix(one, burst(r, 0.15, 80, 600, 0.04), 0, 0.5);
    return pair_of(one, 0.4);
}
Samples slither() {
    art::Rng r("slither", 0);
    Samples s = noise(0.6, r);
    highpass(s, 1200);
    lowpass(s, 4000);
    envelope(s, [](double t) { return std::sin(3.141592653589793 * t / 0.6); });
    return finish(s, 0.35);
}
Samples hop() {
    art::Rng r("hop", 0);
    Samples s = thump(160, 90, 0.1, 0.03);
    Samples wet = burst(r, 0.12, 200, 1200, 0.03);
    mix(s, wet, 0.02, 0.7);
    return finish(s, 0.5);
}
Samples shuffle() {
    art::Rng r("shuffle", 0);
    Samples s = noise(0.5, r);
    lowpass(s, 1500);
    highpass(s, 200);
    tremolo(s, 4, 0.8);
    shape(s, 0.05, 0.3);
    return finish(s, 0.4);
}
Samples flap() {
    art::Rng r("flap", 0);
    Samples one = burst(r, 0.08, 150, 900, 0.03);
    return pair_of(one, 0.14);
}
Samples whoosh(double seconds, double low, double high, const std::string& seed) {
    art::Rng r(seed, 0);
    Samples s = noise(seconds, r);
    highpass(s, low);
    lowpass(s, high);
    // The envelope is sin² rather than the sine used by hiss, so the edges are softer. The result
    // is already normalised to 0.55, including when it is mixed into flame_lash and fizzle.
    envelope(s, [=](double t) { return std::pow(std::sin(3.141592653589793 * t / seconds), 2); });
    return finish(s, 0.55);
}
Samples clink() {
    Samples out;
    // Three short sine partials at unrelated frequencies give a metallic ring over a low thump,
    // and the whole is then doubled by pair_of.
    for (double f : {1400.0, 2870.0, 4100.0}) {
        Samples ring = tone(Wave::Sine, f, 0.2);
        shape(ring, 0.002, 0.04);
        mix(out, ring, 0, 0.3);
    }
    mix(out, thump(120, 80, 0.08, 0.02), 0);
    return pair_of(out, 0.25);
}

// ---- blows -------------------------------------------------------------------
Samples bite() {
    art::Rng r("bite", 0);
    Samples out;
    // Two snaps, at 0 and 0.07 s. The thump lands with the second one, as the jaws close.
    mix(out, burst(r, 0.04, 1500, 6000, 0.008), 0);
    mix(out, burst(r, 0.05, 800, 4000, 0.01), 0.07);
    mix(out, thump(200, 120, 0.06, 0.02), 0.07, 0.6);
    return finish(out, 0.6);
}
Samples claw() { return whoosh(0.18, 2000, 8000, "claw"); }
Samples swing() { return whoosh(0.25, 400, 3000, "swing"); }
Samples spit() {
    art::Rng r("spit", 0);
    Samples s = burst(r, 0.15, 500, 3000, 0.04);
    mix(s, tone(Wave::Sine, 300, 120, 0.1), 0.03, 0.3);
    return finish(s, 0.55);
}
Samples bowstring() {
    Samples s = tone(Wave::Triangle, 180, 160, 0.35);
    shape(s, 0.002, 0.08);
    art::Rng r("bowstring", 0);
    mix(s, burst(r, 0.04, 2000, 8000, 0.01), 0, 0.5);
    return finish(s, 0.6);
}
Samples spell() {
    Samples out;
    for (int k = 0; k < 4; ++k) {
        // Four rising glides, each a step higher in start and end pitch, staggered by 50 ms.
        Samples t = tone(Wave::Sine, 600 + 200 * k, 1200 + 300 * k, 0.5);
        shape(t, 0.05, 0.2);
        mix(out, t, k * 0.05, 0.35);
    }
    echo(out, 0.08, 0.3, 2);
    return finish(out, 0.5);
}
Samples flame_lash() {
    Samples s = whoosh(0.3, 150, 2500, "flame_lash");
    mix(s, clicks("flame_lash", 6, 0.3, 1000, 6000), 0, 0.5);
    return finish(s, 0.6);
}

// ---- hurts and deaths --------------------------------------------------------
Samples hurt(Wave w, double f, double cutoff, const std::string& seed) {
    // A fixed 0.22 s cry dropping to 0.7 of `f`. The wave and cutoff set its timbre.
    return finish(call(w, f, f * 0.7, 0.22, cutoff, 0, seed), 0.65);
}
Samples death(Wave w, double f, double seconds, double cutoff, const std::string& seed) {
    Samples s = call(w, f, f * 0.4, seconds, cutoff, 0, seed);
    // The fall is placed at 0.8 of the cry's length, e.g. 0.64 s into an 0.8 s death.
    mix(s, thump(90, 50, 0.3, 0.1), seconds * 0.8, 0.8);  // the body falls
    return finish(s, 0.7);
}
Samples crumble() {
    // It starts from the normalised rumble and scatters 18 stone clicks from 0.1 s on.
    Samples s = rumble();
    mix(s, clicks("crumble", 18, 0.9, 300, 3000), 0.1, 0.8);
    return finish(s, 0.75);
}
Samples fizzle() {
    Samples s = crackle("fizzle");
    mix(s, whoosh(0.6, 1500, 7000, "fizzle_hiss"), 0.2, 0.7);
    // This decay is applied after the hiss is mixed in, so it fades both. exp(-2.5 t) is about
    // 0.37 at 0.4 s.
    envelope(s, [](double t) { return std::exp(-t * 2.5); });
    return finish(s, 0.6);
}

}  // namespace

void add_creature_sounds(std::vector<SoundSpec>& out) {
    // Each entry stores its generator, which is not run here. A std::function accepts plain
    // functions and capturing lambdas alike.
    auto add = [&out](const char* name, std::function<Samples()> make) {
        out.push_back({std::string("sound/") + name + ".wav", std::move(make)});
    };
    // Idle calls and attack yelps.
    add("cr_rat_squeak", squeak);
    add("cr_wolf_growl", [] { return growl(110, 0.8, "wolf_growl"); });
    add("cr_wolf_snarl", [] { return growl(160, 0.4, "wolf_snarl"); });
    add("cr_spider_hiss", [] { return hiss(0.4, "spider_hiss"); });
    add("cr_goblin_chatter", [] { return chatter(520, 5, "goblin_chatter"); });
    add("cr_goblin_yell", [] { return shout(330, "goblin_yell"); });
    add("cr_slime_gurgle", [] { return gurgle("slime_gurgle"); });
    add("cr_bear_grunt", [] { return growl(80, 0.5, "bear_grunt"); });
    add("cr_bear_roar", [] { return roar(120, 0.9, "bear_roar"); });
    add("cr_toad_croak", croak);
    add("cr_undead_moan", [] { return moan(170, "undead_moan"); });
    // clicks does not normalise, so each clicks-based entry wraps it in finish with its own peak.
    add("cr_bones_rattle", [] { return finish(clicks("bones_rattle", 10, 0.5, 1500, 7000), 0.55); });
    add("cr_bat_screech", screech);
    add("cr_kobold_yap", [] { return chatter(780, 3, "kobold_yap"); });
    add("cr_orc_grunt", [] { return growl(95, 0.45, "orc_grunt"); });
    add("cr_orc_yell", [] { return shout(180, "orc_yell"); });
    add("cr_eye_hum", hum);
    add("cr_snake_hiss", [] { return hiss(0.7, "snake_hiss"); });
    add("cr_beast_roar", [] { return roar(70, 1.3, "beast_roar"); });
    add("cr_golem_rumble", rumble);
    add("cr_ember_crackle", [] { return crackle("ember_crackle"); });
    add("cr_ghost_wail", [] { return wail(520, "ghost_wail"); });
    add("cr_centipede_click", [] { return finish(clicks("centipede_click", 8, 0.4, 2500, 9000), 0.5); });
    add("cr_troll_roar", [] { return roar(90, 1.1, "troll_roar"); });
    add("cr_man_shout", [] { return shout(200, "man_shout"); });
    add("cr_woman_shout", [] { return shout(380, "woman_shout"); });
    // Steps.
    add("cr_step_paws", paws);
    add("cr_step_skitter", [] { return finish(clicks("step_skitter", 12, 0.3, 3000, 9000), 0.35); });
    add("cr_step_feet", feet);
    add("cr_step_slither", slither);
    add("cr_step_heavy", heavy);
    add("cr_step_hop", hop);
    add("cr_step_shuffle", shuffle);
    add("cr_step_bones", [] { return finish(clicks("step_bones", 4, 0.35, 1200, 6000), 0.45); });
    add("cr_step_flap", flap);
    add("cr_step_flame", [] { return whoosh(0.35, 200, 2000, "step_flame"); });
    add("cr_step_armour", clink);
    // Hurts.
    add("cr_hurt_small", [] { return hurt(Wave::Sine, 1800, 5000, "hurt_small"); });
    add("cr_hurt_beast", [] { return hurt(Wave::Saw, 260, 1500, "hurt_beast"); });
    add("cr_hurt_goblin", [] { return hurt(Wave::Square, 600, 2500, "hurt_goblin"); });
    // gurgle already ends at 0.6, so this second finish changes nothing at the same peak.
    add("cr_hurt_slime", [] { return finish(gurgle("hurt_slime"), 0.6); });
    add("cr_hurt_undead", [] { return hurt(Wave::Triangle, 220, 1200, "hurt_undead"); });
    add("cr_hurt_stone", [] { return finish(clicks("hurt_stone", 6, 0.25, 300, 2500), 0.7); });
    add("cr_hurt_man", [] { return hurt(Wave::Saw, 240, 1600, "hurt_man"); });
    add("cr_hurt_woman", [] { return hurt(Wave::Saw, 430, 2200, "hurt_woman"); });
    // Blows.
    add("cr_bite", bite);
    add("cr_claw", claw);
    add("cr_swing", swing);
    add("cr_spit", spit);
    add("cr_bowstring", bowstring);
    add("cr_throw", [] { return whoosh(0.2, 600, 4000, "throw"); });
    add("cr_spell", spell);
    add("cr_flame_lash", flame_lash);
    // Deaths.
    add("cr_die_small", [] { return death(Wave::Sine, 2000, 0.35, 5000, "die_small"); });
    add("cr_die_beast", [] { return death(Wave::Saw, 200, 0.8, 1200, "die_beast"); });
    add("cr_die_goblin", [] { return death(Wave::Square, 520, 0.6, 2400, "die_goblin"); });
    add("cr_die_slime", [] { return death(Wave::Sine, 300, 0.7, 1500, "die_slime"); });
    add("cr_die_undead", [] { return death(Wave::Triangle, 190, 1.0, 1000, "die_undead"); });
    add("cr_die_monster", [] { return death(Wave::Saw, 110, 1.3, 900, "die_monster"); });
    add("cr_die_stone", crumble);
    add("cr_die_ember", fizzle);
    add("cr_die_ghost", [] { return wail(700, "die_ghost"); });
    add("cr_die_man", [] { return death(Wave::Saw, 230, 0.8, 1500, "die_man"); });
    add("cr_die_woman", [] { return death(Wave::Saw, 420, 0.8, 2200, "die_woman"); });
}

}  // namespace world
