/*
 * Computes one sine value per frame and copies it to each channel, giving interleaved 16-bit
 * samples.
 */
#pragma once
// Small clips for the audio tests: a sine tone of a given length.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace qf::test {

inline std::shared_ptr<platform::audio::AudioClip> ToneClip(float seconds, int rate = 8000,
                                                            int channels = 1, float hz = 440.0f,
                                                            std::string name = "tone") {
    // The product is cut to whole frames: 0.25 s at 11025 Hz is 2756.25, so 2756 frames.
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The peak of 16000 is just under half of the 16-bit range, so the cast cannot overflow.
        const auto v = static_cast<std::int16_t>(
            std::lround(16000.0 * std::sin(2.0 * 3.14159265358979 * hz * t)));
        // In stereo, frame 3 fills samples 6 and 7 with the same value.
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return std::make_shared<platform::audio::AudioClip>(std::move(name), rate, channels,
                                                        std::move(samples));
}

}  // namespace qf::test
