// Combat sound family: blows that land or miss by their sound class
// (blades, blunt weapons, arrows, boiling flesh, energy, blasts, frost,
// bites, a poltergeist's knock), the power of a savage or critical blow, an
// object bashed or a weapon broken, the player's cries, the necromancer's
// change and the abomination's death, the missiles' launches and taking an
// item in hand. Each is "sound/" + the name the rules play + ".wav".
#include <cmath>
#include <string>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;

Samples finish(Samples s, double peak = 0.7) {
    normalise(s, peak);
    return s;
}

Samples thump(double f0, double f1, double seconds, double decay) {
    Samples s = tone(Wave::Sine, f0, f1, seconds);
    shape(s, 0.003, decay);
    return s;
}

// A blade through the air: a band of noise sweeping down in pitch.
Samples whoosh(const std::string& seed, double low, double high, double seconds) {
    art::Rng r(seed, 0);
    Samples s = noise(seconds, r);
    highpass(s, low);
    lowpass(s, high);
    envelope(s, [=](double t) { return std::sin(3.141592653589793 * std::min(1.0, t / seconds)); });
    return s;
}

// A blade biting: a sharp crack, a short ring of steel and a dull body.
Samples blade_hit(int variant) {
    const std::string seed = "combat_hit" + std::to_string(variant);
    art::Rng r(seed, 0);
    Samples out;
    mix(out, burst(r, 0.06, 1500, 7000, 0.01), 0);
    Samples ring = tone(Wave::Sine, 1800 + 260 * variant, 0.25);
    shape(ring, 0.001, 0.05);
    mix(out, ring, 0.002, 0.35);
    mix(out, thump(160 - 15 * variant, 70, 0.15, 0.04), 0.004, 0.8);
    return finish(out);
}

// A club or mace: a heavy, low thud with a crunch.
Samples blunt_hit(int variant) {
    art::Rng r("combat_hit_blunt", variant);
    Samples out;
    mix(out, thump(110 - 12 * variant, 45, 0.25, 0.07), 0);
    mix(out, burst(r, 0.08, 300, 2500, 0.02), 0, 0.5);
    return finish(out, 0.8);
}

Samples sword_miss(int variant) {
    Samples s = whoosh("combat_sword_miss" + std::to_string(variant), 900 + 250 * variant, 5000, 0.22);
    return finish(s, 0.6);
}

// An arrow flying past and ticking off the ground.
Samples range_miss() {
    art::Rng r("combat_range_miss", 0);
    Samples out = whoosh("combat_range_miss", 2000, 7000, 0.15);
    mix(out, burst(r, 0.03, 2000, 6000, 0.005), 0.16, 0.5);
    return finish(out, 0.6);
}

// An arrow striking home: a quick thock and the shaft's quiver.
Samples arrow_hit() {
    art::Rng r("combat_arrow_hit", 0);
    Samples out;
    mix(out, burst(r, 0.04, 800, 4000, 0.008), 0);
    Samples quiver = tone(Wave::Triangle, 210, 0.3);
    envelope(quiver, [](double t) { return std::exp(-t / 0.08) * (0.6 + 0.4 * std::sin(kTwoPi * 28 * t)); });
    mix(out, quiver, 0.01, 0.4);
    return finish(out);
}

// Flesh boiling: many small bursts of bubbles in a hiss.
Samples flesh_boil() {
    art::Rng r("SFX_Fleshboil", 0);
    Samples out = noise(0.7, r);
    lowpass(out, 1800);
    envelope(out, [](double t) { return 0.3 * std::exp(-t / 0.4); });
    for (int k = 0; k < 14; ++k) {
        Samples pop = tone(Wave::Sine, r.real(300, 900), r.real(600, 1400), 0.05);
        shape(pop, 0.002, 0.015);
        mix(out, pop, r.real(0, 0.55), 0.5);
    }
    return finish(out);
}

// Energy: a bright electric zap.
Samples energy() {
    art::Rng r("energy", 0);
    Samples out = tone(Wave::Saw, 1400, 180, 0.35);
    lowpass(out, 4000);
    envelope(out, [](double t) { return std::exp(-t / 0.12) * (0.7 + 0.3 * std::sin(kTwoPi * 60 * t)); });
    Samples crackle = noise(0.3, r);
    highpass(crackle, 3000);
    shape(crackle, 0.002, 0.08);
    mix(out, crackle, 0, 0.4);
    return finish(out);
}

// A flaming weapon's flare: a short roar of fire.
Samples flare() {
    art::Rng r("enk", 0);
    Samples out = noise(0.45, r);
    lowpass(out, 1200);
    highpass(out, 150);
    shape(out, 0.03, 0.15);
    return finish(out, 0.6);
}

// A blast: a crack and a rolling boom.
Samples blast() {
    art::Rng r("SFX_Blast1", 0);
    Samples out;
    mix(out, burst(r, 0.05, 1000, 8000, 0.01), 0);
    Samples boom = noise(0.9, r);
    lowpass(boom, 300);
    lowpass(boom, 300);
    shape(boom, 0.01, 0.25);
    mix(out, boom, 0.005, 1.2);
    mix(out, thump(70, 35, 0.6, 0.2), 0, 0.8);
    return finish(out, 0.85);
}

// Frost: an icy crackle over a glassy ring.
Samples freeze() {
    art::Rng r("SFX_Freeze", 0);
    Samples out;
    for (int k = 0; k < 9; ++k) mix(out, burst(r, 0.03, 3000, 9000, 0.006), k * 0.035, 0.5);
    for (double f : {2637.0, 3520.0}) {
        Samples ring = tone(Wave::Sine, f, 0.6);
        shape(ring, 0.005, 0.2);
        mix(out, ring, 0.05, 0.25);
    }
    return finish(out, 0.6);
}

// A bite: a snap of jaws on a wet crunch.
Samples bite() {
    art::Rng r("sfx_bite", 0);
    Samples out;
    mix(out, burst(r, 0.03, 1500, 6000, 0.006), 0);
    mix(out, burst(r, 0.1, 200, 1500, 0.03), 0.02, 0.8);
    mix(out, thump(180, 90, 0.1, 0.03), 0.02, 0.5);
    return finish(out);
}

// A poltergeist's knock: a hollow rap with a ghostly tail.
Samples poltergeist() {
    Samples out = thump(300, 220, 0.12, 0.03);
    Samples tail = tone(Wave::Sine, 620, 380, 0.6);
    envelope(tail, [](double t) { return 0.3 * std::exp(-t / 0.25) * (0.5 + 0.5 * std::sin(kTwoPi * 6 * t)); });
    mix(out, tail, 0.05);
    return finish(out, 0.6);
}

// The power of a savage or critical blow: a deep hit and a rising shimmer.
Samples power() {
    Samples out = thump(90, 40, 0.4, 0.12);
    Samples shimmer = tone(Wave::Triangle, 400, 1600, 0.35);
    shape(shimmer, 0.05, 0.12);
    mix(out, shimmer, 0.02, 0.35);
    return finish(out, 0.8);
}

// A fire bolt rushing in.
Samples fire_rush() {
    art::Rng r("SFX_Fire_Rush", 0);
    Samples out = noise(0.8, r);
    lowpass(out, 2000);
    highpass(out, 120);
    envelope(out, [](double t) { return t < 0.25 ? t / 0.25 : std::exp(-(t - 0.25) / 0.2); });
    mix(out, thump(80, 45, 0.4, 0.12), 0.25, 0.6);
    return finish(out, 0.75);
}

// Wood or iron struck: a hard knock with a splintering crack.
Samples bash() {
    art::Rng r("SFX_Bash", 0);
    Samples out;
    mix(out, thump(150, 80, 0.2, 0.05), 0);
    mix(out, burst(r, 0.12, 400, 4000, 0.03), 0, 0.7);
    return finish(out, 0.8);
}

// A weapon breaking: a snap and pieces falling.
Samples broken() {
    art::Rng r("SFX_Break", 0);
    Samples out;
    mix(out, burst(r, 0.05, 1200, 8000, 0.01), 0);
    Samples ring = tone(Wave::Sine, 2600, 0.3);
    shape(ring, 0.001, 0.06);
    mix(out, ring, 0.002, 0.4);
    for (int k = 0; k < 4; ++k) mix(out, burst(r, 0.03, 2000, 7000, 0.008), 0.15 + k * 0.07, 0.3);
    return finish(out);
}

// The player's cry of pain: a short voiced grunt.
Samples hurt(int variant) {
    art::Rng r("SFX_Hurt", variant);
    const double f = variant == 1 ? 170 : 145;
    Samples out = tone(Wave::Saw, f * 1.25, f, 0.28);
    lowpass(out, 900);
    envelope(out, [](double t) { return std::min(1.0, t / 0.02) * std::exp(-t / 0.12); });
    Samples breath = noise(0.28, r);
    highpass(breath, 500);
    lowpass(breath, 2500);
    shape(breath, 0.01, 0.08);
    mix(out, breath, 0, 0.25);
    return finish(out);
}

// A body turning into something else: a falling, warbling drone.
Samples transmog() {
    Samples out = tone(Wave::Saw, 420, 60, 1.4);
    lowpass(out, 1400);
    envelope(out, [](double t) { return std::min(1.0, t / 0.1) * std::exp(-t / 0.6) * (0.6 + 0.4 * std::sin(kTwoPi * 7 * t)); });
    return finish(out, 0.7);
}

// The abomination bursting: a wet, low roar.
Samples abomination_death() {
    art::Rng r("mo12_die", 0);
    Samples out = tone(Wave::Saw, 120, 40, 0.9);
    lowpass(out, 600);
    shape(out, 0.02, 0.35);
    mix(out, burst(r, 0.4, 150, 2000, 0.12), 0, 0.8);
    return finish(out, 0.85);
}

// Missiles leaving the shooter: a bowstring's twang, a fire dart's hiss, a
// fireball's roar.
Samples arrow_launch() {
    Samples out = tone(Wave::Triangle, 190, 150, 0.25);
    envelope(out, [](double t) { return std::exp(-t / 0.07); });
    mix(out, whoosh("proj_arrow", 2500, 7000, 0.12), 0.01, 0.4);
    return finish(out, 0.6);
}

Samples fire_dart() {
    Samples out = whoosh("proj_firedart", 1500, 6000, 0.35);
    return finish(out, 0.6);
}

Samples fireball_launch() {
    art::Rng r("proj_fireball", 0);
    Samples out = noise(0.6, r);
    lowpass(out, 900);
    envelope(out, [](double t) { return t < 0.1 ? t / 0.1 : std::exp(-(t - 0.1) / 0.2); });
    mix(out, thump(110, 60, 0.3, 0.1), 0, 0.5);
    return finish(out, 0.7);
}

// An item taken in hand: a soft rustle and a light tap.
Samples pickup() {
    art::Rng r("SFX_Pickup", 0);
    Samples out = burst(r, 0.08, 600, 4000, 0.02);
    mix(out, thump(520, 380, 0.06, 0.015), 0.02, 0.5);
    return finish(out, 0.5);
}

}  // namespace

void add_combat_sounds(std::vector<SoundSpec>& out) {
    for (int k : {1, 2, 3})
        out.push_back({"sound/combat_hit" + std::to_string(k) + ".wav", [k] { return blade_hit(k); }});
    out.push_back({"sound/combat_hit5.wav", [] { return blunt_hit(1); }});
    out.push_back({"sound/combat_hit6.wav", [] { return blunt_hit(2); }});
    out.push_back({"sound/combat_sword_miss1.wav", [] { return sword_miss(1); }});
    out.push_back({"sound/combat_sword_miss2.wav", [] { return sword_miss(2); }});
    out.push_back({"sound/combat_range_miss.wav", range_miss});
    out.push_back({"sound/combat_arrow_hit.wav", arrow_hit});
    out.push_back({"sound/SFX_Fleshboil.wav", flesh_boil});
    out.push_back({"sound/energy.wav", energy});
    out.push_back({"sound/enk.wav", flare});
    out.push_back({"sound/SFX_Blast1.wav", blast});
    out.push_back({"sound/SFX_Freeze.wav", freeze});
    out.push_back({"sound/sfx_bite.wav", bite});
    out.push_back({"sound/sfx_polthit.wav", poltergeist});
    out.push_back({"sound/sfx_power.wav", power});
    out.push_back({"sound/SFX_Fire_Rush.wav", fire_rush});
    out.push_back({"sound/SFX_Bash.wav", bash});
    out.push_back({"sound/SFX_Break.wav", broken});
    out.push_back({"sound/SFX_Hurt1.wav", [] { return hurt(1); }});
    out.push_back({"sound/SFX_Hurt2.wav", [] { return hurt(2); }});
    out.push_back({"sound/transmog.wav", transmog});
    out.push_back({"sound/mo12_die.wav", abomination_death});
    out.push_back({"sound/proj_arrow.wav", arrow_launch});
    out.push_back({"sound/proj_firedart.wav", fire_dart});
    out.push_back({"sound/proj_fireball.wav", fireball_launch});
    out.push_back({"sound/SFX_Pickup.wav", pickup});
}

}  // namespace world
