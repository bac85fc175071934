#pragma once
// A panel that fades its whole group in and out, and pops its window (the child "Container",
// when there is one) as it opens. The home canvas, the battle canvas and the simple popups use it.
#include <functional>

#include "screens/BasePanel.h"

namespace QuorvaneFighter::Scripts::UI {

class FadePanel : public BasePanel {
  public:
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

  protected:
    void Awake() override;

  private:
    platform::Transform* window_ = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::UI
