/*
 * Checks two properties of the synth's building blocks: waves stay centred on zero, and the
 * band-pass filter, which works on the buffer in place, keeps its centre frequency at full height.
 */
#include "content/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

namespace Synth = QuorvaneFighter::Content::Synth;

// The 0.0 makes the sum a double; an integer 0 would cut off each fraction. The buffer must not be
// empty.
double Mean(const Synth::Buffer& b) {
    return std::accumulate(b.begin(), b.end(), 0.0) / static_cast<double>(b.size());
}

// The largest magnitude over the second half, once a filter has settled.
float SettledPeak(const Synth::Buffer& b) {
    float peak = 0;
    for (std::size_t i = b.size() / 2; i < b.size(); ++i) peak = std::max(peak, std::fabs(b[i]));
    return peak;
}

// A plain pulse between -1 and 1 with duty 0.1 would average 0.1 - 0.9 = -0.8, so the offset has
// to be taken out.
TEST(Synth, PulsesOfAnyWidthCarryNoOffset) {
    for (double duty : {0.1, 0.25, 0.4, 0.5, 0.8}) {
        const Synth::Buffer b = Synth::Tone(Synth::Wave::Square, Synth::Constant(441.0), 1.0, duty);
        EXPECT_NEAR(Mean(b), 0.0, 0.01) << "duty " << duty;
    }
    const Synth::Buffer saw = Synth::Tone(Synth::Wave::Saw, Synth::Constant(441.0), 1.0);
    EXPECT_NEAR(Mean(saw), 0.0, 0.01);
}

TEST(Synth, BandPassPassesItsCentreWholeAndDampsFarFromIt) {
    struct Case {
        double toneHz;
        float low, high;
    };
    // Centre 1 kHz, q 4.
    const Case cases[] = {{1000.0, 0.9f, 1.1f}, {250.0, 0.0f, 0.1f}, {3000.0, 0.0f, 0.1f}};
    for (const Case& c : cases) {
        Synth::Buffer b = Synth::Tone(Synth::Wave::Sine, Synth::Constant(c.toneHz), 0.5);
        Synth::BandPass(b, Synth::Constant(1000.0), 4.0);
        const float peak = SettledPeak(b);
        EXPECT_GE(peak, c.low) << c.toneHz << " Hz";
        EXPECT_LE(peak, c.high) << c.toneHz << " Hz";
    }
}

}  // namespace
