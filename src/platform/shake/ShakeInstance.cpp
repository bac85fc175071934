#include "platform/shake/ShakeInstance.h"

#include <algorithm>

#include "platform/shake/SmoothNoise.h"

namespace platform::shake {
namespace {

// Each new shake starts at its own place in the noise, so two shakes never move in step.
float NextNoiseStart() {
    static std::uint32_t count = 0;
    return static_cast<float>(++count % 1024u) * 97.31f;
}

// Noise cells per second at roughness 1.
constexpr float kCellsPerSecond = 4.0f;
// Far enough apart in the noise that the axes look unrelated.
constexpr float kAxisSpacing = 1000.0f;

}  // namespace

ShakeInstance::ShakeInstance(float magnitude_, float roughness_, float fadeInTime,
                             float fadeOutTime)
    : magnitude(magnitude_),
      roughness(roughness_),
      fadeInTime_(std::max(fadeInTime, 0.0f)),
      fadeOutTime_(std::max(fadeOutTime, 0.0f)),
      sustain_(false),
      fadingIn_(fadeInTime > 0.0f),
      fade_(fadeInTime > 0.0f ? 0.0f : 1.0f),
      tick_(NextNoiseStart()) {
    // Without a fade-in the shake is at full strength at once and starts fading out.
    if (!fadingIn_) fadingOut_ = true;
}

ShakeInstance ShakeInstance::Sustained(float magnitude, float roughness, float fadeInTime) {
    ShakeInstance shake(magnitude, roughness, fadeInTime, 0.0f);
    shake.sustain_ = true;
    shake.fadingOut_ = false;
    return shake;
}

ShakeState ShakeInstance::CurrentState() const {
    if (fadingIn_) return ShakeState::FadingIn;
    if (fadingOut_) return fade_ > 0.0f ? ShakeState::FadingOut : ShakeState::Inactive;
    return ShakeState::Sustained;
}

void ShakeInstance::StartFadeOut(float seconds) {
    fadeOutTime_ = std::max(seconds, 0.0f);
    fadingIn_ = false;
    fadingOut_ = true;
    sustain_ = false;
    if (fadeOutTime_ == 0.0f) fade_ = 0.0f;
}

void ShakeInstance::StartFadeIn(float seconds) {
    fadeInTime_ = std::max(seconds, 0.0f);
    fadingOut_ = false;
    sustain_ = true;
    fadingIn_ = fadeInTime_ > 0.0f;
    if (!fadingIn_) fade_ = 1.0f;
}

glm::vec3 ShakeInstance::UpdateShake(float dt) {
    if (fadingIn_) {
        fade_ = std::min(1.0f, fade_ + dt / fadeInTime_);
        if (fade_ >= 1.0f) {
            fadingIn_ = false;
            fadingOut_ = !sustain_;
        }
    } else if (fadingOut_) {
        fade_ = fadeOutTime_ > 0.0f ? std::max(0.0f, fade_ - dt / fadeOutTime_) : 0.0f;
    }
    // A fading shake also slows down, so it settles instead of stopping while still fast.
    tick_ += dt * roughness * kCellsPerSecond * (0.5f + 0.5f * fade_);
    const float strength = magnitude * fade_;
    return {SmoothNoise(tick_) * strength, SmoothNoise(tick_ + kAxisSpacing) * strength,
            SmoothNoise(tick_ + 2.0f * kAxisSpacing) * strength};
}

}  // namespace platform::shake
