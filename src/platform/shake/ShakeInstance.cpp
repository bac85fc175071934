#include "platform/shake/ShakeInstance.h"

#include <algorithm>
#include <cstdint>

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
      tick_(NextNoiseStart()) {
    StartAttack();
}

ShakeInstance ShakeInstance::Sustained(float magnitude, float roughness, float fadeInTime) {
    ShakeInstance shake(magnitude, roughness, fadeInTime, 0.0f);
    shake.holds_ = true;
    shake.StartAttack();
    return shake;
}

void ShakeInstance::StartAttack() {
    if (fadeInTime_ > 0.0f) {
        phase_ = ShakePhase::Attack;
        return;
    }
    // Without a fade-in the shake is at full strength at once.
    envelope_ = 1.0f;
    phase_ = holds_ ? ShakePhase::Sustain : ShakePhase::Release;
}

void ShakeInstance::Release(float seconds) {
    fadeOutTime_ = std::max(seconds, 0.0f);
    holds_ = false;
    phase_ = ShakePhase::Release;
    if (fadeOutTime_ == 0.0f) {
        envelope_ = 0.0f;
        phase_ = ShakePhase::Done;
    }
}

void ShakeInstance::Resume(float seconds) {
    fadeInTime_ = std::max(seconds, 0.0f);
    holds_ = true;
    StartAttack();
}

glm::vec3 ShakeInstance::Advance(float dt) {
    switch (phase_) {
        case ShakePhase::Attack:
            envelope_ = std::min(1.0f, envelope_ + dt / fadeInTime_);
            if (envelope_ >= 1.0f) phase_ = holds_ ? ShakePhase::Sustain : ShakePhase::Release;
            break;
        case ShakePhase::Release:
            envelope_ = fadeOutTime_ > 0.0f ? std::max(0.0f, envelope_ - dt / fadeOutTime_) : 0.0f;
            if (envelope_ <= 0.0f) phase_ = ShakePhase::Done;
            break;
        case ShakePhase::Sustain:
        case ShakePhase::Done:
            break;
    }
    // A fading shake also slows down, so it settles instead of stopping while still fast.
    tick_ += dt * roughness * kCellsPerSecond * (0.5f + 0.5f * envelope_);
    const float strength = magnitude * envelope_;
    return {SmoothNoise(tick_) * strength, SmoothNoise(tick_ + kAxisSpacing) * strength,
            SmoothNoise(tick_ + 2.0f * kAxisSpacing) * strength};
}

}  // namespace platform::shake
