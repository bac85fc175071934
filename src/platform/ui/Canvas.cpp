/*
 * Works out a canvas's scale and camera, finds the enabled canvases above an object by walking up
 * its parents, and keeps the canvas registered with UiSystem while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

float Canvas::ScaleFactor() const {
    const float w = static_cast<float>(render::Screen::Width()) / referenceResolution.x;
    const float h = static_cast<float>(render::Screen::Height()) / referenceResolution.y;
    if (matchWidthOrHeight <= 0.0f) return w;
    if (matchWidthOrHeight >= 1.0f) return h;
    // Blending the logarithms gives a geometric mean: with the default reference, a 2160 × 960
    // screen has w = 2 and h = 0.5, and a match of 0.5 gives 1, not the 1.25 of a plain average.
    return std::exp(std::log(w) * (1.0f - matchWidthOrHeight) + std::log(h) * matchWidthOrHeight);
}

render::Camera* Canvas::ViewCamera() const {
    if (render::Camera* own = worldCamera.Get(); own && own->IsActiveAndEnabled()) return own;
    return render::Camera::Main();
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent, so the canvas does not find itself; disabled canvases above
    // it do not count.
    const GameObject* parent = gameObject().Parent();
    return !parent || !Canvas::Of(*parent);
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    }
    return root;
}

void Canvas::OnEnable() {
    UiSystem::Instance().Register(this);
}

void Canvas::OnDisable() {
    UiSystem::Instance().Unregister(this);
}

}  // namespace platform::ui
