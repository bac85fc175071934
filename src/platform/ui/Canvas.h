#pragma once
// The root of a screen-space UI. Its layout space is the reference resolution (1080 × 1920 by
// default) scaled to the screen by width, height or a blend of both; canvases draw in order of
// their sort order, later ones on top. A nested canvas draws with its parent unless it
// overrides the sorting.
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"

namespace platform::render {
class Camera;
}

namespace platform::ui {

class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

    QF_COMPONENT_CLONE(Canvas)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0: scale by width, 1: by height
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;  // kept for camera canvases; the overlay ignores it
    ObjectRef<render::Camera> worldCamera;

    // Screen pixels per layout unit.
    float ScaleFactor() const;
    // A canvas that lays out against the screen rather than a parent rect.
    bool IsRootCanvas() const;
    // The canvas the object is drawn and hit-tested with.
    static Canvas* Of(const GameObject& object);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform::ui
