#pragma once
// The one directional light (it shines along its object's forward axis) and the scene-wide
// ambient light and fog.
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace platform::render {

class Light : public Component {
  public:
    QF_COMPONENT_CLONE(Light)
    Color color{1.0f, 0.93f, 0.82f, 1.0f};
    float intensity = 1.0f;

    // The most recently enabled light that is still enabled.
    static Light* Directional();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RenderSettings {
    Color ambientLight{0.32f, 0.36f, 0.52f, 1.0f};
    bool fog = false;
    Color fogColor{0.1f, 0.12f, 0.25f, 1.0f};
    float fogStartDistance = 10.0f;
    float fogEndDistance = 60.0f;

    static RenderSettings& Current();
};

}  // namespace platform::render
