#include "framework/tweens/basic/SimpleMove.h"

#include <typeinfo>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/basic/TransformTrack.h"

namespace BaseFeatures::DOAnimations::Basic {

SimpleMove& SimpleMove::SetLocal() {
    _isLocal = true;
    if (platform::Transform* t = m_transform.Get()) _positionCached = t->LocalPosition();
    return *this;
}

std::shared_ptr<BaseAnimation> SimpleMove::Play() {
    const BaseAnimation& animation = *this;
    if (typeid(animation) != typeid(SimpleMove) || _axis != Axis::NONE)
        return BaseAnimation::Play();
    return _isLocal ? PlayFlat<TransformWrite::LocalPosition>()
                    : PlayFlat<TransformWrite::Position>();
}

// Single-axis moves read the target every frame and keep the position they wrote, so they step
// on their own data; classes derived from this one step through their own OnUpdate.
void SimpleMove::JoinRunner(AnimationRunner& runner) {
    JoinOwnDataPool<SimpleMove>(runner, *this);
}

void SimpleMove::OnUpdate(float evaluate) {
    platform::Transform* t = WritableTarget();
    if (!t) return;
    glm::vec3 position;
    if (_axis == Axis::NONE) {
        position = Lerp(evaluate);
    } else {
        const int i = static_cast<int>(_axis) - 1;
        position = _isLocal ? t->LocalPosition() : t->Position();
        position[i] = start[i] + (end[i] - start[i]) * evaluate;
        _positionCached = position;
    }
    if (_isLocal) {
        t->SetLocalPosition(position);
    } else {
        t->SetPosition(position);
    }
}

}  // namespace BaseFeatures::DOAnimations::Basic
