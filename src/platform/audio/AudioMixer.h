#pragma once
// A mixer asset: a tree of groups under "Master", each with a volume in decibels, and named
// parameters that expose a group's volume to game code. A source routed into a group plays at
// its own volume times the gain of the group and of every group above it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Object.h"

namespace platform::audio {

class AudioMixer;

// Levels at or below this are silence, as on a mixing desk.
inline constexpr float kSilenceDecibels = -80.0f;
float DecibelsToGain(float decibels);

class AudioMixerGroup final : public Object {
  public:
    const std::string& Name() const { return name_; }
    // "Master/SFX": the names from the top group down.
    const std::string& Path() const { return path_; }
    AudioMixerGroup* Parent() const { return parent_; }
    AudioMixer& Mixer() const { return *mixer_; }

    float VolumeDecibels() const { return volumeDb_; }
    // This group's gain times every parent's.
    float EffectiveGain() const;

  private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    AudioMixer* mixer_;
    std::string name_;
    std::string path_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

class AudioMixer final : public assets::Asset {
  public:
    explicit AudioMixer(std::string name = "AudioMixer");

    const std::string& Name() const { return name_; }
    AudioMixerGroup& Master() const { return *groups_.front(); }
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup& parent);
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // Groups whose path contains `subPath`, in the order they were added.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    // False (and logged) when the name is not exposed. Values are clamped to [-80, 20] dB.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    bool HasParameter(std::string_view parameter) const;

    // Changes whenever any mixer's level changes, so sources know to refresh their gain.
    static std::uint64_t LevelsVersion() { return levelsVersion_; }

  private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
    static inline std::uint64_t levelsVersion_ = 0;
};

}  // namespace platform::audio
