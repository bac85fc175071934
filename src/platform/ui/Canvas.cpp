#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/render/Screen.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

float Canvas::ScaleFactor() const {
    const float w = static_cast<float>(render::Screen::Width()) / referenceResolution.x;
    const float h = static_cast<float>(render::Screen::Height()) / referenceResolution.y;
    if (matchWidthOrHeight <= 0.0f) return w;
    if (matchWidthOrHeight >= 1.0f) return h;
    return std::exp(std::log(w) * (1.0f - matchWidthOrHeight) + std::log(h) * matchWidthOrHeight);
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = gameObject().Parent();
    return !parent || !Canvas::Of(*parent);
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

void Canvas::OnEnable() {
    UiSystem::Instance().Register(this);
}

void Canvas::OnDisable() {
    UiSystem::Instance().Unregister(this);
}

}  // namespace platform::ui
