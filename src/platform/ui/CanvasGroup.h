#pragma once
// Multiplies the alpha of everything under it and can stop touches reaching it. Groups nest:
// alphas multiply, and any group that blocks nothing or is not interactable wins.
#include "platform/core/GameObject.h"

namespace platform::ui {

class CanvasGroup : public Component {
  public:
    QF_COMPONENT_CLONE(CanvasGroup)

    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value < 0 ? 0 : value > 1 ? 1 : value; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform::ui
