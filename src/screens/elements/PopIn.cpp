/*
 * Starts a 0.4-second scale tween from 0.6 to 1 and offers no completion callback, so callers
 * cannot wait on it.
 */
#include "screens/elements/PopIn.h"

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"

namespace QuorvaneFighter::Scripts::UI {

void PopIn(platform::Transform& target) {
    BaseFeatures::AnimationExtensions::DOScale(target, glm::vec3(0.6f), glm::vec3(1))
        ->SetDuration(0.4f)
        .SetCurve(BaseFeatures::PresetCurves::OutBounce())
        .Play();
}

}  // namespace QuorvaneFighter::Scripts::UI
