/*
 * Enabled lights sit in one shared list in the order they were enabled, so its back is the current
 * light and disabling that one falls back to the one before it.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <vector>

namespace platform::render {
namespace {
std::vector<Light*>& Lights() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

Light* Light::Directional() {
    return Lights().empty() ? nullptr : Lights().back();
}

void Light::OnEnable() {
    Lights().push_back(this);
}

void Light::OnDisable() {
    auto& list = Lights();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace platform::render
