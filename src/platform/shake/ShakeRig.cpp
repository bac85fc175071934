/*
 * Sums the running shakes once per frame and writes the result to the transform as an offset from
 * a remembered rest pose. Play and its two shorthands only queue a shake; LateUpdate advances the
 * queue, drops what has finished and writes the pose. The written and rest poses, which count only
 * while applied_ is set, let LateUpdate and TakeBackOffset tell this rig's own placement from one
 * made elsewhere.
 */
#include "platform/shake/ShakeRig.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform::shake {
namespace {
ObjectRef<ShakeRig>& CurrentRig() {
    static ObjectRef<ShakeRig> rig;
    return rig;
}
}  // namespace

ShakeRig* ShakeRig::Current() {
    return CurrentRig().Get();
}

void ShakeRig::OnEnable() {
    CurrentRig().Reset(this);
}

void ShakeRig::OnDisable() {
    TakeBackOffset();
    // The slot is cleared only if it still names this rig, so disabling an older rig leaves a
    // newer one current.
    if (CurrentRig().Raw() == this) CurrentRig().Reset();
}

std::shared_ptr<ShakeInstance> ShakeRig::Play(std::shared_ptr<ShakeInstance> shake) {
    if (shake) shakes_.push_back(shake);
    return shake;
}

std::shared_ptr<ShakeInstance> ShakeRig::PlayOnce(float magnitude, float roughness,
                                                  float fadeInTime, float fadeOutTime) {
    return Play(std::make_shared<ShakeInstance>(magnitude, roughness, fadeInTime, fadeOutTime));
}

std::shared_ptr<ShakeInstance> ShakeRig::PlaySustained(float magnitude, float roughness,
                                                       float fadeInTime) {
    return Play(std::make_shared<ShakeInstance>(
        ShakeInstance::Sustained(magnitude, roughness, fadeInTime)));
}

void ShakeRig::TakeBackOffset() {
    if (!applied_) return;
    Transform& t = transform();
    // Position and rotation are checked apart: a part changed elsewhere since the last write no
    // longer matches and is left alone, while the other still returns to rest.
    if (t.LocalPosition() == writtenPosition_) t.SetLocalPosition(restPosition_);
    if (t.LocalRotation() == writtenRotation_) t.SetLocalRotation(restRotation_);
    applied_ = false;
}

void ShakeRig::LateUpdate() {
    const float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    positionOffset_ = glm::vec3(0.0f);
    rotationOffset_ = glm::vec3(0.0f);
    for (const std::shared_ptr<ShakeInstance>& shake : shakes_) {
        if (shake->IsDone()) continue;
        const glm::vec3 amount = shake->Advance(dt);
        // With an amount of 2 on one axis, influence 1 and the default scales, this adds 0.1 units
        // of position and 0.2 degrees of rotation.
        positionOffset_ += amount * shake->positionInfluence * positionScale;
        rotationOffset_ += amount * shake->rotationInfluence * rotationScale;
    }
    // Removal waits until after the sum, so a shake that ends in this frame still contributes its
    // last amount.
    std::erase_if(shakes_, [](const auto& s) { return s->IsDone(); });

    Transform& t = transform();
    // Someone else placed the transform since our last write: that is the new rest pose.
    if (!applied_ || t.LocalPosition() != writtenPosition_) restPosition_ = t.LocalPosition();
    if (!applied_ || t.LocalRotation() != writtenRotation_) restRotation_ = t.LocalRotation();
    if (shakes_.empty() && positionOffset_ == glm::vec3(0.0f) &&
        rotationOffset_ == glm::vec3(0.0f)) {
        TakeBackOffset();
        return;
    }
    // The offset moves along the camera's own axes.
    t.SetLocalPosition(restPosition_ + restRotation_ * positionOffset_);
    t.SetLocalRotation(restRotation_ * QuaternionFromEuler(rotationOffset_));
    // Kept as read back, in case the transform normalizes what it stores.
    writtenPosition_ = t.LocalPosition();
    writtenRotation_ = t.LocalRotation();
    applied_ = true;
}

}  // namespace platform::shake
