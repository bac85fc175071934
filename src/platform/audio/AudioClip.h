#pragma once
// Decoded sound: interleaved 16-bit samples at a sample rate. The audio layer uploads it to the
// device; the catalogue loads clips from WAV files.
//
// A clip read from a file may hold its samples still encoded and decode them the first time they
// are asked for: its rate, channels and length are known from the start, and a silent device
// (--no-sound, headless runs) never needs the samples at all. Clips live on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform::audio {

class AudioClip : public assets::Asset {
  public:
    using Decoder = std::function<std::vector<std::int16_t>()>;

    AudioClip() = default;
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
        : name_(std::move(name)),
          sampleRate_(sampleRate),
          channels_(channels),
          frames_(channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0),
          samples_(std::move(samples)) {}
    // `decode` gives exactly frames × channels samples; it runs at most once.
    AudioClip(std::string name, int sampleRate, int channels, std::size_t frames, Decoder decode)
        : name_(std::move(name)),
          sampleRate_(sampleRate),
          channels_(channels),
          frames_(frames),
          decode_(std::move(decode)) {}

    const std::string& Name() const { return name_; }
    int Frequency() const { return sampleRate_; }
    int Channels() const { return channels_; }
    const std::vector<std::int16_t>& Samples() const {
        if (decode_) {
            samples_ = decode_();
            decode_ = nullptr;
        }
        return samples_;
    }
    // False while the samples wait to be decoded.
    bool Decoded() const { return !decode_; }
    std::size_t SampleFrames() const { return frames_; }
    float Length() const {
        return sampleRate_ > 0
                   ? static_cast<float>(SampleFrames()) / static_cast<float>(sampleRate_)
                   : 0.0f;
    }

  private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::size_t frames_ = 0;
    mutable Decoder decode_;
    mutable std::vector<std::int16_t> samples_;
};

}  // namespace platform::audio
