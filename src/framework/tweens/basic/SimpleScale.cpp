#include "framework/tweens/basic/SimpleScale.h"

#include <typeinfo>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/TargetWatch.h"
#include "framework/tweens/basic/TransformTrack.h"

namespace BaseFeatures::DOAnimations::Basic {

SimpleScale::SimpleScale(platform::Transform& target, const glm::vec3& start_,
                         const glm::vec3& end_)
    : m_transform(&target),
      start(start_),
      end(end_),
      targetObject_(&target.gameObject()),
      targetSlot_(target.gameObject().RegistrySlot()),
      key_(target.gameObject().GetInstanceID()) {}

void SimpleScale::OnUpdate(float evaluate) {
    if (platform::Transform* t = WritableTarget()) t->SetLocalScale(Lerp(evaluate));
}

void SimpleScale::JoinRunner(AnimationRunner& runner) {
    const BaseAnimation& animation = *this;
    if (typeid(animation) != typeid(SimpleScale)) {
        BaseAnimation::JoinRunner(runner);
        return;
    }
    using Kind = TransformKind<TransformWrite::LocalScale>;
    Kind::Fill(runner.Pool<Kind>().Add(*this), m_transform, targetObject_, targetSlot_, start, end);
}

platform::Transform* SimpleScale::WritableTarget() {
    // A watched target lives (its watch leaves with it, before its transform does), which spares
    // Play and the per-frame write the registry's look-up.
    platform::Transform* t =
        TargetWatch::IsWatched(targetObject_, targetSlot_) ? m_transform.Raw() : m_transform.Get();
    if (!t) return nullptr;
    if (t->gameObject().ActiveInHierarchy()) return t;
    Stop();
    return nullptr;
}

}  // namespace BaseFeatures::DOAnimations::Basic
