#pragma once
// The entry points to the tween engine: scheduled calls, float progressions, kills and the
// factories of every animation kind. Keys: tweens and progressions register under the instance
// id of their target's game object; schedules under the id of the very object passed, so a
// component that schedules cancels with itself and DOKill on it leaves its schedules alone.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/ChangeFloat.h"
#include "framework/tweens/KeyNode.h"
#include "framework/tweens/Scheduler.h"
#include "framework/tweens/basic/SheetFrame.h"
#include "framework/tweens/basic/SimpleAnimation.h"
#include "framework/tweens/basic/SimpleMove.h"
#include "framework/tweens/basic/SimpleMoveBezier.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace BaseFeatures {

class AnimationExtensions {
  public:
    // ---- scheduling and killing ----
    static std::shared_ptr<Scheduler> DOSchedule(const platform::Object& procedureKeeper,
                                                 std::function<void()> method, float time);
    static std::shared_ptr<Scheduler> DOSchedule(int idProcedure, std::function<void()> method,
                                                 float time);
    // Runs `method` at the end of every cycle until the key is killed.
    static std::shared_ptr<Scheduler> DOScheduleLoop(const platform::Object& procedureKeeper,
                                                     std::function<void()> method, float time);
    static void CancelSchedule(const platform::Object& root);
    // Not played: chain settings, then Play or Play(start, end).
    static std::shared_ptr<ChangeFloat> DOFloatProgression(const platform::Component& root,
                                                           float start, float end,
                                                           std::function<void(float)> callback);
    static void DOKill(const platform::Component& root);
    static void DOKill(int instanceID);
    static void DOKillAll(const platform::Component& root);

    // ---- factories: a new animation, not yet playing ----
    // Transform kinds take `root`'s transform (or `root` itself when it is one).
    static std::shared_ptr<DOAnimations::Basic::SimpleMove> DOMove(platform::Component& root,
                                                                   const glm::vec3& start,
                                                                   const glm::vec3& end);
    // Single-axis moves take the other two components from the current position.
    static std::shared_ptr<DOAnimations::Basic::SimpleMove> DOMoveX(platform::Component& root,
                                                                    float startX, float endX);
    static std::shared_ptr<DOAnimations::Basic::SimpleMove> DOMoveY(platform::Component& root,
                                                                    float startY, float endY);
    static std::shared_ptr<DOAnimations::Basic::SimpleMove> DOMoveZ(platform::Component& root,
                                                                    float startZ, float endZ);
    static std::shared_ptr<DOAnimations::Basic::SimpleMove> DOMoveLocalX(platform::Component& root,
                                                                         float startX, float endX);
    static std::shared_ptr<DOAnimations::Basic::SimpleMove> DOMoveLocalY(platform::Component& root,
                                                                         float startY, float endY);
    static std::shared_ptr<DOAnimations::Basic::SimpleMove> DOMoveLocalZ(platform::Component& root,
                                                                         float startZ, float endZ);
    // x and y are the anchored position; z is ignored.
    static AnimationPtr DOAnchoredMove(platform::Component& root, const glm::vec3& start,
                                       const glm::vec3& end);
    // 3 or 4 world points.
    static std::shared_ptr<DOAnimations::Basic::SimpleMoveBezier> DOMoveBezier(
        platform::Component& root, std::vector<glm::vec3> points);
    static AnimationPtr DORotate(platform::Component& root, const glm::vec3& start,
                                 const glm::vec3& end);
    static AnimationPtr DOScale(platform::Component& root, const glm::vec3& start,
                                const glm::vec3& end);
    static AnimationPtr DOColorSprite(platform::Component& root, const platform::Color& start,
                                      const platform::Color& end);
    static AnimationPtr DOColorImage(platform::Component& root, const platform::Color& start,
                                     const platform::Color& end);
    static AnimationPtr DOCrossAlpha(platform::Component& root, float start, float end);
    // At least one sprite.
    static AnimationPtr DOSpriteSheet(platform::Component& root,
                                      DOAnimations::Basic::SpriteSheet sprites);
    static AnimationPtr DOImageSheet(platform::Component& root,
                                     DOAnimations::Basic::SpriteSheet sprites);
    static std::shared_ptr<DOAnimations::Basic::SimpleAnimation> DOMakeUpdate(
        platform::Component& root, std::function<void(float)> action);

    // Keyed kinds: nodes in increasing time from 0 to 1.
    static AnimationPtr DOScale(platform::Component& root,
                                std::vector<KeyNode<glm::vec3>> keyFrames);
    static AnimationPtr DORotate(platform::Component& root,
                                 std::vector<KeyNode<glm::vec3>> keyFrames);
    static AnimationPtr DOMove(platform::Component& root,
                               std::vector<KeyNode<glm::vec3>> keyFrames);
    static AnimationPtr DOColorSprite(platform::Component& root,
                                      std::vector<KeyNode<platform::Color>> keyFrames);
};

}  // namespace BaseFeatures
