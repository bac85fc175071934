#pragma once
// A small step sequencer for the game's music loops: a melody made up from a seed over a chord
// progression, a bass line, an optional pad and a drum kit, sixteen steps a bar. Notes that ring
// past the end come back in at the start, so every loop joins without a seam.
#include <cstdint>
#include <string>
#include <vector>

#include "content/audio/Synth.h"

namespace QuorvaneFighter::Content {

enum class LeadVoice { Bell, Pulse };
enum class BassLine { Halves, Eighths };

// One bar of drums, 16 steps: 'x' a hit, 'o' an accent (an open hat for the hat line), '.' none.
struct DrumBar {
    const char* kick;
    const char* snare;
    const char* hat;
};

struct SongSection {
    char name;                // sections with the same name share their melody
    std::vector<int> chords;  // one scale degree (0 = tonic) per bar
    DrumBar drums;
};

struct Song {
    std::string name;
    double bpm = 120.0;
    int rootNote = 60;  // MIDI note of the key's tonic
    bool minor = false;
    LeadVoice lead = LeadVoice::Bell;
    BassLine bass = BassLine::Halves;
    bool pad = true;
    std::uint32_t seed = 1;
    std::vector<SongSection> sections;  // in playing order
};

double SongSeconds(const Song& song);
Synth::Buffer RenderSong(const Song& song);

}  // namespace QuorvaneFighter::Content
