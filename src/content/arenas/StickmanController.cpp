/*
 * Moves a crowd figure by pairing an animator state with a tween of its local z. Awake finds the
 * animator that the moves play on; without one they still run, but no state plays. Outro and
 * RunAway first end any earlier run, then set the facing, play a running state and start a tween,
 * whose completion starts a dance or hides the figure.
 */
#include "content/arenas/StickmanController.h"

#include <string_view>

#include "framework/extensions/CommonExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Scripts::Gameplay {
namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::CommonExtensions;
using BaseFeatures::PresetCurves;
using platform::anim::Animator;

struct StateHashes {
    int terrified = Animator::StringToHash("StickmanTerrified");
    int angry = Animator::StringToHash("StickmanAngry");
    int goofyRun = Animator::StringToHash("StickmanGoofyRun");
    int fastRun = Animator::StringToHash("StickmanFastRun");
    int run = Animator::StringToHash("StickmanRun");
    int sambaDance = Animator::StringToHash("StickmanSambaDance");
    int sillyDance1 = Animator::StringToHash("StickmanSillyDance1");
    int sillyDance2 = Animator::StringToHash("StickmanSillyDance2");
};

const StateHashes& Hashes() {
    // Built on the first call and reused after that, so no name is hashed during static
    // initialisation.
    static const StateHashes hashes;
    return hashes;
}

// 0 to 99 in steps of a tenth, from the game's shared generator.
float Draw() {
    return CommonExtensions::Random(99.0f, 1);
}

}  // namespace

void StickmanController::Awake() {
    animator_ = GetComponent<Animator>();
    if (!animator_) platform::Debug::LogError("Crowd figure '" + Name() + "' has no animator");
}

void StickmanController::Play(int stateHash) {
    if (animator_) animator_->Play(stateHash, 0, 0.0f);
}

void StickmanController::StopRunning() {
    AnimationExtensions::DOKill(*this);
}

void StickmanController::Intro() {
    // A figure that has fled was hidden at the end of its run, so it must be shown again before it
    // plays.
    gameObject().SetActive(true);
    // Draws of 0.0 to 29.9 give terrified; 30.0 and above give angry.
    Play(Draw() < 30.0f ? Hashes().terrified : Hashes().angry);
}

void StickmanController::Outro() {
    gameObject().SetActive(true);
    StopRunning();
    // glm takes w first, so this is the identity, which undoes the half turn RunAway leaves
    // behind.
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Play(Hashes().run);
    // Read after the old run is stopped, so the new one starts where the figure now stands: from z
    // 2 it goes to 7.
    const float z = transform().LocalPosition().z;
    const float duration = Draw() < 50.0f ? kShortRun : kLongRun;
    // The completion runs seconds later, when the figure may be gone. The reference can be tested
    // then, where a bare `this` would dangle.
    const platform::ObjectRef<StickmanController> self(this);
    AnimationExtensions::DOMoveLocalZ(*this, z, z + kRunDistance)
        ->SetCurve(PresetCurves::InOutEase())
        .SetDuration(duration)
        .OnComplete([self] {
            if (!self) return;
            // One draw is kept for both comparisons; a fresh draw for each would change the odds.
            // A draw of 50 fails the first test, passes the second and gives sillyDance1.
            const float dance = Draw();
            self.Get()->Play(dance < 33.0f   ? Hashes().sambaDance
                             : dance < 66.0f ? Hashes().sillyDance1
                                             : Hashes().sillyDance2);
        })
        .Play();
}

void StickmanController::RunAway() {
    StopRunning();
    transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // One choice sets both state and time, so they agree: the fast run covers 5 units in 3
    // seconds, the goofy one in 3.5.
    const bool fast = Draw() >= 50.0f;
    Play(fast ? Hashes().fastRun : Hashes().goofyRun);
    const float z = transform().LocalPosition().z;
    const platform::ObjectRef<StickmanController> self(this);
    AnimationExtensions::DOMoveLocalZ(*this, z, z - kRunDistance)
        ->SetCurve(PresetCurves::InEase())
        .SetDuration(fast ? kShortRun : kLongRun)
        .OnComplete([self] {
            if (self) self.Get()->gameObject().SetActive(false);
        })
        .Play();
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
