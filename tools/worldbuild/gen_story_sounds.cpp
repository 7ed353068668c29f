// Story sounds: quests given and completed, texts read, the dramatic cue of
// some conversations, what scripts play (the portal, the lever and a
// dropped bag) and what the story events play: a ghost's laugh over a
// solved riddle and the goblins' curse.
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

// A bell-like note: a sine with a few partials, struck and fading.
Samples bell(double f, double seconds, double decay) {
    Samples s = tone(Wave::Sine, f, seconds);
    mix(s, tone(Wave::Sine, f * 2.01, seconds), 0, 0.4);
    mix(s, tone(Wave::Sine, f * 3.02, seconds), 0, 0.2);
    shape(s, 0.004, decay);
    return s;
}

// Notes one after another, `step` seconds apart.
Samples melody(std::initializer_list<double> notes, double step, double decay) {
    Samples out;
    int k = 0;
    for (double f : notes) mix(out, bell(f, decay * 4, decay), step * k++, 0.6);
    normalise(out, 0.6);
    return out;
}

Samples quest_given() { return melody({523.3, 659.3, 784.0}, 0.12, 0.25); }
Samples quest_done() { return melody({523.3, 659.3, 784.0, 1046.5}, 0.14, 0.35); }

// A page turned and a low breath of strings (a story text appears).
Samples narration() {
    art::Rng r("SFX_Narration", 0);
    Samples out = burst(r, 0.25, 800, 4000, 0.06);
    Samples pad = tone(Wave::Triangle, 220, 1.2);
    mix(pad, tone(Wave::Triangle, 330, 1.2), 0, 0.6);
    lowpass(pad, 900);
    shape(pad, 0.3, 0.5);
    mix(out, pad, 0.1, 0.5);
    normalise(out, 0.5);
    return out;
}

// A low swell and a struck chord: the moment a fateful person speaks.
Samples dramatic_cue() {
    Samples out = tone(Wave::Saw, 55, 110, 1.6);
    lowpass(out, 400);
    shape(out, 1.0, 0.5);
    Samples chord = tone(Wave::Saw, 73.4, 2.5);
    mix(chord, tone(Wave::Saw, 87.3, 2.5), 0, 0.8);
    mix(chord, tone(Wave::Saw, 110.0, 2.5), 0, 0.7);
    lowpass(chord, 700);
    shape(chord, 0.01, 0.9);
    mix(out, chord, 1.4, 0.8);
    echo(out, 0.23, 0.35, 3);
    normalise(out, 0.7);
    return out;
}

// A rising shimmer (a portal).
Samples portal() {
    Samples s = tone(Wave::Sine, 200, 1600, 0.8);
    mix(s, tone(Wave::Sine, 300, 2400, 0.8), 0, 0.5);
    shape(s, 0.2, 0.3);
    echo(s, 0.07, 0.4, 4);
    normalise(s, 0.6);
    return s;
}

// A lever thrown: a creak and a clank.
Samples lever() {
    art::Rng r("SFX_Lever", 0);
    Samples s = tone(Wave::Saw, 180, 120, 0.25);
    lowpass(s, 1200);
    shape(s, 0.02, 0.1);
    Samples clank = burst(r, 0.2, 600, 3000, 0.05);
    mix(s, clank, 0.22, 0.8);
    normalise(s, 0.6);
    return s;
}

// A bag dropped on the ground.
Samples loot() {
    art::Rng r("sfx_loot", 0);
    Samples s = burst(r, 0.15, 80, 900, 0.04);
    normalise(s, 0.5);
    return s;
}

// Three falling, wavering howls of laughter, echoing.
Samples ghost_laugh() {
    Samples out;
    for (int k = 0; k < 4; ++k) {
        Samples ha = tone(Wave::Triangle, 520 - 60 * k, 380 - 60 * k, 0.22);
        mix(ha, tone(Wave::Sine, 1040 - 120 * k, 760 - 120 * k, 0.22), 0, 0.3);
        shape(ha, 0.02, 0.12);
        mix(out, ha, 0.26 * k, 1.0);
    }
    echo(out, 0.18, 0.45, 4);
    normalise(out, 0.6);
    return out;
}

// A guttural chant over a low drone that swells, then a hiss.
Samples goblin_curse() {
    art::Rng r("gob_curse", 0);
    Samples out = tone(Wave::Saw, 70, 55, 1.8);
    lowpass(out, 500);
    shape(out, 0.5, 0.8);
    for (int k = 0; k < 3; ++k) {
        Samples word = tone(Wave::Saw, 160 + 30 * (k % 2), 120, 0.3);
        lowpass(word, 900);
        shape(word, 0.02, 0.15);
        mix(out, word, 0.2 + 0.35 * k, 0.7);
    }
    mix(out, burst(r, 0.5, 2000, 7000, 0.2), 1.3, 0.4);
    normalise(out, 0.65);
    return out;
}

}  // namespace

void add_story_sounds(std::vector<SoundSpec>& out) {
    out.push_back({"sound/Quest.wav", quest_given});
    out.push_back({"sound/Quest_fin.wav", quest_done});
    out.push_back({"sound/SFX_Narration.wav", narration});
    out.push_back({"sound/sfx_narration.wav", narration});
    out.push_back({"sound/dramatic_cue.wav", dramatic_cue});
    out.push_back({"sound/SFX_Portal.wav", portal});
    out.push_back({"sound/SFX_Lever.wav", lever});
    out.push_back({"sound/sfx_loot.wav", loot});
    out.push_back({"sound/ghost_laugh.wav", ghost_laugh});
    out.push_back({"sound/gob_curse.wav", goblin_curse});
}

}  // namespace world
