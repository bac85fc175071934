#pragma once
// The shared curves every animation picks from, built on first use, and two Bezier helpers on
// 2-D points.
#include <vector>

#include <glm/vec2.hpp>

#include "framework/tweens/AnimationCurve.h"

namespace BaseFeatures {

class PresetCurves {
  public:
    static const CurvePtr& Linear();
    static const CurvePtr& InOutEase();
    static const CurvePtr& InEase();
    static const CurvePtr& InOutClimb();
    static const CurvePtr& InClimb();
    static const CurvePtr& InOutBounce();
    static const CurvePtr& InMiddleBounce();
    static const CurvePtr& OutMiddleBounce();
    static const CurvePtr& InBounce();
    static const CurvePtr& OutBounce();
    // Ends at 0: the animation returns to its start value.
    static const CurvePtr& PingPong();
    // Starts and ends at 1: the animation wobbles around its end value.
    static const CurvePtr& Bobble();
    static const CurvePtr& IdleBounceDelay();

    // The point between the two at smoothTime clamped to 0..1.
    static glm::vec2 GetBrizerPos(float smoothTime, const glm::vec2& pos1, const glm::vec2& pos2);
    // Repeated neighbour interpolation down to one point; an empty list gives the origin.
    static glm::vec2 GetBrizerRecusive(float smoothTime, std::vector<glm::vec2> positions);
};

}  // namespace BaseFeatures
