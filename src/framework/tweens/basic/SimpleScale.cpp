#include "framework/tweens/basic/SimpleScale.h"

namespace BaseFeatures::DOAnimations::Basic {

SimpleScale::SimpleScale(platform::Transform& target, const glm::vec3& start_,
                         const glm::vec3& end_)
    : m_transform(&target), start(start_), end(end_), key_(target.gameObject().GetInstanceID()) {}

void SimpleScale::OnUpdate(float evaluate) {
    if (platform::Transform* t = WritableTarget()) t->SetLocalScale(Lerp(evaluate));
}

bool SimpleScale::HideInHierarchy() {
    platform::Transform* t = m_transform.Get();
    if (!t || t->gameObject().ActiveInHierarchy()) return false;
    Stop();
    return true;
}

platform::Transform* SimpleScale::WritableTarget() {
    if (HideInHierarchy()) return nullptr;
    return m_transform.Get();
}

}  // namespace BaseFeatures::DOAnimations::Basic
