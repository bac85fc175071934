#pragma once
// The output a sound plays on: voices that each play one clip with a gain, a pitch and a loop
// flag. The desktop uses OpenAL Soft; the null device plays nothing but keeps the same timing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

using VoiceId = std::uint32_t;  // 0: no voice

// Pitch is kept inside what every backend can resample; 0 holds the position still.
inline constexpr float kMinPitch = 0.0f;
inline constexpr float kMaxPitch = 8.0f;

// Where a clip `length` seconds long stands when asked for `seconds`: wrapped into a looping
// clip, nullopt where a one-shot (or an empty clip) ends at once.
template <typename Seconds>
std::optional<Seconds> PlaybackOffset(Seconds seconds, Seconds length, bool loop) {
    const Seconds offset = std::max(Seconds(0), seconds);
    if (length <= Seconds(0) || (!loop && offset >= length)) return std::nullopt;
    return offset >= length ? std::fmod(offset, length) : offset;
}

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    virtual std::string Name() const = 0;
    // True for the silent device: playback time follows the frames rather than a sound card.
    virtual bool IsNull() const = 0;

    // 0 when the device has no voice left (logged by the device).
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Changing the clip stops the voice.
    virtual void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;

    // Starts at `offsetSeconds`; a one-shot offset at or past the end ends the sound at once.
    virtual void Play(VoiceId voice, float offsetSeconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual float Position(VoiceId voice) const = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;

    // Once per frame with the real time the frame took (not called while paused).
    virtual void Advance(float realSeconds) = 0;
    // Holds every voice where it is, still counted as playing, until resumed.
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace platform::audio
