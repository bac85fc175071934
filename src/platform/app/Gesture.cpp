/*
 * Turns a scripted press on a named object into input calls spread over several frames. PressOn
 * finds the object, PressPointOf picks the pixel from its rect or from its projected meshes, and
 * the gesture it returns is then fed once a frame. The first feed presses, later ones move, and a
 * last one releases, after which further feeds do nothing. Time comes from the caller, so the same
 * clock has to be passed on each feed. A failed lookup returns nothing and leaves the reason in
 * `error`.
 */
#include "platform/app/Gesture.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/app/ObjectPath.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace platform::app {
namespace {

// A frame's worth of slack, so "1 s at 1/60" is 60 frames and not 61.
constexpr double kTimeSlack = 1e-6;

// False while the start is unset, so a press that has not begun is never due.
bool Elapsed(const std::optional<double>& since, double now, double seconds) {
    return since && now - *since + kTimeSlack >= seconds;
}

std::optional<glm::vec2> ProjectedCentre(const GameObject& object, std::string& error) {
    std::vector<render::MeshRenderer*> meshes;
    object.GetComponentsInChildren(meshes);
    meshes.erase(std::remove_if(meshes.begin(), meshes.end(),
                                [](const render::MeshRenderer* m) {
                                    return !m->IsActiveAndEnabled() || !m->mesh;
                                }),
                 meshes.end());
    if (meshes.empty()) {
        error = Quoted(FullPath(object)) + " has neither a rect nor a mesh to press on";
        return std::nullopt;
    }
    const render::Camera* camera = render::Camera::Main();
    if (!camera) {
        error = "no camera shows '" + FullPath(object) + "'";
        return std::nullopt;
    }
    const glm::vec2 screen(static_cast<float>(render::Screen::Width()),
                           static_cast<float>(render::Screen::Height()));
    const glm::mat4 viewProjection =
        camera->ProjectionMatrix(camera->aspect()) * camera->ViewMatrix();
    // The bounds start inside out, so the first vertex sets both corners. If no vertex is seen,
    // the two extremes average to 0, which would pass the range test below as pixel (0, 0); only
    // `seen` rejects that case.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    bool seen = false;
    for (const render::MeshRenderer* m : meshes) {
        const glm::mat4 toClip = viewProjection * m->transform().LocalToWorldMatrix();
        for (const glm::vec3& p : m->mesh->positions) {
            const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
            if (clip.w <= 1e-6f) continue;  // behind the camera
            const glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
            // Maps -1..1 to 0..size: on a 540 wide screen an x of 0 lands on 270. A y of -1
            // becomes 0, so pixel y grows in the same direction as clip y.
            const glm::vec2 pixel = (ndc + 1.0f) * 0.5f * screen;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
            seen = true;
        }
    }
    const glm::vec2 centre = (low + high) * 0.5f;
    // Only the centre has to be on screen: an object that is partly visible but centred outside is
    // refused.
    if (!seen || centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) {
        error = Quoted(FullPath(object)) + " is not on screen";
        return std::nullopt;
    }
    return centre;
}

}  // namespace

PointerGesture::PointerGesture(glm::vec2 start, glm::vec2 offset, double seconds)
    : start_(start), offset_(offset), seconds_(seconds) {}

// A 0.5 s drag first fed at 2.0 presses there, is halfway at 2.25, moves to its end on the first
// feed at or after 2.5 and releases on the next one. Without an offset no move is sent, and the
// release comes as soon as the time is up.
void PointerGesture::Feed(double now) {
    if (released_) return;
    if (!pressedAt_) {
        pressedAt_ = now;
        input::Input::PointerDown(kScriptFinger, start_);
        return;
    }
    const bool moves = offset_ != glm::vec2(0);
    const bool due = Elapsed(pressedAt_, now, seconds_);
    if (due && (!moves || reachedEnd_)) {
        input::Input::PointerUp(kScriptFinger, start_ + offset_);
        released_ = true;
        return;
    }
    if (!moves) return;
    // Once due, progress is exactly 1, so a late frame cannot overshoot the end.
    const double progress = due || seconds_ <= 0 ? 1.0 : (now - *pressedAt_) / seconds_;
    input::Input::PointerMove(kScriptFinger, start_ + offset_ * static_cast<float>(progress));
    reachedEnd_ = due;
}

// Press and release never share a call, so even a hold of 0 seconds leaves the key down for the
// frame between them.
void KeyHold::Feed(double now) {
    if (released_) return;
    if (!pressedAt_) {
        pressedAt_ = now;
        input::Input::KeyDown(key_);
        return;
    }
    if (!Elapsed(pressedAt_, now, seconds_)) return;
    input::Input::KeyUp(key_);
    released_ = true;
}

std::optional<glm::vec2> PressPointOf(const GameObject& object, std::string& error) {
    if (!object.ActiveInHierarchy()) {
        error = Quoted(FullPath(object)) + " is inactive";
        return std::nullopt;
    }
    // A rect takes precedence: meshes below such an object are not looked at.
    if (const auto* rect = dynamic_cast<const ui::RectTransform*>(&object.transform()))
        return ui::ScreenRect(*rect).Center();
    return ProjectedCentre(object, error);
}

// Both axes scale by the width alone, which keeps the direction of a drag: at 540 wide, (100, 200)
// becomes (50, 100).
glm::vec2 ReferenceToScreen(glm::vec2 reference) {
    return reference * (static_cast<float>(render::Screen::Width()) / 1080.0f);
}

std::optional<PointerGesture> PressOn(std::string_view path, glm::vec2 referenceOffset,
                                      double seconds, std::string& error) {
    const PathLookup found = FindByPath(path);
    if (!found.object) {
        error = found.error;
        return std::nullopt;
    }
    // The point is worked out once, here; the gesture does not follow an object that moves
    // afterwards.
    const std::optional<glm::vec2> at = PressPointOf(*found.object, error);
    if (!at) return std::nullopt;
    return PointerGesture(*at, ReferenceToScreen(referenceOffset), seconds);
}

}  // namespace platform::app
