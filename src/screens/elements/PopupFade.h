#pragma once
// The popups' shared entrance: the panel fades in while its body bounces up from half size.
#include <functional>

#include "framework/tweens/AnimationCurve.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace QuorvaneFighter::Scripts::UI {

// Alpha 0 to 1 over `duration` (with `alphaCurve`, or linear when null), then `onCompleted`;
// `container`, when there is one, scales from 0.5 to 1 over the same time with an out-bounce.
void PopIn(platform::ui::CanvasGroup& group, platform::Transform* container, float duration,
           BaseFeatures::CurvePtr alphaCurve, std::function<void()> onCompleted);

}  // namespace QuorvaneFighter::Scripts::UI
