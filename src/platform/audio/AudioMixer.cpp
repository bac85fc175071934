/*
 * Keeps a tree of volume groups and turns their decibel levels into the linear gain a source
 * multiplies into its own volume. The mixer owns its groups in one flat list and each group points
 * up at its parent, so a gain is found by walking from the group to the root. Accepted level
 * changes move a version counter shared by every mixer, which the audio system compares each frame
 * before refreshing its sources.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform::audio {
namespace {
constexpr float kMaxDecibels = 20.0f;
}

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilenceDecibels)) return 0.0f;  // also NaN
    // 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(&mixer), name_(std::move(name)), parent_(parent) {
    path_ = parent ? parent->path_ + "/" + name_ : name_;
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // A group at -20 dB under a parent at -20 dB gives 0.1 × 0.1 = 0.01; one silent group on the
    // way up makes the whole product 0.
    for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= DecibelsToGain(g->volumeDb_);
    return gain;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // Has to be the first entry, because Master() returns the front of the list.
    groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr)));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup& parent) {
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), &parent)));
    return *groups_.back();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_) {
        if (g->Path().find(subPath) != std::string::npos) out.push_back(g.get());
    }
    return out;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    parameters_.push_back(Parameter{std::move(parameter), &group});
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        // The first match wins: a name exposed twice keeps driving the group it was given first.
        if (p.name == name) return &p;
    }
    return nullptr;
}

bool AudioMixer::HasParameter(std::string_view parameter) const {
    return FindParameter(parameter) != nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Parameter* p = FindParameter(parameter);
    if (!p) {
        Debug::LogError("Mixer '" + name_ + "' has no exposed parameter '" +
                        std::string(parameter) + "'");
        return false;
    }
    // std::clamp would let NaN through, so it becomes silence beforehand.
    if (std::isnan(decibels)) decibels = kSilenceDecibels;
    p->group->volumeDb_ = std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
    ++levelsVersion_;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Parameter* p = FindParameter(parameter);
    if (!p) return false;
    decibels = p->group->volumeDb_;
    return true;
}

}  // namespace platform::audio
