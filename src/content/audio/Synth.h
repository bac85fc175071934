#pragma once
// The building blocks of the game's sounds: a mono float buffer at one sample rate, oscillators
// whose frequency may glide, envelopes, simple filters and a seeded noise source. Everything is
// plain arithmetic on a fixed seed, so the same build writes the same bytes every time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace QuorvaneFighter::Content::Synth {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

std::size_t Frames(double seconds);
double MidiToHz(double note);

// xorshift32: small, fast, and the same everywhere.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next();  // uniform in [-1, 1)
    std::uint32_t NextBits();

  private:
    std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle };

// Frequency (Hz) and level as functions of time in seconds.
using Curve = std::function<double(double)>;
Curve Constant(double value);
// Exponential glide from `from` to `to` over `seconds`, then held.
Curve Glide(double from, double to, double seconds);

// An oscillator whose phase follows the frequency curve, so glides stay click-free.
Buffer Tone(Wave wave, const Curve& hz, double seconds, double duty = 0.5);
Buffer WhiteNoise(double seconds, std::uint32_t seed);

// Envelopes applied in place.
void Shape(Buffer& b, const Curve& level);
// Attack (linear) then exponential decay to -60 dB after `decay` seconds.
void Pluck(Buffer& b, double attack, double decay);
// Attack, hold at 1, release (all linear), like a held key.
void Gate(Buffer& b, double attack, double hold, double release);

// One-pole filters and a resonant band-pass whose centre may move.
void LowPass(Buffer& b, const Curve& cutoffHz);
void HighPass(Buffer& b, const Curve& cutoffHz);
void BandPass(Buffer& b, const Curve& centreHz, double q);

// Adds `src` × gain starting `at` seconds in, growing `dst` when needed.
void Mix(Buffer& dst, const Buffer& src, double at, float gain = 1.0f);
// As Mix, but what runs past the end comes back at the start: loops stay seamless.
void MixWrapped(Buffer& dst, const Buffer& src, std::size_t at, float gain = 1.0f);
// Scales so the loudest sample sits at `peakDb` dBFS; a silent buffer stays silent.
void Normalize(Buffer& b, float peakDb);
// Short fades at both ends so a one-shot starts and stops without a click.
void Declick(Buffer& b, double seconds = 0.003);

std::shared_ptr<platform::audio::AudioClip> ToClip(const std::string& name, const Buffer& b);

}  // namespace QuorvaneFighter::Content::Synth
