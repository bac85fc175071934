/*
 * Finds a graphic's RectTransform and hit-tests its screen rectangle; without a RectTransform
 * there is never a hit.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Layout.h"

namespace platform::ui {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool Graphic::HitTest(glm::vec2 screen) const {
    const RectTransform* rt = rectTransform();
    return rt && ScreenRect(*rt).Contains(screen);
}

}  // namespace platform::ui
