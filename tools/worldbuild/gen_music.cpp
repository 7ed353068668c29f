// Music family: the title tune, the two tracks a map plays in turn, the
// death screen's tune, the character editor's loop and the endings' two
// pieces, written here as short note lists and rendered with a few simple voices.
// The tracks end in silence; the game plays them once and alternates.
#include <algorithm>
#include <cmath>
#include "audio/synth.h"
#include "catalog.h"

using namespace audio;

namespace world {

namespace {

enum class Voice { Flute, Pluck, Pad, Bass, Bell };

// One note: its start and length in beats, its pitch as a MIDI number.
struct Note {
    double beat;
    double beats;
    int pitch;
};

double hertz(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// Rises over `attack`, holds, and falls over `release` at the note's end.
void hold(Samples& s, double seconds, double attack, double release) {
    envelope(s, [=](double t) {
        double up = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        double down = std::clamp((seconds - t) / release, 0.0, 1.0);
        return up * down;
    });
}

Samples play(Voice voice, double f, double seconds) {
    Samples out;
    switch (voice) {
        case Voice::Flute: {
            mix(out, tone(Wave::Sine, f, seconds), 0);
            mix(out, tone(Wave::Sine, 2 * f, seconds), 0, 0.15);
            mix(out, tone(Wave::Triangle, f, seconds), 0, 0.2);
            hold(out, seconds, 0.05, 0.12);
            break;
        }
        case Voice::Pluck: {
            double ring = seconds + 0.4;
            mix(out, tone(Wave::Triangle, f, ring), 0);
            mix(out, tone(Wave::Sine, 2 * f, ring), 0, 0.3);
            shape(out, 0.004, 0.25);
            break;
        }
        case Voice::Pad: {
            double ring = seconds + 0.4;
            mix(out, tone(Wave::Sine, f, ring), 0);
            mix(out, tone(Wave::Sine, f * 1.004, ring), 0, 0.7);  // a slow chorus
            mix(out, tone(Wave::Sine, 2 * f, ring), 0, 0.15);
            hold(out, ring, 0.35, 0.45);
            break;
        }
        case Voice::Bass: {
            Samples s = tone(Wave::Saw, f, seconds);
            lowpass(s, 350);
            lowpass(s, 350);
            hold(s, seconds, 0.01, 0.08);
            mix(out, s, 0);
            break;
        }
        case Voice::Bell: {
            double ring = 1.8;
            const double partials[] = {1.0, 2.0, 2.76, 5.4};
            double gain = 1.0;
            for (double p : partials) {
                Samples t = tone(Wave::Sine, f * p, ring);
                shape(t, 0.003, 0.5 / p);
                mix(out, t, 0, gain);
                gain *= 0.5;
            }
            break;
        }
    }
    return out;
}

// Renders a part into the piece at `gain`.
void part(Samples& piece, Voice voice, double beat_seconds, const std::vector<Note>& notes, double gain) {
    for (const Note& n : notes)
        mix(piece, play(voice, hertz(n.pitch), n.beats * beat_seconds), n.beat * beat_seconds, gain);
}

// Chords as notes: each chord's pitches held for its beats.
std::vector<Note> chords(const std::vector<std::pair<double, std::vector<int>>>& progression) {
    std::vector<Note> out;
    double at = 0;
    for (const auto& [beats, pitches] : progression) {
        for (int p : pitches) out.push_back({at, beats, p});
        at += beats;
    }
    return out;
}

// Ends the piece: a short fade and silence after the last note.
Samples finish(Samples piece, double peak) {
    piece.resize(piece.size() + samples_for(0.3), 0.0f);
    const double seconds = static_cast<double>(piece.size()) / kRate;
    envelope(piece, [=](double t) { return std::clamp((seconds - t) / 0.3, 0.0, 1.0); });
    normalise(piece, peak);
    return piece;
}

// The title: a slow minor air over held chords, opened by a bell.
Samples title() {
    const double beat = 60.0 / 88;
    Samples piece;
    part(piece, Voice::Bell, beat, {{0, 1, 62}, {12, 1, 62}}, 0.35);
    part(piece, Voice::Pad, beat,
         chords({{4, {50, 53, 57}}, {2, {46, 50, 53}}, {2, {48, 52, 55}}, {2, {50, 53, 57}}, {2, {45, 49, 52}},
                 {2, {50, 53, 57}}}),
         0.22);
    part(piece, Voice::Bass, beat, {{0, 4, 38}, {4, 2, 34}, {6, 2, 36}, {8, 2, 38}, {10, 2, 33}, {12, 2, 38}}, 0.35);
    part(piece, Voice::Flute, beat,
         {{1, 1, 69}, {2, 1, 74}, {3, 1.5, 77}, {4.5, 0.5, 76}, {5, 1, 74}, {6, 1, 72}, {7, 1, 74}, {8, 1.5, 77},
          {9.5, 0.5, 79}, {10, 1, 76}, {11, 1, 73}, {12, 2, 74}},
         0.5);
    return finish(piece, 0.8);
}

// First map track: a walking tune in a major key over a plucked arpeggio.
Samples wayfarer() {
    const double beat = 60.0 / 112;
    Samples piece;
    const int arpeggio[4][4] = {{55, 59, 62, 67}, {48, 55, 60, 64}, {50, 54, 57, 62}, {55, 59, 62, 67}};
    std::vector<Note> pluck;
    for (int bar = 0; bar < 4; ++bar)
        for (int e = 0; e < 8; ++e) pluck.push_back({bar * 4 + e * 0.5, 0.5, arpeggio[bar][e % 4]});
    part(piece, Voice::Pluck, beat, pluck, 0.3);
    part(piece, Voice::Bass, beat, {{0, 4, 43}, {4, 4, 36}, {8, 4, 38}, {12, 4, 43}}, 0.35);
    part(piece, Voice::Flute, beat,
         {{0, 1, 74}, {1, 0.5, 76}, {1.5, 0.5, 78}, {2, 2, 79}, {4, 1, 76}, {5, 1, 72}, {6, 2, 76}, {8, 1, 74},
          {9, 1, 78}, {10, 1, 81}, {11, 1, 78}, {12, 3, 79}},
         0.45);
    return finish(piece, 0.8);
}

// Second map track: calm held chords with a few bell notes.
Samples stillwater() {
    const double beat = 60.0 / 70;
    Samples piece;
    part(piece, Voice::Pad, beat, chords({{2, {57, 60, 64}}, {2, {53, 57, 60}}, {2, {48, 55, 64}}, {2, {52, 56, 59}}}),
         0.3);
    part(piece, Voice::Bass, beat, {{0, 2, 45}, {2, 2, 41}, {4, 2, 36}, {6, 2, 40}}, 0.3);
    part(piece, Voice::Bell, beat, {{0.5, 1, 76}, {2.5, 1, 72}, {3.5, 1, 74}, {4.5, 1, 79}, {6.5, 1, 71}}, 0.3);
    return finish(piece, 0.75);
}

// The death tune: a slow descending lament over low held chords, played
// once.
Samples death() {
    const double beat = 60.0 / 56;
    Samples piece;
    part(piece, Voice::Bell, beat, {{0, 1, 57}}, 0.3);
    part(piece, Voice::Pad, beat,
         chords({{4, {45, 48, 52}}, {4, {41, 45, 48}}, {4, {43, 46, 50}}, {4, {40, 44, 47}}, {4, {45, 48, 52}}}), 0.25);
    part(piece, Voice::Bass, beat, {{0, 4, 33}, {4, 4, 29}, {8, 4, 31}, {12, 4, 28}, {16, 4, 33}}, 0.3);
    part(piece, Voice::Flute, beat,
         {{1, 2, 72}, {3, 1, 71}, {4, 2, 69}, {6, 2, 65}, {8, 2, 67}, {10, 1, 65}, {11, 1, 62}, {12, 3, 64},
          {16, 4, 69}},
         0.4);
    return finish(piece, 0.75);
}

// The character editor's tune, looped for as long as the editor is open:
// an insistent ostinato under a bold air. Every note ends inside the loop,
// and the loop is a whole number of bars, so it repeats without a seam.
Samples forge() {
    const double beat = 60.0 / 100;
    const double bars = 8;
    Samples piece;
    std::vector<Note> ostinato;
    const int roots[8] = {50, 50, 46, 48, 50, 50, 45, 45};
    for (int bar = 0; bar < 8; ++bar)
        for (int e = 0; e < 8; ++e) ostinato.push_back({bar * 4 + e * 0.5, 0.4, roots[bar] + (e % 2 == 0 ? 0 : 12)});
    part(piece, Voice::Pluck, beat, ostinato, 0.22);
    part(piece, Voice::Bass, beat,
         {{0, 3.8, 38}, {4, 3.8, 38}, {8, 3.8, 34}, {12, 3.8, 36}, {16, 3.8, 38}, {20, 3.8, 38}, {24, 3.8, 33},
          {28, 3.6, 33}},
         0.3);
    part(piece, Voice::Flute, beat,
         {{0, 1, 74}, {1, 1, 77}, {2, 2, 81}, {4, 1, 79}, {5, 1, 77}, {6, 2, 74}, {8, 2, 70}, {10, 2, 72},
          {12, 4, 74}, {16, 1, 77}, {17, 1, 79}, {18, 2, 81}, {20, 1, 82}, {21, 1, 81}, {22, 2, 77},
          {24, 2, 76}, {26, 2, 73}, {28, 3, 74}},
         0.4);
    fit(piece, bars * 4 * beat);
    normalise(piece, 0.75);
    return piece;
}

// The dark endings: a slow descent of low chords, a tolling bell and a
// flute that loses its way.
Samples insanity() {
    const double beat = 60.0 / 56;
    Samples piece;
    part(piece, Voice::Pad, beat,
         chords({{4, {45, 48, 52}}, {4, {44, 47, 51}}, {4, {43, 46, 50}}, {4, {42, 45, 49}}, {8, {41, 44, 47}}}), 0.3);
    part(piece, Voice::Bass, beat, {{0, 4, 33}, {4, 4, 32}, {8, 4, 31}, {12, 4, 30}, {16, 8, 29}}, 0.35);
    part(piece, Voice::Bell, beat, {{0, 1, 57}, {4, 1, 56}, {8, 1, 55}, {12, 1, 54}, {16, 1, 53}, {20, 1, 53}}, 0.3);
    part(piece, Voice::Flute, beat,
         {{1, 2, 72}, {3, 1, 71}, {5, 2, 70}, {7, 1, 68}, {9, 2, 67}, {11, 1, 66}, {13, 2, 65}, {15, 1, 63},
          {17, 3, 64}, {20, 3, 63}},
         0.35);
    return finish(piece, 0.75);
}

// The good ending: the game's theme, a broad major air over a walking bass,
// opened and closed by bells.
Samples quorvane_theme() {
    const double beat = 60.0 / 76;
    Samples piece;
    part(piece, Voice::Bell, beat, {{0, 1, 74}, {2, 1, 79}, {30, 1, 79}, {31, 1, 86}}, 0.3);
    part(piece, Voice::Pad, beat,
         chords({{4, {55, 59, 62}}, {4, {52, 55, 59}}, {4, {48, 52, 55}}, {4, {50, 54, 57}}, {4, {55, 59, 62}},
                 {4, {52, 55, 59}}, {4, {48, 52, 57}}, {4, {55, 59, 62}}}),
         0.25);
    std::vector<Note> bass;
    const int roots[8] = {43, 40, 36, 38, 43, 40, 36, 43};
    for (int bar = 0; bar < 8; ++bar)
        for (int b = 0; b < 4; ++b) bass.push_back({bar * 4.0 + b, 1, roots[bar] + (b == 2 ? 7 : 0)});
    part(piece, Voice::Bass, beat, bass, 0.3);
    part(piece, Voice::Flute, beat,
         {{4, 2, 74}, {6, 1, 76}, {7, 1, 78}, {8, 3, 79}, {11, 1, 76}, {12, 2, 74}, {14, 2, 72}, {16, 2, 71},
          {18, 1, 74}, {19, 1, 79}, {20, 3, 83}, {23, 1, 81}, {24, 2, 79}, {26, 2, 76}, {28, 4, 79}},
         0.45);
    return finish(piece, 0.8);
}

}  // namespace

void add_music(std::vector<SoundSpec>& out) {
    out.push_back({"music/title.ogg", title});
    // The sample maps' two tracks (map header fields 3 and 4).
    out.push_back({"music/wayfarer.ogg", wayfarer});
    out.push_back({"music/stillwater.ogg", stillwater});
    // The death screen's tune and the character editor's loop.
    out.push_back({"music/death.ogg", death});
    out.push_back({"music/forge_thy_destiny.ogg", forge});
    // The story's endings, played once.
    out.push_back({"music/insanity.ogg", insanity});
    out.push_back({"music/quorvane_theme.ogg", quorvane_theme});
}

}  // namespace world
