#pragma once
// The popups' shared entrance and exit: the panel fades in while its body bounces up from half
// size, and fades out while the body shrinks.
#include <functional>

#include "framework/tweens/AnimationCurve.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace QuorvaneFighter::Scripts::UI {

// Alpha 0 to 1 over `duration` (with `alphaCurve`, or linear when null), then `onCompleted`;
// `container`, when there is one, scales from 0.5 to 1 over the same time with an out-bounce.
void PopIn(platform::ui::CanvasGroup& group, platform::Transform* container, float duration,
           BaseFeatures::CurvePtr alphaCurve, std::function<void()> onCompleted);

// Alpha 1 to 0 over `duration`, then `onCompleted`; `container` scales from 1 to `endScale` with
// an in-bounce. A duration of 0 or less hides the panel and completes at once.
void PopOut(platform::ui::CanvasGroup& group, platform::Transform* container, float duration,
            float endScale, std::function<void()> onCompleted);

}  // namespace QuorvaneFighter::Scripts::UI
