#pragma once
// The parts of the main scene outside the arena that the fight drives: the home screen's
// character and panels, the result popups, the tutorial overlay and the crowd. The screens side
// implements them; the fight only calls.
#include "profile/TutorialData.h"

namespace QuorvaneFighter::Scripts::Interfaces {

class IMatchScreens {
  public:
    virtual ~IMatchScreens() = default;
    // The battle HUD comes up (its fade-in runs again after a revive).
    virtual void ShowGamePlay() = 0;
    // The home screen's character model is hidden as the camera turns to the arena.
    virtual void HidePlayerOnUI() = 0;
    virtual void OpenVictory() = 0;
    virtual void OpenGameOver() = 0;
};

class ITutorialGuide {
  public:
    using TutorialCheckpoint = Tutorial::TutorialData::TutorialCheckpoint;
    virtual ~ITutorialGuide() = default;
    // Closes the hint of that checkpoint, recording it as passed if it was showing.
    virtual void Deactivate(TutorialCheckpoint checkpoint) = 0;
    // Each opens its guide (pausing the game) when it is due and says whether it did.
    virtual bool ExecuteAttack() = 0;
    virtual bool ExecuteDodge() = 0;
    virtual bool ExecuteDefend() = 0;
};

class ICrowdFigure {
  public:
    virtual ~ICrowdFigure() = default;
    virtual void Intro() = 0;
    virtual void Outro() = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
