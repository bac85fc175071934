#include "framework/tweens/basic/SimpleScale.h"

#include <typeinfo>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/TargetWatch.h"
#include "framework/tweens/basic/TransformTrack.h"

namespace BaseFeatures::DOAnimations::Basic {

void SimpleScale::OnUpdate(float evaluate) {
    if (platform::Transform* t = WritableTarget()) t->SetLocalScale(Lerp(evaluate));
}

// Classes derived from this one keep their own OnUpdate and step through it.
std::shared_ptr<BaseAnimation> SimpleScale::Play() {
    const BaseAnimation& animation = *this;
    if (typeid(animation) != typeid(SimpleScale)) return BaseAnimation::Play();
    return PlayFlat<TransformWrite::LocalScale>();
}

platform::Transform* SimpleScale::WritableTarget() {
    // A watched target lives (its watch leaves with it, before its transform does), which spares
    // Play and the per-frame write the registry's look-up.
    platform::Transform* t = TargetWatched() ? m_transform.Raw() : m_transform.Get();
    if (!t) return nullptr;
    if (t->gameObject().ActiveInHierarchy()) return t;
    Stop();
    return nullptr;
}

}  // namespace BaseFeatures::DOAnimations::Basic
