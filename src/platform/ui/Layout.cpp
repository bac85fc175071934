#include "platform/ui/Layout.h"

#include <cmath>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {
namespace {

// Where a rect sits: its rectangle in its parent's local units, and the map from its own local
// units to root-canvas units (offset + scale * p).
struct Placement {
    Rect local;
    glm::vec2 offset{0};
    glm::vec2 scale{1};
    float canvasScale = 1;
};

const RectTransform* ParentRectOf(const GameObject& object) {
    return object.Parent() ? dynamic_cast<const RectTransform*>(&object.Parent()->transform())
                           : nullptr;
}

float CanvasScaleOf(const GameObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// The whole screen in layout units at a canvas scale.
Rect ScreenInUnits(float canvasScale) {
    return {0, 0, static_cast<float>(render::Screen::Width()) / canvasScale,
            static_cast<float>(render::Screen::Height()) / canvasScale};
}

glm::vec2 ScaleOf(const Transform& t) {
    return {t.LocalScale().x, t.LocalScale().y};
}

Placement Place(const RectTransform& rt) {
    const GameObject& object = rt.gameObject();
    const RectTransform* parent = ParentRectOf(object);
    const Canvas* own = object.GetComponent<Canvas>();
    if (!parent || (own && own->Enabled() && own->IsRootCanvas())) {
        Placement p;
        p.canvasScale = CanvasScaleOf(object);
        p.local = ScreenInUnits(p.canvasScale);
        if (!own || !own->Enabled()) {
            // A loose rect with no canvas above: lay it out against the screen.
            p.local = PlaceInParent(p.local, rt.AnchorMin(), rt.AnchorMax(), rt.Pivot(),
                                    rt.AnchoredPosition(), rt.SizeDelta());
        }
        return p;
    }
    const Placement up = Place(*parent);
    Placement p;
    p.canvasScale = up.canvasScale;
    p.local = PlaceInParent(up.local, rt.AnchorMin(), rt.AnchorMax(), rt.Pivot(),
                            rt.AnchoredPosition(), rt.SizeDelta());
    // Children of `parent` live in its local space; re-express this rect's scale around its pivot.
    const glm::vec2 pivotPoint{p.local.x + rt.Pivot().x * p.local.width,
                               p.local.y + rt.Pivot().y * p.local.height};
    const glm::vec2 s = ScaleOf(rt);
    p.offset = up.offset + up.scale * (pivotPoint - s * pivotPoint);
    p.scale = up.scale * s;
    // `local` is in the parent's space: map it with the parent's map for the screen rect.
    return p;
}

Rect MapRect(const Rect& r, glm::vec2 offset, glm::vec2 scale, float canvasScale) {
    glm::vec2 a = offset + scale * glm::vec2(r.x, r.y);
    glm::vec2 b = offset + scale * glm::vec2(r.xMax(), r.yMax());
    const glm::vec2 lo = glm::min(a, b) * canvasScale, hi = glm::max(a, b) * canvasScale;
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Rect PlaceInParent(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                   glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    const glm::vec2 origin{parent.x, parent.y};
    const glm::vec2 size{parent.width, parent.height};
    const glm::vec2 lo = origin + anchorMin * size;
    const glm::vec2 hi = origin + anchorMax * size;
    const glm::vec2 own = (hi - lo) + sizeDelta;
    const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
    const glm::vec2 corner = pivotPoint - own * pivot;
    return {corner.x, corner.y, own.x, own.y};
}

Rect LocalRect(const RectTransform& rect) {
    return Place(rect).local;
}

glm::vec2 RectSize(const RectTransform& rect) {
    return Place(rect).local.Size();
}

Rect ParentRect(const RectTransform& rect) {
    const RectTransform* parent = ParentRectOf(rect.gameObject());
    return parent ? Place(*parent).local : ScreenInUnits(CanvasScaleOf(rect.gameObject()));
}

Rect ScreenRect(const RectTransform& rect) {
    // The own map scales around the pivot, so it maps the parent-space rectangle as it should.
    const Placement p = Place(rect);
    return MapRect(p.local, p.offset, p.scale, p.canvasScale);
}

glm::vec2 PixelScale(const RectTransform& rect) {
    const Placement p = Place(rect);
    return glm::abs(p.scale) * p.canvasScale;
}

glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 screen) {
    const Placement p = Place(rect);
    const glm::vec2 units = screen / p.canvasScale;
    const glm::vec2 safe{p.scale.x != 0 ? p.scale.x : 1e-6f, p.scale.y != 0 ? p.scale.y : 1e-6f};
    const glm::vec2 parentLocal = (units - p.offset) / safe;
    const glm::vec2 pivotPoint{p.local.x + rect.Pivot().x * p.local.width,
                               p.local.y + rect.Pivot().y * p.local.height};
    return parentLocal - pivotPoint;
}

void FitOnto(RectTransform& rect, const RectTransform& target) {
    const Rect want = ScreenRect(target);
    const RectTransform* parent = ParentRectOf(rect.gameObject());
    if (!parent) return;  // a canvas root covers its screen; nothing to fit
    const Placement pp = Place(*parent);
    const Rect space = pp.local;  // the rect's anchors span this, in the parent's own units
    const glm::vec2 scale{pp.scale.x != 0 ? pp.scale.x : 1e-6f,
                          pp.scale.y != 0 ? pp.scale.y : 1e-6f};
    const glm::vec2 lo = (glm::vec2(want.x, want.y) / pp.canvasScale - pp.offset) / scale;
    const glm::vec2 size = glm::vec2(want.width, want.height) / pp.canvasScale / glm::abs(scale);
    const glm::vec2 pivotPoint = lo + size * rect.Pivot();
    const glm::vec2 anchor{space.width != 0 ? (pivotPoint.x - space.x) / space.width : 0.0f,
                           space.height != 0 ? (pivotPoint.y - space.y) / space.height : 0.0f};
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition({0, 0});
    glm::vec2 own = ScaleOf(rect);
    if (own.x == 0) own.x = 1;
    if (own.y == 0) own.y = 1;
    rect.SetSizeDelta(size / own);
}

}  // namespace platform::ui
