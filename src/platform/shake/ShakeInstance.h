#pragma once
// One shake: a strength (magnitude), a speed (roughness), seconds to fade in and out, and how
// much of it reaches each axis of position and rotation. Its strength follows an envelope: a
// one-shot rises over the fade-in, falls over the fade-out and is done; a sustained one rises and
// then holds until it is released.
#include <array>

#include <glm/vec3.hpp>

#include "platform/core/EnumTraits.h"

namespace platform::shake {

enum class ShakePhase : int { Attack = 0, Sustain = 1, Release = 2, Done = 3 };

class ShakeInstance {
  public:
    // One shot: rises over fadeInTime, then falls over fadeOutTime.
    ShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // Rises over fadeInTime and holds until Release.
    static ShakeInstance Sustained(float magnitude, float roughness, float fadeInTime);

    float magnitude;
    float roughness;
    // Unit influence: the rig's scales alone decide how far a shake of magnitude 1 moves.
    glm::vec3 positionInfluence{1.0f, 1.0f, 1.0f};
    glm::vec3 rotationInfluence{1.0f, 1.0f, 1.0f};

    float FadeInTime() const { return fadeInTime_; }
    float FadeOutTime() const { return fadeOutTime_; }
    ShakePhase Phase() const { return phase_; }
    bool IsDone() const { return phase_ == ShakePhase::Done; }
    // 0 silent .. 1 full strength.
    float Envelope() const { return envelope_; }

    // Falls to silence over `seconds` from wherever it is, then is done.
    void Release(float seconds);
    // Rises back over `seconds` and holds; a done shake comes back too.
    void Resume(float seconds);

    // Advances by `dt` seconds; the noise of the three axes times magnitude and envelope. The
    // influences are applied by the rig.
    glm::vec3 Advance(float dt);

  private:
    void StartAttack();

    float fadeInTime_;
    float fadeOutTime_;
    bool holds_ = false;  // sustained: the attack ends in Sustain, not Release
    ShakePhase phase_ = ShakePhase::Attack;
    float envelope_ = 0.0f;
    float tick_;  // position in the noise
};

}  // namespace platform::shake

template <>
struct platform::EnumTraits<platform::shake::ShakePhase> {
    using P = platform::shake::ShakePhase;
    static constexpr std::array<platform::EnumMember<P>, 4> members{{{P::Attack, "Attack"},
                                                                     {P::Sustain, "Sustain"},
                                                                     {P::Release, "Release"},
                                                                     {P::Done, "Done"}}};
};
