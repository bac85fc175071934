#pragma once
// The victory popup: it hides the fight, then runs the rewards of the won battle, the crate
// award and after it the lucky spin, which sends the player home. The arena rotation and the
// victory counters move when it opens, once per won battle.
#include <memory>

#include "platform/core/GameObject.h"
#include "screens/victory/SummaryCrate.h"
#include "screens/victory/SummarySpindle.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelGameplay;

class PopupVictory {
  public:
    PopupVictory(PanelGameplay& controller, platform::Transform& panel);

    void Active();
    platform::GameObject* Panel() const { return _panel.Get(); }
    PanelGameplay& Controller() const { return _controller; }
    class SummaryCrate& HandleCrates() {
        return *crates_;
    }
    class SummarySpindle& HandleSpindle() {
        return *spindle_;
    }

  private:
    PanelGameplay& _controller;
    platform::ObjectRef<platform::GameObject> _panel;
    std::unique_ptr<class SummaryCrate> crates_;
    std::unique_ptr<class SummarySpindle> spindle_;
    bool shown_ = false;
};

}  // namespace QuorvaneFighter::Scripts::UI
