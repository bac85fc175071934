#pragma once
// Decoded sound: interleaved 16-bit samples at a sample rate. The audio layer uploads it to the
// device; the catalogue loads clips from WAV files.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform::audio {

class AudioClip : public assets::Asset {
  public:
    AudioClip() = default;
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
        : name_(std::move(name)),
          sampleRate_(sampleRate),
          channels_(channels),
          samples_(std::move(samples)) {}

    const std::string& Name() const { return name_; }
    int Frequency() const { return sampleRate_; }
    int Channels() const { return channels_; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    std::size_t SampleFrames() const {
        return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0;
    }
    float Length() const {
        return sampleRate_ > 0
                   ? static_cast<float>(SampleFrames()) / static_cast<float>(sampleRate_)
                   : 0.0f;
    }

  private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<std::int16_t> samples_;
};

}  // namespace platform::audio
