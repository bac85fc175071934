#pragma once
// Building UI objects in code: an object with a rect transform, placed by anchors.
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A new object with a rect transform under `parent` (nullptr: a root).
GameObject* NewUiObject(std::string name, Transform* parent);
RectTransform& RectOf(GameObject& object);
// Anchors spanning the whole parent with no margins.
void Stretch(RectTransform& rect, glm::vec4 margins = {0, 0, 0, 0});  // left, bottom, right, top
// Anchored at one point of the parent, with a size.
void Place(RectTransform& rect, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
           glm::vec2 pivot = {0.5f, 0.5f});

}  // namespace platform::ui
