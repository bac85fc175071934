#include "framework/tweens/basic/SimpleScale.h"

#include <typeinfo>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/basic/TransformTrack.h"

namespace BaseFeatures::DOAnimations::Basic {

SimpleScale::SimpleScale(platform::Transform& target, const glm::vec3& start_,
                         const glm::vec3& end_)
    : m_transform(&target), start(start_), end(end_), key_(target.gameObject().GetInstanceID()) {}

void SimpleScale::OnUpdate(float evaluate) {
    if (platform::Transform* t = WritableTarget()) t->SetLocalScale(Lerp(evaluate));
}

void SimpleScale::JoinRunner(AnimationRunner& runner, std::shared_ptr<BaseAnimation> self) {
    const BaseAnimation& animation = *self;
    if (typeid(animation) != typeid(SimpleScale)) {
        BaseAnimation::JoinRunner(runner, std::move(self));
        return;
    }
    using Kind = TransformKind<TransformWrite::LocalScale>;
    Kind::Fill(runner.Pool<Kind>().Add(std::move(self)), m_transform.Get(), start, end);
}

platform::Transform* SimpleScale::WritableTarget() {
    platform::Transform* t = m_transform.Get();
    if (!t) return nullptr;
    if (t->gameObject().ActiveInHierarchy()) return t;
    Stop();
    return nullptr;
}

}  // namespace BaseFeatures::DOAnimations::Basic
