#pragma once
// The root of a screen-space UI. Its layout space is the reference resolution (1080 × 1920 by
// default) scaled to the screen by width, height or a blend of both; canvases draw in order of
// their sort order, later ones on top. A nested canvas draws with its parent unless it
// overrides the sorting. 3-D models (mesh renderers) under a canvas draw in its order, lit as
// in the scene and seen through its view camera, and never in the scene pass; a camera canvas
// puts its rectangles' world positions `planeDistance` in front of that camera, so a model moved
// there stands on them.
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/OverlayRoot.h"

namespace platform::render {
class Camera;
}

namespace platform::ui {

class Canvas : public render::OverlayRoot {
  public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

    QF_COMPONENT_CLONE(Canvas)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0: scale by width, 1: by height
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;  // camera canvases: how far in front of the camera they lie
    ObjectRef<render::Camera> worldCamera;

    // The camera its models and world positions are seen through: `worldCamera`, else the main
    // camera; nullptr when there is none.
    render::Camera* ViewCamera() const;

    // Screen pixels per layout unit.
    float ScaleFactor() const;
    // A canvas that lays out against the screen rather than a parent rect.
    bool IsRootCanvas() const;
    // The canvas the object is drawn and hit-tested with.
    static Canvas* Of(const GameObject& object);
    // The outermost enabled canvas above the object (or on it), which lays it out.
    static Canvas* RootOf(const GameObject& object);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform::ui
