#pragma once
// The UI of the running engine: which canvases exist, what is on top where a touch lands, the
// pointer event dispatch (each frame in the input phase) and the 2-D draw list of every canvas.
// It hooks itself into the engine of the first canvas enabled, so headless runs and tests get
// layout, hit-testing and events without calling anything.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineWatch.h"
#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Rect.h"

namespace platform::render {
class Camera;
}

namespace platform::ui {

class Canvas;

struct UiStats {
    int textLayouts = 0;  // text shaped and rasterized this frame
    int graphicsDrawn = 0;
};

class UiSystem {
  public:
    static UiSystem& Instance();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    // The topmost touchable graphic's object under a screen pixel, or nullptr.
    GameObject* Raycast(glm::vec2 screen) const;
    // Reads the input state and sends pointer events; runs in the input phase by itself.
    void ProcessPointers();
    // Every canvas, bottom to top, into the list (screen pixels), with the 3-D models under
    // them in their places.
    void BuildDrawList(render::DrawList& list);

    UiStats& Stats() { return stats_; }
    const UiStats& LastFrameStats() const { return lastStats_; }
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    // Events of a pointer that is down, by finger id (tests, widgets that poll).
    const PointerEventData* Pointer(int id) const;

  private:
    struct PointerState {
        PointerEventData data;
        ObjectRef<GameObject> press, drag;
    };

    void EnsureHooks();
    // The root canvases in drawing order, into `roots` (kept by the caller for its capacity).
    void SortedRoots(std::vector<Canvas*>& roots) const;
    void HitVisit(const GameObject& object, glm::vec2 screen, bool blocks, const Rect* clip,
                  GameObject*& hit, bool top) const;
    void DrawVisit(const GameObject& object, render::DrawList& list, float alpha, const Rect* clip,
                   const render::Camera* camera, bool top);

    // In registration order, which breaks ties of sorting order.
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> drawRoots_;  // the frame's root canvases, reused frame after frame
    std::map<int, PointerState> pointers_;
    EngineWatch engine_;
    float dragThreshold_ = 10.0f;
    UiStats stats_, lastStats_;
};

// Sends an event up from `target` to the first active component that handles it; returns that
// component's object.
template <typename Handler, typename Call>
GameObject* ExecuteUp(GameObject* target, Call&& call) {
    for (GameObject* o = target; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) {
                call(*h);
                return o;
            }
        }
    }
    return nullptr;
}

template <typename Handler>
GameObject* FindUp(GameObject* target) {
    return ExecuteUp<Handler>(target, [](Handler&) {});
}

}  // namespace platform::ui
