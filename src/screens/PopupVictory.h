#pragma once
// The victory popup. Until the crate award and the lucky spin take its place, it shows the won
// battle with the enemy's portrait and a button home; the counters move when it opens.
#include "framework/tweens/BaseAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelGameplay;

class PopupVictory {
  public:
    static constexpr float kContinueDelay = 1.0f;

    PopupVictory(PanelGameplay& controller, platform::Transform& panel);

    void Active();
    platform::GameObject* Panel() const { return _panel.Get(); }

  private:
    PanelGameplay& _controller;
    platform::ObjectRef<platform::GameObject> _panel;
    // Where the crate award and the spin will build their views.
    platform::ObjectRef<platform::Transform> crateContainer_;
    platform::ObjectRef<platform::Transform> spindleContainer_;
    platform::ObjectRef<platform::ui::Image> imgEnemy_;
    platform::ObjectRef<platform::ui::Button> btnContinue_;
    bool shown_ = false;
};

}  // namespace QuorvaneFighter::Scripts::UI
