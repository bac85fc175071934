/*
 * Computes the curve point for each factor from the control points and writes it as the target's
 * world position, optionally keeping the target's own x.
 */
#include "framework/tweens/basic/SimpleMoveBezier.h"

#include "platform/core/Log.h"

namespace BaseFeatures::DOAnimations::Basic {

SimpleMoveBezier::SimpleMoveBezier(platform::Transform& target, std::vector<glm::vec3> points_)
    : m_transform(&target),
      points(std::move(points_)),
      positionCached(target.Position()),
      key_(target.gameObject().GetInstanceID()) {}

glm::vec3 SimpleMoveBezier::BezierPoint(const std::vector<glm::vec3>& points, float t) {
    const float u = 1.0f - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    if (points.size() == 4) {
        return u * u * u * points[0] + 3.0f * u * u * t * points[1] + 3.0f * u * t * t * points[2] +
               t * t * t * points[3];
    }
    if (points.size() == 3) return u * u * points[0] + 2.0f * u * t * points[1] + t * t * points[2];
    platform::Debug::LogError("points'Lengh invalid. Must is 3 or 4");
    return glm::vec3(0.0f);
}

void SimpleMoveBezier::OnUpdate(float evaluate) {
    platform::Transform* t = m_transform.Get();
    if (!t) return;
    nextPoint = BezierPoint(points, evaluate);
    glm::vec3 position = nextPoint;
    // Read at the moment of writing, so an x set elsewhere since the last update is kept;
    // nextPoint still holds the curve's x.
    if (isNotUpdateX) position.x = t->Position().x;
    positionCached = position;
    t->SetPosition(position);
}

}  // namespace BaseFeatures::DOAnimations::Basic
