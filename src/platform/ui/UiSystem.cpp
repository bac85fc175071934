/*
 * Finds what lies under a pointer, sends pointer events to it and fills the 2-D draw list.
 * Canvases register themselves here; SortedRoots puts those that sort on their own in order, and
 * two matching tree walks, HitVisit and DrawVisit, start from each of them. Both walks carry the
 * state of groups and masks down by parameter, so siblings do not affect each other. Drawing goes
 * from the lowest root up and hit-testing from the highest down, which keeps what is seen and what
 * is touched in agreement. Press and drag state lives in pointers_ from touch to release.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectMask2D.h"

namespace platform::ui {

UiSystem& UiSystem::Instance() {
    static UiSystem system;
    return system;
}

void UiSystem::EnsureHooks() {
    Engine* engine = engine_.TakeNew();
    if (!engine) return;
    // Finger ids can come round again under the new engine; a press left over from before must not
    // be taken for theirs.
    pointers_.clear();
    engine->AddHook(FramePhase::Input, [this] { ProcessPointers(); });
    // The counters move over at the end of the frame, so LastFrameStats shows a complete frame
    // while Stats is still counting the current one.
    engine->AddHook(FramePhase::EndOfFrame, [this] {
        lastStats_ = stats_;
        stats_ = {};
    });
}

// Registering twice keeps the first place in the list, and with it the canvas's rank among equal
// sorting orders.
void UiSystem::Register(Canvas* canvas) {
    EnsureHooks();
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

void UiSystem::SortedRoots(std::vector<Canvas*>& roots) const {
    roots.clear();
    for (Canvas* c : canvases_) {
        // A nested canvas with overrideSorting is listed beside the real roots; SortsAlone keeps
        // the walk of its parent from visiting it a second time.
        if (c->IsActiveAndEnabled() && (c->IsRootCanvas() || c->overrideSorting))
            roots.push_back(c);
    }
    // Stable, so equal sorting orders keep the registration order; an insertion sort, since
    // the few roots need no merge buffer from the heap.
    for (std::size_t i = 1; i < roots.size(); ++i) {
        // Orders 2, 0, 2 become 0, 2, 2 with the two 2s still in registration order, because the
        // strict comparison does not move a canvas past its equal.
        Canvas* c = roots[i];
        std::size_t j = i;
        for (; j > 0 && c->sortingOrder < roots[j - 1]->sortingOrder; --j) roots[j] = roots[j - 1];
        roots[j] = c;
    }
}

namespace {
// A canvas that sorts by itself is visited as its own root, not inside its parent's.
bool SortsAlone(const GameObject& object) {
    // Must pick out the same nested canvases as SortedRoots, or one would be drawn twice or not at
    // all. Enabled() is enough here, since both walks have already turned back at inactive
    // objects.
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->Enabled() && c->overrideSorting && !c->IsRootCanvas();
}

// Under an enabled mask the clip narrows to the mask's rectangle, kept in `storage`.
const Rect* MaskedClip(const GameObject& object, const Rect* clip, Rect& storage) {
    // A null clip means unclipped. The result may point into `storage`, so the caller keeps that
    // variable alive until the children have been visited.
    const auto* mask = object.GetComponent<RectMask2D>();
    if (!mask || !mask->Enabled()) return clip;
    const auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rt) return clip;
    const Rect own = ScreenRect(*rt);
    storage = clip ? clip->Intersect(own) : own;
    return &storage;
}

// The enabled groups above a canvas that sorts by itself still count for it: nearest first, up
// to one that ignores its parents.
template <typename F>
void ForGroupsAbove(const Canvas& canvas, F&& f) {
    // Starts at the parent, because the walk itself applies a group on the canvas's own object.
    for (const GameObject* o = canvas.gameObject().Parent(); o; o = o->Parent()) {
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            // Called before the break, so the group that ignores its parents still counts itself:
            // alpha 0.5 on it under a group of 0.2 gives 0.5.
            f(*g);
            if (g->ignoreParentGroups()) break;
        }
    }
}
}  // namespace

// Depth first, in drawing order: each later match overwrites `hit`, so the one left at the end is
// the topmost. `top` is true just for the canvas the walk starts from, which would otherwise be
// skipped by SortsAlone.
void UiSystem::HitVisit(const GameObject& object, glm::vec2 screen, bool blocks, const Rect* clip,
                        GameObject*& hit, bool top) const {
    if (!object.ActiveInHierarchy()) return;
    if (!top && SortsAlone(object)) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // A group that ignores its parents can turn hits back on below one that turned them off.
        blocks = group->ignoreParentGroups() ? group->blocksRaycasts()
                                             : blocks && group->blocksRaycasts();
    }
    Rect clipped;
    clip = MaskedClip(object, clip, clipped);
    const bool inside = !clip || clip->Contains(screen);
    // A blocked object is passed over but its children are still visited, since a group further
    // down may ignore this one.
    if (blocks && inside) {
        for (const auto& c : object.Components()) {
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->IsActiveAndEnabled() && g->RaycastTarget() && g->HitTest(screen)) {
                hit = const_cast<GameObject*>(&object);
                break;
            }
        }
    }
    for (const auto& child : object.Children()) HitVisit(*child, screen, blocks, clip, hit, false);
}

GameObject* UiSystem::Raycast(glm::vec2 screen) const {
    std::vector<Canvas*> roots;
    SortedRoots(roots);
    // Highest canvas first, so the first hit ends the search; a canvas without an enabled
    // raycaster lets the touch through to those below.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        const auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->IsActiveAndEnabled()) continue;
        bool blocks = true;
        ForGroupsAbove(**it,
                       [&blocks](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
        GameObject* hit = nullptr;
        // The clip starts empty even for a nested canvas, so masks above it do not cut it;
        // BuildDrawList does the same.
        HitVisit((*it)->gameObject(), screen, blocks, nullptr, hit, true);
        if (hit) return hit;
    }
    return nullptr;
}

// The address holds until the pointer is released or forgotten, as map nodes do not move when
// others are added.
const PointerEventData* UiSystem::Pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

// Runs each touch through down, begin drag, drag, up, click and end drag, with the state kept
// between frames under its finger id.
void UiSystem::ProcessPointers() {
    using input::Input;
    using input::TouchPhase;
    for (const input::Touch& touch : Input::Touches()) {
        PointerState& state = pointers_[touch.fingerId];
        PointerEventData& e = state.data;
        e.pointerId = touch.fingerId;
        e.delta = touch.deltaPosition;
        e.position = touch.position;
        e.used = false;
        GameObject* target = Raycast(touch.position);
        e.pointerCurrentRaycast = target;
        if (touch.phase == TouchPhase::Began) {
            e.pressPosition = touch.position;
            e.eligibleForClick = true;
            e.dragging = false;
            GameObject* pressed =
                ExecuteUp<IPointerDownHandler>(target, [&e](auto& h) { h.OnPointerDown(e); });
            // With no down handler on the way up, the nearest click handler takes the press, so a
            // widget that handles clicks alone still works.
            if (!pressed) pressed = FindUp<IPointerClickHandler>(target);
            state.press = pressed;
            state.drag = FindUp<IDragHandler>(target);
        }
        // Filled in after the down event, so a down handler does not see this press's targets yet.
        e.pointerPress = state.press.Get();
        e.pointerDrag = state.drag.Get();
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (GameObject* press = state.press.Get()) {
                ExecuteUp<IPointerUpHandler>(press, [&e](auto& h) { h.OnPointerUp(e); });
                // A click needs the nearest click handler at the release point to be the very
                // object that took the press. Sliding to another child of the same button keeps
                // the click; a cancelled touch gets its up event but no click.
                const bool overSame = FindUp<IPointerClickHandler>(target) == press;
                if (overSame && e.eligibleForClick && touch.phase == TouchPhase::Ended) {
                    ExecuteUp<IPointerClickHandler>(press, [&e](auto& h) { h.OnPointerClick(e); });
                }
            }
            if (e.dragging) {
                if (GameObject* drag = state.drag.Get()) {
                    ExecuteUp<IEndDragHandler>(drag, [&e](auto& h) { h.OnEndDrag(e); });
                }
            }
            // `state` and `e` refer into the erased entry, so nothing may use them after this.
            pointers_.erase(touch.fingerId);
            continue;
        }
        GameObject* drag = state.drag.Get();
        if (!drag) continue;
        // Measured from the press point, not per frame: at the default threshold of 10, moves of 6
        // and then 5 pixels the same way start a drag at 11.
        if (!e.dragging && glm::distance(touch.position, e.pressPosition) >= dragThreshold_) {
            e.dragging = true;
            ExecuteUp<IBeginDragHandler>(drag, [&e](auto& h) { h.OnBeginDrag(e); });
            // Dragging something else (a scroll view under a button) cancels the press.
            if (GameObject* press = state.press.Get(); press && press != drag) {
                ExecuteUp<IPointerUpHandler>(press, [&e](auto& h) { h.OnPointerUp(e); });
                // Clearing the press as well as the flag keeps the release from sending a second
                // up event or a click.
                e.eligibleForClick = false;
                state.press = nullptr;
                e.pointerPress = nullptr;
            }
        }
        // A finger held still gets no drag events, though the drag goes on.
        if (e.dragging && (e.delta.x != 0 || e.delta.y != 0)) {
            ExecuteUp<IDragHandler>(drag, [&e](auto& h) { h.OnDrag(e); });
        }
    }
    // Pointers whose touch vanished without a release (window lost focus) are forgotten.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        it = Input::FindTouch(it->first) ? std::next(it) : pointers_.erase(it);
    }
    // The wheel belongs to no finger, so it gets a temporary event at the mouse position and
    // leaves pointers_ alone.
    if (const float wheel = Input::ScrollDelta(); wheel != 0) {
        PointerEventData e;
        e.position = Input::MousePosition();
        e.scrollDelta = wheel;
        ExecuteUp<IScrollHandler>(Raycast(e.position), [&e](auto& h) { h.OnScroll(e); });
    }
}

void UiSystem::DrawVisit(const GameObject& object, render::DrawList& list, float alpha,
                         const Rect* clip, const render::Camera* camera, bool top) {
    if (!object.ActiveInHierarchy()) return;
    if (!top && SortsAlone(object)) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    }
    // Ends the whole branch, including a group further down that ignores its parents. HitVisit
    // does not look at alpha, so an invisible object can still take touches.
    if (alpha <= 0.0f) return;
    Rect clipped;
    clip = MaskedClip(object, clip, clipped);
    render::ClipRect c;
    if (clip) c = {clip->x, clip->y, clip->width, clip->height, true};
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(component.get())) {
            // The list keeps the last clip it was given, so it is set again before each component.
            list.SetClip(c);
            UiDrawContext ctx{list, alpha};
            g->Populate(ctx);
            ++stats_.graphicsDrawn;
        } else if (auto* m = dynamic_cast<const render::MeshRenderer*>(component.get())) {
            // No camera at all: no scene is drawn either, so the model simply does not show.
            if (!camera || !m->mesh || !m->sharedMaterial()) continue;
            list.SetClip(c);
            // The group alpha is not passed on here, so fading a group does not reach its models.
            list.AddMesh(*m, *camera);
        }
    }
    for (const auto& child : object.Children()) DrawVisit(*child, list, alpha, clip, camera, false);
}

void UiSystem::BuildDrawList(render::DrawList& list) {
    // A widget drawing here may add or remove canvases; the frame keeps the roots it began with.
    SortedRoots(drawRoots_);
    for (Canvas* canvas : drawRoots_) {
        float alpha = 1.0f;
        ForGroupsAbove(*canvas, [&alpha](const CanvasGroup& g) { alpha *= g.alpha(); });
        DrawVisit(canvas->gameObject(), list, alpha, nullptr, canvas->ViewCamera(), true);
    }
    // Whatever is added to the list afterwards must not inherit the last mask.
    list.SetClip({});
}

}  // namespace platform::ui
