/*
 * Turns a Song description into one looping buffer. RenderSong walks the sections in order,
 * composes a melody the first time a section letter appears, and mixes lead, bass, pad and drums
 * at frame positions derived from sixteenth-note steps. ComposeMelody works in scale degrees,
 * which ToMidi turns into notes just before a voice is rendered. Random choices come from the
 * song's seed, and the level is set once at the end.
 */
#include "content/audio/MusicSequencer.h"

#include <algorithm>
#include <array>
#include <map>

namespace QuorvaneFighter::Content {

using namespace Synth;

namespace {

// Four steps make a beat and four beats a bar. Rhythm and drum strings are indexed by step, so
// they must be this long.
constexpr int kStepsPerBar = 16;
// Music peaks near -12 dBFS so that the effects stay on top.
constexpr float kMusicPeakDb = -12.0f;

// Semitones above the tonic for each scale degree.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Rhythms of one melody bar: 'x' starts a note, '-' holds it, '.' rests.
constexpr const char* kCalmRhythms[] = {"x---x---x-x-x---", "x-----x-x---x---", "x---x-x-x-------",
                                        "x-x-x---x---x-x-"};
// Both rhythm tables need four entries, as the pick is a draw modulo 4.
constexpr const char* kDrivingRhythms[] = {"x-x-x.x-x-x.x-x-", "x.xxx.x-x.x.x-x-",
                                           "x-x.x-x.x-x-xxx-", "x---x-x-x---x-x-"};
constexpr const char* kCadenceRhythm = "x---x---x-------";

// ComposeMelody counts step from the first bar of its section, and RenderSong adds the section's
// own offset, which lets repeated sections share one list of notes.
struct Note {
    int step;    // from the start of the song
    int length;  // in steps
    int degree;  // scale degree from the tonic, may span octaves
};

double StepSeconds(const Song& song) {
    // A step is a quarter of a beat: at 100 bpm, 60 / 100 / 4 = 0.15 s.
    return 60.0 / song.bpm / 4.0;
}

int ToMidi(const Song& song, int degree) {
    const auto& scale = song.minor ? kMinor : kMajor;
    // Rounds down for negative degrees too, where plain division would round towards zero. Degree
    // -1 gives octave -1 and scale index 6, so in major it lands one semitone below the root.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return song.rootNote + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
}

bool IsChordTone(int degree, int chord) {
    // The double modulo brings the distance into 0 to 6 even when it is negative. Distances 0, 2
    // and 4 (root, third, fifth) pass; 6, the seventh, is even but excluded.
    return ((degree - chord) % 7 + 7) % 7 % 2 == 0 && ((degree - chord) % 7 + 7) % 7 != 6;
}

// A melody for one section: stepwise motion, chord tones on the strong steps, ending on the tonic.
std::vector<Note> ComposeMelody(const Song& song, const SongSection& section, std::uint32_t seed) {
    // The choices below draw from this one generator in turn, so adding or removing a draw changes
    // the notes after it.
    Noise dice(seed);
    const bool driving = song.lead == LeadVoice::Pulse;
    std::vector<Note> notes;
    // Starts an octave above the first chord's root. The section must have at least one chord.
    int degree = 7 + section.chords.front();
    const int bars = static_cast<int>(section.chords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = section.chords[static_cast<std::size_t>(bar)];
        const bool last = bar == bars - 1;
        const char* const* rhythms = driving ? kDrivingRhythms : kCalmRhythms;
        const char* rhythm = kCadenceRhythm;
        if (!last) rhythm = rhythms[dice.NextBits() % 4];
        for (int s = 0; s < kStepsPerBar; ++s) {
            if (rhythm[s] != 'x') continue;
            int length = 1;
            while (s + length < kStepsPerBar && rhythm[s + length] == '-') ++length;
            // Step 8 is the last onset of the cadence rhythm, so the section closes on a held
            // tonic.
            if (last && s == 8) {
                degree = 7;  // home
            } else if (s % 4 == 0) {
                // Looks for a chord tone within two degrees. While best still equals degree a
                // candidate is taken without a draw; later ones replace it on a coin flip. From
                // degree 8 over chord 0, 7 is taken first and 9 may then replace it.
                int best = degree;
                for (int d = degree - 2; d <= degree + 2; ++d) {
                    if (IsChordTone(d, chord) && (best == degree || (dice.NextBits() & 1u)))
                        best = d;
                }
                degree = best;
            } else {
                static constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2, 0, 1};
                degree += kMoves[dice.NextBits() % 8];
            }
            // Keeps the tune in range: with root 60 in major, degrees 5 to 15 are MIDI notes 69 to
            // 86.
            degree = std::clamp(degree, 5, 15);
            notes.push_back(Note{bar * kStepsPerBar + s, length, degree});
        }
    }
    return notes;
}

// Both voices return more than the note's own length, 0.05 s extra or 1.6 times as long, so notes
// overlap their successors.
Buffer LeadNote(const Song& song, int midi, double seconds) {
    const double hz = MidiToHz(midi);
    if (song.lead == LeadVoice::Pulse) {
        Buffer b = Tone(Wave::Square, Constant(hz), seconds + 0.05, 0.25);
        LowPass(b, Constant(hz * 5.0));
        Gate(b, 0.005, std::max(0.0, seconds - 0.04), 0.05);
        return b;
    }
    Buffer b = Tone(Wave::Triangle, Constant(hz), seconds * 1.6);
    Buffer octave = Tone(Wave::Sine, Constant(hz * 2.0), seconds * 1.6);
    Mix(b, octave, 0.0, 0.25f);
    Pluck(b, 0.006, seconds * 1.6);
    return b;
}

Buffer BassNote(const Song& song, int midi, double seconds) {
    const double hz = MidiToHz(midi);
    if (song.bass == BassLine::Eighths) {
        Buffer b = Tone(Wave::Saw, Constant(hz), seconds);
        LowPass(b, Glide(hz * 8.0, hz * 2.0, seconds));
        // The floor at 0 stops a very short note from asking for a negative time.
        Gate(b, 0.003, std::max(0.0, seconds - 0.03), 0.025);
        return b;
    }
    Buffer b = Tone(Wave::Triangle, Constant(hz), seconds);
    Gate(b, 0.01, std::max(0.0, seconds - 0.1), 0.09);
    return b;
}

Buffer PadChord(const Song& song, int chord, double seconds) {
    Buffer out(Frames(seconds));
    for (int i = 0; i < 3; ++i) {
        // Stacks every second scale degree, so the scale decides whether the chord is major or
        // minor. Chord 4 in C major gives 67, 71 and 74: G, B, D.
        Buffer v = Tone(Wave::Triangle, Constant(MidiToHz(ToMidi(song, chord + 2 * i))), seconds);
        Mix(out, v, 0.0, 0.33f);
    }
    LowPass(out, Constant(1200.0));
    Gate(out, seconds * 0.25, seconds * 0.45, seconds * 0.3);
    return out;
}

struct Kit {
    Buffer kick, snare, hat, openHat;
};

Kit MakeKit(std::uint32_t seed) {
    Kit k;
    k.kick = Tone(Wave::Sine, Glide(160.0, 45.0, 0.08), 0.3);
    Pluck(k.kick, 0.001, 0.28);
    // Each noise layer gets its own seed offset, so that they don't repeat the same samples.
    Buffer snap = WhiteNoise(0.2, seed + 1);
    BandPass(snap, Constant(3000.0), 0.8);
    Pluck(snap, 0.001, 0.18);
    k.snare = Tone(Wave::Triangle, Glide(240.0, 170.0, 0.05), 0.2);
    Pluck(k.snare, 0.001, 0.1);
    // Mixed in after the drum tone got its envelope, so the snap keeps its own longer decay.
    Mix(k.snare, snap, 0.0, 1.3f);
    k.hat = WhiteNoise(0.05, seed + 2);
    HighPass(k.hat, Constant(7000.0));
    Pluck(k.hat, 0.0005, 0.045);
    k.openHat = WhiteNoise(0.25, seed + 3);
    HighPass(k.openHat, Constant(6500.0));
    Pluck(k.openHat, 0.001, 0.24);
    return k;
}

}  // namespace

double SongSeconds(const Song& song) {
    int bars = 0;
    for (const auto& s : song.sections) bars += static_cast<int>(s.chords.size());
    return bars * kStepsPerBar * StepSeconds(song);
}

Buffer RenderSong(const Song& song) {
    const double step = StepSeconds(song);
    // Exactly one loop long; MixWrapped carries tails past the end back to the start.
    Buffer out(Frames(SongSeconds(song)), 0.0f);
    // Converts from the absolute step each time, so rounding to frames never adds up over the
    // song.
    const auto at = [&](int s) { return Frames(s * step); };
    const Kit kit = MakeKit(song.seed);

    std::map<char, std::vector<Note>> melodies;
    int barStart = 0;
    for (const SongSection& section : song.sections) {
        // A repeated letter replays the stored notes, while bass, pad and drums still follow that
        // section's own data.
        auto it = melodies.find(section.name);
        if (it == melodies.end()) {
            it = melodies
                     .emplace(
                         section.name,
                         ComposeMelody(song, section,
                                       song.seed * 31u + static_cast<std::uint32_t>(section.name)))
                     .first;
        }
        const int first = barStart * kStepsPerBar;
        for (const Note& n : it->second) {
            MixWrapped(out, LeadNote(song, ToMidi(song, n.degree), n.length * step),
                       at(first + n.step), 0.5f);
        }
        for (std::size_t b = 0; b < section.chords.size(); ++b) {
            const int chord = section.chords[b];
            const int barStep = first + static_cast<int>(b) * kStepsPerBar;
            const int bassMidi = ToMidi(song, chord) - 24;
            if (song.bass == BassLine::Eighths) {
                for (int e = 0; e < 8; ++e) {
                    // The fourth and eighth notes of the bar jump up an octave.
                    const int midi = bassMidi + (e % 4 == 3 ? 12 : 0);
                    MixWrapped(out, BassNote(song, midi, 2 * step), at(barStep + 2 * e), 0.45f);
                }
            } else {
                for (int h = 0; h < 2; ++h) {
                    // Root for the first half bar, then seven semitones up, a perfect fifth.
                    MixWrapped(out, BassNote(song, bassMidi + (h == 1 ? 7 : 0), 8 * step),
                               at(barStep + 8 * h), 0.5f);
                }
            }
            if (song.pad)
                MixWrapped(out, PadChord(song, chord, kStepsPerBar * step), at(barStep), 0.22f);
            for (int s = 0; s < kStepsPerBar; ++s) {
                const DrumBar& d = section.drums;
                if (d.kick[s] != '.')
                    MixWrapped(out, kit.kick, at(barStep + s), d.kick[s] == 'o' ? 0.9f : 0.7f);
                if (d.snare[s] != '.')
                    MixWrapped(out, kit.snare, at(barStep + s), d.snare[s] == 'o' ? 0.5f : 0.3f);
                if (d.hat[s] == 'x') MixWrapped(out, kit.hat, at(barStep + s), 0.18f);
                if (d.hat[s] == 'o') MixWrapped(out, kit.openHat, at(barStep + s), 0.15f);
            }
        }
        // Moves on only after the section is mixed, since first is computed from it.
        barStart += static_cast<int>(section.chords.size());
    }
    // Has to come last: the peak is known only once the layers have been summed.
    Normalize(out, kMusicPeakDb);
    return out;
}

}  // namespace QuorvaneFighter::Content
