#pragma once
// One figure of the crowd: it wakes angry or terrified when the fight begins, runs up and
// dances when the player wins, or turns and flees. The moves are states of the figure's own
// animator; the runs are tweens of its local z, so the crowd's parent decides where "ahead" is.
#include "combat/IMatchScreens.h"
#include "platform/core/Component.h"

namespace platform::anim {
class Animator;
}

namespace QuorvaneFighter::Scripts::Gameplay {

class StickmanController : public platform::Component, public Interfaces::ICrowdFigure {
  public:
    static constexpr float kRunDistance = 5.0f;
    static constexpr float kShortRun = 3.0f;
    static constexpr float kLongRun = 3.5f;

    StickmanController() = default;
    StickmanController(const StickmanController&) = default;
    QF_COMPONENT_CLONE(StickmanController)

    void Intro() override;
    void Outro() override;
    void RunAway();

  protected:
    void Awake() override;

  private:
    void Play(int stateHash);
    // Stops a run still under way, so two runs never pull the figure at once.
    void StopRunning();

    platform::anim::Animator* animator_ = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
