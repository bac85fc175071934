// The factories of AnimationExtensions: every animation kind of the catalogue.
#include "framework/tweens/AnimationAllocator.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/advanced/AdvancedScale.h"
#include "framework/tweens/advanced/AdvancedSpriteColor.h"
#include "framework/tweens/basic/SheetAnimation.h"
#include "framework/tweens/basic/SimpleAnchoredMove.h"
#include "framework/tweens/basic/SimpleColor.h"
#include "framework/tweens/basic/SimpleFadeAlpha.h"
#include "framework/tweens/basic/SimpleRotate.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace BaseFeatures {

using namespace DOAnimations::Basic;
using namespace DOAnimations::Advanced;

namespace {

// `root` itself when it is of the kind, else that component of its object; nullptr (logged)
// when the object has none, which leaves the animation without a target.
template <typename T>
T* TargetOf(platform::Component& root, const char* factory) {
    // The component passed wins over a lookup, so a caller can aim at one particular component
    // instead of whichever GetComponent finds on the object.
    if (auto* self = dynamic_cast<T*>(&root)) return self;
    T* found = root.GetComponent<T>();
    if (!found) {
        // The factory's name leads the message because several factories share this helper. The
        // null result is still handed to the animation's constructor, so the caller gets an
        // animation back even without a target.
        platform::Debug::LogWarning(std::string(factory) + ": \"" + root.gameObject().Name() +
                                    "\" has no target for it; the animation moves nothing");
    }
    return found;
}

// Chooses which position supplies the two coordinates that are not animated, and whether the move
// is switched to local.
enum class Space { World, Local };

// Turns a one-axis move into a whole-vector one by filling in the other two coordinates. With a
// local position of (1, 2, 3), moving axis 1 from 5 to 9 in Local space gives start (1, 5, 3) and
// end (1, 9, 3). `axis` indexes a glm::vec3, so it must be 0, 1 or 2.
std::shared_ptr<SimpleMove> MoveOneAxis(platform::Component& root, int axis, float from, float to,
                                        Space space) {
    platform::Transform& t = root.transform();
    // Read in the same space the move will use, since mixing the two would give wrong fixed
    // coordinates under a moved parent. The position is sampled now, when the animation is made,
    // not when it is played.
    glm::vec3 start = space == Space::Local ? t.LocalPosition() : t.Position();
    // Copied before the axis is written, so start and end agree in both other coordinates.
    glm::vec3 end = start;
    start[axis] = from;
    end[axis] = to;
    auto move = MakeAnimation<SimpleMove>(t, start, end);
    // Needed to match the local coordinates read above; a World move keeps the setting the
    // animation was built with.
    if (space == Space::Local) move->SetLocal();
    // The vectors alone do not say which axis was asked for, so the animation is told separately.
    // Axis 2 takes the default branch.
    switch (axis) {
        case 0:
            move->SetAxisX();
            break;
        case 1:
            move->SetAxisY();
            break;
        default:
            move->SetAxisZ();
            break;
    }
    return move;
}

}  // namespace

// The whole-vector moves and scales are made in one piece, allocation and handle included: they
// are the tweens played by the hundred.
[[gnu::flatten]] std::shared_ptr<SimpleMove> AnimationExtensions::DOMove(platform::Component& root,
                                                                         const glm::vec3& start,
                                                                         const glm::vec3& end) {
    // Needs no TargetOf lookup, as the transform comes straight from the component. The same holds
    // for the other kinds that take a transform.
    return MakeAnimation<SimpleMove>(root.transform(), start, end);
}

std::shared_ptr<SimpleMove> AnimationExtensions::DOMoveX(platform::Component& root, float startX,
                                                         float endX) {
    // Axis 0 is x; the world y and z of this moment become the fixed coordinates of both ends.
    return MoveOneAxis(root, 0, startX, endX, Space::World);
}
std::shared_ptr<SimpleMove> AnimationExtensions::DOMoveY(platform::Component& root, float startY,
                                                         float endY) {
    return MoveOneAxis(root, 1, startY, endY, Space::World);
}
std::shared_ptr<SimpleMove> AnimationExtensions::DOMoveZ(platform::Component& root, float startZ,
                                                         float endZ) {
    return MoveOneAxis(root, 2, startZ, endZ, Space::World);
}
std::shared_ptr<SimpleMove> AnimationExtensions::DOMoveLocalX(platform::Component& root,
                                                              float startX, float endX) {
    // Like DOMoveX, but the fixed y and z come from LocalPosition and startX and endX are read as
    // local coordinates.
    return MoveOneAxis(root, 0, startX, endX, Space::Local);
}
std::shared_ptr<SimpleMove> AnimationExtensions::DOMoveLocalY(platform::Component& root,
                                                              float startY, float endY) {
    return MoveOneAxis(root, 1, startY, endY, Space::Local);
}
std::shared_ptr<SimpleMove> AnimationExtensions::DOMoveLocalZ(platform::Component& root,
                                                              float startZ, float endZ) {
    return MoveOneAxis(root, 2, startZ, endZ, Space::Local);
}

AnimationPtr AnimationExtensions::DOAnchoredMove(platform::Component& root, const glm::vec3& start,
                                                 const glm::vec3& end) {
    // May be null when the object has no RectTransform; the transform is passed beside it, so the
    // animation is still tied to the object.
    auto* rect = TargetOf<platform::ui::RectTransform>(root, "DOAnchoredMove");
    return MakeAnimation<SimpleAnchoredMove>(root.transform(), rect, start, end);
}

std::shared_ptr<SimpleMoveBezier> AnimationExtensions::DOMoveBezier(platform::Component& root,
                                                                    std::vector<glm::vec3> points) {
    // The points arrive by value and are moved on, so a caller that passes a temporary pays for no
    // copy of the vector.
    return MakeAnimation<SimpleMoveBezier>(root.transform(), std::move(points));
}

AnimationPtr AnimationExtensions::DORotate(platform::Component& root, const glm::vec3& start,
                                           const glm::vec3& end) {
    return MakeAnimation<SimpleRotate>(root.transform(), start, end);
}

[[gnu::flatten]] AnimationPtr AnimationExtensions::DOScale(platform::Component& root,
                                                           const glm::vec3& start,
                                                           const glm::vec3& end) {
    return MakeAnimation<SimpleScale>(root.transform(), start, end);
}

AnimationPtr AnimationExtensions::DOColorSprite(platform::Component& root,
                                                const platform::Color& start,
                                                const platform::Color& end) {
    auto* renderer = TargetOf<platform::render::SpriteRenderer>(root, "DOColorSprite");
    // The game object is passed beside the renderer because the renderer may be null and could not
    // lead back to it.
    return MakeAnimation<SimpleSpriteColor>(root.gameObject(), renderer, start, end);
}

AnimationPtr AnimationExtensions::DOColorImage(platform::Component& root,
                                               const platform::Color& start,
                                               const platform::Color& end) {
    // Looks for an Image where DOColorSprite looks for a SpriteRenderer; an object with only the
    // other kind gets the warning and a null target.
    auto* image = TargetOf<platform::ui::Image>(root, "DOColorImage");
    return MakeAnimation<SimpleImageColor>(root.gameObject(), image, start, end);
}

AnimationPtr AnimationExtensions::DOCrossAlpha(platform::Component& root, float start, float end) {
    // The fade acts on a CanvasGroup, so an object that has just an Image gets the warning and a
    // null target.
    auto* group = TargetOf<platform::ui::CanvasGroup>(root, "DOCrossAlpha");
    return MakeAnimation<SimpleFadeAlpha>(root.gameObject(), group, start, end);
}

AnimationPtr AnimationExtensions::DOSpriteSheet(platform::Component& root, SpriteSheet sprites) {
    // Only warns: an empty sheet still yields an animation. An object that also lacks a renderer
    // logs a second warning from TargetOf.
    if (sprites.empty()) platform::Debug::LogWarning("DOSpriteSheet: no sprites; nothing to show");
    auto* renderer = TargetOf<platform::render::SpriteRenderer>(root, "DOSpriteSheet");
    return MakeAnimation<SpriteSheetAnimation>(root.gameObject(), renderer, std::move(sprites));
}

AnimationPtr AnimationExtensions::DOImageSheet(platform::Component& root, SpriteSheet sprites) {
    // Checked before the return below moves the sheet away, after which its size would say
    // nothing.
    if (sprites.empty()) platform::Debug::LogWarning("DOImageSheet: no sprites; nothing to show");
    auto* image = TargetOf<platform::ui::Image>(root, "DOImageSheet");
    return MakeAnimation<ImageSheetAnimation>(root.gameObject(), image, std::move(sprites));
}

std::shared_ptr<SimpleAnimation> AnimationExtensions::DOMakeUpdate(
    platform::Component& root, std::function<void(float)> action) {
    // There is no target to take a key from, so the game object's id is given directly. That lets
    // DOKill on any component of the object stop it.
    auto animation = MakeAnimation<SimpleAnimation>(root.gameObject().GetInstanceID());
    // The action is set before the animation is returned, so the caller has only to add settings
    // and play it.
    animation->SetUpdateCallback(std::move(action));
    return animation;
}

AnimationPtr AnimationExtensions::DOScale(platform::Component& root,
                                          std::vector<KeyNode<glm::vec3>> keyFrames) {
    // Chosen over the start and end form by its argument list. The nodes are moved into the
    // animation, and their times are not checked here.
    return MakeAnimation<AdvancedScale>(root.transform(), std::move(keyFrames));
}

AnimationPtr AnimationExtensions::DORotate(platform::Component& root,
                                           std::vector<KeyNode<glm::vec3>> keyFrames) {
    return MakeAnimation<AdvancedRotate>(root.transform(), std::move(keyFrames));
}

AnimationPtr AnimationExtensions::DOMove(platform::Component& root,
                                         std::vector<KeyNode<glm::vec3>> keyFrames) {
    return MakeAnimation<AdvancedMove>(root.transform(), std::move(keyFrames));
}

AnimationPtr AnimationExtensions::DOColorSprite(platform::Component& root,
                                                std::vector<KeyNode<platform::Color>> keyFrames) {
    // Uses the same name in the warning as the start and end form, so the log does not tell the
    // two apart.
    auto* renderer = TargetOf<platform::render::SpriteRenderer>(root, "DOColorSprite");
    return MakeAnimation<AdvancedSpriteColor>(root.gameObject(), renderer, std::move(keyFrames));
}

}  // namespace BaseFeatures
