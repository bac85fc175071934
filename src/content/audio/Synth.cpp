/*
 * Generates mono sound buffers and turns them into clips. A buffer starts in Tone or WhiteNoise,
 * is reshaped in place by envelopes and filters, may be layered into another with Mix or
 * MixWrapped, and leaves as 16-bit samples through ToClip. Curves are read once per sample, with
 * time counted from the start of the buffer they are applied to, not of the mix it later joins.
 * Levels may pass 1 on the way, but ToClip cuts them off there, so Normalize belongs after the
 * last step that can raise them.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace QuorvaneFighter::Content::Synth {

std::size_t Frames(double seconds) {
    // Rounds to the nearest frame: 0.003 s is 66.15 frames and gives 66.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double MidiToHz(double note) {
    // Note 69 is 440 Hz and twelve notes double it, so 81 gives 880; fractions of a note work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::uint32_t Noise::NextBits() {
    // A zero state would stay zero for good, which is why the constructor replaces a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Noise::Next() {
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, so 1 itself
    // is not reached.
    return static_cast<float>(NextBits() >> 8) / 8388608.0f - 1.0f;
}

Curve Constant(double value) {
    return [value](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
    return [=](double t) {
        if (t >= seconds || seconds <= 0.0) return to;
        // Equal times give equal ratios: 800 to 200 over 1 s passes 400 at 0.5 s. Both ends must
        // be nonzero and of one sign.
        return from * std::pow(to / from, t / seconds);
    };
}

namespace {
// Smooths a jump of the waveform over the sample either side of it (polyBLEP), which keeps the
// harmonics of saws and pulses from folding back below the Nyquist rate as a harsh whine.
double Blep(double phase, double step) {
    // Just after the wrap the correction runs from -1 back to 0; just before it, from 0 up to 1.
    // Added to a jump from -1 to 1, it makes both sides meet near 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}
}  // namespace

Buffer Tone(Wave wave, const Curve& hz, double seconds, double duty) {
    Buffer b(Frames(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Cycles per sample: 220.5 Hz gives 0.01. The upper limit is half the sample rate, and the
        // lower one keeps Blep from dividing by zero.
        const double step = std::clamp(hz(t) / kSampleRate, 1e-6, 0.5);
        double v = 0.0;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(2.0 * kPi * phase);
                break;
            case Wave::Square: {
                // The phase measured from the falling edge: it is 0 when phase equals duty. That
                // edge jumps down, so its correction is subtracted.
                double falling = phase + 1.0 - duty;
                falling -= std::floor(falling);
                // Less the mean (2·duty − 1): a narrow pulse would otherwise carry a large
                // offset that thumps under its envelope and eats headroom.
                v = (phase < duty ? 1.0 : -1.0) + Blep(phase, step) - Blep(falling, step) -
                    (2.0 * duty - 1.0);
                break;
            }
            case Wave::Saw:
                v = 2.0 * phase - 1.0 - Blep(phase, step);
                break;
            case Wave::Triangle:
                v = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
                break;
        }
        b[i] = static_cast<float>(v);
        phase += step;
        // Keeps the phase in [0, 1), the range that Blep and the wave formulas expect.
        phase -= std::floor(phase);
    }
    return b;
}

Buffer WhiteNoise(double seconds, std::uint32_t seed) {
    Buffer b(Frames(seconds));
    // The generator starts afresh on each call, so layers that should sound independent need
    // different seeds.
    Noise noise(seed);
    for (float& s : b) s = noise.Next();
    return b;
}

void Shape(Buffer& b, const Curve& level) {
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] *= static_cast<float>(level(static_cast<double>(i) / kSampleRate));
}

void Pluck(Buffer& b, double attack, double decay) {
    // Makes the exponent -ln(1000), a level of 0.001, at `decay` seconds after the attack ends.
    const double k = std::log(1000.0) / std::max(decay, 1e-4);
    Shape(b, [=](double t) {
        // With an attack of 0 this test fails from the first sample, so the division is not
        // reached.
        if (t < attack) return t / attack;
        return std::exp(-k * (t - attack));
    });
}

void Gate(Buffer& b, double attack, double hold, double release) {
    Shape(b, [=](double t) {
        if (t < attack) return t / attack;
        if (t < attack + hold) return 1.0;
        const double r = (t - attack - hold) / std::max(release, 1e-4);
        // Past the release the level stays 0, so the rest of a longer buffer is silent.
        return r >= 1.0 ? 0.0 : 1.0 - r;
    });
}

namespace {
double OnePoleAlpha(double cutoffHz) {
    const double x = 2.0 * kPi * std::clamp(cutoffHz, 1.0, kSampleRate * 0.45) / kSampleRate;
    // Stays between 0 and 1, so the filters cannot overshoot: 1000 Hz gives x of about 0.285 and a
    // result of about 0.222.
    return x / (x + 1.0);
}
}  // namespace

void LowPass(Buffer& b, const Curve& cutoffHz) {
    double y = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double a = OnePoleAlpha(cutoffHz(static_cast<double>(i) / kSampleRate));
        y += a * (b[i] - y);
        b[i] = static_cast<float>(y);
    }
}

void HighPass(Buffer& b, const Curve& cutoffHz) {
    double low = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double a = OnePoleAlpha(cutoffHz(static_cast<double>(i) / kSampleRate));
        // The low part must take in the sample before the next line overwrites it with what
        // remains.
        low += a * (b[i] - low);
        b[i] = static_cast<float>(b[i] - low);
    }
}

void BandPass(Buffer& b, const Curve& centreHz, double q) {
    // Two Chamberlin state-variable stages in a row: a band narrow enough that swept noise is
    // heard as a pitch moving. Stable for centres well below a sixth of the rate.
    double low[2] = {0.0, 0.0};
    double band[2] = {0.0, 0.0};
    const double damp = 1.0 / std::max(q, 0.5);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The upper clamp keeps f at 1 or less, since 2·sin(π/6) is 1.
        const double f =
            2.0 * std::sin(kPi * std::clamp(centreHz(t), 20.0, kSampleRate / 6.0) / kSampleRate);
        double x = b[i];
        for (int stage = 0; stage < 2; ++stage) {
            // The order matters: low uses the band of the previous sample, high the new low, and
            // band the new high.
            low[stage] += f * band[stage];
            const double high = x - low[stage] - damp * band[stage];
            band[stage] += f * high;
            x = band[stage] * damp;  // unity gain at the centre
        }
        b[i] = static_cast<float>(x);
    }
}

void Mix(Buffer& dst, const Buffer& src, double at, float gain) {
    const std::size_t start = Frames(at);
    // `dst` and `src` must be different buffers, or this resize would lengthen `src` as well.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void MixWrapped(Buffer& dst, const Buffer& src, std::size_t at, float gain) {
    // Guards the modulo below. `at` is in frames here: with 100 frames and `at` 90, source frame
    // 10 lands on 0.
    if (dst.empty()) return;
    for (std::size_t i = 0; i < src.size(); ++i) dst[(at + i) % dst.size()] += src[i] * gain;
}

void Normalize(Buffer& b, float peakDb) {
    float peak = 0.0f;
    for (float s : b) peak = std::max(peak, std::fabs(s));
    // Avoids dividing by a peak of almost zero.
    if (peak <= 1e-9f) return;
    const float scale = platform::audio::DecibelsToGain(peakDb) / peak;
    for (float& s : b) s *= scale;
}

void Declick(Buffer& b, double seconds) {
    // At most half the buffer, so the fades never overlap; with 0 or 1 samples n is 0 and the loop
    // is skipped.
    const std::size_t n = std::min(Frames(seconds), b.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= k;
        b[b.size() - 1 - i] *= k;
    }
}

std::shared_ptr<platform::audio::AudioClip> ToClip(const std::string& name, const Buffer& b) {
    std::vector<std::int16_t> samples(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        // The clamp must come before the cast, as a larger value would not fit 16 bits.
        samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
    }
    return std::make_shared<platform::audio::AudioClip>(name, kSampleRate, 1, std::move(samples));
}

}  // namespace QuorvaneFighter::Content::Synth
