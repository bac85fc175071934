#pragma once
// One shake: a strength (magnitude), a speed (roughness), seconds to fade in and out, and how
// much of it reaches each axis of position and rotation. A one-shot shake fades in, then out,
// and is finished; a sustained one holds its strength until StartFadeOut.
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/EnumTraits.h"

namespace platform::shake {

enum class ShakeState : int { FadingIn = 0, FadingOut = 1, Sustained = 2, Inactive = 3 };

class ShakeInstance {
  public:
    // One shot: fades in over fadeInTime, then out over fadeOutTime.
    ShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // Sustained: fades in over fadeInTime and holds until StartFadeOut.
    static ShakeInstance Sustained(float magnitude, float roughness, float fadeInTime);

    float magnitude;
    float roughness;
    glm::vec3 positionInfluence{0.15f, 0.15f, 0.15f};
    glm::vec3 rotationInfluence{1.0f, 1.0f, 1.0f};

    float FadeInTime() const { return fadeInTime_; }
    float FadeOutTime() const { return fadeOutTime_; }
    ShakeState CurrentState() const;
    bool IsFinished() const { return CurrentState() == ShakeState::Inactive; }
    // 0 silent .. 1 full strength.
    float CurrentFade() const { return fade_; }

    void StartFadeOut(float seconds);
    void StartFadeIn(float seconds);

    // Advances by `dt` seconds; the noise of the three axes times magnitude and fade. The
    // influences are applied by the shaker.
    glm::vec3 UpdateShake(float dt);

  private:
    float fadeInTime_;
    float fadeOutTime_;
    bool sustain_;
    bool fadingIn_;
    bool fadingOut_ = false;
    float fade_ = 0.0f;
    float tick_;
};

}  // namespace platform::shake

template <>
struct platform::EnumTraits<platform::shake::ShakeState> {
    using S = platform::shake::ShakeState;
    static constexpr std::array<platform::EnumMember<S>, 4> members{{{S::FadingIn, "FadingIn"},
                                                                     {S::FadingOut, "FadingOut"},
                                                                     {S::Sustained, "Sustained"},
                                                                     {S::Inactive, "Inactive"}}};
};
