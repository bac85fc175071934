/*
 * Creates objects with a rect transform and sets the anchors, pivot, size delta and position that
 * place them in their parent.
 */
#include "platform/ui/UiFactory.h"

#include <cassert>

namespace platform::ui {

GameObject* NewUiObject(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->ReplaceTransform<RectTransform>();
    return object;
}

RectTransform& RectOf(GameObject& object) {
    auto* rt = dynamic_cast<RectTransform*>(&object.transform());
    assert(rt && "the object has no rect transform");
    return *rt;
}

// With the anchors on the parent's edges, the size delta is what the margins take away. Left 10
// and right 30 in a parent 200 wide give delta -40 and offset -10: the rect runs from 10 to 170.
void Stretch(RectTransform& rect, glm::vec4 m) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({-(m.x + m.z), -(m.y + m.w)});
    rect.SetAnchoredPosition({(m.x - m.z) / 2, (m.y - m.w) / 2});
}

void Place(RectTransform& rect, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
           glm::vec2 pivot) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

}  // namespace platform::ui
