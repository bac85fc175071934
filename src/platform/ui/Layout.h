#pragma once
// Screen rectangles of rect transforms. A rect sits in its parent's rectangle by anchors
// (fractions of the parent), pivot (the point that the anchored position places, as a fraction
// of its own size) and size delta (its size beyond the anchors' span). Local scale scales a rect
// and its children around its pivot; rotation is not applied to UI rectangles.
#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Rectangle in screen pixels of the game viewport, origin bottom-left.
Rect ScreenRect(const RectTransform& rect);
// Rectangle in the parent's layout units, before any scale (what anchors and size give).
Rect LocalRect(const RectTransform& rect);
// Size in layout units (the rect's own width and height).
glm::vec2 RectSize(const RectTransform& rect);
// The parent's rectangle in layout units, as the rect's anchors see it.
Rect ParentRect(const RectTransform& rect);
// Pixels per layout unit for this rect (canvas scale times the scales of its ancestors).
glm::vec2 PixelScale(const RectTransform& rect);
// Screen pixel to the rect's own local layout coordinates (origin at its pivot).
glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 screen);

// Arithmetic of one rect within a parent rect (units).
Rect PlaceInParent(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                   glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

// Makes `rect` cover `target` exactly (anchors collapsed to the pivot), wherever each sits.
void FitOnto(RectTransform& rect, const RectTransform& target);

}  // namespace platform::ui
