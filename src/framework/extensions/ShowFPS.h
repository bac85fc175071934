#pragma once
// The frame-rate label in the top-left corner: a smoothed frame time, refreshed once a second at
// 60 frames per second, drawn by the immediate-mode GUI. Survives scene loads.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Rect.h"

namespace BaseFeatures {

class ShowFPS : public platform::Component {
  public:
    QF_COMPONENT_CLONE(ShowFPS)

    void Update() override;
    // The GUI pass: after every Update of the frame, before it is drawn.
    void LateUpdate() override;

    float DeltaTime() const { return _deltaTime; }
    const std::string& Text() const { return text; }
    const platform::ui::Rect& LabelRect() const { return rect; }
    const platform::ui::GuiStyle& Style() const { return style; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    float _deltaTime = 0.0f;
    platform::ui::GuiStyle style;
    platform::ui::Rect rect;
    float msec = 0.0f;
    float fps = 0.0f;
    std::string text;
};

}  // namespace BaseFeatures
