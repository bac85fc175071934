#include "framework/tweens/basic/SimpleMove.h"

#include <typeinfo>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/basic/TransformTrack.h"

namespace BaseFeatures::DOAnimations::Basic {

SimpleMove::SimpleMove(platform::Transform& target, const glm::vec3& start_, const glm::vec3& end_)
    : SimpleScale(target, start_, end_), _positionCached(target.Position()) {}

SimpleMove& SimpleMove::SetLocal() {
    _isLocal = true;
    if (platform::Transform* t = m_transform.Get()) _positionCached = t->LocalPosition();
    return *this;
}

// Single-axis moves read the target every frame and keep the position they wrote, so they step
// on their own data.
void SimpleMove::JoinRunner(AnimationRunner& runner) {
    const BaseAnimation& animation = *this;
    if (typeid(animation) != typeid(SimpleMove) || _axis != Axis::NONE) {
        JoinOwnDataPool<SimpleMove>(runner, *this);
        return;
    }
    if (_isLocal) {
        using Kind = TransformKind<TransformWrite::LocalPosition>;
        Kind::Fill(runner.Pool<Kind>().Add(*this), m_transform, targetObject_, targetSlot_, start,
                   end);
    } else {
        using Kind = TransformKind<TransformWrite::Position>;
        Kind::Fill(runner.Pool<Kind>().Add(*this), m_transform, targetObject_, targetSlot_, start,
                   end);
    }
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
